import { chromium } from 'playwright-core';
import { serve } from '../../web/serve.mjs';
import { chromiumArgs, findChromium, probing } from './browser.mjs';
const server = await serve(process.argv[2] ?? '../../build-web', 0);
const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs });
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await cdp.send('Profiler.enable');
await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
await cdp.send('Profiler.start');
const { waitFor } = probing(page, []);
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await waitFor('hold', (s) => s.screen === 'hold', 60);
await page.waitForTimeout(500);
const { profile } = await cdp.send('Profiler.stop');
// total time per function including children (inclusive), top by inclusive
const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
const parent = new Map();
for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
const incl = new Map();
profile.samples.forEach((id, i) => {
  const seen = new Set();
  for (let at = id; at !== undefined; at = parent.get(at)) {
    const f = nodes.get(at).callFrame; const name = `${f.functionName}@${f.url.split('/').pop()}:${f.lineNumber}`;
    if (seen.has(name)) continue; seen.add(name);
    incl.set(name, (incl.get(name) ?? 0) + (profile.timeDeltas[i] ?? 0) / 1000);
  }
});
const selfOf = new Map(); profile.samples.forEach((id, i) => selfOf.set(id, (selfOf.get(id) ?? 0) + (profile.timeDeltas[i] ?? 0) / 1000));
const total = (n) => (selfOf.get(n.id) ?? 0) + (n.children ?? []).reduce((s, c) => s + total(nodes.get(c)), 0);
const tree = (n, depth) => { if (depth > 7) return; const t = total(n); if (t < 8) return; console.log(' '.repeat(depth) + t.toFixed(0) + ' ' + n.callFrame.functionName.slice(0, 90)); for (const c of n.children ?? []) tree(nodes.get(c), depth + 1); };
for (const n of profile.nodes) if (n.callFrame.functionName === 'main') tree(n, 0);
console.log([...incl].sort((a, b) => b[1] - a[1]).slice(0, 45).map(([n, ms]) => `${ms.toFixed(0)} ${n}`).join('\n'));
await browser.close(); server.close();
