// Serves the browser build on this machine only (127.0.0.1): the files of one folder, nothing
// outside it (a symbolic link out of it included), with the content types the browser needs to
// stream-compile WebAssembly and to install the page as an app.
//   node web/serve.mjs [FOLDER] [PORT]        (PORT 0: any free port)
import { createServer } from 'node:http';
import { readFile, realpath } from 'node:fs/promises';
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
    const body = file && (await readFile(file).catch(() => null));
    if (!body) {
      answer(response, 404, 'not found');
      return;
    }
    // Every answer is checked again before use: a new build (and its service worker, which
    // browsers compare byte for byte) reaches the page at the next visit.
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
    response.end(request.method === 'HEAD' ? undefined : body);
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
