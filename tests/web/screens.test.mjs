// The pages on every screen: on a phone upright or on its side (Chromium's emulation, with
// touch) and on a 1280 px screen zoomed to 400 %, no page scrolls sideways; on a touch screen,
// and wherever the window is wider than the page, it is one legible column in reading order,
// whose main scenario plays by taps, and a window that fits a screen without touch keeps its
// described layout; a turn of the phone changes the column at once and pinch zoom enlarges the
// page; dialogs open in view and wrap their message in a window 375 px wide,
// scrolled or pinched; and contador's drawing follows the device pixel ratio.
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

// Where the page is narrower than the window (a phone in either orientation, a 1280 px screen
// zoomed to 400 %), the window is one column; where it is as wide, the described layout.
const screens = {
  "a phone upright": { width: 375, height: 667, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  "a phone on its side": { width: 667, height: 375, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  "a 1280 px screen at 400 %": { width: 320, height: 180, deviceScaleFactor: 4 },
};

// Touch is emulated in Chromium alone; Firefox is given the screen's size.
const touches = (screen) => screen.hasTouch === true && !chromiumOnly;

async function setScreen(page, screen) {
  if (touches(screen)) await page.emulate({ viewport: screen, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  else await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.deviceScaleFactor });
}

// Each shown control's box within the client area, its text size and, for a picture box, its
// room; and whether the page scrolls sideways.
const layout = (page) => page.evaluate(() => {
  const area = document.querySelector(".frame-client-area").getBoundingClientRect();
  const controls = [...document.querySelectorAll(".frame-control")].filter((e) => e.checkVisibility()).map((e) => {
    const box = e.getBoundingClientRect(), room = e.parentElement.getBoundingClientRect();
    return { id: e.id, tag: e.localName, for: e.htmlFor ?? null, left: box.left - area.left, top: box.top - area.top,
      width: box.width, height: box.height, font: parseFloat(getComputedStyle(e).fontSize),
      roomRight: room.right, roomWidth: room.width, scrollsWithin: e.parentElement.scrollWidth > e.parentElement.clientWidth };
  });
  const title = parseFloat(getComputedStyle(document.querySelector(".frame-title-bar")).fontSize);
  return { controls, title, areaWidth: area.width, pageWidth: document.documentElement.clientWidth,
    windowWidth: document.getElementById("frame-window").getBoundingClientRect().width,
    scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth };
});

// What is wrong with a layout as one column: a window not as wide as the page within the
// body's margins, text under 16 px, a box or button under 44 px high, a control beyond the
// page's width, a label not just above the box it names.
function columnFaults(shown) {
  const faults = [];
  if (Math.abs(shown.windowWidth - (shown.pageWidth - 32)) > 1) faults.push(`the window is ${shown.windowWidth} px wide on a page of ${shown.pageWidth}`);
  if (shown.title < 16) faults.push(`the title bar's text is ${shown.title} px`);
  const byTop = [...shown.controls].sort((a, b) => a.top - b.top);
  for (const [i, c] of byTop.entries()) {
    if (c.font < 16) faults.push(`${c.id}'s text is ${c.font} px`);
    if ((c.tag === "input" || c.tag === "button") && c.height < 44 - 0.5) faults.push(`${c.id} is ${c.height} px high`);
    const right = c.tag === "canvas" ? c.roomRight : c.left + c.width;
    if (c.tag !== "canvas" && right > shown.pageWidth) faults.push(`${c.id} reaches ${right} px`);
    if (c.for && byTop[i + 1]?.id !== c.for) faults.push(`${c.id} is not just above ${c.for}`);
    if (i > 0 && c.top < byTop[i - 1].top + byTop[i - 1].height) faults.push(`${c.id} overlaps ${byTop[i - 1].id}`);
  }
  return faults;
}

describe("on every screen", () => {
  const described = {};
  before(async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    for (const name of programs) {
      await openProgram(page, server.origin, name);
      described[name] = await layout(page);
    }
    await page.close();
  });

  for (const [screenName, screen] of Object.entries(screens)) {
    for (const name of programs) {
      test(`${name} on ${screenName}: no sideways scrolling, one column where the window does not fit`, async () => {
        const { page, failures } = await openWatched(browser, server.origin, name);
        await setScreen(page, screen);
        await openProgram(page, server.origin, name);
        const shown = await layout(page);
        assert.equal(shown.scrolls, false, "the page scrolls sideways");
        // The body's margins and the window's border around the client area; a finger gets the
        // column wherever the window would fit.
        const fits = !touches(screen) && described[name].areaWidth + 34 <= screen.width;
        if (fits) {
          assert.deepEqual(shown.controls, described[name].controls, "the described layout");
        } else {
          assert.deepEqual(columnFaults(shown), []);
          // contador's printout is enlarged with the text and keeps twenty to a line, its box
          // scrolling within its room where it is wider than the page.
          const picture = shown.controls.find((c) => c.tag === "canvas");
          const stored = described[name].controls.find((c) => c.tag === "canvas");
          if (picture) {
            assert.ok(picture.width / stored.width * stored.font >= 16 - 0.01, `the printout at ${picture.width / stored.width * stored.font} px`);
            assert.equal(picture.scrollsWithin, picture.width > picture.roomWidth + 0.5);
          }
        }
        if (touches(screen)) await playByTaps(page, name, mainScenario(name).steps);
        assert.deepEqual(failures, []);
        await page.close();
      });
    }
  }

  test("a turn of the phone changes the layout at once, and the viewport is never rewritten", async () => {
    const page = await browser.newPage();
    await setScreen(page, screens["a phone upright"]);
    await openProgram(page, server.origin, "cincoval");
    const column = await layout(page);
    assert.deepEqual(columnFaults(column), []);
    // On its side the phone keeps the column, as wide as the page; without touch the window
    // fits and has its described layout.
    const side = screens["a phone on its side"];
    await setScreen(page, side);
    if (touches(side)) {
      await eventually("the column as wide as the page on its side", async () => {
        const shown = await layout(page);
        const faults = shown.pageWidth === side.width ? columnFaults(shown) : [`the page is ${shown.pageWidth} px wide`];
        return faults.length === 0 ? undefined : faults.join("; ");
      });
    } else {
      await eventually("the described layout", async () =>
        (JSON.stringify((await layout(page)).controls) === JSON.stringify(described.cincoval.controls) ? undefined : "not yet"));
    }
    await setScreen(page, screens["a phone upright"]);
    await eventually("the column upright again", async () => {
      const faults = columnFaults(await layout(page));
      return faults.length === 0 ? undefined : faults.join("; ");
    });
    assert.equal(await page.$eval('meta[name="viewport"]', (m) => m.content), "width=device-width, initial-scale=1");
    await page.close();
  });
});

test("a pinch enlarges the page on a phone", { skip: chromiumOnly }, async () => {
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
  await openProgram(page, server.origin, "sumatoria");
  const before = await page.evaluate(() => visualViewport.scale);
  await pinch(page, 2);
  await eventually("the pinch zooms in", async () => {
    const scale = await page.evaluate(() => visualViewport.scale);
    return scale > before * 1.5 ? undefined : `the scale is ${scale}, ${before} before`;
  });
  await page.close();
});

async function pinch(page, factor) {
  const client = await page.createCDPSession();
  await client.send("Input.synthesizePinchGesture", { x: 180, y: 300, scaleFactor: factor, relativeSpeed: 800 });
  await client.detach();
}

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
  test("the error dialog opens in view with the page scrolled", async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 375, height: 667 });
    await openProgram(page, server.origin, "sumatoria");
    await play(page, "sumatoria", divisionByZero.slice(0, 3));
    await page.evaluate(() => { scrollTo(300, 300); document.getElementById("Csuma").focus({ preventScroll: true }); });
    await page.keyboard.press("Enter");
    await dialogInView(page);
    await page.close();
  });

  test("the error dialog opens in view on a pinched phone", { skip: chromiumOnly }, async () => {
    const page = await browser.newPage();
    await page.emulate({ viewport: phone, userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile" });
    await openProgram(page, server.origin, "sumatoria");
    await play(page, "sumatoria", divisionByZero.slice(0, 3));
    await pinch(page, 3);
    await eventually("the pinch zooms in", async () => (await page.evaluate(() => visualViewport.width) < 300 ? undefined : "not yet"));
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
  // The share of the drawing's pixels far from its background, the colour of its last corner,
  // which no line reaches.
  const inked = () => page.$eval("#PicResultados", (canvas) => {
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const ground = pixels.slice(-4);
    let dark = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const far = [0, 1, 2, 3].reduce((sum, k) => sum + Math.abs(pixels[i + k] - ground[k]), 0);
      if (far > 128) dark++;
    }
    return { width: canvas.width, css: canvas.clientWidth, share: dark / (canvas.width * canvas.height) };
  });
  const before = await inked();
  assert.equal(before.width, before.css);
  const client = await page.createCDPSession();
  // As a zoom to 200 % does: twice the device pixels to a CSS pixel, and fewer CSS pixels.
  await client.send("Emulation.setDeviceMetricsOverride", { width: 900, height: 600, deviceScaleFactor: 2, mobile: false });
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

// Under forced colours (Chromium's emulation, in its light and its dark palettes) contador's
// printout is drawn in the system's text colour on its background; every box and button keeps
// an edge and its focus mark.
describe("under forced colours", { skip: chromiumOnly }, () => {
  const force = async (page, scheme) => {
    const client = await page.createCDPSession();
    await client.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" },
      { name: "prefers-color-scheme", value: scheme }] });
  };

  // The share of the canvas's pixels on the screen far from its background's colour: the
  // whole page as the browser shows it, cut to the canvas's box in a blank page of the browser,
  // which the pages' policy on images does not bind.
  const inkOnScreen = async (page) => {
    const box = await page.$eval("#PicResultados", (c) => {
      const r = c.getBoundingClientRect();
      return { x: Math.ceil(r.left) + 2, y: Math.ceil(r.top) + 2, width: Math.floor(r.width) - 4, height: Math.floor(r.height) - 4 };
    });
    const png = await page.screenshot({ encoding: "base64" });
    const blank = await browser.newPage();
    const share = await blank.evaluate(async (png, box) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const c = new OffscreenCanvas(box.width, box.height), g = c.getContext("2d");
      g.drawImage(image, -box.x, -box.y);
      const pixels = g.getImageData(0, 0, box.width, box.height).data;
      // The background's colour is that of the box's last corner, which no line reaches.
      const ground = pixels.slice(-4);
      let far = 0;
      for (let i = 0; i < pixels.length; i += 4)
        if (Math.abs(pixels[i] - ground[0]) + Math.abs(pixels[i + 1] - ground[1]) + Math.abs(pixels[i + 2] - ground[2]) > 300) far++;
      return far / (pixels.length / 4);
    }, png, box);
    await blank.close();
    return share;
  };

  for (const scheme of ["light", "dark"]) {
    for (const when of ["before", "after"]) {
      test(`contador's printout shows in the ${scheme} palette, forced colours come ${when} the press`, async () => {
        const page = await browser.newPage();
        await page.setViewport({ width: 800, height: 600 });
        if (when === "before") await force(page, scheme);
        await openProgram(page, server.origin, "contador");
        await page.click("#Bcorre");
        await page.waitForFunction(() => document.getElementById("PicResultados").textContent.length > 0);
        if (when === "after") await force(page, scheme);
        await eventually("the printout shows", async () => {
          const share = await inkOnScreen(page);
          return share > 0.02 ? undefined : `${share} of the box is inked`;
        });
        await page.close();
      });
    }

    test(`every box and button keeps its edge and focus mark in the ${scheme} palette`, async () => {
      const page = await browser.newPage();
      await force(page, scheme);
      await openProgram(page, server.origin, "cimaval");
      const ids = await page.$$eval("input.frame-control, button.frame-control", (all) => all.map((e) => e.id));
      for (const id of ids) {
        await page.$eval(`#${id}`, (e) => e.focus({ focusVisible: true }));
        const look = await page.$eval(`#${id}`, (e) => {
          const s = getComputedStyle(e), parent = getComputedStyle(e.parentElement);
          return { edge: parseFloat(s.borderTopWidth) >= 1 && s.borderTopStyle !== "none" && s.borderTopColor !== parent.backgroundColor,
            mark: s.outlineStyle !== "none" && parseFloat(s.outlineWidth) >= 2 && s.outlineColor !== parent.backgroundColor };
        });
        assert.deepEqual(look, { edge: true, mark: true }, id);
      }
      await page.close();
    });
  }
});
