// The pages on every screen: on a phone (Chromium's emulation, 375 x 667 with touch) each
// window fits the screen's width, in proportion, its main scenario played by taps, and pinch
// zoom enlarges it; a desktop window keeps the size its zoom gives; dialogs open in view and
// wrap their message in a window 375 px wide, scrolled, zoomed in or pinched; and contador's
// drawing follows the device pixel ratio.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { browserName, launchBrowser, servePages } from "./support/browser.mjs";
import { eventually, openProgram, openWatched, play, table } from "./support/scenarios.mjs";

let server, browser;
before(async () => { server = await servePages(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); server?.close(); });

const chromiumOnly = browserName !== "chromium" && "reads what only Chromium tells: its emulation, its DevTools protocol";
const phone = { width: 375, height: 667, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const mainScenario = (name) => table.programs[name].scenarios.find((s) => s.screenshot);
const programs = Object.keys(table.programs);

// The steps of a scenario with every click and every box's focus made by a tap.
async function playByTaps(page, name, steps) {
  for (const step of steps) {
    if (step.only && step.only !== "web") continue;
    if ("click" in step) await (await page.$(`#${step.click}`)).tap();
    else if ("type" in step) {
      const [id, text] = step.type;
      await (await page.$(`#${id}`)).tap();
      await page.$eval(`#${id}`, (box) => box.select());
      if (text === "") await page.keyboard.press("Backspace"); else await page.keyboard.type(text);
    } else await play(page, name, [step]);
  }
}

// How the page shows on the screen: the layout's width and the window's edges as the screen
// shows them, the scale, and the size of a control's text as laid out.
const shown = (page) => page.evaluate(() => {
  const window = document.getElementById("frame-window").getBoundingClientRect();
  const view = visualViewport;
  return { layoutWidth: document.documentElement.scrollWidth, viewWidth: view.width, scale: view.scale,
    left: (window.left - view.offsetLeft) * view.scale, right: (window.right - view.offsetLeft) * view.scale,
    fontSize: getComputedStyle(document.querySelector(".frame-control")).fontSize };
});

describe("on a phone", { skip: chromiumOnly }, () => {
  for (const name of programs) {
    test(`${name} fits the screen's width and its main scenario plays by taps`, async () => {
      const { page, failures } = await openWatched(browser, server.origin, name);
      const desktop = await shown(page);
      await page.emulate({ viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
      await openProgram(page, server.origin, name);
      await eventually("the window fits the screen", async () => {
        const now = await shown(page);
        if (now.layoutWidth > now.viewWidth + 1) return `the page is ${now.layoutWidth} px wide, ${now.viewWidth} px show`;
        return now.left >= 0 && now.right <= phone.width + 1 ? undefined : `the window spans ${now.left} to ${now.right} px`;
      });
      assert.equal((await shown(page)).fontSize, desktop.fontSize, "text keeps its size in the layout");
      await playByTaps(page, name, mainScenario(name).steps);
      assert.deepEqual(failures, []);
      await page.close();
    });
  }

  test("a pinch enlarges the window", async () => {
    const page = await browser.newPage();
    await page.emulate({ viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
    await openProgram(page, server.origin, "sumatoria");
    await eventually("the window is fitted", async () => ((await shown(page)).scale < 1 ? undefined : "not yet"));
    const before = (await shown(page)).scale;
    await pinch(page, 2);
    await eventually("the pinch zooms in", async () => {
      const { scale } = await shown(page);
      return scale > before * 1.5 ? undefined : `the scale is ${scale}, ${before} before`;
    });
    await page.close();
  });
});

async function pinch(page, factor) {
  const client = await page.createCDPSession();
  await client.send("Input.synthesizePinchGesture", { x: 180, y: 300, scaleFactor: factor, relativeSpeed: 800 });
  await client.detach();
}

test("desktop zoom enlarges the window and the page scrolls", { skip: chromiumOnly }, async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 375, height: 667 });
  await openProgram(page, server.origin, "sumatoria");
  const width = await page.$eval("#frame-window", (w) => w.getBoundingClientRect().width);
  // A zoom of 200 % halves the CSS pixels the window has.
  const client = await page.createCDPSession();
  await client.send("Emulation.setDeviceMetricsOverride", { width: 188, height: 334, deviceScaleFactor: 2, mobile: false });
  const now = await page.evaluate(() => ({ width: document.getElementById("frame-window").getBoundingClientRect().width,
    scale: visualViewport.scale, scrolls: document.documentElement.scrollWidth > innerWidth }));
  assert.deepEqual(now, { width, scale: 1, scrolls: true });
  await client.detach();
  await page.close();
});

// sumatoria with x = 0 shows its error dialog; the dialog is in view and no line of it is cut.
const divisionByZero = [{ type: ["EBa", "1"] }, { type: ["EBb", "3"] }, { type: ["EBx", "0"] }, { click: "Csuma" }];

async function dialogInView(page) {
  const dialog = await page.waitForSelector("dialog[open]", { timeout: 5000 });
  await eventually("the dialog is in view, its message whole", async () => dialog.evaluate((d) => {
    const box = d.getBoundingClientRect(), view = visualViewport;
    const inside = box.left >= view.offsetLeft - 0.5 && box.top >= view.offsetTop - 0.5 &&
      box.right <= view.offsetLeft + view.width + 0.5 && box.bottom <= view.offsetTop + view.height + 0.5;
    if (!inside) return `it spans ${box.left},${box.top} to ${box.right},${box.bottom} of ${view.offsetLeft},${view.offsetTop} ${view.width} x ${view.height}`;
    const cut = [...d.querySelectorAll("h2, p, button")].find((e) => e.scrollWidth > e.clientWidth + 1);
    return cut ? `${cut.localName} ${JSON.stringify(cut.textContent)} is cut` : undefined;
  }));
  return dialog;
}

describe("dialogs in a window 375 px wide", () => {
  test("the error dialog opens in view with the page scrolled sideways", async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 375, height: 667 });
    await openProgram(page, server.origin, "sumatoria");
    await play(page, "sumatoria", divisionByZero.slice(0, 3));
    await page.evaluate(() => { scrollTo(300, 0); document.getElementById("Csuma").focus({ preventScroll: true }); });
    await page.keyboard.press("Enter");
    await dialogInView(page);
    await page.close();
  });

  test("the error dialog opens in view on a pinched phone", { skip: chromiumOnly }, async () => {
    const page = await browser.newPage();
    await page.emulate({ viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
    await openProgram(page, server.origin, "sumatoria");
    await eventually("the window is fitted", async () => ((await shown(page)).scale < 1 ? undefined : "not yet"));
    await play(page, "sumatoria", divisionByZero.slice(0, 3));
    await pinch(page, 3);
    await eventually("the pinch zooms in", async () => ((await shown(page)).viewWidth < 300 ? undefined : "not yet"));
    await page.evaluate(() => document.getElementById("Csuma").focus({ preventScroll: true }));
    await page.keyboard.press("Enter");
    await dialogInView(page);
    await page.close();
  });
});

test("contador's drawing takes the screen's pixels when the device pixel ratio changes", { skip: chromiumOnly }, async () => {
  const page = await browser.newPage();
  await openProgram(page, server.origin, "contador");
  await (await page.$("#Bcorre")).click();
  await page.waitForFunction(() => document.getElementById("PicResultados").textContent.length > 0);
  const inked = () => page.$eval("#PicResultados", (canvas) => {
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let dark = 0;
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i] > 128) dark++;
    return { width: canvas.width, css: canvas.clientWidth, share: dark / (canvas.width * canvas.height) };
  });
  const before = await inked();
  assert.equal(before.width, before.css);
  const client = await page.createCDPSession();
  // As a zoom to 200 % does: twice the device pixels to a CSS pixel, and fewer CSS pixels.
  await client.send("Emulation.setDeviceMetricsOverride", { width: 700, height: 500, deviceScaleFactor: 2, mobile: false });
  await eventually("the drawing has twice the pixels, drawn again", async () => {
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(drawn)));
    const now = await inked();
    if (now.width !== 2 * now.css) return `the canvas is ${now.width} px for ${now.css}`;
    // The same text over four times the pixels inks about the same share of them.
    return Math.abs(now.share - before.share) < before.share / 3 ? undefined : `${now.share} of it inked, ${before.share} before`;
  });
  await client.detach();
  await page.close();
});
