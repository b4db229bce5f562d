// axe-core's rules on every program's page as a person finds it: just opened, with an error's
// dialog open, and with long work's progress dialog open. No rule may be broken.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { launchBrowser, servePages } from "./support/browser.mjs";
import { openWatched, play, stepsBefore, table } from "./support/scenarios.mjs";

let server, browser;
before(async () => { server = await servePages(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); server?.close(); });

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The broken rules, each with the elements that break it. axe is put in the page by the
// driver, as a tool is, not as a script of the page, which its security policy would refuse.
async function violations(page) {
  await page.evaluate(axeSource);
  const { violations: found } = await page.evaluate(() => axe.run(document));
  return found.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

const states = [
  { name: "just opened", kind: null, dialog: null },
  { name: "with an error's dialog open", kind: "error", dialog: "dialog[open]" },
  { name: "with the progress dialog open", kind: "progress", dialog: "dialog[open]:has(progress)" },
];

for (const name of Object.keys(table.programs)) {
  describe(name, () => {
    for (const state of states) {
      const steps = state.kind ? stepsBefore(name, state.kind) : [];
      if (!steps) continue;
      test(`axe finds nothing broken ${state.name}`, async () => {
        const { page, failures } = await openWatched(browser, server.origin, name);
        try {
          await play(page, name, steps);
          if (state.dialog) await page.waitForSelector(state.dialog, { timeout: 5000 });
          assert.deepEqual(await violations(page), []);
          if (state.dialog) await page.keyboard.press("Escape");
          assert.deepEqual(failures, []);
        } finally {
          await page.close();
        }
      });
    }
  });
}
