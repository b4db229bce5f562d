// The pages under test: the built folder served over HTTP on the loopback interface, and
// Debian's Chromium, headless, driven through puppeteer-core.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import path from "node:path";
import puppeteer from "puppeteer-core";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".css": "text/css", ".ttf": "font/ttf", ".woff2": "font/woff2", ".png": "image/png",
};

// The folder of pages that scripts/web --build writes.
export const pagesDir = process.env.CINCO_WEB_PAGES ??
  path.resolve(import.meta.dirname ?? path.dirname(new URL(import.meta.url).pathname), "../../../build/web");

// Serves the folder on a free port of 127.0.0.1, as any static web server would.
export async function servePages(root = pagesDir) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    let file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
    if (!file.startsWith(root)) { response.writeHead(403).end(); return; }
    if (file.endsWith(path.sep)) file = path.join(file, "index.html");
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch { /* not this one */ }
  }
  throw new Error("chromium is not on PATH (Debian package chromium)");
}

// Headless Chromium; its sandbox needs user namespaces that root does not get, so only root
// runs it without.
export function launchBrowser() {
  const args = ["--disable-gpu", "--no-first-run", "--force-device-scale-factor=1"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromiumOnPath(), headless: true, args });
}
