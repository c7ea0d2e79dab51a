// The browser build's storage as a careless or unlucky player meets it: a stored value with a
// NUL is set aside exactly as stored; a full storage fails the save with a line, leaves the last
// good save in place, and a later save succeeds once there is room; a throwing navigator.language
// still draws the game (in English); a second tab on the same save plays without saving.
//
//   node storage.test.mjs [build-web folder]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const buildDir = resolve(process.argv[2] ?? join(here, '../../build-web'));
const saveKey = 'starlane/save.json';
const returningPlayer = readFileSync(join(here, 'returning-player.json'), 'utf8');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', 'command -v "$0"', name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/install-deps installs it; or set CHROMIUM)');
}

const server = await serve(buildDir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: findChromium(), args });

// A fresh origin's storage holding `stored` (none when null), with `before` run ahead of the page.
async function open(context, seed, before = () => {}) {
  await context.addInitScript(([key, value, seeded]) => {
    if (seeded === null || sessionStorage.getItem('seeded')) return;
    localStorage.setItem(key, seeded);
    sessionStorage.setItem('seeded', 'yes');
  }, [saveKey, null, seed]);
  await context.addInitScript(before);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const probe = async () =>
    JSON.parse(await page.evaluate(() => (globalThis.Module?.calledRun ? Module.ccall('starlane_probe', 'string', [], []) : '{}')));
  const waitFor = async (what, test, seconds = 30) => {
    for (const end = Date.now() + seconds * 1000; ; await page.waitForTimeout(100)) {
      const state = await probe();
      if (test(state)) return state;
      assert.ok(errors.length === 0, `${what}: page error ${errors.join('; ')}`);
      assert.ok(Date.now() < end, `${what}: not within ${seconds} s (${JSON.stringify(state)})`);
    }
  };
  const hide = () => page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const stored = (key = saveKey) => page.evaluate((k) => localStorage.getItem(k), key);
  const asideKeys = () => page.evaluate((k) => Object.keys(localStorage).filter((name) => name.startsWith(`${k}.damaged-`)), saveKey);
  await page.goto(url);
  return { page, lines, probe, waitFor, hide, stored, asideKeys };
}

const cases = [
  ['a NUL first is set aside exactly as stored', async (context) => {
    const damage = '\u0000{"version": 1}';
    const tab = await open(context, damage);
    await tab.waitFor('the game starts afresh', (s) => s.screen === 'hold');
    const aside = await tab.asideKeys();
    assert.equal(aside.length, 1, `one copy aside (${aside})`);
    assert.equal(await tab.stored(aside[0]), damage, 'the copy is the stored value, NUL and all');
  }],
  ['a NUL after the save is set aside with its tail', async (context) => {
    const damage = `${returningPlayer.trim()}\u0000tail`;
    const tab = await open(context, damage);
    await tab.waitFor('the game starts', (s) => s.screen === 'hold');
    const aside = await tab.asideKeys();
    assert.equal(aside.length, 1, `one copy aside (${aside})`);
    assert.equal(await tab.stored(aside[0]), damage, 'the copy keeps what follows the NUL');
  }],
  ['a full storage fails the save with a line, keeps the last good one, and a later save succeeds', async (context) => {
    const tab = await open(context, returningPlayer);
    await tab.waitFor('the game loads', (s) => s.screen === 'hold');
    const before = await tab.stored();
    await tab.page.evaluate(() => {
      const chunk = 'x'.repeat(256 * 1024);
      for (let i = 0; ; ++i) {
        try { localStorage.setItem(`filler-${i}`, chunk); } catch { break; }
      }
      for (let size = 128 * 1024; size >= 1; size = Math.floor(size / 2)) {
        try { localStorage.setItem(`filler-small-${size}`, 'x'.repeat(size)); } catch {}
      }
    });
    tab.lines.length = 0;
    await tab.hide();  // a hidden page saves
    await tab.page.waitForTimeout(300);
    assert.ok(tab.lines.some((line) => /could not write starlane\/save\.json/.test(line)), `a line says so (${tab.lines.join(' | ')})`);
    const told = await tab.waitFor('a notice tells the player', (s) => /Progress not saved/.test(s.notice ?? ''), 3);
    assert.match(told.notice, /Quota|quota/, 'the notice says why');
    assert.equal(await tab.stored(), before, 'the last good save stays as it was');
    await tab.page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('filler-')).forEach((k) => localStorage.removeItem(k)));
    await tab.hide();
    await tab.page.waitForTimeout(300);
    const after = JSON.parse(await tab.stored());
    assert.ok(after.records.RunHistory && after.records.Achievements, 'the next save is the game\'s whole save');
  }],
  ['a throwing navigator.language still draws the game', async (context) => {
    const tab = await open(context, null, () => {
      Object.defineProperty(Navigator.prototype, 'language', { get() { throw new Error('refused'); } });
    });
    await tab.waitFor('frames are drawn and the hold screen shows', (s) => s.frames > 5 && s.screen === 'hold');
  }],
  ['a second tab plays without saving and the first keeps saving', async (context) => {
    const first = await open(context, returningPlayer);
    await first.waitFor('the first tab loads', (s) => s.screen === 'hold');
    const second = await open(context, null);
    await second.waitFor('the second tab loads', (s) => s.screen === 'hold');
    await second.hide();
    await second.page.waitForTimeout(300);
    assert.ok(second.lines.some((line) => /open in another tab; playing without saving/.test(line)),
              `the second tab says so (${second.lines.join(' | ')})`);
    await first.page.evaluate((k) => localStorage.removeItem(k), saveKey);
    await first.hide();
    await first.page.waitForTimeout(300);
    assert.ok(await first.stored(), 'the first tab still saves');
  }],
];

let failed = 0;
try {
  for (const [name, run] of cases) {
    const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    try {
      await run(context);
      console.log(`web storage: ok: ${name}`);
    } catch (error) {
      ++failed;
      console.log(`web storage: FAILED: ${name}: ${error.message}`);
    } finally {
      await context.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}
if (failed) process.exit(1);
console.log('web storage: every case passed');
