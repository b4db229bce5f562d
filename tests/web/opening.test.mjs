// A page opens its window before its program runs: the build writes the window into the page
// as Load leaves it, so that it shows, its first control focused, while the program's script
// and WebAssembly still load; a click on its buttons meanwhile is given to the program once it
// runs. The program's script is held back here by a server in front of the pages' own.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { launchBrowser, servePages } from "./support/browser.mjs";
import { eventually, openProgram, table } from "./support/scenarios.mjs";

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
