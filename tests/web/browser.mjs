// What the page tests share: the Chromium they run, its flags, a page seen through the game's
// probe (starlane_probe) with a finger to tap where the probe says, and a screenshot's colours.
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

// How many colours a screenshot (PNG) has and the share of its pixels that are lit, worked out
// in `page`.
export function pictureFigures(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context2d = canvas.getContext('2d');
    context2d.drawImage(image, 0, 0);
    const pixels = context2d.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    let lit = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 90) ++lit;
    }
    return { distinct: seen.size, lit: lit / (pixels.length / 4) };
  }, png.toString('base64'));
}
