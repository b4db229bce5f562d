// The tables of held keys (tests/scenarios/held_keys.json) in the page: a key held down is the
// browser's keydown sent again and again, marked as a repeat, at the pace of a desktop's
// auto-repeat (the first repeat after 660 ms, then one each 40 ms), and one keyup when it is
// let go. A button is pressed once however long its key is held; a text box takes every repeat.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { setTimeout as pause } from "node:timers/promises";
import { browserName, launchBrowser, servePages } from "./support/browser.mjs";
import { eventually, openWatched, play } from "./support/scenarios.mjs";

const tables = JSON.parse(readFileSync(new URL("../scenarios/held_keys.json", import.meta.url), "utf8"));
// The table's key names as puppeteer knows them (" " is the space bar).
const keyNames = { Enter: "Enter", KP_Enter: "NumpadEnter", Space: " " };
const firstRepeat = 660;
const repeatEvery = 40;

let server, browser;
before(async () => { server = await servePages(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); server?.close(); });

async function hold(page, key, heldFor) {
  const name = keyNames[key] ?? key;
  await page.keyboard.down(name);
  for (let at = firstRepeat; at <= heldFor; at += repeatEvery) {
    await pause(at === firstRepeat ? firstRepeat : repeatEvery);
    await page.keyboard.down(name);  // pressed already: sent as a repeat
  }
  await page.keyboard.up(name);
}

// WebDriver BiDi, which drives Firefox, has no key for the keypad's Enter.
const unsent = (key) => browserName === "firefox" && key === "KP_Enter" && "WebDriver has no keypad Enter";

// A row as the steps of the table's players: the key held is this file's own step.
function expectation(row) {
  const { key, on, heldFor, repeats, only, ...expect } = row;
  return expect;
}

for (const table of tables.tables) {
  for (const row of table.rows.filter((r) => !r.only || r.only === "web")) {
    test(`${table.program}: ${row.key} held ${row.heldFor} ms on ${row.on}`, { skip: unsent(row.key) }, async () => {
      const { page, failures } = await openWatched(browser, server.origin, table.program);
      try {
        await play(page, table.program, table.before);
        await page.focus(`#${row.on}`);
        await hold(page, row.key, row.heldFor);
        if (row.repeats) {
          await eventually(`${row.on} takes the repeats`, async () => {
            const value = await page.$eval(`#${row.on}`, (box) => box.value);
            return value.split(row.key).length - 1 > 1 ? undefined : `it holds ${JSON.stringify(value)}`;
          });
        } else {
          await play(page, table.program, [...table.after, expectation(row)]);
        }
        assert.deepEqual(failures, []);
      } finally {
        await page.close();
      }
    });
  }
}
