// contador's press in its page beside a bare canvas page that gives the user the same: the
// same lines drawn in the same font into the same canvas, the same text kept for screen
// readers in the canvas's fallback content (the lines that show and the last thousand below
// them), and the same last line announced in a polite live region. The bare page is the DOM
// that contador's page builds, saved without scripts, with a script of its own that draws
// and keeps as a page written by hand for that window would: one fillText and one
// measureText an item that shows, the press's text appended to the fallback text, the oldest
// lines below the edge let go of in the same batches, the live region's paragraph replaced.
//
// A press is timed on both sides from the click to its pixels in the canvas and the page's
// layout brought up to date (the canvas read back, the layout read): what the browser does
// for it at the next frame is then done, and the timer reads in 5 µs steps, since the pages
// are served cross-origin isolated. The first and the tenth press of a fresh page a quarter
// of a second after it is ready, and, to show whether the press time stays flat, the median of
// the presses 991 to 1,000 of a page: one press there may be one that lets old lines go, as
// every eleventh or twelfth does, or one that the browser's collection of garbage falls on.
//
//   node bench/web/printout_bench.mjs BUILD_DIR RUNS
//
// prints the rows of a Markdown table; page_bench.mjs prints them among the pages' rows.
import { writeFileSync, mkdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser, servePages } from "../../tests/web/support/browser.mjs";
import { median } from "./measures.mjs";

const programUrl = "/web/contador/index.html";
const bareUrl = "/web-bench/bare_printout.html";

// What contador's page shows after one press: its window's DOM before it, its box's size and
// font, the kept text and the announcement.
async function readProgramPage(browser, origin) {
  const page = await browser.newPage();
  await page.goto(origin + programUrl);
  await page.waitForSelector("#frame-window[data-ready]");
  const seen = await page.evaluate(() => {
    const window = document.getElementById("frame-window").outerHTML;
    document.getElementById("Bcorre").click();
    const canvas = document.getElementById("PicResultados");
    // The styles the build wrote into the page, their addresses made absolute.
    const styles = [...document.querySelectorAll("style")].map((style) => style.textContent.replace(/url\("([^"]+)"\)/g,
      (whole, address) => `url("${new URL(address, location.href).pathname}")`));
    return { window, styles, width: canvas.clientWidth, height: canvas.clientHeight,
             font: getComputedStyle(canvas).font, text: canvas.querySelector(".frame-printout").textContent,
             spoken: document.getElementById("frame-announcements").textContent };
  });
  await page.close();
  return seen;
}

// The bare page's script: contador's handler and the frame's picture box by hand. A press
// counts and sums the values, each with its blanks, twenty to a line, then draws the items
// that show, appends the press's text to the kept text and announces its last line.
function barePrintout(width, height, font) {
  const canvas = document.getElementById("PicResultados");
  const kept = canvas.querySelector(".frame-printout").appendChild(document.createTextNode(""));
  const region = document.getElementById("frame-announcements");
  const context = canvas.getContext("2d");
  let ascent = 0, spacing = 0, y = 0, firstBelow = 0, below = 0;
  document.fonts.load(font).finally(() => {
    canvas.width = Math.round(width * devicePixelRatio); canvas.height = Math.round(height * devicePixelRatio);
    context.setTransform(devicePixelRatio, 0, 0, devicePixelRatio, 0, 0);
    context.font = font;
    const metrics = context.measureText("0");
    ascent = metrics.fontBoundingBoxAscent; spacing = ascent + metrics.fontBoundingBoxDescent;
    document.getElementById("frame-window").dataset.bare = "ready";
  });
  const linesOfPress = () => {
    const lines = [];
    let line = [], sum = 0;
    for (let value = 0; value <= 2000; value += 5) {
      sum += value;
      line.push(` ${value} `);
      if ((value + 5) % 100 === 0) { lines.push(line); line = []; }
    }
    lines.push(line, ["suma = ", ` ${sum} `]);
    return lines;
  };
  document.getElementById("Bcorre").addEventListener("click", () => {
    const lines = linesOfPress(), texts = lines.map((items) => items.join("") + "\n");
    let end = kept.length;
    kept.appendData(texts.join(""));
    for (const [index, items] of lines.entries()) {
      if (y < height) {
        let x = 0;
        for (const item of items) { context.fillText(item, x, y + ascent); x += context.measureText(item).width; }
      }
      // Where the lines below the edge start in the kept text; of them, the oldest are let go
      // of once there are 1,250, down to the last 1,000.
      end += texts[index].length;
      if (y < height) { firstBelow = end; } else if (++below === 1250) {
        const data = kept.data;
        let cut = firstBelow;
        for (let line = 0; line < 250; line++) cut = data.indexOf("\n", cut) + 1;
        kept.deleteData(firstBelow, cut - firstBelow);
        end -= cut - firstBelow;
        below = 1000;
      }
      y += spacing;
    }
    const line = document.createElement("p");
    line.textContent = lines.at(-1).join("").replace(/ +/g, " ").trim();
    region.replaceChildren(line);
  });
}

function writeBarePage(buildDir, seen) {
  const args = [seen.width, seen.height, seen.font].map((a) => JSON.stringify(a));
  mkdirSync(path.join(buildDir, "web-bench"), { recursive: true });
  writeFileSync(path.join(buildDir, "web-bench", "bare_printout.html"), `<!DOCTYPE html>
<html lang="es">
<head><meta charset="utf-8"><title>contador</title><link rel="icon" href="data:,">
${seen.styles.map((style) => `<style>${style}</style>`).join("")}</head>
<body>
  ${seen.window}
  <script>(${barePrintout})(${args.join(", ")});</script>
</body>
</html>
`);
}

// The bare page must show what contador's does after a press.
async function checkBarePage(browser, origin, seen) {
  const page = await browser.newPage();
  await page.goto(origin + bareUrl);
  await page.waitForSelector("#frame-window[data-bare]");
  const bare = await page.evaluate(() => {
    document.getElementById("Bcorre").click();
    return { text: document.querySelector(".frame-printout").textContent,
             spoken: document.getElementById("frame-announcements").textContent };
  });
  await page.close();
  if (bare.text !== seen.text || bare.spoken !== seen.spoken)
    throw new Error(`the bare page printed ${JSON.stringify(bare)}, contador ${JSON.stringify(seen)}`);
}

// The times of the presses numbered in timed, on a fresh page.
async function timePresses(browser, url, ready, timed) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector(ready);
  const times = await page.evaluate(async (timed) => {
    if (!crossOriginIsolated) throw new Error("the timer is coarse: the page is not isolated");
    await new Promise((resolve) => setTimeout(resolve, 250));
    const button = document.getElementById("Bcorre");
    const canvas = document.getElementById("PicResultados");
    const context = canvas.getContext("2d");
    const times = [];
    for (let press = 1; press <= Math.max(...timed); press++) {
      const start = performance.now();
      button.click();
      context.getImageData(0, 0, 1, 1);
      document.body.getBoundingClientRect();
      if (timed.includes(press)) times.push(performance.now() - start);
    }
    return times;
  }, timed);
  await page.close();
  return times;
}

// The rows of the three presses, [measure, ours, bare, ratio, aim], from runs runs of each side
// taking turns, after one that is not counted.
export async function measurePrintout(browser, buildDir, runs) {
  const server = await servePages(path.resolve(buildDir), 0, { policy: false, isolated: true });
  const seen = await readProgramPage(browser, server.origin);
  writeBarePage(buildDir, seen);
  await checkBarePage(browser, server.origin, seen);
  const sides = [[server.origin + programUrl, "#frame-window[data-ready]"],
                 [server.origin + bareUrl, "#frame-window[data-bare]"]];
  const times = sides.map(() => ({ first: [], tenth: [], thousandth: [] }));
  for (let run = -1; run < runs; run++) {
    for (const [side, [url, ready]] of sides.entries()) {
      const [first, tenth] = await timePresses(browser, url, ready, [1, 10]);
      if (run < 0) continue;
      times[side].first.push(first);
      times[side].tenth.push(tenth);
    }
  }
  const lastTen = Array.from({ length: 10 }, (_, i) => 991 + i);
  for (let run = 0; run < runs; run++) {
    for (const [side, [url, ready]] of sides.entries())
      times[side].thousandth.push(median(await timePresses(browser, url, ready, lastTen)));
  }
  server.close();
  return ["first", "tenth", "thousandth"].map((press) => {
    const [ours, theirs] = times.map((side) => median(side[press]));
    const which = press === "thousandth" ? "991st to 1,000th press (their median)" : `${press} press`;
    return [`contador, ${which} to the printout drawn in the page (ms)`, ours.toFixed(2),
            theirs.toFixed(2), (ours / theirs).toFixed(2), press === "thousandth" ? "flat" : "at most 1.20"];
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [buildDir, runsText] = process.argv.slice(2);
  const browser = await launchBrowser();
  for (const cells of await measurePrintout(browser, buildDir, Number(runsText ?? 21)))
    console.log(`| ${cells.join(" | ")} |`);
  await browser.close();
}
