// Asks the local server of scripts/play-web (web/serve.mjs) what a browser and a prying client
// would: it serves the files of its folder (given through a link) with the types the page needs,
// and nothing outside it: not through `..` in any spelling, nor through a link that leads out;
// other methods than GET and HEAD get 405. A file's precompressed copies go to a browser that
// takes their encoding (a stale one never), and a browser that has the file is told so (304).
//   node serve.test.mjs
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../web/serve.mjs';

const top = mkdtempSync(join(tmpdir(), 'starlane-serve-'));
const root = join(top, 'root');
mkdirSync(join(root, 'sub'), { recursive: true });
mkdirSync(join(top, 'outside'));
writeFileSync(join(top, 'outside', 'secret.txt'), 'secret\n');
for (const name of ['index.html', 'sw.js', 'manifest.webmanifest', 'starlane.wasm', 'sub/page.html']) writeFileSync(join(root, name), name);
symlinkSync(join(top, 'outside', 'secret.txt'), join(root, 'secret.txt'));
symlinkSync(join(top, 'outside'), join(root, 'outside'));
symlinkSync('../outside/secret.txt', join(root, 'sub', 'relative.txt'));
symlinkSync('index.html', join(root, 'home.html'));
symlinkSync(root, join(top, 'served'));
// The script's copies as scripts/build-web writes them, the wasm's gzip copy older than the file.
writeFileSync(join(root, 'starlane.js'), 'script');
writeFileSync(join(root, 'starlane.js.br'), 'script, br');
writeFileSync(join(root, 'starlane.js.gz'), 'script, gzip');
writeFileSync(join(root, 'starlane.wasm.gz'), 'old wasm, gzip');
utimesSync(join(root, 'starlane.wasm.gz'), new Date(2000, 0, 1), new Date(2000, 0, 1));

// [method, raw path, status, content type and body of a 200]
const html = 'text/html; charset=utf-8';
const cases = [
  ['GET', '/', 200, html, 'index.html'],
  ['HEAD', '/index.html', 200, html, ''],
  ['GET', '/sw.js', 200, 'text/javascript; charset=utf-8', 'sw.js'],
  ['GET', '/manifest.webmanifest', 200, 'application/manifest+json', 'manifest.webmanifest'],
  ['GET', '/starlane.wasm', 200, 'application/wasm', 'starlane.wasm'],
  ['GET', '/sub/page.html?x=1', 200, html, 'sub/page.html'],
  ['GET', '/home.html', 200, html, 'index.html'],
  ['GET', '/sub', 404],
  ['GET', '/sub/', 404],
  ['GET', '/missing.js', 404],
  ['GET', '/secret.txt', 404],
  ['GET', '/outside/secret.txt', 404],
  ['GET', '/sub/relative.txt', 404],
  ['GET', '/../outside/secret.txt', 404],
  ['GET', '/%2e%2e/outside/secret.txt', 404],
  ['GET', '/%2E%2E%2Foutside%2Fsecret.txt', 404],
  ['GET', '/sub/..%2f..%2foutside/secret.txt', 404],
  ['GET', '/%00', 404],
  ['GET', '/%zz', 404],
  ['POST', '/', 405],
  ['PUT', '/index.html', 405],
  ['DELETE', '/index.html', 405],
  ['OPTIONS', '/', 405],
];

const ask = (port, method, path, headers = {}) =>
  new Promise((done, fail) => {
    const sent = request({ host: '127.0.0.1', port, method, path, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks).toString() }));
    });
    sent.on('error', fail);
    sent.end(method === 'POST' || method === 'PUT' ? 'data' : undefined);
  });

const server = await serve(join(top, 'served'), 0);
try {
  const port = server.address().port;
  for (const [method, path, status, type, body] of cases) {
    const what = `${method} ${path}`;
    const got = await ask(port, method, path);
    assert.equal(got.status, status, `${what}: status`);
    assert.ok(!got.body.includes('secret'), `${what}: nothing from outside the folder`);
    if (status === 200) {
      assert.equal(got.headers['content-type'], type, `${what}: content type`);
      // Checked again at every use, so that a new build (its service worker above all) is seen.
      assert.equal(got.headers['cache-control'], 'no-cache', `${what}: cache control`);
      assert.equal(got.body, body, `${what}: body`);
    }
    if (status === 405) assert.equal(got.headers.allow, 'GET, HEAD', `${what}: the methods allowed`);
  }
  // [Accept-Encoding, path, the encoding sent, its body]
  for (const [taken, path, encoding, body] of [['gzip, deflate, br', '/starlane.js', 'br', 'script, br'],
                                               ['gzip', '/starlane.js', 'gzip', 'script, gzip'],
                                               ['br;q=0, gzip', '/starlane.js', 'gzip', 'script, gzip'],
                                               ['', '/starlane.js', undefined, 'script'],
                                               ['gzip', '/starlane.wasm', undefined, 'starlane.wasm']]) {
    const what = `${path} for "${taken}"`;
    const got = await ask(port, 'GET', path, { 'Accept-Encoding': taken });
    assert.equal(got.headers['content-encoding'], encoding, `${what}: encoding`);
    assert.equal(got.body, body, `${what}: body`);
    assert.equal(got.headers.vary, 'Accept-Encoding', `${what}: caches keep each encoding apart`);
    const again = await ask(port, 'GET', path, { 'Accept-Encoding': taken, 'If-None-Match': got.headers.etag });
    assert.deepEqual([again.status, again.body], [304, ''], `${what}: a browser that has it is told so`);
    const changed = await ask(port, 'GET', path, { 'Accept-Encoding': taken, 'If-None-Match': '"another"' });
    assert.equal(changed.status, 200, `${what}: another version is sent`);
  }
  console.log(`web: the local server serves its folder only (${cases.length} requests) and its copies compressed`);
} finally {
  server.close();
  rmSync(top, { recursive: true, force: true });
}
