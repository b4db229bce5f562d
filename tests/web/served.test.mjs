// How the pages are served and what they fetch: each page under the strict security policy,
// which no page breaks; the WebAssembly compiled as it streams in; no file fetched twice; the
// policy and the program held under servers that send no policy or a wrong type; the
// machine's own Liberation Sans used where installed, the served copy downloaded only where it
// is not, with the same layout either way; the page's description. What the server sends with
// each file is headers.test.mjs's.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createHash } from "node:crypto";
import { browserName, launchBrowser, pagesDir, servePages } from "./support/browser.mjs";
import { builtName, pagePolicy } from "./support/server.mjs";
import { openProgram, play, table } from "./support/scenarios.mjs";
import { networkTo, pythonServer } from "./support/network.mjs";

let server, browser;
before(async () => { server = await servePages(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); server?.close(); });

const programs = Object.keys(table.programs);
const mainScenario = (name) => table.programs[name].scenarios.find((s) => s.screenshot);

const built = (stem, ext) => builtName(stem, ext);

// A new page of the program in browser, opened with what it fetched, what the policy refused,
// which WebAssembly it compiled as it streamed in, and its own failures all noted.
async function openNoting(into, name, origin = server.origin) {
  const page = await into.newPage();
  const noted = { fetched: [], failures: [] };
  page.on("request", (request) => noted.fetched.push(new URL(request.url()).pathname));
  page.on("pageerror", (error) => noted.failures.push(error.message));
  page.on("requestfailed", (request) => noted.failures.push(`${request.url()} failed`));
  await page.evaluateOnNewDocument(() => {
    window.refused = [];
    document.addEventListener("securitypolicyviolation", (e) => window.refused.push(`${e.violatedDirective} ${e.blockedURI}`));
    window.streamed = [];
    const streaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (source, imports) => Promise.resolve(source).then((response) => {
      window.streamed.push(new URL(response.url).pathname);
      return streaming(response, imports);
    });
  });
  await openProgram(page, origin, name);
  return { page, noted };
}

const once = (files) => files.filter((file, index) => files.indexOf(file) !== index);

describe("each page under the strict policy", () => {
  for (const name of programs) {
    test(`${name} plays its main scenario, streams its WebAssembly and fetches each file once`, async () => {
      const { page, noted } = await openNoting(browser, name);
      await play(page, name, mainScenario(name).steps);
      const { refused, streamed } = await page.evaluate(() => ({ refused: window.refused, streamed: window.streamed }));
      assert.deepEqual(refused, []);
      assert.deepEqual(noted.failures, []);
      assert.deepEqual(streamed, [`/${built(`${name}/${name}`, ".wasm")}`]);
      assert.deepEqual(once(noted.fetched), [], "fetched twice");
      // The machine has Liberation Sans: no face is downloaded.
      assert.deepEqual(noted.fetched.filter((file) => file.startsWith("/fonts/")), []);
      assert.match(await page.$eval('meta[name="description"]', (m) => m.content), /^[A-ZÁÉÍÓÚ].* .*\.$/);
      await page.close();
    });
  }
});

// Servers that know nothing of the pages: the policy holds from each page's <meta>, and the
// WebAssembly compiles whatever type it is given.
// Each compiles the WebAssembly as it streams in, but from its bytes when it is not typed so.
const otherServers = {
  "a server that sends no policy": () => servePages(pagesDir, 0, { policy: false }),
  "Python's http.server": () => pythonServer(pagesDir),
  "a server that types the WebAssembly application/octet-stream": async () => {
    const pages = await servePages(pagesDir, 0, { policy: false });
    const network = await networkTo(pages.origin);
    network.wasm = "octet-stream";
    return { origin: network.origin, close: () => { network.close(); pages.close(); } };
  },
};

// The hashes of the page's own inline styles, as its policy names them.
const styleHashes = async (page) => (await page.$$eval("style", (styles) => styles.map((style) => style.textContent)))
  .map((css) => `'sha256-${createHash("sha256").update(css).digest("base64")}'`).join(" ");

// Whether a script or a style put into the page as it runs takes effect.
const injected = (page) => page.evaluate(() => {
  const script = document.createElement("script");
  script.textContent = "window.inlineRan = true;";
  const style = document.createElement("style");
  style.textContent = "body { border-top: 7px solid rgb(9, 9, 9); }";
  document.head.append(script, style);
  return { scriptRan: window.inlineRan === true, styled: getComputedStyle(document.body).borderTopWidth === "7px" };
});

describe("under any static server", () => {
  for (const [what, serve] of Object.entries(otherServers)) {
    test(`${what}: each page holds its policy and plays its main scenario`, async () => {
      const other = await serve();
      try {
        for (const name of programs) {
          const sent = await fetch(`${other.origin}/${name}/index.html`);
          assert.equal(sent.headers.get("content-security-policy"), null, "the server sends no policy");
          const { page, noted } = await openNoting(browser, name, other.origin);
          assert.equal(await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content),
            pagePolicy.replace("style-src 'self'", `style-src 'self' ${await styleHashes(page)}`));
          assert.deepEqual(await injected(page), { scriptRan: false, styled: false }, name);
          const streamed = await page.evaluate(() => window.streamed);
          assert.deepEqual(streamed, what.includes("octet-stream") ? [] : [`/${built(`${name}/${name}`, ".wasm")}`]);
          await play(page, name, mainScenario(name).steps);
          // Firefox reports the refusals among the page's errors.
          assert.deepEqual(noted.failures.filter((failure) => !/Content-Security-Policy.*inline (script|style)/.test(failure)), [], name);
          await page.close();
        }
      } finally {
        other.close();
      }
    });
  }
});

// Chromium on a machine whose only faces are DejaVu's: fontconfig is given a configuration
// that names only their folder.
async function launchWithoutLiberation() {
  const dir = mkdtempSync(path.join(tmpdir(), "cinco-fonts-"));
  const config = path.join(dir, "fonts.conf");
  writeFileSync(config, `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>${dir}/cache</cachedir></fontconfig>
`);
  const saved = process.env.FONTCONFIG_FILE;
  process.env.FONTCONFIG_FILE = config;
  try {
    return await launchBrowser();
  } finally {
    if (saved === undefined) delete process.env.FONTCONFIG_FILE; else process.env.FONTCONFIG_FILE = saved;
  }
}

// Where every control stands and how wide its text is laid out, and contador's printout line.
// The boxes are the same to the pixel; the text's widths to 2 %, since Chromium rounds a
// downloaded face's advances to whole pixels and lays out an installed one's as they are.
const geometry = (page) => page.evaluate(() => [...document.querySelectorAll(".frame-control, .frame-title-bar")].map((e) => {
  const box = e.getBoundingClientRect();
  return [e.id || e.className, box.left, box.top, box.width, box.height, e.scrollWidth,
    e.localName === "canvas" ? e.getContext("2d").measureText(" 1995 2000 suma = 401000").width : 0];
}));

const boxOf = ([name, left, top, width, height]) => [name, left, top, width, height];
const near = (control, other) => [5, 6].every((i) => Math.abs(control[i] - other[i]) <= 0.02 * Math.max(1, other[i]));

// Firefox finds the machine's faces whatever fontconfig is told.
const hidesFaces = browserName === "chromium" || "Firefox lists the installed faces itself";
test("without Liberation Sans installed the page downloads it once and lays out the same", { skip: hidesFaces !== true && hidesFaces }, async () => {
  const bare = await launchWithoutLiberation();
  try {
    for (const name of programs) {
      const { page: local } = await openNoting(browser, name);
      const { page: served, noted } = await openNoting(bare, name);
      assert.deepEqual(noted.fetched.filter((file) => file.startsWith("/fonts/")), [`/${built("fonts/LiberationSans-Regular", ".woff2")}`], name);
      assert.deepEqual(noted.failures, [], name);
      const [theirs, ours] = [await geometry(served), await geometry(local)];
      assert.deepEqual(theirs.map(boxOf), ours.map(boxOf), name);
      theirs.forEach((control, i) => assert.ok(near(control, ours[i]), `${name}: ${control} against ${ours[i]}`));
      await local.close();
      await served.close();
    }
  } finally {
    await bare.close();
  }
});
