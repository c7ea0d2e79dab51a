// Plays the browser build as a phone with a notch and a home bar would, touch only, and checks
// what makes it a phone game: everything to see and tap keeps inside the safe area; the run's
// pause button pauses, Go on counts 3-2-1 before the lane moves again; one tap on the background
// starts the sound without a warning; without WebGL 2 the page says so in words; a lost graphics
// context pauses with a readable notice and comes back as a real picture; the first visit's
// bytes on the wire, counted at the server, stay under 600 KB. Prints those bytes and, side by side
// in one run at 390 x 844 @3, the busy lane's frames within 20 ms drawn at the full pixel ratio
// and at the page's cap (a measurement, not a pass or fail).
//   node phone.test.mjs [BUILD_DIR]      (default ../../build-web; Chromium from PATH or $CHROMIUM)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';
import { chromiumArgs, findChromium, pictureFigures, probing } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const buildDir = resolve(process.argv[2] ?? join(here, '../../build-web'));
const saveKey = 'starlane/save.json';
const returningPlayer = readFileSync(join(here, 'returning-player.json'), 'utf8');
const notch = { top: 47, bottom: 34, left: 0, right: 0 };
const firstVisitMost = 600 * 1024;

// The server counts every byte it writes, headers and all, socket by socket.
const server = await serve(buildDir, 0);
const sockets = new Set();
server.on('connection', (socket) => sockets.add(socket));
const bytesSent = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs });
const figures = {};

// A phone of that size: a fresh context (no cache, no worker), the returning player's save, the
// page's errors and console lines kept.
async function openPhone(phone, { save = true } = {}) {
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true,
  });
  if (save) await context.addInitScript(([key, text]) => { if (!localStorage.getItem(key)) localStorage.setItem(key, text); }, [saveKey, returningPlayer]);
  const page = await context.newPage();
  const failures = [];
  const consoleLines = [];
  page.on('pageerror', (error) => failures.push(error.message));
  page.on('console', (message) => consoleLines.push(`${message.type()}: ${message.text()}`));
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, failures, consoleLines, ...probing(page, failures) };
}

// Every rectangle ([left, top, width, height] in canvas pixels) of `state` inside the safe area.
function assertInside(state, where) {
  const [width, height] = state.canvas;
  const [top, right, bottom, left] = state.safeArea;
  const outside = [...state.targets.map((t) => ['button', ...t]), ...state.texts.map((t) => ['text', ...t])].filter(
    ([, , [x, y, w, h]]) => x < left - 0.5 || y < top - 0.5 || x + w > width - right + 0.5 || y + h > height - bottom + 0.5);
  assert.deepEqual(outside, [], `${where}: everything to see and tap lies inside the safe area`);
}

try {
  // The safe area: with a notch above and a home bar below, the hold screen, the run's HUD with
  // its pause button and the pause screen keep every button and text inside it, on a large and a
  // small phone.
  for (const phone of [{ width: 390, height: 844, ratio: 3 }, { width: 360, height: 640, ratio: 2 }]) {
    const { context, page, cdp, waitFor, tap, probe } = await openPhone(phone);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: notch });
    await page.goto(url);
    const hold = await waitFor('the hold screen', (s) => s.screen === 'hold', 30);
    const scale = hold.canvas[1] / phone.height;
    await waitFor('the game reads the safe area', (s) => Math.abs(s.safeArea?.[0] - notch.top * scale) < 1 &&
                  Math.abs(s.safeArea?.[2] - notch.bottom * scale) < 1, 5);
    const size = `${phone.width}x${phone.height}`;
    assertInside(await probe(), `${size} hold screen`);
    await tap((await probe()).hold);
    const run = await waitFor('a run with its pause button', (s) => s.screen === 'run' && s.pauseButton, 5);
    assertInside(run, `${size} run`);
    const [x, y, w, h] = run.pauseButton;
    await tap([x + w / 2, y + h / 2]);
    const paused = await waitFor('the pause screen', (s) => s.paused && s.goOn, 2);
    assertInside(paused, `${size} pause screen`);
    await context.close();
  }

  // The pause by touch: the run's pause button stops game time; Go on counts 3, 2, 1 with the
  // score standing still, then the run goes on.
  {
    const { context, page, waitFor, tap, probe, failures } = await openPhone({ width: 390, height: 844, ratio: 3 });
    await page.goto(url);
    await tap((await waitFor('the hold screen', (s) => s.screen === 'hold', 30)).hold);
    const run = await waitFor('a run with its pause button', (s) => s.screen === 'run' && s.pauseButton, 5);
    const centre = ([x, y, w, h]) => [x + w / 2, y + h / 2];
    await tap(centre(run.pauseButton));
    const paused = await waitFor('the pause button pauses', (s) => s.paused && s.goOn && s.sound && s.settings, 2);
    await page.waitForTimeout(500);
    assert.equal((await probe()).score, paused.score, 'no score accrues in the pause');
    await tap(centre(paused.goOn));
    const counts = new Set();
    const counted = await waitFor('Go on counts down and play goes on', (s) => {
      if (s.countdown > 0) {
        counts.add(s.countdown);
        assert.equal(s.score, paused.score, 'no score accrues during the count');
      }
      return !s.paused;
    }, 6);
    assert.deepEqual([...counts].sort(), [1, 2, 3], 'the count shows 3, 2 and 1');
    await waitFor('the score grows again', (s) => s.score !== counted.score, 5);
    assert.deepEqual(failures, [], 'no page errors');
    await context.close();
  }

  // Sound on the first touch: one tap on the hold screen's background (touch only) and the audio
  // runs; the console has no autoplay warning.
  {
    const { context, page, waitFor, tap, consoleLines } = await openPhone({ width: 390, height: 844, ratio: 3 });
    await page.goto(url);
    const hold = await waitFor('the hold screen', (s) => s.screen === 'hold', 30);
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => globalThis.AL?.currentCtx?.audioCtx?.state ?? 'none'), 'none',
                 'no audio context before a gesture');
    await tap([hold.canvas[0] / 2, hold.canvas[1] * 0.3]);
    await page.waitForFunction(() => globalThis.AL?.currentCtx?.audioCtx?.state === 'running', null, { timeout: 5000 });
    await waitFor('the tap on the background starts nothing', (s) => s.screen === 'hold', 1);
    const warnings = consoleLines.filter((line) => /AudioContext|autoplay/i.test(line));
    assert.deepEqual(warnings, [], 'no autoplay warning');
    await context.close();
  }

  // The graphics lost: the run pauses under a notice that reads at 4.5:1 or better; given back,
  // every GPU resource is made again and the picture is a real one, without a flood of warnings.
  {
    const { context, page, waitFor, tap, probe, consoleLines } = await openPhone({ width: 360, height: 640, ratio: 2 });
    await page.goto(url);
    await tap((await waitFor('the hold screen', (s) => s.screen === 'hold', 30)).hold);
    await waitFor('a run', (s) => s.screen === 'run', 5);
    consoleLines.length = 0;
    await page.evaluate(() => { globalThis.lost = Module.ctx.getExtension('WEBGL_lose_context'); lost.loseContext(); });
    const paused = await waitFor('a lost context pauses the run', (s) => s.paused, 3);
    const notice = await page.evaluate(() => {
      const element = document.getElementById('notice');
      const style = getComputedStyle(element);
      return { shown: !element.hidden && element.textContent.length > 0, color: style.color, background: style.backgroundColor };
    });
    assert.ok(notice.shown, 'a notice tells of the lost graphics');
    const luminance = (rgb) => {
      const [r, g, b] = rgb.match(/[\d.]+/g).slice(0, 3).map((v) => {
        const c = Number(v) / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(notice.color), luminance(notice.background)].sort((a, b) => b - a);
    const contrast = (light + 0.05) / (dark + 0.05);
    assert.ok(contrast >= 4.5, `the notice reads (contrast ${contrast.toFixed(1)}:1)`);
    await page.waitForTimeout(500);
    assert.equal((await probe()).score, paused.score, 'the run does not go on unseen');
    await page.evaluate(() => lost.restoreContext());
    await waitFor('the run goes on after the count', (s) => !s.paused, 8);
    assert.ok(await page.evaluate(() => document.getElementById('notice').hidden), 'the notice goes');
    await page.waitForTimeout(500);
    const picture = await pictureFigures(page, await page.screenshot());
    assert.ok(picture.distinct >= 64 && picture.lit > 0.001, `the picture comes back (${JSON.stringify(picture)})`);
    const warnings = consoleLines.filter((line) => /WebGL|GL_/i.test(line));
    assert.ok(warnings.length <= 5, `no flood of WebGL warnings (${warnings.length}: ${warnings.slice(0, 3).join(' | ')})`);
    figures.lostContextWarnings = warnings.length;
    await context.close();
  }

  // The first visit, counted at the server: the page, the worker and everything it keeps, each
  // once and compressed.
  {
    const { context, page, waitFor } = await openPhone({ width: 390, height: 844, ratio: 3 });
    const before = bytesSent();
    await page.goto(url);
    await waitFor('the hold screen', (s) => s.screen === 'hold', 30);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    await page.waitForTimeout(500);
    figures.firstVisitBytes = bytesSent() - before;
    assert.ok(figures.firstVisitBytes <= firstVisitMost, `the first visit moves at most 600 KB (${figures.firstVisitBytes} bytes)`);
    await context.close();
  }

  // Without WebGL 2 the page says what is missing and what to try, in the browser's language.
  {
    const plain = await chromium.launch({ executablePath: findChromium(), args: [...chromiumArgs, '--disable-webgl2'] });
    try {
      const context = await plain.newContext({ viewport: { width: 360, height: 640 }, locale: 'de-DE', isMobile: true, hasTouch: true });
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => document.getElementById('status')?.className === 'message', null, { timeout: 30000 });
      const text = await page.evaluate(() => document.getElementById('status').textContent);
      assert.match(text, /WebGL 2/, 'the page names what is missing');
      assert.match(text, /Browser/, `the page speaks the browser's language (${text})`);
      assert.equal(await page.evaluate(() => document.getElementById('canvas')), null, 'no canvas is left to stay black');
    } finally {
      await plain.close();
    }
  }
  // The demo's busy lane on a phone of ratio 3, drawn at 3 (`?pixelratio=3`) and at the cap, one
  // after the other in the same browser, compositing on the (software) GPU as a phone does.
  const gpu = await chromium.launch({
    executablePath: findChromium(),
    args: [...chromiumArgs.filter((arg) => arg !== '--disable-gpu'), '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  try {
    figures.busyLaneAt390x844x3 = {};
    for (const [name, query] of [['ratio3', '?autopilot&pixelratio=3'], ['capped', '?autopilot']]) {
      const context = await gpu.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await context.addInitScript(([key, text]) => { if (!localStorage.getItem(key)) localStorage.setItem(key, text); }, [saveKey, returningPlayer]);
      const page = await context.newPage();
      const { waitFor } = probing(page, []);
      await page.goto(`${url}${query}`);
      const run = await waitFor('the demo starts a run', (s) => s.screen === 'run', 30);
      await page.waitForTimeout(3000);
      const intervals = await page.evaluate(() => new Promise((done) => {
        const times = [];
        const step = (time) => {
          times.push(time);
          if (time - times[0] < 8000) requestAnimationFrame(step);
          else done(times.slice(1).map((t, i) => t - times[i]));
        };
        requestAnimationFrame(step);
      }));
      figures.busyLaneAt390x844x3[name] = {
        canvas: run.canvas.join('x'),
        fps: Number(((intervals.length * 1000) / intervals.reduce((sum, ms) => sum + ms, 0)).toFixed(1)),
        within20ms: Number((intervals.filter((ms) => ms <= 20).length / intervals.length).toFixed(3)),
      };
      await context.close();
    }
  } finally {
    await gpu.close();
  }
  console.log(JSON.stringify(figures));
  console.log('web: the browser build is a phone game');
} finally {
  await browser.close();
  server.close();
}
