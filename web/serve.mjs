// Serves the browser build on this machine only (127.0.0.1): the files of one folder, nothing
// outside it (a symbolic link out of it included), with the content types the browser needs to
// stream-compile WebAssembly and to install the page as an app. A file's precompressed copy
// beside it (FILE.br, FILE.gz, as scripts/build-web writes them) goes out in its place to a
// browser that takes that encoding; every answer carries a validator (ETag), so that a browser
// that has the file already is told so (304) instead of being sent it again.
//   node web/serve.mjs [FOLDER] [PORT]        (PORT 0: any free port)
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The real path of the file under `root` (itself a real path) that `url` names, or null when it
// names none there: `..`, encoded or not, and links that lead outside all name none.
async function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.endsWith('/')) path += 'index.html';
  const real = await realpath(resolve(join(root, path))).catch(() => null);
  return real?.startsWith(root + sep) ? real : null;
}

// The encodings a browser takes, from its Accept-Encoding ("gzip, deflate, br;q=1"): each named
// without q=0.
function accepted(header) {
  return new Set(String(header ?? '').split(',').map((part) => part.trim().split(';')).filter(([, q]) => !/^\s*q=0(\.0*)?\s*$/.test(q ?? ''))
    .map(([name]) => name.trim().toLowerCase()));
}

// The copy of `file` to send for the encodings taken: the smallest precompressed one there is,
// else the file. A copy older than its file is not its copy (the file was changed after the
// build) and is passed over.
async function variantOf(file, encodings) {
  const made = await stat(file).catch(() => null);
  if (!made?.isFile()) return null;
  for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!encodings.has(encoding)) continue;
    const copy = await stat(file + suffix).catch(() => null);
    if (!copy?.isFile() || copy.mtimeMs < made.mtimeMs) continue;
    const body = await readFile(file + suffix).catch(() => null);
    if (body) return { body, encoding };
  }
  const body = await readFile(file).catch(() => null);
  return body && { body, encoding: null };
}

function answer(response, status, text, headers = {}) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', ...headers });
  response.end(`${text}\n`);
}

// Resolves to the listening server; its port is server.address().port.
export async function serve(folder, port = 0) {
  const root = await realpath(folder);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      answer(response, 405, 'method not allowed', { Allow: 'GET, HEAD' });
      return;
    }
    const file = await fileFor(root, request.url);
    const sent = file && (await variantOf(file, accepted(request.headers['accept-encoding'])));
    if (!sent) {
      answer(response, 404, 'not found');
      return;
    }
    // Every answer is checked again before use (a new build, and its service worker, which
    // browsers compare byte for byte, reach the page at the next visit); the check costs a 304
    // when nothing changed. One validator per encoding, as each is a body of its own.
    const tag = `"${createHash('sha256').update(sent.body).digest('base64url').slice(0, 22)}"`;
    const headers = {
      'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag,
      Vary: 'Accept-Encoding',
    };
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    const known = String(request.headers['if-none-match'] ?? '').split(',').map((one) => one.trim().replace(/^W\//, ''));
    if (known.includes(tag) || known.includes('*')) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': sent.body.length });
    response.end(request.method === 'HEAD' ? undefined : sent.body);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] ?? 'build-web';
  const port = Number(process.argv[3] ?? 8080);
  const server = await serve(folder, port).catch((error) => {
    console.error(`serve: cannot serve ${folder} on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  });
  console.log(`Starlane is served at http://127.0.0.1:${server.address().port}/ (open it in a browser; Ctrl+C stops)`);
}
