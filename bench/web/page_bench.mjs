// The pages in headless Chromium beside bare pages with the same controls and no WebAssembly:
// per program the bytes a first visit transfers, gzipped, the time from navigation to the
// first control focused and, on the program's page, to the program running (its window
// ready, its clicks its own); contador's press beside a bare canvas page that prints the same
// lines and keeps and announces the same text (printout_bench.mjs); and sumatoria's loop run
// by its handler in the page beside the same plain loop compiled to WebAssembly on its own.
// Prints the rows of a Markdown table.
//
//   node bench/web/page_bench.mjs BUILD_DIR RUNS
//
// BUILD_DIR holds web/ (scripts/web --build) and web-bench/plain_summation.{html,js,wasm}.
// The bare page of each program is the DOM its own page builds, saved without scripts, with
// the same style sheets and fonts, focusing the same first control once the fonts are loaded.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launchBrowser, servePages } from "../../tests/web/support/browser.mjs";
import { median, pressSumatoria } from "./measures.mjs";
import { measurePrintout } from "./printout_bench.mjs";

const [buildDir, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 21);
const programs = readFileSync(path.join(buildDir, "pages/programs.txt"), "utf8").trim().split("\n");
// The bare pages keep their controls' places in style attributes and their script inline,
// which the pages' security policy refuses: the bench serves both without it.
const server = await servePages(path.resolve(buildDir), 0, { policy: false });
const browser = await launchBrowser();

const row = (...cells) => console.log(`| ${cells.join(" | ")} |`);
const fixed = (value, digits) => value.toFixed(digits);

// A fresh page without cache, recording when the focus first lands, when the program's window
// is ready (on the program's page) and every file fetched.
async function load(url, program = true) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  // A first visit: no service worker kept the page's files from the last one.
  await page.setBypassServiceWorker(true);
  await page.evaluateOnNewDocument(() => {
    document.addEventListener("focusin", () => { window.firstFocus ??= performance.now(); }, true);
    new MutationObserver(() => {
      if (document.querySelector("#frame-window[data-ready]")) window.programReady ??= performance.now();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
  });
  const files = [];
  page.on("requestfinished", (request) => files.push(new URL(request.url()).pathname));
  await page.goto(url);
  await page.waitForFunction(() => window.firstFocus !== undefined, { timeout: 20000 });
  if (program) await page.waitForFunction(() => window.programReady !== undefined, { timeout: 20000 });
  const { focused, ready } = await page.evaluate(() => ({ focused: window.firstFocus, ready: window.programReady }));
  return { page, focused, ready, files };
}

const gzipped = (files) => files.reduce((sum, file) =>
  sum + gzipSync(readFileSync(path.join(buildDir, decodeURIComponent(file))), { level: 9 }).length, 0);

async function writeBarePage(program) {
  const { page } = await load(`${server.origin}/web/${program}/index.html`);
  const { window, first, title, styles } = await page.evaluate(() => {
    // The bare page focuses by its script alone.
    const copy = document.getElementById("frame-window").cloneNode(true);
    copy.querySelectorAll("[autofocus]").forEach((element) => element.removeAttribute("autofocus"));
    // The styles the build wrote into the page, their addresses made absolute.
    const styles = [...document.querySelectorAll("style")].map((style) => style.textContent.replace(/url\("([^"]+)"\)/g,
      (whole, address) => `url("${new URL(address, location.href).pathname}")`));
    return { window: copy.outerHTML,
    first: document.activeElement.id, title: document.title, styles };
  });
  await page.close();
  const dir = path.join(buildDir, "web-bench", program);
  mkdirSync(dir, { recursive: true });
  writeFileSync(path.join(dir, "index.html"), `<!DOCTYPE html>
<html lang="es">
<head>
  <meta charset="utf-8">
  <title>${title}</title>
  <link rel="icon" href="data:,">
${styles.map((style) => `  <style>${style}</style>`).join("\n")}
</head>
<body>
  ${window}
  <script>
    Promise.all([document.fonts.load('8pt "Liberation Sans"'), document.fonts.load('24pt "Liberation Sans"')])
      .finally(function () { document.getElementById(${JSON.stringify(first)}).focus(); });
  </script>
</body>
</html>
`);
}

const pageRows = [];
for (const program of programs) {
  await writeBarePage(program);
  const ours = [], theirs = [], running = [];
  let oursBytes = 0, theirsBytes = 0;
  for (let run = -1; run < runs; run++) {  // the first round warms up and is not counted
    for (const [url, times, bare] of [[`/web/${program}/index.html`, ours, false],
                                      [`/web-bench/${program}/index.html`, theirs, true]]) {
      const { page, focused, ready, files } = await load(server.origin + url, !bare);
      await page.close();
      if (run < 0) continue;
      times.push(focused);
      if (!bare) running.push(ready);
      if (bare) theirsBytes = gzipped(files); else oursBytes = gzipped(files);
    }
  }
  pageRows.push([program, oursBytes, theirsBytes, median(ours), median(theirs), median(running)]);
}

// contador's press beside a bare canvas page (printout_bench.mjs).
const printoutRows = await measurePrintout(browser, buildDir, runs);

// sumatoria's handler over 10^7 passes (a = 1, b = 10^7, x = 0.25), timed from the click to
// the live region's announcement of the sum, with the turns its long work gives the page
// between; the plain loop timed around its call.
const loopRuns = Math.max(5, Math.ceil(runs / 2));
const { page: sumatoria } = await load(`${server.origin}/web/sumatoria/index.html`);
const plain = await browser.newPage();
await plain.goto(`${server.origin}/web-bench/plain_summation.html`);
await plain.waitForSelector("body[data-ready]");
const handlerTimes = [], plainTimes = [];
let handlerSum = "", plainSum = "";
// Chromium compiles a module's hot functions again in its optimising tier in the background;
// on the one processor the browser is given here, that takes both loops a few runs, which are
// not counted.
const warmUpRuns = 5;
for (let run = -warmUpRuns; run < loopRuns; run++) {
  const handler = await pressSumatoria(sumatoria, "10000000", "0.25");
  const loop = await plain.evaluate(() => {
    const start = performance.now();
    const sum = Module._plainSummation(1, 1e7, 0.25);
    return { time: performance.now() - start, sum: String(sum) };
  });
  if (run < 0) continue;
  handlerTimes.push(handler.time); plainTimes.push(loop.time);
  handlerSum = handler.sum; plainSum = loop.sum;
}
await browser.close();
server.close();

const kib = (bytes) => bytes / 1024;
for (const [program, ours, theirs] of pageRows)
  row(`Page of ${program}, first visit transferred gzipped (KiB)`, fixed(kib(ours), 1), fixed(kib(theirs), 1),
      fixed(ours / theirs, 2), "at most 250 KiB");
for (const [program, , , ours, theirs] of pageRows)
  row(`Page of ${program}, navigation to the first control focused (ms)`, fixed(ours, 1), fixed(theirs, 1),
      fixed(ours / theirs, 2), "at most 1.30");
for (const [program, , , , theirs, ours] of pageRows)
  row(`Page of ${program}, navigation to the program running (ms)`, fixed(ours, 1), fixed(theirs, 1),
      fixed(ours / theirs, 2), "none set");
for (const cells of printoutRows) row(...cells);
const rate = (ms) => 1e7 / (ms / 1000) / 1e6;
row("sumatoria's loop over 10^7 passes in the page (million passes/s)", fixed(rate(median(handlerTimes)), 1),
    fixed(rate(median(plainTimes)), 1), fixed(median(plainTimes) / median(handlerTimes), 2), "at least 0.95");
console.log(`\nThe handler's sum ${handlerSum}, the plain loop's ${plainSum}.`);
