// The pages' static server: the built folder over HTTP on the loopback interface, every file
// with its own type and nosniff, so that a browser takes each file only as what it is, and
// under the pages' security policy: no script but the pages' own files, no eval (WebAssembly
// compiled all the same), no inline script or style, nothing from elsewhere. A file named by
// its content is kept by the browser for a year as it is; a page, a manifest and the service
// worker are asked for again each time, and answered "unchanged" when their ETag says so.
// Where the browser accepts it, a file goes in the compressed form the build wrote beside it.
// The tests and the benchmarks serve the pages with it, and scripts/web runs it as a command:
//
//   node tests/web/support/server.mjs DIR PORT
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { createHash } from "node:crypto";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// The folder of pages that scripts/web --build writes.
export const pagesDir = process.env.CINCO_WEB_PAGES ?? path.resolve(here, "../../../build/web");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".css": "text/css; charset=utf-8", ".ttf": "font/ttf", ".woff2": "font/woff2",
  ".png": "image/png", ".svg": "image/svg+xml", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".txt": "text/plain; charset=utf-8",
};
// Files named without an extension are texts (the fonts' LICENSE).
const typeOf = (file) => types[path.extname(file)] ?? (path.extname(file) ? undefined : types[".txt"]);

// The pages carry the same policy as a <meta> (the build reads it from the same file).
export const pagePolicy = readFileSync(path.resolve(here, "../../../frame/web/page/page_policy.txt"), "utf8").trim();

// What every answer carries besides its type.
export const pageHeaders = { "Content-Security-Policy": pagePolicy, "X-Content-Type-Options": "nosniff" };

// A page's own policy, the one its <meta> carries: the pages' policy, with the page's own
// inline styles allowed by their hashes.
export function policyOf(html) {
  return html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1] ?? pagePolicy;
}

// A name the build gave by content: name.<ten hex digits>.ext.
export const namedByContent = (file) => /\.[0-9a-f]{10}\.\w+$/.test(file);
// The files of the build in root, as its service worker lists them (the folder also holds the
// build before's).
export function builtFiles(root = pagesDir) {
  const worker = readFileSync(path.join(root, "service_worker.js"), "utf8");
  return JSON.parse(worker.match(/^const site = (.*);$/m)[1]).files;
}

// The name the build in root gave stem.ext by its content.
export function builtName(stem, ext, root = pagesDir) {
  const found = builtFiles(root).filter((file) => file.startsWith(`${stem}.`) && file.endsWith(ext) && namedByContent(file));
  if (found.length !== 1) throw new Error(`the build names ${found.length} files ${stem}.<hash>${ext}`);
  return found[0];
}
const caching = (file) => (namedByContent(file) ? "public, max-age=31536000, immutable" : "no-cache");

// The compressed forms the build writes, in the order they are preferred.
const encodings = [["br", ".br"], ["gzip", ".gz"]];
function accepted(request) {
  const header = String(request.headers["accept-encoding"] ?? "");
  return new Set(header.split(",").map((part) => part.trim().split(";")).filter(([, q]) => !/^\s*q=0(\.0*)?\s*$/.test(q ?? ""))
    .map(([name]) => name.trim().toLowerCase()));
}

// The file a request names inside root, or undefined when it names one outside.
function fileOf(root, url) {
  const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
  return file === root || file.startsWith(root + path.sep) ? file : undefined;
}

// The form of file to send: the compressed one the browser prefers where the build wrote it.
async function formOf(file, request) {
  const accepts = accepted(request);
  let compressed = false;
  for (const [encoding, suffix] of encodings) {
    const body = await readFile(file + suffix).catch(() => undefined);
    if (!body) continue;
    compressed = true;
    if (accepts.has(encoding)) return { body, encoding, compressed };
  }
  return { body: await readFile(file), compressed };
}

// A refusal says what it is in a line, which a browser shows as it is.
const refusals = { 403: "403: fuera de la carpeta de las páginas", 404: "404: no existe en la carpeta de las páginas" };
function refuse(response, headers, status) {
  response.writeHead(status, { ...headers, "Content-Type": types[".txt"], "Cache-Control": "no-cache" }).end(`${refusals[status]}\n`);
}

async function answer(root, headers, request, response) {
  const url = new URL(request.url, "http://127.0.0.1");
  let file = fileOf(root, url);
  if (!file) { refuse(response, headers, 403); return; }
  const found = await stat(file).catch(() => undefined);
  // A folder's address without its slash goes to the address with it, where its page's
  // relative addresses hold.
  if (found?.isDirectory() && !url.pathname.endsWith("/")) {
    response.writeHead(301, { ...headers, Location: `${url.pathname}/${url.search}` }).end();
    return;
  }
  if (found?.isDirectory()) file = path.join(file, "index.html");
  const type = typeOf(file);
  const form = type && await formOf(file, request).catch(() => undefined);
  if (!form) { refuse(response, headers, 404); return; }
  const etag = `"${createHash("sha1").update(form.body).digest("base64url")}"`;
  const sent = { ...headers, "Content-Type": type, "Cache-Control": caching(file), ETag: etag };
  if (sent["Content-Security-Policy"] && file.endsWith(".html")) sent["Content-Security-Policy"] = policyOf(await readFile(file, "utf8"));
  if (form.compressed) sent.Vary = "Accept-Encoding";
  if (form.encoding) sent["Content-Encoding"] = form.encoding;
  if (request.headers["if-none-match"]?.split(/\s*,\s*/).includes(etag)) {
    response.writeHead(304, sent).end();
    return;
  }
  response.writeHead(200, { ...sent, "Content-Length": form.body.length });
  response.end(request.method === "HEAD" ? undefined : form.body);
}

// What makes a page cross-origin isolated, where its timer reads in finer steps (benchmarks).
const isolation = { "Cross-Origin-Opener-Policy": "same-origin", "Cross-Origin-Embedder-Policy": "require-corp" };

// Serves root on port of 127.0.0.1 (a free one when 0), under the policy unless policy is
// false, and cross-origin isolated when isolated is true. close() also drops the connections
// kept alive, so that the pages are then offline.
export async function servePages(root = pagesDir, port = 0, { policy = true, isolated = false } = {}) {
  const headers = policy ? { ...pageHeaders } : { "X-Content-Type-Options": pageHeaders["X-Content-Type-Options"] };
  if (isolated) Object.assign(headers, isolation);
  const server = createServer((request, response) => answer(path.resolve(root), headers, request, response));
  await new Promise((resolve, reject) => server.once("error", reject).listen(port, "127.0.0.1", resolve));
  const close = () => { server.close(); server.closeAllConnections(); };
  return { origin: `http://127.0.0.1:${server.address().port}`, close };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root = pagesDir, port = "8000"] = process.argv.slice(2);
  await servePages(root, Number(port));
}
