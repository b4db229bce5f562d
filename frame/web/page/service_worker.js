// The pages' service worker: on its install it keeps the whole site of its build (every page,
// script, WebAssembly, style sheet, manifest and icon; a face once a page has needed it), so
// that once any program was opened every page opens again with no network, at each of its
// addresses. Each request goes to the network first, so that a rebuilt page is seen at once,
// and the kept copy answers when the network fails, answers with an error, or gives no answer
// in time. Every build is a worker of its own (the build writes its version and files in),
// whose copies are kept apart from the build before's.

// What this build holds, written in by the build: its version, every file, those kept on
// install, the programs, the style sheet and the policy of the page shown when offline.
const site = { version: "unbuilt", files: [], keep: [], programs: [], style: "", policy: "" };

const kept = `cinco-${site.version}`;
const scope = new URL("./", self.location.href).href;
const files = new Set(site.files);
const namedByContent = (file) => /\.[0-9a-f]{10}\.\w+$/.test(file);

// How long an answer may take before the kept copy is shown instead: a working network, a slow
// mobile one included, starts answering a request for a page or a file well within it, while a
// user looking at a blank window would already think the page broken. A file that is not kept
// is waited for as long as the browser waits.
const patience = 4000;

// A page, a manifest and the licence are asked for past the browser's own cache, which under a
// server that sends only dates may still hold the build before; a file named by its content is
// the same wherever it comes from.
const fresh = (file) => (namedByContent(file) ? {} : { cache: "no-cache" });

self.addEventListener("install", (event) => event.waitUntil(caches.open(kept)
  .then((cache) => cache.addAll(site.keep.map((file) => new Request(scope + file, fresh(file)))))
  .then(() => self.skipWaiting())));

// The copies of the builds before go; any other cache of the origin is not the pages'.
self.addEventListener("activate", (event) => event.waitUntil(caches.keys()
  .then((names) => Promise.all(names.filter((name) => name.startsWith("cinco-") && name !== kept)
    .map((name) => caches.delete(name))))
  .then(() => self.clients.claim())));

// The file of the site an address names ("" for one outside the site): a folder's address
// names its page.
function fileOf(url) {
  if (!url.href.startsWith(scope)) return "";
  let file;
  try {
    file = decodeURIComponent(url.pathname.slice(new URL(scope).pathname.length));
  } catch {
    return "";
  }
  return file === "" || file.endsWith("/") ? `${file}index.html` : file;
}

// The faces a page fetched before the worker was there, which it names once the worker runs.
self.addEventListener("message", (event) => {
  const wanted = (event.data?.keep ?? []).map((address) => fileOf(new URL(address))).filter((file) => files.has(file));
  event.waitUntil(caches.open(kept).then((cache) => Promise.all(wanted.map((file) =>
    cache.match(scope + file).then((hit) => hit ?? cache.add(new Request(scope + file, fresh(file))).catch(() => {}))))));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET" && event.request.url.startsWith(scope)) event.respondWith(answer(event));
});

const late = Symbol("late");
const afterPatience = () => new Promise((resolve) => { setTimeout(resolve, patience, late); });

// The network's answer, kept where it is a file of the site; the kept copy where the network
// fails, gives an error or is late; the network's error where nothing is kept; and for a page
// never kept, with no network or none in time, the page that says the site is offline.
async function answer(event) {
  const url = new URL(event.request.url);
  const file = fileOf(url);
  // A program's folder named without its slash: its page's relative addresses need the slash.
  if (site.programs.includes(file)) return Response.redirect(`${scope}${file}/${url.search}`, 301);
  const ours = files.has(file);
  const copy = () => (ours ? caches.match(scope + file) : Promise.resolve(undefined));
  const network = fetch(event.request, fresh(file)).then((response) => {
    if (ours && response.status === 200) {
      const keeping = response.clone();
      event.waitUntil(caches.open(kept).then((cache) => cache.put(scope + file, keeping)));
    }
    return response;
  });
  network.catch(() => {});
  let response = await Promise.race([network, afterPatience()]).catch(() => undefined);
  if (response === late) {
    const keptCopy = await copy();
    if (keptCopy) return keptCopy;
    // Every page of the site is kept: a page asked for in vain is none of its own.
    if (event.request.mode === "navigate") return offlinePage();
    response = await network.catch(() => undefined);
  }
  if (response && (response.ok || response.type === "opaqueredirect")) return response;
  const keptCopy = await copy();
  if (keptCopy) return keptCopy;
  if (response) return response;
  return event.request.mode === "navigate" ? offlinePage() : Response.error();
}

const markup = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");

async function offlinePage() {
  const held = [];
  for (const program of site.programs) if (await caches.match(`${scope}${program}/index.html`)) held.push(program);
  const links = held.map((program) => `<li><a href="${markup(`${scope}${program}/index.html`)}">${markup(program)}</a></li>`);
  const list = held.length ? `<p>Estos programas se abren sin conexión:</p>\n<ul>\n${links.join("\n")}\n</ul>`
    : "<p>Ningún programa está guardado todavía para abrirse sin conexión.</p>";
  const page = `<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${markup(site.policy)}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Sin conexión</title>
<link rel="stylesheet" href="${markup(scope + site.style)}">
</head>
<body class="frame-index">
<main>
<h1>Sin conexión</h1>
<p>No hay conexión con el sitio, y esta dirección no está guardada para abrirla sin ella.</p>
${list}
</main>
</body>
</html>
`;
  return new Response(page, { status: 503, statusText: "Service Unavailable",
    headers: { "Content-Type": "text/html; charset=utf-8", "Content-Security-Policy": site.policy } });
}
