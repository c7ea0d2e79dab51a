// Plays the browser build in Chromium as a phone would (touch, 360 x 640 CSS pixels at a device
// pixel ratio of 2) and checks what a player sees: the page loads, the load screen ends, a tap on
// the hold button starts a run, a held finger steers for ten seconds while the score grows, the
// picture is a real one; the page is an installable app whose service worker keeps the game, so
// a reload with the network off keeps the bank and starts a run, and a new build replaces the
// kept one whole; a damaged stored save starts afresh with a line in the console, and Enter on
// its hold screen starts a run. Prints the build's sizes, the time to the first frame and the
// frame rate, and a busy lane's frame intervals at full speed and with the CPU slowed four times,
// with a profile of the slowed run, compositing in software and on the (software) GPU.
//   node play.test.mjs [BUILD_DIR]      (default ../../build-web; Chromium from PATH or $CHROMIUM)
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';
import { chromiumArgs as args, findChromium, pictureFigures, probing } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const buildDir = resolve(process.argv[2] ?? join(here, '../../build-web'));
const saveKey = 'starlane/save.json';
const returningPlayer = readFileSync(join(here, 'returning-player.json'), 'utf8');
const seededBank = JSON.parse(returningPlayer).records.PlayerInfo.totalMoney;
const phone = { width: 360, height: 640, ratio: 2 };

const digits = (text) => Number(String(text).replace(/<[^>]*>|[^0-9]/g, '') || NaN);

// Every file a first visit fetches (the page, then its service worker the rest of the set), and
// their sum.
function sizes() {
  const report = {};
  const total = { bytes: 0, gzip: 0 };
  for (const file of ['starlane.wasm', 'starlane.js', 'starlane.data', 'index.html', 'sw.js', 'manifest.webmanifest',
                      'icon-192.png', 'icon-maskable-512.png']) {
    const bytes = readFileSync(join(buildDir, file));
    report[file] = { bytes: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
    total.bytes += report[file].bytes;
    total.gzip += report[file].gzip;
  }
  report.total = total;
  return report;
}

// An image's size (`WIDTHxHEIGHT`, as a manifest states it) from its PNG header.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString(), 'PNG', 'an icon is a PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

// The intervals between the animation frames of `seconds` of play, from the frames' own times
// (a frame the page could not draw in time leaves a gap of two periods).
function frameIntervals(page, seconds) {
  return page.evaluate((wanted) => new Promise((resolve) => {
    const times = [];
    const step = (time) => {
      times.push(time);
      if (time - times[0] < wanted * 1000) requestAnimationFrame(step);
      else resolve(times.slice(1).map((t, i) => t - times[i]));
    };
    requestAnimationFrame(step);
  }), seconds);
}

function intervalFigures(intervals) {
  const sorted = [...intervals].sort((a, b) => a - b);
  const total = intervals.reduce((sum, ms) => sum + ms, 0);
  return {
    fps: Number(((intervals.length * 1000) / total).toFixed(1)),
    p95Ms: Number(sorted[Math.floor(sorted.length * 0.95)].toFixed(1)),
    within20ms: Number((intervals.filter((ms) => ms <= 20).length / intervals.length).toFixed(4)),
    frames: intervals.length,
  };
}

// Where the main thread's time went in a CPU profile: self time by function (wasm functions,
// the page's script with its WebGL calls, the browser's own work), as shares of the busy time.
function profileTop(profile, count) {
  const selfMs = new Map();
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  profile.samples.forEach((id, i) => selfMs.set(id, (selfMs.get(id) ?? 0) + (profile.timeDeltas[i] ?? 0) / 1000));
  const byName = new Map();
  const kinds = new Map();
  let busy = 0;
  for (const [id, ms] of selfMs) {
    const frame = nodes.get(id).callFrame;
    if (frame.functionName === '(idle)') continue;
    busy += ms;
    const where = frame.url.endsWith('.wasm') || frame.url.startsWith('wasm') ? 'wasm' : frame.url ? frame.url.split('/').pop() : 'browser';
    const name = `${frame.functionName || '(anonymous)'} [${where}]`;
    byName.set(name, (byName.get(name) ?? 0) + ms);
    kinds.set(where, (kinds.get(where) ?? 0) + ms);
  }
  const share = ([name, ms]) => `${name} ${((100 * ms) / busy).toFixed(1)}%`;
  return {
    busyMs: Math.round(busy),
    byKind: [...kinds].sort((a, b) => b[1] - a[1]).map(share),
    top: [...byName].sort((a, b) => b[1] - a[1]).slice(0, count).map(share),
  };
}

// A busy lane (`?autopilot`: the bot flies run after run) timed at this machine's speed and with
// the CPU slowed four times through the session (a common stand-in for a mid-range phone), then
// profiled slowed. A measurement to print, not a pass or fail.
async function timeBusyLane(browser) {
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true,
  });
  try {
    await context.addInitScript(([key, save]) => { if (!localStorage.getItem(key)) localStorage.setItem(key, save); }, [saveKey, returningPlayer]);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await page.goto(`${url}?autopilot`);
    const { probe } = probing(page, []);
    for (const end = Date.now() + 30000; (await probe()).screen !== 'run'; await page.waitForTimeout(100))
      assert.ok(Date.now() < end, 'the demo starts a run');
    await page.waitForTimeout(3000);  // past the run's first, emptier seconds
    const frames = {};
    for (const rate of [1, 4]) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      frames[`${rate}x`] = intervalFigures(await frameIntervals(page, 10));
    }
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 250 });
    await cdp.send('Profiler.start');
    await page.waitForTimeout(5000);
    const { profile } = await cdp.send('Profiler.stop');
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    return { frames, profile: profileTop(profile, 12) };
  } finally {
    await context.close();
  }
}

// A copy of the build is served, so that the test can turn it into a new build in place.
const served = mkdtempSync(join(tmpdir(), 'starlane-web-'));
for (const entry of readdirSync(buildDir, { withFileTypes: true })) {
  if (entry.isFile()) copyFileSync(join(buildDir, entry.name), join(served, entry.name));
}
const stampLine = /^const build = '([0-9a-f]+)';$/m;
const workerSource = readFileSync(join(served, 'sw.js'), 'utf8');
const stamp = workerSource.match(stampLine)?.[1];
assert.ok(stamp, 'the build stamps its service worker');

const server = await serve(served, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: findChromium(), args });
const consoleLines = [];
const failures = [];
try {
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true,
  });
  // A returning player (past the tutorial, so the score counts from the first second), written
  // once: the reloads below must find what the game itself saved. A damage asked for (in
  // sessionStorage) is written as the next page opens, before the game reads the save: the page
  // that leaves saves what it holds as it is hidden, over anything written while it ran.
  await context.addInitScript(([key, save]) => {
    if (!sessionStorage.getItem('seeded')) {
      localStorage.setItem(key, save);
      sessionStorage.setItem('seeded', 'yes');
    }
    const damage = sessionStorage.getItem('damage');
    if (damage !== null) {
      localStorage.setItem(key, damage);
      sessionStorage.removeItem('damage');
    }
  }, [saveKey, returningPlayer]);
  const page = await context.newPage();
  page.on('console', (message) => consoleLines.push(message.text()));
  page.on('pageerror', (error) => failures.push(error.message));
  const { probe, waitFor, tap } = probing(page, failures);
  const cacheNames = () => page.evaluate(() => caches.keys());
  const cdp = await context.newCDPSession(page);

  await page.goto(url);
  const first = await waitFor('the first frame', (s) => s.frames > 0, 30);
  assert.deepEqual(first.canvas, [phone.width * phone.ratio, phone.height * phone.ratio], 'the canvas is drawn at the device pixel ratio');
  const loaded = await waitFor('the load screen ends', (s) => s.screen === 'hold', 30);
  assert.equal(digits(loaded.totalCash), seededBank, 'the stored save is loaded');
  const scroll = await page.evaluate(() => [document.scrollingElement.scrollHeight, innerHeight]);
  assert.ok(scroll[0] <= scroll[1], `the page does not scroll (${scroll[0]} > ${scroll[1]})`);

  // An app a phone can install: the service worker keeps the build under its stamp, Chromium
  // reads the page's manifest without a fault and finds nothing against installing it (but this
  // test's private profile), and each icon the manifest names is served at the size it states.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  assert.deepEqual(await cacheNames(), [`starlane-${stamp}`], 'the worker keeps the build under its stamp');
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const against = installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito');
  assert.deepEqual(against, [], 'Chromium would install the page as an app');
  const app = await cdp.send('Page.getAppManifest');
  assert.deepEqual(app.errors, [], 'the manifest parses');
  const manifest = JSON.parse(app.data);
  assert.deepEqual([manifest.name, manifest.display, manifest.orientation], ['Starlane', 'fullscreen', 'portrait'], 'the manifest names the app');
  for (const icon of manifest.icons) {
    const response = await context.request.get(new URL(icon.src, app.url).href);
    assert.equal(pngSize(await response.body()), icon.sizes, `icon ${icon.src} is as the manifest says`);
  }
  const iconKinds = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
  assert.deepEqual(iconKinds, ['192x192 any', '512x512 maskable'], 'the icons a phone asks for');

  await tap(loaded.hold);
  const running = await waitFor('a tap on the hold button starts a run', (s) => s.screen === 'run', 5);

  // The page hidden (another tab, the phone locked) pauses the game; shown again, it counts 3-2-1
  // and goes on.
  const hideAndShow = async () => {
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const hidden = await waitFor('a hidden page pauses the game', (s) => s.paused, 2);
    await page.waitForTimeout(500);
    assert.equal((await probe()).score, hidden.score, 'no score accrues while the page is hidden');
    await setHidden(false);
    await waitFor('the game goes on when the page shows again, after its count', (s) => !s.paused, 5);
  };

  // A finger on the screen, swaying on the right of the lane (clear of the first obstacles of
  // the game's fixed seed), for ten seconds.
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const started = Date.now();
  await touch('touchStart', [{ x: 280, y: 450 }]);
  let shot = null;
  let pausedMs = 0;
  for (let t = 0; Date.now() - started - pausedMs < 10000; t += 0.1) {
    await touch('touchMove', [{ x: 280 + 30 * Math.sin(t), y: 450 }]);
    await page.waitForTimeout(100);
    if (!shot && Date.now() - started > 3000) {
      shot = await page.screenshot();
      const pause = Date.now();
      await hideAndShow();
      pausedMs = Date.now() - pause;
    }
  }
  const steered = await probe();
  const seconds = (Date.now() - started) / 1000;
  await touch('touchEnd', []);
  assert.ok(digits(steered.score) > digits(running.score), `the score grows (${running.score} -> ${steered.score})`);

  const colours = await pictureFigures(page, shot);
  assert.ok(colours.distinct >= 64 && colours.lit > 0.001, `the picture is a real one (${JSON.stringify(colours)})`);

  // The run ends at the first contact; the game then banks, saves and shows the results. The
  // stored save is the game's own by then, and holds the bank it shows.
  const ended = await (async () => {
    const end = Date.now() + 60000;
    for (;;) {
      const state = await probe();
      if (state.screen === 'hold' || state.screen === 'results') return state;
      if (state.decline) await tap(state.decline);
      assert.ok(Date.now() < end, `the run ends and its results show (last probe ${JSON.stringify(state)})`);
      await page.waitForTimeout(200);
    }
  })();
  const stored = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), saveKey));
  assert.ok(stored.records.Taxi && stored.records.GameUpgrades, 'the game writes its whole save to the browser storage');
  assert.equal(stored.records.PlayerInfo.totalMoney, digits(ended.totalCash), 'the stored bank is the one shown');
  const before = ended;

  // The run is reported a moment later: the best runs and the latest runs are in the save too.
  for (const end = Date.now() + 5000; ; await page.waitForTimeout(100)) {
    const records = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), saveKey)).records;
    if (records.Leaderboard?.runs?.length === 1 && records.RunHistory?.runs?.length === 1) break;
    assert.ok(Date.now() < end, 'the run reaches the leaderboard and the history in the stored save');
  }
  // Share on the hold screen: where the browser has no share sheet for files, the picture on the
  // screen is downloaded, named for its moment, at the canvas's size; nothing is uploaded.
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 5000 }), tap(ended.share)]);
  assert.match(download.suggestedFilename(), /^starlane-\d{8}-\d{6}\.png$/, 'the picture is named for its moment');
  assert.equal(pngSize(readFileSync(await download.path())), `${ended.canvas[0]}x${ended.canvas[1]}`,
               'the picture is the canvas as drawn');

  // The service worker keeps the whole game: with the network off, a reload loads it with the
  // bank the game saved, and a tap on the hold button starts a run.
  await context.setOffline(true);
  await page.reload();
  const after = await waitFor('the game loads again with the network off', (s) => s.screen === 'hold', 30);
  assert.equal(after.totalCash, before.totalCash, 'a reload keeps the bank');
  await tap(after.hold);
  await waitFor('a tap on the hold button starts a run with the network off', (s) => s.screen === 'run', 5);
  await context.setOffline(false);

  // A phone turned or a window resized: the canvas follows, at the same pixel ratio.
  await page.setViewportSize({ width: 412, height: 732 });
  await waitFor('the canvas follows the page', (s) => s.canvas?.[0] === 412 * phone.ratio && s.canvas?.[1] === 732 * phone.ratio, 5);

  // A new build (another stamp, another page title) on the server: the next visit still runs the
  // kept build while the new worker fetches the new set whole and takes over; the old build's
  // cache goes, and the visit after runs the new build, the network off again.
  const nextStamp = `${stamp}0`;
  writeFileSync(join(served, 'sw.js'), workerSource.replace(stampLine, `const build = '${nextStamp}';`));
  const pageSource = readFileSync(join(served, 'index.html'), 'utf8');
  writeFileSync(join(served, 'index.html'), pageSource.replace('<title>Starlane</title>', '<title>Starlane!</title>'));
  // Chromium's look for a new worker is a low-priority task that waits while the page draws
  // WebGL frames (headless or under Xvfb alike); a player's page stops drawing when it is hidden
  // or left, and a headless page never hides, so here the game's loop pauses for a moment instead.
  await page.reload();
  await waitFor('the kept build loads while the new one installs', (s) => s.screen === 'hold', 30);
  assert.equal(await page.title(), 'Starlane', 'the kept build runs until the new one is whole');
  await page.evaluate(() => Module.pauseMainLoop());
  for (const end = Date.now() + 15000; ; await page.waitForTimeout(100)) {
    const names = await cacheNames();
    if (names.length === 1 && names[0] === `starlane-${nextStamp}`) break;
    assert.ok(Date.now() < end, `the new build replaces the kept one (caches ${names.join(', ')})`);
  }
  await page.evaluate(() => Module.resumeMainLoop());
  await context.setOffline(true);
  await page.reload();
  await waitFor('the new build loads with the network off', (s) => s.screen === 'hold', 30);
  assert.equal(await page.title(), 'Starlane!', 'the new build runs');
  await context.setOffline(false);

  await page.evaluate(() => sessionStorage.setItem('damage', '{"version": 1, "records": [tor'));
  consoleLines.length = 0;
  await page.reload();
  const fresh = await waitFor('a damaged save loads', (s) => s.screen === 'hold', 30);
  assert.notEqual(digits(fresh.totalCash), digits(after.totalCash), 'a damaged save starts with the defaults');
  assert.ok(consoleLines.some((line) => /damaged/.test(line)), `a console line tells of the damaged save (${consoleLines.join(' | ')})`);

  // The keys play too: Enter holds the hold screen's first button, the hold button.
  await page.keyboard.down('Enter');
  await waitFor('Enter on the hold screen starts a run', (s) => s.screen === 'run', 5);
  await page.keyboard.up('Enter');
  assert.ok(failures.length === 0, `page errors: ${failures.join('; ')}`);

  // Twice: as the rest of this test runs Chromium, compositing in software, which reads the
  // WebGL canvas back on the page's own thread every frame; and compositing on the (software)
  // GPU, as a phone composites on its GPU, which leaves the page's thread to the page.
  const busy = await timeBusyLane(browser);
  const gpuBrowser = await chromium.launch({
    executablePath: findChromium(), args: [...args.filter((arg) => arg !== '--disable-gpu'), '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const busyOnGpu = await timeBusyLane(gpuBrowser).finally(() => gpuBrowser.close());
  console.log(JSON.stringify({
    sizes: sizes(),
    firstFrameMs: Math.round(first.firstFrameMs),
    framesPerSecond: Number(((steered.frames - running.frames) / seconds).toFixed(1)),
    score: digits(steered.score),
    screenAfterSteering: steered.screen,
    bank: [digits(loaded.totalCash), digits(before.totalCash)],
    busyLane: { softwareCompositing: busy.frames, gpuCompositing: busyOnGpu.frames },
  }));
  console.log(JSON.stringify({ profileAt4x: { softwareCompositing: busy.profile, gpuCompositing: busyOnGpu.profile } }));
  console.log('web: the browser build plays');
} finally {
  await browser.close();
  server.close();
  rmSync(served, { recursive: true, force: true });
}
