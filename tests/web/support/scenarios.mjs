// The shared table of scenarios (tests/scenarios/scenarios.json) played on a program's page as
// a person does it: real clicks and key presses, then what the page shows and what its
// accessibility tree tells a screen reader, each waited for until a deadline.
import { readFileSync } from "node:fs";
import { setTimeout as pause } from "node:timers/promises";
import assert from "node:assert/strict";
import { browserName } from "./browser.mjs";
import { spoken, treeDescription, treeDisabled, treeLiveRegion, treeNames, treeText } from "./tree.mjs";

export const table = JSON.parse(readFileSync(new URL("../../scenarios/scenarios.json", import.meta.url), "utf8"));

// The table's key names as puppeteer knows them in both browsers (" " is the space bar).
const keyNames = { Enter: "Enter", Escape: "Escape", Tab: "Tab", Space: " " };
// What a page shows after an input comes within milliseconds; the deadline leaves room for a
// loaded machine, as the desktop's (tests/e2e/program.hpp) does.
const deadline = 10000;

// Waits until check() gives undefined (it holds) and fails with the last mismatch it gave.
export async function eventually(what, check, within = deadline) {
  const end = Date.now() + within;
  let seen;
  for (;;) {
    seen = await check();
    if (seen === undefined) return;
    if (Date.now() > end) assert.fail(`${what}: ${seen}`);
    await pause(20);
  }
}

export async function press(page, key) {
  const parts = key.split("+");
  const main = keyNames[parts.pop()] ?? key;
  for (const modifier of parts) await page.keyboard.down(modifier);
  await page.keyboard.press(main);
  for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
}

async function typeInto(page, id, text) {
  const box = await page.$(`#${id}`);
  await box.click();
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  if (text === "") await page.keyboard.press("Backspace");
  else await page.keyboard.type(text);
  await eventually(`${id} holds ${JSON.stringify(text)}`, async () => {
    const value = await box.evaluate((e) => e.value);
    return value === text ? undefined : `it holds ${JSON.stringify(value)}`;
  });
}

function expectedText(program, value) {
  return Array.isArray(value) ? value.map((name) => program.texts[name]).join("") : value;
}

async function expectControl(page, program, step) {
  const id = step.expect;
  const control = program.controls.find((c) => c.id === id);
  assert.ok(control, `the table has no control ${id}`);
  const handle = await page.$(`#${id}`);
  assert.ok(handle, `the page has no element #${id}`);
  const checks = [];
  if ("showing" in step) checks.push(async () => {
    const shown = await handle.evaluate((e) => e.checkVisibility());
    return shown === step.showing ? undefined : `shown is ${shown}`;
  });
  if ("text" in step) checks.push(async () => {
    // A text box's value; a picture box's printout, its fallback content, as the page holds
    // it and as the tree reads it.
    const wanted = expectedText(program, step.text);
    const held = await handle.evaluate((e) => (e.tagName === "CANVAS" ? e.textContent : e.value));
    if (held !== wanted) return `it holds ${JSON.stringify(held.slice(-120))} (${held.length} characters)`;
    if (control.role !== "image") return undefined;
    const told = await treeText(page, handle);
    return told === undefined || told === wanted ? undefined : `the tree reads ${JSON.stringify(told.slice(-120))}`;
  });
  if ("enabled" in step) checks.push(async () => {
    const disabled = await handle.evaluate((e) => e.hasAttribute("disabled"));
    if (disabled === step.enabled) return `disabled attribute is ${disabled}`;
    const told = await treeDisabled(page, handle);
    return told === undefined || told === !step.enabled ? undefined : `the tree says disabled ${told}`;
  });
  if ("focused" in step) checks.push(async () => {
    const active = await page.evaluate(() => document.activeElement?.id ?? "");
    return (active === id) === step.focused ? undefined : `the focus is on ${JSON.stringify(active)}`;
  });
  if ("name" in step) checks.push(async () => {
    // A label shows its caption exactly as set; the tree names it as spoken.
    const shown = await handle.evaluate((e) => (e.tagName === "LABEL" ? e.textContent : null));
    if (shown !== null && shown !== step.name) return `it shows ${JSON.stringify(shown)}`;
    return treeNames(page, handle, control.role, step.name);
  });
  for (const check of checks) await eventually(`#${id} ${JSON.stringify(step)}`, check);
}

// What the tree tells of an open dialog of the program: a dialog named by the program,
// described by what says (as spoken, exactly or within a longer description), with the focus
// on its button of that caption. Gives the first mismatch, or undefined when all hold.
async function dialogTold(page, dialog, programName, says, { within, button }) {
  const named = await treeNames(page, dialog, "dialog", programName);
  if (named) return named;
  // Described by its line, which a screen reader says as the dialog opens.
  const description = spoken(await treeDescription(page, dialog));
  if (within ? !description.includes(spoken(says)) : description !== spoken(says)) return `its description is ${JSON.stringify(description)}`;
  const focus = await page.evaluate(() => document.activeElement?.textContent);
  return focus === button ? undefined : `the focus is on ${JSON.stringify(focus)}`;
}

// The dialog of the error; where the focus goes back to is for the steps after it to say.
async function answerError(page, programName, step) {
  const dialog = await page.waitForSelector("dialog[open]", { timeout: deadline });
  await eventually("the error dialog as the tree tells it", async () => {
    const text = await dialog.evaluate((d) => d.textContent);
    if (!text.includes(step.error)) return `it says ${JSON.stringify(text)}`;
    return dialogTold(page, dialog, programName, step.error, { within: true, button: "Aceptar" });
  });
  await expectWindowHeld(page, "Aceptar");
  await press(page, step.answer);
  await eventually("the dialog closes", async () =>
    (await dialog.evaluate((d) => d.open)) ? "it is still open" : undefined);
}

// The window under an open dialog takes no input: a click with the mouse on a control of it
// that the dialog leaves in sight neither reaches the control nor takes the focus from the
// dialog's button, and the dialog stays open.
async function expectWindowHeld(page, button) {
  const point = await page.evaluate(() => {
    for (const control of document.querySelectorAll("#frame-window .frame-control:not([hidden])")) {
      const box = control.getBoundingClientRect();
      const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
      if (document.elementFromPoint(x, y) === control) return { x, y, id: control.id };
    }
    return undefined;
  });
  assert.ok(point, "no control of the window is in sight beside the dialog");
  await page.mouse.click(point.x, point.y);
  const after = await page.evaluate(() => ({ open: document.querySelector("dialog[open]") !== null,
    focus: document.activeElement?.textContent }));
  assert.deepEqual(after, { open: true, focus: button }, `after a click on #${point.id} under the dialog`);
}

// Long work that ends by itself may take a minute on a slow machine.
const workDeadline = 120000;

// The bar moves in hundredths of the passes; on a machine busy with other browsers a hundredth
// of a run of 10^10 passes can take many seconds.
export async function shareDoneGrows(dialog) {
  const share = () => dialog.$eval("progress", (bar) => bar.value / bar.max);
  const first = await share();
  await eventually("the share done grows", async () => ((await share()) > first ? undefined : `it stays at ${first}`),
    workDeadline);
}

// The progress dialog of long work: modal over the window, named by the program, saying what
// goes on, with a progress bar and the focus on Cancelar. With a key to answer it, the share
// done is seen to grow first; without, the work is left to end and close it.
async function answerProgress(page, programName, step) {
  const dialog = await page.waitForSelector("dialog[open]:has(progress)", { timeout: deadline });
  await eventually("the progress dialog as the tree tells it", async () => {
    const bar = await treeNames(page, await dialog.$("progress"), "progressbar", step.progress);
    if (bar) return `its bar: ${bar}`;
    return dialogTold(page, dialog, programName, step.progress, { within: false, button: "Cancelar" });
  });
  if (step.answer) {
    await expectWindowHeld(page, "Cancelar");
    await shareDoneGrows(dialog);
    await press(page, step.answer);
    await eventually("the progress dialog closes", async () =>
      (await dialog.evaluate((d) => d.open)) ? "it is still open" : undefined);
  } else {
    await workEnds(dialog);
  }
}

// Long work left to end by itself is waited for as long as its bar moves, however slow the
// machine; it fails only when the bar stands still for a whole minute with the dialog open.
async function workEnds(dialog) {
  const share = () => dialog.evaluate((d) => (d.open ? d.querySelector("progress").value : undefined));
  let last = await share();
  let movedAt = Date.now();
  for (;;) {
    const now = await share();
    if (now === undefined) return;
    if (now !== last) [last, movedAt] = [now, Date.now()];
    else if (Date.now() - movedAt > 60000) assert.fail(`the progress dialog stayed, its bar at ${last} for a minute`);
    await pause(200);
  }
}

// The texts read as sentences, as the desktop says them: a full stop between two, unless the
// first ends in a stop or a colon already.
function asSentences(texts) {
  return texts.reduce((joined, text) => (joined === "" ? text
    : `${joined}${/[.:;]$/.test(joined) ? "" : "."} ${text}`), "");
}

// The region holds one paragraph that says something, the texts read as sentences, as the page
// set it (and the empty one the next notice will fill); the tree,
// which screen readers read, has it as a polite live region whose paragraph says the same.
async function expectAnnounced(page, shown) {
  const texts = [asSentences(shown)];
  await eventually(`the live region announces ${JSON.stringify(texts)}`, async () => {
    const region = await page.evaluate(() => {
      const live = document.querySelector("[aria-live]");
      return live && { politeness: live.getAttribute("aria-live"),
        texts: [...live.querySelectorAll("p")].map((p) => p.textContent).filter((text) => text !== "") };
    });
    if (region?.politeness !== "polite") return `the region is ${JSON.stringify(region)}`;
    if (JSON.stringify(region.texts) !== JSON.stringify(texts)) return `it holds ${JSON.stringify(region.texts)}`;
    const { live, ignored, said } = await treeLiveRegion(page);
    if (live !== "polite") return `the tree gives it live ${JSON.stringify(live)}`;
    if (ignored) return "the tree ignores it";
    const wanted = texts.map(spoken);
    return JSON.stringify(said) === JSON.stringify(wanted) ? undefined : `the tree reads ${JSON.stringify(said)}`;
  });
}

// Opens the program's page and waits until it is ready: built, loaded and focused.
export async function openProgram(page, origin, name) {
  await page.goto(`${origin}/${name}/index.html`);
  await page.waitForSelector("#frame-window[data-ready]", { timeout: 20000 });
}

// The program's page, ready, on a new tab of the browser, with the page's own failures (an
// exception out of the program, a file it cannot load) gathered in failures: a test fails on
// any of them even where what the page shows looks right.
export async function openWatched(browser, origin, name) {
  const page = await browser.newPage();
  const failures = [];
  page.on("pageerror", (error) => failures.push(error.message));
  page.on("requestfailed", (request) => failures.push(`${request.url()} failed`));
  page.on("response", (response) => { if (response.status() >= 400) failures.push(`${response.url()}: ${response.status()}`); });
  await openProgram(page, origin, name);
  return { page, failures };
}

// A text that arrives whole, over all the box holds: the page's text input, as a paste or an
// input method gives it. Whether the box took it is for the steps after to read.
async function enterInto(page, id, ...parts) {
  const text = parts.map((part) => (Array.isArray(part) ? part[0].repeat(part[1]) : part)).join("");
  const box = await page.$(`#${id}`);
  await box.click();
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyA");
  await page.keyboard.up("Control");
  // Chromium takes the whole text as an input method gives it; over WebDriver BiDi no such
  // input exists, so Firefox is given it as a paste, from its clipboard, with Control+V.
  if (browserName === "chromium") {
    await page.keyboard.sendCharacter(text);
    return;
  }
  await page.evaluate((whole) => navigator.clipboard.writeText(whole), text);
  await page.keyboard.down("Control");
  await page.keyboard.press("KeyV");
  await page.keyboard.up("Control");
}

export async function play(page, programName, steps) {
  const program = table.programs[programName];
  for (const step of steps) {
    if (step.only && step.only !== "web") continue;
    if ("type" in step) await typeInto(page, ...step.type);
    else if ("enter" in step) await enterInto(page, ...step.enter);
    else if ("click" in step) await (await page.$(`#${step.click}`)).click();
    else if ("press" in step) await press(page, step.press);
    else if ("keys" in step) await page.keyboard.type(step.keys);
    else if ("expect" in step) await expectControl(page, program, step);
    else if ("error" in step) await answerError(page, programName, step);
    else if ("progress" in step) await answerProgress(page, programName, step);
    else if ("announced" in step) await expectAnnounced(page, step.announced);
    else assert.fail(`unknown step ${JSON.stringify(step)}`);
  }
}

// The steps of the program's first scenario in the page that opens a dialog of that kind
// ("error" or "progress"), up to the dialog; undefined when none does.
export function stepsBefore(programName, kind) {
  for (const scenario of table.programs[programName].scenarios) {
    if (scenario.only && scenario.only !== "web") continue;
    const at = scenario.steps.findIndex((step) => kind in step && !(step.only && step.only !== "web"));
    if (at >= 0) return scenario.steps.slice(0, at);
  }
  return undefined;
}
