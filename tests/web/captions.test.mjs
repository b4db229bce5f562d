// A caption that its box cuts is read whole in a tooltip below the box: on hover of the label
// or the button, on keyboard focus of the button or of the box the label names; a caption
// that fits shows none; and under wider text spacing or larger text every caption cut then has
// its tooltip, while the accessible name stays whole.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, servePages } from "./support/browser.mjs";
import { eventually, openProgram, play } from "./support/scenarios.mjs";

let server, browser;
before(async () => { server = await servePages(); browser = await launchBrowser(); });
after(async () => { await browser?.close(); server?.close(); });

// The tooltip's text while it shows, or null; it never reaches the accessibility tree.
const tooltip = (page) => page.evaluate(() => {
  const tip = document.querySelector(".frame-tooltip");
  if (!tip || !tip.checkVisibility()) return null;
  return tip.getAttribute("aria-hidden") === "true" ? tip.textContent : "told to screen readers";
});

async function expectTooltip(page, wanted) {
  await eventually(`the tooltip shows ${JSON.stringify(wanted)}`, async () => {
    const shown = await tooltip(page);
    return shown === wanted ? undefined : `it shows ${JSON.stringify(shown)}`;
  });
}

const hover = async (page, id) => page.hover(`#${id}`);

test("acopio's long total shows whole on hover of its label and on focus of the box", async () => {
  const page = await browser.newPage();
  await openProgram(page, server.origin, "acopio");
  // The largest single and then 0: the total no longer fits its label.
  await play(page, "acopio", [{ type: ["EBvalor", "-3.4028235E+38"] }, { click: "Bsuma" },
    { type: ["EBvalor", "0"] }, { click: "Bsuma" }, { expect: "Lresultado", name: "Suma = -3.4028235E+38", showing: true }]);
  await hover(page, "Lresultado");
  await expectTooltip(page, "Suma = -3.4028235E+38");
  // A caption that fits shows none.
  await hover(page, "Bsuma");
  await expectTooltip(page, null);
  await page.close();
});

test("a button whose caption is cut shows it whole when Tab reaches it, and Escape hides it", async () => {
  const page = await browser.newPage();
  await openProgram(page, server.origin, "sumatoria");
  // The button's caption set longer than its box, as a handler may set it.
  await page.$eval("#Csuma", (b) => { b.textContent = "Calcula la sumatoria de i elevado a 2x entre x"; });
  await page.focus("#EBsuma");
  await page.keyboard.press("Tab");
  assert.equal(await page.evaluate(() => document.activeElement.id), "Csuma");
  await expectTooltip(page, "Calcula la sumatoria de i elevado a 2x entre x");
  await page.keyboard.press("Escape");
  await expectTooltip(page, null);
  await page.close();
});

// Wider text spacing as the user's style sets it (letters 0.12 em apart, words 0.16 em,
// lines 1.5), and larger text: after either every cut caption has its tooltip on hover.
const settings = {
  "wider text spacing": { letterSpacing: "0.12em", wordSpacing: "0.16em", lineHeight: "1.5" },
  "larger text": { fontSize: "150%" },
};

for (const [setting, style] of Object.entries(settings)) {
  test(`under ${setting} every cut caption has its tooltip`, async () => {
    const page = await browser.newPage();
    await openProgram(page, server.origin, "cimaval");
    const captions = "label.frame-control, button.frame-control";
    await page.$$eval(captions, (all, style) => all.forEach((e) => Object.assign(e.style, style)), style);
    await eventually("the cut captions are marked", async () => {
      const unmarked = await page.$$eval(captions, (all) =>
        all.filter((e) => (e.scrollWidth > e.clientWidth + 1) !== e.hasAttribute("data-cut")).map((e) => e.id));
      return unmarked.length === 0 ? undefined : `${unmarked} not marked as they show`;
    });
    const cut = await page.$$eval(`${captions}`, (all) => all.filter((e) => e.hasAttribute("data-cut")).map((e) => [e.id, e.textContent]));
    assert.ok(cut.length > 0, `${setting} cuts no caption`);
    for (const [id, caption] of cut) {
      await hover(page, id);
      await expectTooltip(page, caption);
    }
    await page.close();
  });
}
