// sumatoria's long presses in its page, beside the shared scenarios of long runs: while the
// work runs the page goes on rendering and the window takes no input, a click on Cancelar
// stops the work as Escape and Enter do, and a page left during the work and come back to
// from the browser's page cache goes on with it.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { setTimeout as pause } from "node:timers/promises";
import { launchBrowser, servePages } from "./support/browser.mjs";
import { eventually, openWatched, play, shareDoneGrows } from "./support/scenarios.mjs";

let server, browser;
before(async () => { server = await servePages(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); server?.close(); });

// A first press that leaves 14 in EBsuma, then one over 10^10 passes: hours of work.
const startALongRun = [
  { type: ["EBa", "1"] }, { type: ["EBb", "3"] }, { type: ["EBx", "1"] }, { click: "Csuma" },
  { expect: "EBsuma", text: "14" },
  { type: ["EBb", "1E+10"] }, { type: ["EBx", "0.25"] }, { click: "Csuma" },
];
const progress = "Calculando el resultado…";

// The stopped press left everything as it was, and the window answers again.
const afterTheStop = [
  { expect: "Csuma", focused: true }, { expect: "EBsuma", text: "14" }, { expect: "EBa", text: "1" },
  { type: ["EBb", "2"] }, { type: ["EBx", "1"] }, { click: "Csuma" }, { expect: "EBsuma", text: "5" },
];

async function onSumatoria(body) {
  const { page, failures } = await openWatched(browser, server.origin, "sumatoria");
  try {
    await body(page);
    assert.deepEqual(failures, []);
  } finally {
    await page.close();
  }
}

// Resolves once the page has drawn that many frames; a page whose script never lets go draws
// none, and the wait gives up.
async function framesDrawn(page, count) {
  const drawn = page.evaluate((wanted) => new Promise((resolve) => {
    let frames = 0;
    const frame = () => (++frames === wanted ? resolve(frames) : requestAnimationFrame(frame));
    requestAnimationFrame(frame);
  }), count);
  return Promise.race([drawn, pause(20000).then(() => 0)]);
}

test("the page renders and the window takes no input while the work runs", async () => {
  await onSumatoria(async (page) => {
    await play(page, "sumatoria", startALongRun);
    // At once, before the dialog shows: a click into a box and a key reach nothing.
    await (await page.$("#EBa")).click();
    await page.keyboard.type("9");
    assert.equal(await framesDrawn(page, 10), 10);
    assert.equal(await page.$eval("#frame-window", (w) => w.getAttribute("aria-busy")), "true");
    assert.equal(await page.$eval("#EBa", (box) => box.value), "1");
    await play(page, "sumatoria", [{ progress, answer: "Escape" }, ...afterTheStop]);
    assert.equal(await page.$eval("#frame-window", (w) => w.hasAttribute("aria-busy")), false);
  });
});

test("a click on Cancelar stops the work and no error is shown", async () => {
  await onSumatoria(async (page) => {
    await play(page, "sumatoria", startALongRun);
    const dialog = await page.waitForSelector("dialog[open]:has(progress)", { timeout: 5000 });
    await eventually("the page renders under the dialog", async () =>
      ((await framesDrawn(page, 3)) === 3 ? undefined : "no frame drawn"));
    await (await dialog.$("button")).click();
    await eventually("the dialog closes", async () => ((await dialog.evaluate((d) => d.open)) ? "it is open" : undefined));
    await play(page, "sumatoria", afterTheStop);
    assert.equal(await page.$$eval("dialog[open]", (open) => open.length), 0);
  });
});

// Goes through the page's history as the browser's Back and Forward buttons do, and waits
// until the page of path is shown. (A navigation that the page cache serves sends no load,
// which puppeteer's own goBack waits for in Firefox.)
async function travel(page, step, path) {
  await page.evaluate((by) => history.go(by), step);
  await eventually(`the page of ${path} is shown`, async () => {
    const at = await page.evaluate(() => `${location.pathname} ${document.readyState}`).catch(() => "");
    return at === `${path} complete` ? undefined : `at ${JSON.stringify(at)}`;
  }, 20000);
}

// Back leads to the index, or to another program's page, each left by a link or by typing the
// address; the stop comes from a click on Cancelar or from Escape.
const leftPages = [
  { from: "/index.html", go: (page) => page.click('a[href="sumatoria/index.html"]'), stop: "click" },
  { from: "/cimaval/index.html", go: (page) => page.evaluate(() => location.assign("/sumatoria/index.html")), stop: "Escape" },
];

for (const { from, go, stop } of leftPages) {
  test(`Back to ${from} and Forward during the work: the run goes on, its dialog answers`, async () => {
    const page = await browser.newPage();
    const failures = [];
    page.on("pageerror", (error) => failures.push(error.message));
    try {
      await page.goto(`${server.origin}${from}`);
      if (from !== "/index.html") await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
      await go(page);
      // Asked for on the page being left, a wait for a ready window could find that page's.
      await eventually("sumatoria's page is ready", async () => {
        const at = await page.evaluate(() =>
          `${location.pathname} ${document.querySelector("#frame-window[data-ready]") !== null}`).catch(() => "");
        return at === "/sumatoria/index.html true" ? undefined : `at ${JSON.stringify(at)}`;
      }, 20000);
      await page.evaluate(() => { window.frameLeftAndBack = true; });
      await play(page, "sumatoria", startALongRun);
      await page.waitForSelector("dialog[open]:has(progress)", { timeout: 5000 });
      await travel(page, -1, from);
      await travel(page, 1, "/sumatoria/index.html");
      assert.equal(await page.evaluate(() => window.frameLeftAndBack), true, "the page came back from the page cache");
      const dialog = await page.waitForSelector("dialog[open]:has(progress)", { timeout: 5000 });
      await shareDoneGrows(dialog);
      if (stop === "click") await (await dialog.$("button")).click();
      else await page.keyboard.press(stop);
      await eventually("the dialog closes", async () => ((await dialog.evaluate((d) => d.open)) ? "it is open" : undefined));
      await play(page, "sumatoria", afterTheStop);
      assert.equal(await page.$eval("#frame-window", (w) => w.hasAttribute("aria-busy")), false);
      assert.deepEqual(failures, []);
    } finally {
      await page.close();
    }
  });
}
