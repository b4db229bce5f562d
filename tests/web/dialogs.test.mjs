// The two dialogs of the frame, the error's and long work's progress, under Tab and
// Shift+Tab and a click on their line: the focus stays on the dialog's one button, never on
// the dialog itself nor out of it into the page it covers, and Escape closes the dialog.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, servePages } from "./support/browser.mjs";
import { openWatched, play, press, stepsBefore, table } from "./support/scenarios.mjs";

let server, browser;
before(async () => { server = await servePages(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); server?.close(); });

const dialogs = [
  { kind: "error", button: "Aceptar", selector: "dialog[open]" },
  { kind: "progress", button: "Cancelar", selector: "dialog[open]:has(progress)" },
];

for (const { kind, button, selector } of dialogs) {
  // The first program whose scenarios open that dialog.
  const name = Object.keys(table.programs).find((program) => stepsBefore(program, kind));
  test(`Tab and Shift+Tab in ${name}'s ${kind} dialog keep the focus on ${button}`, async () => {
    const { page, failures } = await openWatched(browser, server.origin, name);
    try {
      await play(page, name, stepsBefore(name, kind));
      await page.waitForSelector(selector, { timeout: 5000 });
      for (const key of ["Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"]) {
        await press(page, key);
        const focus = await page.evaluate(() => `${document.activeElement.localName} ${document.activeElement.textContent}`);
        assert.equal(focus, `button ${button}`, `after ${key}`);
      }
      // A click on the dialog's line leaves the keyboard with the dialog.
      await (await page.$(`${selector} p`)).click();
      assert.equal(await page.evaluate(() => document.activeElement.textContent), button, "after a click on its line");
      await press(page, "Escape");
      await page.waitForFunction(() => !document.querySelector("dialog[open]"), { timeout: 5000 });
      assert.deepEqual(failures, []);
    } finally {
      await page.close();
    }
  });
}
