// The page contract: the index of the five, and on each program's page one element per
// control, named by the control, of the kind a person and a screen reader expect, with the
// window's caption, the fonts served beside the pages and the printout fitting its box.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, servePages } from "./support/browser.mjs";
import { openProgram, table } from "./support/scenarios.mjs";
import { treeNames } from "./support/tree.mjs";

let server, browser, page;
before(async () => { server = await servePages(); browser = await launchBrowser(); page = await browser.newPage(); });
after(async () => { await browser?.close(); server?.close(); });

const tags = { text: "INPUT", button: "BUTTON", label: "LABEL", image: "CANVAS" };
const programs = Object.keys(table.programs);

test("the index links every program's page with a line of what it does", async () => {
  await page.goto(`${server.origin}/index.html`);
  const entries = await page.$$eval("main li", (items) => items.map((li) => ({
    href: li.querySelector("a").getAttribute("href"), name: li.querySelector("a").textContent,
    line: li.textContent.slice(li.querySelector("a").textContent.length) })));
  assert.deepEqual(entries.map((e) => e.name), programs);
  for (const entry of entries) {
    assert.equal(entry.href, `${entry.name}/index.html`);
    assert.match(entry.line, /^: \S/);
    assert.equal((await fetch(`${server.origin}/${entry.href}`)).status, 200);
  }
});

test("the Liberation Sans faces and their licence are served with the pages", async () => {
  // The faces under the names the index's style gives them.
  const index = await (await fetch(`${server.origin}/index.html`)).text();
  const faces = [...index.matchAll(/url\("([^"]+)"\)/g)].map(([, face]) => new URL(face, `${server.origin}/`).href);
  assert.equal(faces.length, 8);
  for (const file of [...faces, `${server.origin}/fonts/LICENSE`])
    assert.equal((await fetch(file)).status, 200, file);
  assert.match(await (await fetch(`${server.origin}/fonts/LICENSE`)).text(), /SIL Open Font License/);
});

for (const name of programs) {
  const program = table.programs[name];
  describe(name, () => {
    test("its window has the caption as title and one element per control, as the tree names it", async () => {
      await openProgram(page, server.origin, name);
      assert.equal(await page.title(), program.title);
      assert.equal(await page.$eval(".frame-title-bar", (bar) => bar.textContent), program.title);
      // The title bar is the page's one heading, of the first level.
      assert.deepEqual(await page.$$eval("h1, h2, h3, h4, h5, h6, [role=heading]",
        (headings) => headings.filter((h) => h.checkVisibility()).map((h) => h.localName)), ["h1"]);
      assert.equal(await treeNames(page, await page.$(".frame-title-bar"), "heading", program.title), undefined);
      assert.ok(await page.evaluate(() => document.fonts.check('8pt "Liberation Sans"')));
      for (const control of program.controls) {
        const handle = await page.$(`#${control.id}`);
        assert.ok(handle, `#${control.id}`);
        const element = await handle.evaluate((e) => ({ tag: e.tagName, type: e.getAttribute("type"),
          shown: e.checkVisibility(), tabbable: e.tabIndex >= 0 }));
        assert.equal(element.tag, tags[control.role], control.id);
        if (control.role === "text") assert.equal(element.type, "text");
        // Labels never take the focus.
        assert.equal(element.tabbable, control.role !== "label", `${control.id} in the tab chain`);
        if (!element.shown) continue;
        assert.equal(await treeNames(page, handle, control.role, control.name), undefined, control.id);
      }
    });
  });
}

test("a label names the text box beside it and holds its caption as plain text", async () => {
  await openProgram(page, server.origin, "cimaval");
  assert.equal(await page.$eval("#Label1", (l) => l.htmlFor), "EBvalor1");
  assert.equal(await page.$eval("#Label1", (l) => l.childElementCount), 0);
  await page.click("#Label1");
  assert.equal(await page.evaluate(() => document.activeElement.id), "EBvalor1");
});

test("controls stand at their stored place and size, 15 twips a pixel", async () => {
  await openProgram(page, server.origin, "cimaval");
  // EBvalor1 is stored at 2160, 600 with 1215 x 555 twips.
  const box = await page.$eval("#EBvalor1", (e) => {
    const area = e.parentElement.getBoundingClientRect(), own = e.getBoundingClientRect();
    return [own.left - area.left, own.top - area.top, own.width, own.height];
  });
  assert.deepEqual(box, [144, 40, 81, 37]);
});

test("a printout line of twenty 4-digit values fits contador's picture box", async () => {
  await openProgram(page, server.origin, "contador");
  const [line, room] = await page.$eval("#PicResultados", (canvas) => {
    const context = canvas.getContext("2d");
    let text = "";
    for (let value = 1900; value < 2000; value += 5) text += ` ${value} `;
    return [context.measureText(text).width, canvas.clientWidth];
  });
  assert.ok(line <= room, `${line} px in ${room} px`);
});

// Presses go on printing below the box's edge, where nothing shows; the printout's text keeps
// the lines that show (the first press's) and the last thousand below, let go of 250 at a time.
test("contador's printout text stays bounded however often it is pressed", async () => {
  await openProgram(page, server.origin, "contador");
  const presses = 120;
  for (let press = 0; press < presses; press++) await page.click("#Bcorre");
  const lines = await page.$eval("#PicResultados .frame-printout", (text) => text.textContent.split("\n"));
  const perPress = 22;
  assert.ok(lines.length <= perPress + 1000 + 250 + 1, `${lines.length} lines kept`);
  assert.ok(lines.length >= perPress + 1000 + 1, `${lines.length} lines kept`);
  assert.equal(lines.at(-2), "suma =  401000 ");
  assert.equal(lines[0], lines.at(-1 - perPress));
});

test("a press that disables the focused button leaves the focus in the window", async () => {
  await openProgram(page, server.origin, "cincoval");
  for (const value of ["1", "2", "3", "4", "5"]) {
    await page.click("#EBvalor", { clickCount: 3 });
    await page.keyboard.type(value);
    await page.click("#Bsumador");
  }
  await page.waitForFunction(() => document.getElementById("Bsumador").disabled);
  assert.equal(await page.evaluate(() => document.activeElement.id), "frame-window");
  assert.equal(await treeNames(page, await page.$("#frame-window"), "main", table.programs.cincoval.title), undefined);
});
