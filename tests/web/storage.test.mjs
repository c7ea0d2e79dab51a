// The browser build's storage as a careless or unlucky player meets it: a stored value with a
// NUL is set aside exactly as stored; a full storage fails the save with a line, leaves the last
// good save in place, and a later save succeeds once there is room; a throwing navigator.language
// still draws the game (in English), and a share whose page calls all throw ends in a notice; a
// second tab on the same save plays without saving, or takes the save over.
//
//   node storage.test.mjs [build-web folder]
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';
import { chromiumArgs, findChromium, probing } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const buildDir = resolve(process.argv[2] ?? join(here, '../../build-web'));
const saveKey = 'starlane/save.json';
const returningPlayer = readFileSync(join(here, 'returning-player.json'), 'utf8');

const server = await serve(buildDir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs });

// A tab on a fresh origin whose storage holds `seed` as the save (nothing when null), with
// `before` run ahead of the page's own scripts.
async function open(context, seed, before = () => {}) {
  await context.addInitScript(([key, save]) => {
    if (save === null || sessionStorage.getItem('seeded')) return;
    localStorage.setItem(key, save);
    sessionStorage.setItem('seeded', 'yes');
  }, [saveKey, seed]);
  await context.addInitScript(before);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const { probe, waitFor: waitForWithin, tap } = probing(page, errors);
  const waitFor = (what, test, seconds = 30) => waitForWithin(what, test, seconds);
  const hide = () => page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const stored = (key = saveKey) => page.evaluate((k) => localStorage.getItem(k), key);
  const asideKeys = () => page.evaluate((k) => Object.keys(localStorage).filter((name) => name.startsWith(`${k}.damaged-`)), saveKey);
  await page.goto(url);
  return { page, lines, probe, waitFor, hide, tap, stored, asideKeys };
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
  ['a save too large to copy within the quota is written all the same, without its unknown record', async (context) => {
    const save = JSON.parse(returningPlayer);
    save.records.Later = 'x'.repeat(4 * 1024 * 1024);
    const tab = await open(context, JSON.stringify(save));
    await tab.waitFor('the game loads', (s) => s.screen === 'hold');
    tab.lines.length = 0;
    await tab.hide();
    await tab.page.waitForTimeout(300);
    const written = JSON.parse(await tab.stored());
    assert.ok(written.records.RunHistory, `the game's save is written (${tab.lines.join(' | ')})`);
    assert.equal(written.records.Later, undefined, 'without the record it does not know');
    assert.ok(tab.lines.some((line) => /record "Later"/.test(line)), `a line names the record (${tab.lines.join(' | ')})`);
  }],
  ['a throwing navigator.language still draws the game', async (context) => {
    const tab = await open(context, null, () => {
      Object.defineProperty(Navigator.prototype, 'language', { get() { throw new Error('refused'); } });
    });
    await tab.waitFor('frames are drawn and the hold screen shows', (s) => s.frames > 5 && s.screen === 'hold');
  }],
  ['a share whose page calls all throw ends in a notice, and the game plays on', async (context) => {
    const tab = await open(context, returningPlayer, () => {
      const refuse = () => { throw new Error('refused'); };
      Navigator.prototype.canShare = refuse;
      Navigator.prototype.share = refuse;
      URL.createObjectURL = refuse;
    });
    const loaded = await tab.waitFor('the game loads', (s) => s.screen === 'hold' && s.share);
    await tab.tap(loaded.share);
    const told = await tab.waitFor('a notice says the picture was not saved', (s) => /could not be saved/.test(s.notice ?? ''), 5);
    assert.match(told.notice, /this browser/);
    const later = await tab.probe();
    await tab.page.waitForTimeout(300);
    assert.ok((await tab.probe()).frames > later.frames, 'the main loop goes on');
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
  ['a second tab that takes the save over saves, and the first stops', async (context) => {
    const first = await open(context, returningPlayer);
    await first.waitFor('the first tab loads', (s) => s.screen === 'hold');
    const second = await open(context, null);
    const asked = await second.waitFor('the second tab asks to take the save over', (s) => s.takeOver);
    await second.tap(asked.takeOver);
    await second.waitFor('the question goes', (s) => !s.takeOver, 5);
    await second.page.evaluate((k) => localStorage.removeItem(k), saveKey);
    await second.hide();
    await second.page.waitForTimeout(300);
    assert.ok(await second.stored(), 'the second tab saves once it took the save over');
    await first.hide();
    await first.page.waitForTimeout(300);
    assert.ok(first.lines.some((line) => /taken over by another tab; saving nothing more/.test(line)),
              `the first tab says it stopped (${first.lines.join(' | ')})`);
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
