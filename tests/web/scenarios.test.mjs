// Every scenario of the shared table, each on a fresh page of its program.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { launchBrowser, servePages } from "./support/browser.mjs";
import { openWatched, play, table } from "./support/scenarios.mjs";

let server, browser;
before(async () => { server = await servePages(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); server?.close(); });

// CINCO_SCREENSHOTS=DIR asks the main scenarios for a picture of their page.
const screenshots = process.env.CINCO_SCREENSHOTS;

// CINCO_WEB_PROGRAM=NAME plays one program's scenarios only.
const only = process.env.CINCO_WEB_PROGRAM;

for (const [name, program] of Object.entries(table.programs)) {
  if (only && name !== only) continue;
  describe(name, () => {
    for (const scenario of program.scenarios) {
      if (scenario.only && scenario.only !== "web") continue;
      test(scenario.name, async () => {
        const { page, failures } = await openWatched(browser, server.origin, name);
        try {
          await play(page, name, scenario.steps);
          if (screenshots && scenario.screenshot) {
            mkdirSync(screenshots, { recursive: true });
            // The page around the window, as far as the window reaches.
            const box = await (await page.$("#frame-window")).boundingBox();
            await page.screenshot({ path: `${screenshots}/${name}-web.png`,
              clip: { x: 0, y: 0, width: box.x + box.width + 16, height: box.y + box.height + 16 } });
          }
          assert.deepEqual(failures, []);
        } finally {
          await page.close();
        }
      });
    }
  });
}
