// A page opens its window before its program runs: the build writes the window into the page
// as Load leaves it, so that it shows, its first control focused, while the program's script
// and WebAssembly still load; a click on its buttons meanwhile is given to the program once it
// runs; and where the program cannot be loaded the page says so and tries again. The
// program's files are held back or refused here by a server in front of the pages' own.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { browserName, launchBrowser, servePages } from "./support/browser.mjs";
import { eventually, openProgram, table } from "./support/scenarios.mjs";
import { networkTo } from "./support/network.mjs";
import { axNode, treeNames } from "./support/tree.mjs";

let pages, front, browser;
// Each program's own script (/<program>/<program>.<hash>.js) waits until release() is called.
let release = () => {};
let released = Promise.resolve();
function holdScripts() { released = new Promise((resolve) => { release = resolve; }); }

before(async () => {
  pages = await servePages();
  const server = createServer(async (request, response) => {
    if (/^\/(\w+)\/\1\.[0-9a-f]+\.js$/.test(new URL(request.url, pages.origin).pathname)) await released;
    const answer = await fetch(pages.origin + request.url);
    const kept = ["content-type", "content-security-policy", "x-content-type-options"];
    response.writeHead(answer.status, Object.fromEntries(kept.map((name) => [name, answer.headers.get(name)])
      .filter(([, value]) => value !== null)));
    response.end(Buffer.from(await answer.arrayBuffer()));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  front = { origin: `http://127.0.0.1:${server.address().port}`,
    close: () => { server.close(); server.closeAllConnections(); } };
  browser = await launchBrowser();
});
after(async () => { release(); await browser?.close(); front?.close(); pages?.close(); });

const programs = Object.keys(table.programs);

// What the window shows of each control, where, and which control has the focus.
const shown = (page) => page.evaluate(() => {
  if (!document.querySelector(".frame-client-area")) return { controls: "none in the page" };
  const area = document.querySelector(".frame-client-area").getBoundingClientRect();
  const controls = [...document.querySelectorAll(".frame-control")].map((e) => {
    const box = e.getBoundingClientRect();
    return [e.id, e.checkVisibility(), e.hasAttribute("disabled"), e.localName === "input" ? e.value : e.textContent,
      box.left - area.left, box.top - area.top, box.width, box.height, getComputedStyle(e).font];
  });
  return { title: document.querySelector(".frame-title-bar").textContent, controls,
    focused: document.activeElement?.id };
});

test("before its program runs each window shows as Load leaves it, its first control focused", async () => {
  for (const name of programs) {
    const ready = await browser.newPage();
    await openProgram(ready, pages.origin, name);
    const afterLoad = await shown(ready);
    await ready.close();

    holdScripts();
    const page = await browser.newPage();
    await page.goto(`${front.origin}/${name}/index.html`, { waitUntil: "domcontentloaded" });
    await eventually(`${name}: the first control takes the focus`, async () => {
      const focused = await page.evaluate(() => document.activeElement?.id);
      return focused === afterLoad.focused ? undefined : `the focus is on ${JSON.stringify(focused)}`;
    });
    assert.equal(await page.$eval("#frame-window", (w) => w.getAttribute("aria-busy") + w.hasAttribute("data-ready")),
      "truefalse", `${name} has not run yet`);
    assert.deepEqual(await shown(page), afterLoad, name);
    release();
    await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
    assert.deepEqual(await shown(page), afterLoad, name);
    await page.close();
  }
});

test("what is typed and clicked before the program runs is given to it once it runs", async () => {
  holdScripts();
  const page = await browser.newPage();
  await page.goto(`${front.origin}/cincoval/index.html`, { waitUntil: "domcontentloaded" });
  await page.waitForSelector("#EBvalor:focus");
  await page.keyboard.type("7");
  await page.click("#Bsumador");
  assert.equal(await page.$eval("#frame-window", (w) => w.hasAttribute("data-ready")), false);
  release();
  await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
  await eventually("the press counts the first value", async () => {
    const caption = await page.$eval("#LValor", (label) => label.textContent);
    return caption === "Valor 2: " ? undefined : `the label shows ${JSON.stringify(caption)}`;
  });
  assert.equal(await page.$eval("#EBvalor", (box) => box.value), "7");
  await page.close();
});

// What a paste or an input method put into a box before the program ran is held to the box's
// rule once it runs, as an edit made afterwards would be.
test("a text put into a box before the program runs is held to the box's rule once it runs", async () => {
  const cases = [
    { given: "\uFEFF42", kept: "42" },
    { given: "1".repeat(32768), kept: "" },
  ];
  for (const { given, kept } of cases) {
    holdScripts();
    const page = await browser.newPage();
    await page.goto(`${front.origin}/cincoval/index.html`, { waitUntil: "domcontentloaded" });
    await page.waitForSelector("#EBvalor:focus");
    await page.evaluate((text) => document.execCommand("insertText", false, text), given);
    assert.equal(await page.$eval("#EBvalor", (box) => box.value.length), given.length, "the text went in");
    release();
    await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
    assert.equal(await page.$eval("#EBvalor", (box) => box.value), kept);
    await page.close();
  }
});

// A page whose program cannot be downloaded or compiled says so in Spanish, in an alert, its
// window disabled and no longer busy, a click held before then reported as not run, and its
// button tries again: once the file is served the program runs with what was typed.
const failures = [
  { what: "its WebAssembly is not served", make: (network) => { network.wasm = "missing"; }, click: true,
    why: "El servidor no lo entregó (respuesta 404)." },
  { what: "its script is not served", make: (network) => { network.script = "missing"; }, click: true,
    why: "No se pudo descargar: el servidor no lo entregó o no hay conexión." },
  { what: "its WebAssembly is broken", make: (network) => { network.wasm = "broken"; }, click: false,
    why: "Lo descargado está dañado o este navegador no puede ejecutarlo." },
  // The first time the program binds a button's click, the page throws: the program stops as
  // it starts, and trying again opens the page anew, where it starts.
  { what: "its program stops as it starts", prepare: stopsOnce, click: true, why: "Se detuvo al arrancar." },
];

function stopsOnce(page) {
  return page.evaluateOnNewDocument(() => {
    const binding = EventTarget.prototype.addEventListener;
    EventTarget.prototype.addEventListener = function (type, ...rest) {
      if (type === "click" && this.classList?.contains("frame-control") && !sessionStorage.getItem("stopped")) {
        sessionStorage.setItem("stopped", "once");
        throw new Error("the page refuses the click's listener");
      }
      return binding.call(this, type, ...rest);
    };
  });
}
const notRun = " No se ejecutó la pulsación de «Suma Valor 1»: el programa no llegó a funcionar.";

const failureShown = (page) => page.evaluate(() => {
  const failure = document.getElementById("frame-start-failure");
  const window = document.getElementById("frame-window");
  return failure && { line: failure.querySelector("p").textContent, role: failure.getAttribute("role"),
    focused: document.activeElement.textContent, busy: window.getAttribute("aria-busy"), ready: window.hasAttribute("data-ready"),
    enabled: [...window.querySelectorAll("input, button")].filter((control) => !control.disabled).map((control) => control.id) };
});

for (const { what, make = () => {}, prepare = async () => {}, click, why } of failures) {
  test(`where ${what} the page says so and tries again`, async () => {
    const network = await networkTo(pages.origin);
    const context = await browser.createBrowserContext();
    let answer;
    network.held = new Promise((resolve) => { answer = resolve; });
    make(network);
    try {
      const page = await context.newPage();
      await prepare(page);
      await page.goto(`${network.origin}/cincoval/index.html`, { waitUntil: "domcontentloaded" });
      await page.waitForSelector("#EBvalor:focus");
      await page.keyboard.type("7");
      if (click) await page.click("#Bsumador");
      answer();
      await page.waitForSelector("#frame-start-failure", { timeout: 20000 });
      assert.deepEqual(await failureShown(page), { line: `No se pudo cargar el programa cincoval. ${why}${click ? notRun : ""}`,
        role: "alert", focused: "Reintentar", busy: null, ready: false, enabled: [] });
      if (browserName === "chromium") assert.equal((await axNode(page, "#frame-start-failure")).role.value, "alert");
      else assert.equal(await treeNames(page, await page.$("#frame-start-failure button"), "button", "Reintentar"), undefined);

      network.wasm = network.script = "as served";
      await page.click("#frame-start-failure button");
      await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
      assert.equal(await failureShown(page), null);
      // The site is kept for offline use as after any start.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
      // The page opened anew has lost what was typed.
      if (prepare === stopsOnce) await page.type("#EBvalor", "7");
      assert.equal(await page.$eval("#EBvalor", (box) => box.value), "7");
      await page.click("#Bsumador");
      await eventually("the press counts the value", async () => {
        const caption = await page.$eval("#LValor", (label) => label.textContent);
        return caption === "Valor 2: " ? undefined : `the label shows ${JSON.stringify(caption)}`;
      });
    } finally {
      await context.close();
      network.close();
    }
  });
}
