// What the pages' server sends with each file: its type, nosniff and the policy (a page's
// own, with its styles' hashes); how long a browser may keep it (a year where the file is named
// by its content, validated each time where not, with its ETag); its compressed form where the
// browser accepts one, the faces and icons as they are; a folder's address without its slash
// sent on to it, and nothing outside the folder.
import { before, after, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { get as httpGet } from "node:http";
import path from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { builtName, pagePolicy, pagesDir, policyOf, servePages } from "./support/server.mjs";

let server;
before(async () => { server = await servePages(); });
after(() => server?.close());

const built = (stem, ext) => builtName(stem, ext);

// A raw answer of the pages' server, its body as sent (compressed or not).
const get = (address, headers = {}) => new Promise((resolve, reject) => {
  httpGet(address, { headers }, (response) => {
    const chunks = [];
    response.on("data", (chunk) => chunks.push(chunk));
    response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
  }).on("error", reject);
});
const decoded = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (body) => body };
const aYear = "public, max-age=31536000, immutable";

test("every kind of file is served with its type, nosniff, the policy and how long to keep it", async () => {
  const files = [
    ["index.html", "text/html", "no-cache"], ["contador/index.html", "text/html", "no-cache"],
    ["contador/manifest.webmanifest", "application/manifest+json", "no-cache"],
    ["service_worker.js", "text/javascript", "no-cache"], ["fonts/LICENSE", "text/plain", "no-cache"],
    [built("frame", ".css"), "text/css", aYear], [built("contador/window", ".css"), "text/css", aYear],
    [built("fonts/LiberationSans-Regular", ".woff2"), "font/woff2", aYear],
    [built("icons/cinco-192", ".png"), "image/png", aYear], [built("contador/contador", ".js"), "text/javascript", aYear],
    [built("contador/contador", ".wasm"), "application/wasm", aYear]];
  for (const [file, type, keep] of files) {
    const { status, headers } = await get(`${server.origin}/${file}`);
    // A page is sent under the policy it carries.
    const policy = file.endsWith(".html") ? policyOf(readFileSync(path.join(pagesDir, file), "utf8")) : pagePolicy;
    assert.deepEqual([status, headers["content-type"].split(";")[0], headers["x-content-type-options"],
      headers["content-security-policy"], headers["cache-control"]], [200, type, "nosniff", policy, keep], file);
    // Asked again with its validator, it is unchanged.
    assert.match(headers.etag, /^"[\w-]+"$/, file);
    assert.equal((await get(`${server.origin}/${file}`, { "If-None-Match": headers.etag })).status, 304, file);
  }
});

test("texts and the WebAssembly go compressed as the browser accepts, the faces and icons as they are", async () => {
  // The build writes brotli's forms where Debian's brotli is installed (scripts/deps installs it).
  const br = existsSync(path.join(pagesDir, "index.html.br")) ? "br" : "gzip";
  const cases = [
    ["br, gzip", br], ["gzip, deflate, br", br], ["gzip", "gzip"], ["br;q=0, gzip", "gzip"], ["", undefined]];
  const compressible = ["contador/index.html", built("contador/contador", ".js"), built("contador/contador", ".wasm"),
    built("frame", ".css"), "service_worker.js", "contador/manifest.webmanifest", "fonts/LICENSE"];
  for (const file of compressible) {
    const plain = readFileSync(path.join(pagesDir, file));
    for (const [accepts, encoding] of cases) {
      const { headers, body } = await get(`${server.origin}/${file}`, { "Accept-Encoding": accepts });
      assert.deepEqual([headers["content-encoding"], headers.vary], [encoding, "Accept-Encoding"], `${file} for "${accepts}"`);
      assert.ok(decoded[encoding](body).equals(plain), `${file} for "${accepts}" decodes to the file`);
      if (encoding) assert.ok(body.length < plain.length * 0.8, `${file} in ${encoding}: ${body.length} of ${plain.length}`);
    }
  }
  for (const file of [built("fonts/LiberationSans-Regular", ".woff2"), built("icons/cinco-192", ".png")]) {
    const { headers } = await get(`${server.origin}/${file}`, { "Accept-Encoding": "br, gzip" });
    assert.deepEqual([headers["content-encoding"], headers.vary], [undefined, undefined], file);
  }
});

test("a program's folder without its slash goes to it with the slash; the rest is not found", async () => {
  const cases = [["/contador", 301, "/contador/"], ["/contador?a=1", 301, "/contador/?a=1"], ["/contador/", 200, undefined],
    ["/fonts", 301, "/fonts/"], ["/sin-tal-pagina", 404, undefined], ["/contador/contador.js", 404, undefined],
    ["/contador/index.html.gz", 404, undefined], ["/..%2f..%2f..%2fetc/passwd", 404, undefined]];
  const seen = [];
  for (const [address] of cases) {
    const { status, headers } = await get(`${server.origin}${address}`);
    seen.push([address, status, headers.location]);
  }
  assert.deepEqual(seen, cases);
});
