// The offline copy of one build of the game. Its cache is named by the build's hash; every file of a
// build but the page lives under b/<hash>/, so two builds can never mix: a worker only takes a page
// that names its own build, and once it is active the caches of other builds are deleted. A newer
// deploy brings a newer sw.js, which the browser installs beside this one; the page that runs keeps
// its files, and the next start gets the new build whole.
const BUILD = '{{BUILD}}';
const CACHE = 'snacktown-' + BUILD;
const FILES = {{FILES}};

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const page = await fetch('./', { cache: 'reload' });
    const text = await page.clone().text();
    if (!page.ok || !text.includes('b/' + BUILD + '/')) throw new Error('the server holds another build');
    await cache.put('./', page);
    // Versioned files are immutable: the browser's own cache (filled by the page's start) serves them.
    await cache.addAll(FILES);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('snacktown-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    if (request.mode === 'navigate') {
      return (await cache.match('./')) || fetch(request);
    }
    return (await cache.match(request, { ignoreSearch: true })) || fetch(request);
  })());
});
