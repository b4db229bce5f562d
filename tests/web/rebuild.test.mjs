// A visitor who returns after a rebuild gets one build whole, the one before or the new one,
// never a page of one build with a file of the other, under the pages' own server and under
// Python's, which sends only Last-Modified and leaves the browser to guess how long to keep a
// file; and once the page is reloaded, the new build. The builds are the site step run twice
// on a copy of the pages under plain names, the second time with a new title in cincoval's
// page, a new colour in the style sheet and a new line in the pages' own script.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { launchBrowser, pagesDir, servePages } from "./support/browser.mjs";
import { builtFiles } from "./support/server.mjs";
import { pythonServer } from "./support/network.mjs";
import { openProgram } from "./support/scenarios.mjs";

const sources = process.env.CINCO_WEB_SOURCES ?? `${pagesDir}-build/pages-plain`;
const writeSite = new URL("../../frame/web/site/write_site.mjs", import.meta.url).pathname;

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const file = path.join(dir, name);
    return statSync(file).isDirectory() ? filesUnder(file) : [file];
  });
}

// Build A, written an hour ago, as the visitor first finds it; build B written now.
function firstBuild(dir) {
  cpSync(sources, path.join(dir, "plain"), { recursive: true });
  execFileSync(process.execPath, [writeSite, path.join(dir, "plain"), path.join(dir, "site"), path.join(dir, "state.json")]);
  const anHourAgo = new Date(Date.now() - 3600 * 1000);
  for (const file of filesUnder(path.join(dir, "site"))) utimesSync(file, anHourAgo, anHourAgo);
  return builtFiles(path.join(dir, "site"));
}

const newColour = "rgb(1, 2, 3)";
function rebuild(dir) {
  const page = path.join(dir, "plain/cincoval/index.html");
  writeFileSync(page, readFileSync(page, "utf8").replace(/<title>(.*)<\/title>/, "<title>$1 (B)</title>"));
  appendFileSync(path.join(dir, "plain/frame.css"), `\nbody { background-color: ${newColour}; }\n`);
  appendFileSync(path.join(dir, "plain/page_start.js"), "\n// Build B.\n");
  execFileSync(process.execPath, [writeSite, path.join(dir, "plain"), path.join(dir, "site"), path.join(dir, "state.json")]);
  return builtFiles(path.join(dir, "site"));
}

// Which build the page's title, its style and the files it fetched come from.
async function buildsSeen(page, builds) {
  const seen = await page.evaluate(() => ({ title: document.title, colour: getComputedStyle(document.body).backgroundColor,
    files: performance.getEntriesByType("resource").map((entry) => new URL(entry.name).pathname.slice(1)) }));
  const ofSite = seen.files.filter((file) => builds.A.includes(file) || builds.B.includes(file));
  const filesOf = ["A", "B"].filter((build) => ofSite.every((file) => builds[build].includes(file)));
  return `title ${seen.title.endsWith(" (B)") ? "B" : "A"}, style ${seen.colour === newColour ? "B" : "A"}, ` +
    `files ${filesOf.length === 1 ? filesOf[0] : filesOf.length ? "of both" : "mixed"}`;
}
const whole = (build) => `title ${build}, style ${build}, files ${build}`;

const servers = { "the pages' server": (root) => servePages(root), "Python's http.server": (root) => pythonServer(root) };

for (const [what, serve] of Object.entries(servers)) {
  test(`under ${what} a returning visitor gets one build whole, and the new one on reload`, async () => {
    const dir = mkdtempSync(path.join(tmpdir(), "cinco-rebuild-"));
    const builds = { A: firstBuild(dir) };
    const server = await serve(path.join(dir, "site"));
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await openProgram(page, server.origin, "cincoval");
      assert.equal(await buildsSeen(page, { A: builds.A, B: [] }), whole("A"));
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
      builds.B = rebuild(dir);
      assert.notDeepEqual(builds.B, builds.A);

      await openProgram(page, server.origin, "cincoval");
      const returning = await buildsSeen(page, builds);
      assert.ok([whole("A"), whole("B")].includes(returning), `on returning: ${returning}`);
      await page.reload();
      await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
      assert.equal(await buildsSeen(page, builds), whole("B"), "on reloading");
    } finally {
      await context.close();
      server.close();
      rmSync(dir, { recursive: true, force: true });
    }
  });
}
