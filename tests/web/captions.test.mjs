// Captions that their box cuts, from the table that the desktop holds too: what shows ends in
// an ellipsis, the whole caption shows in a tooltip on hover, on a tap of a label and on
// keyboard focus of the button or of the box a label names, and the accessible name stays
// whole; a caption that fits, or has only a blank beyond its box, shows whole with no tooltip.
// Under larger text every caption cut then says so and has its tooltip, which covers no other
// control; under WCAG's text spacing no caption or result is cut, the window taking its one
// column where the spacing would cut one.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { launchBrowser, servePages } from "./support/browser.mjs";
import { eventually, openProgram, play, table } from "./support/scenarios.mjs";
import { treeNames } from "./support/tree.mjs";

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

// The cases that the desktop's widget tests hold too.
const cases = JSON.parse(readFileSync(new URL("../scenarios/cut_captions.json", import.meta.url), "utf8")).cases;

// Whether the control shows its caption cut, with the ellipsis that says so.
const shownCut = (page, id) => page.$eval(`#${id}`, (e) => {
  const ellipsis = getComputedStyle(e).textOverflow === "ellipsis";
  return e.hasAttribute("data-cut") && ellipsis && e.scrollWidth > e.clientWidth ? "cut" : ellipsis ? "an ellipsis on a whole caption" : "whole";
});

for (const c of cases) {
  test(`${c.name}: ${c.control} shows ${c.cut ? "that it is cut, and whole in its tooltip" : "whole, with no tooltip"}`, async () => {
    const page = await browser.newPage();
    await openProgram(page, server.origin, c.program);
    const steps = c.steps.filter((step) => !("caption" in step));
    await play(page, c.program, steps);
    for (const { caption: [id, text] } of c.steps.filter((step) => "caption" in step))
      await page.$eval(`#${id}`, (e, text) => { e.textContent = text; }, text);
    await eventually(`${c.control} shown ${c.cut ? "cut" : "whole"}`, async () => {
      const shown = await shownCut(page, c.control);
      return shown === (c.cut ? "cut" : "whole") ? undefined : `it shows ${shown}`;
    });
    const whole = c.cut ? c.whole : null;
    await hover(page, c.control);
    await expectTooltip(page, whole);
    await page.mouse.move(0, 0);
    if (c.focus) {
      // The focus from the control before it, as Tab gives it.
      await page.evaluate(() => document.activeElement?.blur());
      await page.$eval(`#${c.focus}`, (e) => e.focus({ focusVisible: true }));
      await expectTooltip(page, whole);
      await page.keyboard.press("Escape");
      await expectTooltip(page, null);
    }
    // A tap or a click of a label shows its caption too, whether or not it names a box.
    if (c.cut && await page.$eval(`#${c.control}`, (e) => e.localName === "label")) {
      await page.$eval(`#${c.control}`, (e) => e.click());
      await expectTooltip(page, whole);
    }
    const role = await page.$eval(`#${c.control}`, (e) => (e.localName === "button" ? "button" : "label"));
    assert.equal(await treeNames(page, await page.$(`#${c.control}`), role, c.whole), undefined);
    await page.close();
  });
}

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

// Larger text: every cut caption then ends in an ellipsis and has its tooltip on hover, which
// covers no other control. It is tried where the controls have the window's font, of which
// 150 % is larger.
const settings = { "larger text": ".frame-control { font-size: 150% !important; }" };
const programsUnder = { "larger text": ["cimaval"] };

// The user's style, in force from the page's start as the browser's own would be: a sheet
// that no policy of the page refuses.
const applyStyle = (page, css) => page.evaluateOnNewDocument((css) => {
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(css);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}, css);

// The shown controls that the tooltip covers, if it shows.
const coveredByTooltip = (page) => page.evaluate(() => {
  const tip = document.querySelector(".frame-tooltip");
  if (!tip || !tip.checkVisibility()) return [];
  const t = tip.getBoundingClientRect();
  return [...document.querySelectorAll(".frame-control")].filter((e) => {
    const r = e.getBoundingClientRect();
    return e.checkVisibility() && r.left < t.right && r.right > t.left && r.top < t.bottom && r.bottom > t.top;
  }).map((e) => e.id);
});

for (const [setting, css] of Object.entries(settings)) {
  for (const name of programsUnder[setting]) {
    test(`${name} under ${setting}: every cut caption says so and has its tooltip, which covers no other control`, async () => {
      const page = await browser.newPage();
      await applyStyle(page, css);
      await openProgram(page, server.origin, name);
      // cincoval's five presses, so that its results show.
      if (name === "cincoval") await play(page, name, table.programs.cincoval.scenarios[0].steps.filter((s) => !("expect" in s || "announced" in s)));
      const captions = "label.frame-control, button.frame-control";
      let cut = [];
      await eventually("the cut captions are marked", async () => {
        cut = await page.$$eval(captions, (all) => all.filter((e) => e.checkVisibility() && e.hasAttribute("data-cut")).map((e) => e.id));
        // Cut where a letter, not a blank at the end, reaches beyond the box's content.
        const unmarked = await page.$$eval(captions, (all) => all.filter((e) => {
          const range = document.createRange(), text = e.firstChild;
          range.setStart(text, 0);
          range.setEnd(text, text.data.trimEnd().length);
          const right = e.getBoundingClientRect().left + e.clientLeft + e.clientWidth - parseFloat(getComputedStyle(e).paddingRight);
          return e.checkVisibility() && (range.getBoundingClientRect().right > right + 1) !== e.hasAttribute("data-cut");
        }).map((e) => e.id));
        return unmarked.length === 0 ? undefined : `${unmarked} not marked as they show`;
      });
      assert.ok(cut.length > 0, `${setting} cuts no caption`);
      for (const id of cut) {
        assert.equal(await shownCut(page, id), "cut", id);
        await hover(page, id);
        await expectTooltip(page, await page.$eval(`#${id}`, (e) => e.textContent));
        assert.deepEqual(await coveredByTooltip(page), [], `the tooltip of ${id}`);
      }
      await page.close();
    });
  }
}

// WCAG's text spacing in the user's style (letters 0.12 em apart, words 0.16 em, lines 1.5,
// paragraphs 2 em after) on a desktop where the window fits: after each program's main
// scenario every caption and result shows whole, in the column where the spacing would cut
// one of the described layout (cincoval's "Mayores que 100 = 0", cimaval's button), with no
// ellipsis and no tooltip to cover a result; contador's printout keeps twenty to a line.
const textSpacing = "* { letter-spacing: 0.12em !important; word-spacing: 0.16em !important; " +
  "line-height: 1.5 !important; } p { margin-bottom: 2em !important; }";

// The shown captions whose letters reach beyond their box's content, or that are marked cut.
const lostCaptions = (page) => page.$$eval("label.frame-control, button.frame-control", (all) =>
  all.filter((e) => {
    if (!e.checkVisibility() || !e.firstChild) return false;
    const range = document.createRange(), text = e.firstChild;
    range.setStart(text, 0);
    range.setEnd(text, text.data.trimEnd().length);
    const shown = range.getBoundingClientRect(), box = e.getBoundingClientRect(), style = getComputedStyle(e);
    const right = box.left + e.clientLeft + e.clientWidth - parseFloat(style.paddingRight);
    return shown.right > right + 1 || shown.bottom > box.bottom + 1 || e.hasAttribute("data-cut");
  }).map((e) => `${e.id} ${JSON.stringify(e.textContent)}`));

for (const name of Object.keys(table.programs)) {
  test(`${name} under WCAG's text spacing: every caption and result shows whole`, async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await applyStyle(page, textSpacing);
    await openProgram(page, server.origin, name);
    const main = table.programs[name].scenarios.find((s) => s.screenshot) ?? table.programs[name].scenarios[0];
    await play(page, name, main.steps.filter((s) => !("expect" in s || "announced" in s)));
    await eventually("nothing cut", async () => {
      const lost = await lostCaptions(page);
      return lost.length === 0 ? undefined : `cut: ${lost.join("; ")}`;
    });
    // A picture box's lines keep their own spacing and end within the box: the rightmost
    // column of the drawing that is not its background leaves a margin.
    for (const [id, inkTo, width] of await page.$$eval("canvas.frame-control", (all) => all.map((c) => {
      const pixels = c.getContext("2d").getImageData(0, 0, c.width, c.height).data, ground = pixels.slice(-4);
      let right = 0;
      for (let i = 0; i < pixels.length; i += 4)
        if (Math.abs(pixels[i] - ground[0]) + Math.abs(pixels[i + 1] - ground[1]) + Math.abs(pixels[i + 2] - ground[2]) > 128)
          right = Math.max(right, (i / 4) % c.width);
      return [c.id, right, c.width];
    }))) assert.ok(inkTo > 0 && inkTo < width * 0.97, `${id} is drawn to ${inkTo} of ${width} px`);
    for (const id of await page.$$eval("label.frame-control, button.frame-control", (all) => all.filter((e) => e.checkVisibility()).map((e) => e.id))) {
      await hover(page, id);
      assert.equal(await tooltip(page), null, `a tooltip on ${id}`);
    }
    await page.close();
  });
}
