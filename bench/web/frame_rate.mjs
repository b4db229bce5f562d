// Long work's frames and speed in sumatoria's page, in the browser of CINCO_WEB_BROWSER
// (chromium or firefox): the frames the page draws a second while a long run shows its
// progress dialog (requestAnimationFrame callbacks counted over a few seconds), and the
// handler's loop over 10^7 passes (a = 1, b = 10^7, x = 0.25), timed from the click to the
// live region's announcement of the sum, in million passes a second. Prints medians. Given
// more than one folder of pages (builds to compare), their pages take turns in each run.
//
//   CINCO_WEB_BROWSER=firefox node bench/web/frame_rate.mjs RUNS PAGES_DIR...
import { launchBrowser, browserName, servePages } from "../../tests/web/support/browser.mjs";
import { median, pressSumatoria } from "./measures.mjs";

const [runsText, ...pagesDirs] = process.argv.slice(2);
const runs = Number(runsText ?? 7);
const browser = await launchBrowser();
const sides = [];
// Served without the pages' security policy, which changes nothing of the loop or of the
// frames, so that builds from before the pages kept to it can be compared as well.
for (const dir of pagesDirs) {
  const server = await servePages(dir, 0, { policy: false });
  const page = await browser.newPage();
  await page.goto(`${server.origin}/sumatoria/index.html`);
  await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
  sides.push({ dir, server, page, rates: [], times: [] });
}

// Frames drawn a second over three seconds of a run that goes on for hours, once its dialog
// shows; Escape then stops it.
async function framesPerSecond(page) {
  await page.evaluate(() => {
    const set = (id, text) => { document.getElementById(id).value = text; };
    set("EBa", "1"); set("EBb", "1E+10"); set("EBx", "0.25");
    document.getElementById("Csuma").click();
  });
  await page.waitForSelector("dialog[open]:has(progress)", { timeout: 5000 });
  const rate = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const frame = (now) => {
      if (now - start >= 3000) resolve((frames * 1000) / (now - start));
      else { ++frames; requestAnimationFrame(frame); }
    };
    requestAnimationFrame(frame);
  }));
  // Escape closes the dialog at once, and the run ends at its next turn: until then the
  // window is busy and drops the next press.
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.querySelector("dialog[open]") &&
    !document.getElementById("frame-window").hasAttribute("aria-busy"));
  return rate;
}

for (let run = -2; run < runs; run++) {  // two rounds warm up and are not counted
  for (const side of sides) {
    await side.page.bringToFront();
    const { time } = await pressSumatoria(side.page, "10000000", "0.25");
    const rate = await framesPerSecond(side.page);
    if (run < 0) continue;
    side.times.push(time); side.rates.push(rate);
  }
}
await browser.close();
const passes = (ms) => 1e7 / (ms / 1000) / 1e6;
for (const { dir, server, rates, times } of sides) {
  server.close();
  console.log(`${browserName}, ${dir}: ${median(rates).toFixed(1)} frames/s during long work, ` +
    `the loop at ${passes(median(times)).toFixed(1)} million passes/s (medians of ${runs} runs)`);
}
