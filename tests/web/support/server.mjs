// The pages' static server: the built folder over HTTP on the loopback interface, every file
// with its own type and nosniff, so that a browser takes each file only as what it is. The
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

// What every answer carries besides its type.
export const pageHeaders = { "X-Content-Type-Options": "nosniff" };

// The file a request names inside root, or undefined when it names one outside.
function fileOf(root, request) {
  const url = new URL(request.url, "http://127.0.0.1");
  let file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
  if (file !== root && !file.startsWith(root + path.sep)) return undefined;
  if (file.endsWith(path.sep)) file = path.join(file, "index.html");
  return file;
}

async function answer(root, request, response) {
  const file = fileOf(root, request);
  const type = file && typeOf(file);
  if (!type) { response.writeHead(file ? 404 : 403, pageHeaders).end(); return; }
  try {
    const body = await readFile(file);
    response.writeHead(200, { ...pageHeaders, "Content-Type": type });
    response.end(request.method === "HEAD" ? undefined : body);
  } catch {
    response.writeHead(404, pageHeaders).end();
  }
}

// Serves root on port of 127.0.0.1 (a free one when 0).
export async function servePages(root = pagesDir, port = 0) {
  const server = createServer((request, response) => answer(path.resolve(root), request, response));
  await new Promise((resolve, reject) => server.once("error", reject).listen(port, "127.0.0.1", resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root = pagesDir, port = "8000"] = process.argv.slice(2);
  await servePages(root, Number(port));
}
