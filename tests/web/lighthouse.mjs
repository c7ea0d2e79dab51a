// Serves the browser build on 127.0.0.1 and has Lighthouse look at it as a phone on a mid-range
// network and CPU (its applied throttling: the CPU slowed four times through DevTools); prints the
// four category scores with the total blocking time and the worst input delay, and the audits that
// kept a category from full marks.
//   node lighthouse.mjs [BUILD_DIR]      (default ../../build-web; Chromium from PATH or $CHROMIUM)
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../web/serve.mjs';
import { chromiumArgs, findChromium } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const buildDir = resolve(process.argv[2] ?? join(here, '../../build-web'));
const server = await serve(buildDir, 0);
const scratch = mkdtempSync(join(tmpdir(), 'starlane-lighthouse-'));
try {
  const report = join(scratch, 'report.json');
  const flags = chromiumArgs.join(' ');
  // Not a synchronous child: this process's server answers the page meanwhile.
  await promisify(execFile)(join(here, 'lighthouse/node_modules/.bin/lighthouse'), [
    `http://127.0.0.1:${server.address().port}/`, '--quiet', '--output=json', `--output-path=${report}`,
    '--form-factor=mobile', '--throttling-method=devtools', `--chrome-flags=${flags}`, '--max-wait-for-load=20000',
    '--only-categories=performance,accessibility,best-practices,seo',
  ], { env: { ...process.env, CHROME_PATH: findChromium() }, maxBuffer: 1 << 26 });
  const result = JSON.parse(readFileSync(report, 'utf8'));
  // A score or a figure Lighthouse could not reach (a page that never idles has no time to
  // interactive) is null.
  const percent = (score) => (score === null ? null : Math.round(score * 100));
  const ms = (audit) => (Number.isFinite(audit?.numericValue) ? Math.round(audit.numericValue) : null);
  const scores = Object.fromEntries(Object.entries(result.categories).map(([name, category]) => [name, percent(category.score)]));
  const missed = Object.fromEntries(Object.entries(result.categories).map(([name, category]) => [name, category.auditRefs
    .filter((ref) => ref.weight > 0 && result.audits[ref.id].score !== null && result.audits[ref.id].score < 1).map((ref) => ref.id)]));
  console.log(JSON.stringify({
    lighthouse: result.lighthouseVersion, scores,
    totalBlockingTimeMs: ms(result.audits['total-blocking-time']),
    maxPotentialFidMs: ms(result.audits['max-potential-fid']),
    missed,
    warnings: result.runWarnings,
  }));
} finally {
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}
