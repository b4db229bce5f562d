// A page where it cannot run its program says why, and a program once opened opens again with
// no network: without JavaScript each page says in one Spanish line that it needs it; opened
// from a file in Chromium, which refuses the page's fetches, it says how to open it; and each
// program's page is installable, kept by its service worker, and played offline.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import path from "node:path";
import { browserName, launchBrowser, pagesDir, servePages } from "./support/browser.mjs";
import { eventually, openProgram, play, table } from "./support/scenarios.mjs";

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const chromiumOnly = browserName !== "chromium" && "reads what only Chromium tells: its emulation, its DevTools protocol";
const programs = Object.keys(table.programs);
const mainScenario = (name) => table.programs[name].scenarios.find((s) => s.screenshot);
const shownNotes = (page) => page.$$eval(".frame-note", (notes) => notes.filter((n) => n.checkVisibility()).map((n) => n.textContent));
// The window's markup is in the page, but only a running program shows it.
const windowShown = (page) => page.$eval("#frame-window", (w) => w.checkVisibility());

test("without JavaScript each page says in one Spanish line that it needs it", { skip: chromiumOnly }, async () => {
  const server = await servePages();
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);
  try {
    for (const name of programs) {
      await page.goto(`${server.origin}/${name}/index.html`);
      assert.deepEqual(await shownNotes(page), [`Esta página necesita JavaScript para mostrar el programa ${name}.`]);
      assert.equal(await windowShown(page), false, name);
    }
  } finally {
    await page.close();
    server.close();
  }
});

test("opened from a file that Chromium refuses to fetch, the page says how to open it", { skip: chromiumOnly }, async () => {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(path.join(pagesDir, "cimaval/index.html")).href);
  await eventually("the page says how to open it", async () => {
    const notes = await shownNotes(page);
    return notes.length === 1 && /scripts\/web.*servidor web estático.*http:\/\/127\.0\.0\.1:8000\/cimaval\//.test(notes[0])
      ? undefined : `it shows ${JSON.stringify(notes)}`;
  });
  assert.equal(await windowShown(page), false);
  await page.close();
});

test("a program once opened is installable and opens again offline, its main scenario played", { skip: chromiumOnly }, async () => {
  for (const name of programs) {
    const server = await servePages();
    // Installing asks for a profile of its own, not a private window.
    const page = await browser.newPage();
    try {
      await openProgram(page, server.origin, name);
      const client = await page.createCDPSession();
      const { installabilityErrors } = await client.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, [], name);
      const manifest = await (await fetch(`${server.origin}/${name}/manifest.webmanifest`)).json();
      assert.equal(manifest.display, "standalone");
      assert.match(manifest.description, /^[A-ZÁÉÍÓÚ].* .*\.$/);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      // Kept once the worker has taken this visit's files.
      await eventually("the worker keeps the page's files", async () => {
        const kept = await page.evaluate(async () => (await (await caches.open("cinco-pages")).keys()).map((r) => new URL(r.url).pathname));
        return [`/${name}/index.html`, `/${name}/${name}.wasm`, `/${name}/${name}.js`, "/frame.css"].every((f) => kept.includes(f))
          ? undefined : `it keeps ${JSON.stringify(kept)}`;
      });
      server.close();
      await page.reload();
      await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
      await play(page, name, mainScenario(name).steps);
    } finally {
      await page.close();
      server.close();
    }
  }
});
