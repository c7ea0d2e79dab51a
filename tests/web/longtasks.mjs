import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';
import { chromiumArgs, findChromium, probing } from './browser.mjs';
const server = await serve(process.argv[2] ?? '../../build-web', 0);
const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
await context.addInitScript(() => {
  globalThis.longTasks = [];
  new PerformanceObserver((list) => { for (const e of list.getEntries()) longTasks.push([Math.round(e.startTime), Math.round(e.duration)]); }).observe({ type: 'longtask', buffered: true });
});
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
const { waitFor } = probing(page, []);
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await waitFor('hold', (s) => s.screen === 'hold', 60);
await page.waitForTimeout(4000);
console.log(JSON.stringify(await page.evaluate(() => longTasks)));
await browser.close(); server.close();
