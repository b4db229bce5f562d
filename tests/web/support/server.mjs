// The pages' static server: the built folder over HTTP on the loopback interface, every file
// with its own type and nosniff, so that a browser takes each file only as what it is, and
// under the pages' security policy: no script but the pages' own files, no eval (WebAssembly
// compiled all the same), no inline script or style, nothing from elsewhere. The
// tests and the benchmarks serve the pages with it, and scripts/web runs it as a command:
//
//   node tests/web/support/server.mjs DIR PORT
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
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

export const pagePolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "img-src 'self'; font-src 'self'; object-src 'none'; base-uri 'none'";

// What every answer carries besides its type.
export const pageHeaders = { "Content-Security-Policy": pagePolicy, "X-Content-Type-Options": "nosniff" };

// The file a request names inside root, or undefined when it names one outside.
function fileOf(root, request) {
  const url = new URL(request.url, "http://127.0.0.1");
  let file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
  if (file !== root && !file.startsWith(root + path.sep)) return undefined;
  if (file.endsWith(path.sep)) file = path.join(file, "index.html");
  return file;
}

async function answer(root, headers, request, response) {
  const file = fileOf(root, request);
  const type = file && typeOf(file);
  if (!type) { response.writeHead(file ? 404 : 403, headers).end(); return; }
  try {
    const body = await readFile(file);
    response.writeHead(200, { ...headers, "Content-Type": type });
    response.end(request.method === "HEAD" ? undefined : body);
  } catch {
    response.writeHead(404, headers).end();
  }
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
