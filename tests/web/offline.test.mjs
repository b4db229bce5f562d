// A page where it cannot run its program says why, and once any program was opened the whole
// site opens again with no network: without JavaScript each page says in one Spanish line that
// it needs it; opened from a file in Chromium, which refuses the page's fetches, it says how to
// open it; each program's page is installable; and after one visit to one program, every page
// at every address shows what it should whether the network is up, refused, answering 503 or
// 404, or silent, each program playing its main scenario with no network at all.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import path from "node:path";
import { browserName, launchBrowser, pagesDir, servePages } from "./support/browser.mjs";
import { eventually, openProgram, play, table } from "./support/scenarios.mjs";
import { networkStates, networkTo } from "./support/network.mjs";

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

test("each program's page is installable, as its manifest describes it", { skip: chromiumOnly }, async () => {
  const server = await servePages();
  const page = await browser.newPage();
  try {
    for (const name of programs) {
      await openProgram(page, server.origin, name);
      const client = await page.createCDPSession();
      const { installabilityErrors } = await client.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, [], name);
      await client.detach();
      const manifest = await (await fetch(`${server.origin}/${name}/manifest.webmanifest`)).json();
      assert.equal(manifest.display, "standalone");
      assert.equal(new URL(manifest.start_url, `${server.origin}/${name}/`).pathname, `/${name}/index.html`);
      assert.match(manifest.description, /^[A-ZÁÉÍÓÚ].* .*\.$/);
    }
  } finally {
    await page.close();
    server.close();
  }
});

// What the user sees at an address: a program's window running ("cincoval"), the index, the
// page that says the site is offline with the programs it lists, the server's error, the
// browser's own error page, or nothing yet.
async function seenAt(page, address) {
  let response;
  try {
    response = await page.goto(address, { timeout: 12000 });
  } catch (error) {
    return /timeout/i.test(error.name + error.message) ? "no answer" : "unreachable";
  }
  let seen;
  await eventually(`${address} shows what it shows`, async () => {
    seen = await page.evaluate(() => {
      const window = document.getElementById("frame-window");
      if (window) return window.hasAttribute("data-ready") ? location.pathname.split("/")[1] : undefined;
      const heading = document.querySelector("h1")?.textContent;
      if (heading === "cinco") return `index of ${document.querySelectorAll("main li a").length}`;
      if (heading === "Sin conexión") return `offline page listing ${[...document.querySelectorAll("main li a")].map((a) => a.textContent).join(" ")}`;
      return "other";
    }).catch(() => undefined);
    return seen === undefined ? "the page is still loading" : undefined;
  }, 20000);
  return seen === "other" ? `error ${response.status()}` : seen;
}

// The addresses of the site as a user reaches them: typed, from the index's links, from the
// installed program's start_url (the manifest's), and one the site does not have.
const addresses = ["/cincoval/", "/cincoval/index.html", "/cincoval", "start_url", "/", "/index.html",
  "/acopio/", "/sin-tal-pagina/"];
const allListed = `offline page listing ${programs.join(" ")}`;
// After one visit to cincoval: a page shows whatever the network does, the unknown address as
// the network has it, or, with no network, as the page that says the site is offline.
const afterVisit = {
  "/cincoval/": "cincoval", "/cincoval/index.html": "cincoval", "/cincoval": "cincoval", start_url: "cincoval",
  "/": "index of 5", "/index.html": "index of 5", "/acopio/": "acopio",
};
const unknownAfterVisit = { up: "error 404", refused: allListed, 503: "error 503", 404: "error 404", silent: allListed };
// Before any visit there is nothing kept.
const beforeVisit = { up: "cincoval", refused: "unreachable", 503: "error 503", 404: "error 404", silent: "no answer" };

async function startUrl(origin) {
  const manifestAt = `${origin}/cincoval/manifest.webmanifest`;
  return new URL((await (await fetch(manifestAt)).json()).start_url, manifestAt).href;
}

test("after one visit every address shows what it should, whatever the network does", async () => {
  const server = await servePages();
  const network = await networkTo(server.origin);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const where = { start_url: await startUrl(network.origin) };
  try {
    await openProgram(page, network.origin, "cincoval");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    const seen = [], wanted = [];
    for (const state of networkStates) {
      await network.set(state);
      for (const address of addresses) {
        seen.push(`${state} ${address}: ${await seenAt(page, where[address] ?? network.origin + address)}`);
        wanted.push(`${state} ${address}: ${afterVisit[address] ?? unknownAfterVisit[state]}`);
      }
    }
    assert.deepEqual(seen, wanted);
  } finally {
    await context.close();
    network.close();
    server.close();
  }
});

test("before any visit a page shows what the network gives", async () => {
  const server = await servePages();
  const network = await networkTo(server.origin);
  try {
    const seen = [], wanted = [];
    for (const state of networkStates) {
      const context = await browser.createBrowserContext();
      await network.set(state);
      seen.push(`${state}: ${await seenAt(await context.newPage(), `${network.origin}/cincoval/`)}`);
      wanted.push(`${state}: ${beforeVisit[state]}`);
      await context.close();
    }
    assert.deepEqual(seen, wanted);
  } finally {
    network.close();
    server.close();
  }
});

test("after one visit to one program every program plays its main scenario with no network", async () => {
  const server = await servePages();
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  try {
    await openProgram(page, server.origin, "contador");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    server.close();
    for (const name of programs) {
      await openProgram(page, server.origin, name);
      await play(page, name, mainScenario(name).steps);
    }
  } finally {
    await context.close();
    server.close();
  }
});
