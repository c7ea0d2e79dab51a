// What the page tests share: the Chromium they run, its flags, and a page seen through the game's
// probe (starlane_probe) with a finger to tap where the probe says.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', 'command -v "$0"', name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/install-deps installs it; or set CHROMIUM)');
}

export const chromiumArgs = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                             '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) chromiumArgs.push('--no-sandbox');  // Chromium refuses to start as root without it

// The game's probe on `page`, a wait for a state of it and taps at the canvas pixels it gives
// (origin top left). `failures` collects the page's errors, which end any wait.
export function probing(page, failures) {
  const probe = async () =>
    JSON.parse(await page.evaluate(() => (globalThis.Module?.calledRun ? Module.ccall('starlane_probe', 'string', [], []) : '{}')));
  const waitFor = async (what, test, seconds) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const state = await probe();
      if (test(state)) return state;
      assert.ok(failures.length === 0, `page error: ${failures.join('; ')}`);
      assert.ok(Date.now() < end, `${what}: not within ${seconds} s (last probe ${JSON.stringify(state)})`);
      await page.waitForTimeout(100);
    }
  };
  // Canvas pixels to the page's CSS pixels.
  const toPage = async ([x, y]) => {
    const box = await page.locator('#canvas').boundingBox();
    const state = await probe();
    return { x: box.x + (x * box.width) / state.canvas[0], y: box.y + (y * box.height) / state.canvas[1] };
  };
  const tap = async (point) => {
    const at = await toPage(point);
    await page.touchscreen.tap(at.x, at.y);
  };
  return { probe, waitFor, toPage, tap };
}
