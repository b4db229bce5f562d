// The pages' service worker: it keeps every file of the pages that a visit fetched, so that a
// program once opened opens again with no network. Each request goes to the network first, so
// that a rebuilt page is seen at once, and the kept copy answers when the network does not.
const kept = "cinco-pages";

self.addEventListener("install", () => self.skipWaiting());
self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

const ours = (url) => new URL(url).origin === self.location.origin;

// A page's files fetched before the worker was there, which it names once the worker runs.
self.addEventListener("message", (event) => {
  const files = (event.data?.keep ?? []).filter(ours);
  event.waitUntil(caches.open(kept).then((cache) => Promise.all(files.map((file) =>
    cache.match(file, { ignoreSearch: true }).then((hit) => hit ?? cache.add(file).catch(() => {}))))));
});

async function answer(request) {
  const cache = await caches.open(kept);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (offline) {
    const copy = await cache.match(request, { ignoreSearch: true });
    if (copy) return copy;
    throw offline;
  }
}

self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET" && ours(event.request.url)) event.respondWith(answer(event.request));
});
