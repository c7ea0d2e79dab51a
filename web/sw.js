// Keeps the whole game in the browser after one visit, so that it starts with the network off.
// scripts/build-web stamps `build` with a hash of the files below: a new build is a new worker
// (browsers compare it byte for byte at every visit) with a cache of its own, filled whole before
// it takes over, so a page never gets the script of one build beside the wasm of another.
const build = 'unbuilt';
const prefix = 'starlane-';
const cacheName = prefix + build;
const files = ['./', 'starlane.js', 'starlane.wasm', 'starlane.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  // Each file checked with the server: the set must be this build's, as the server has it now.
  // What the page has just fetched is in the browser's own cache already, and the server says so
  // (304) instead of sending it again.
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

// A page takes a new build at its next load: it asks the waiting worker in only once it has
// fetched everything it runs, so that nothing it still fetches can come from the new build.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// The first worker of all also takes the page that installed it, so that it works offline at once.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const old = (await caches.keys()).filter((name) => name.startsWith(prefix) && name !== cacheName);
    await Promise.all(old.map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The page has two addresses (the folder and its index.html); it is kept under the first.
function pageOr(request) {
  const path = new URL(request.url).pathname;
  const scope = new URL(self.registration.scope).pathname;
  return path === `${scope}index.html` ? './' : request;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    return (await cache.match(pageOr(event.request), { ignoreSearch: true })) ?? fetch(event.request);
  })());
});
