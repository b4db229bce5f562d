// One program's page in a browser on a desktop of the caller's (DISPLAY and the accessibility
// bus in the environment), not headless, with its accessibility on, for a screen reader on
// that desktop to hear; driven by commands, one a line, read from a named pipe. It answers on
// its descriptor 3: "ready" once the page runs its program, then "ok" or "failed: why" to
// each command.
//
//   node page_driver.mjs chromium|firefox PAGES_DIR PROGRAM COMMAND_PIPE
//
// Commands, their parts separated by tabs:
//   enter NAME TEXT   the box named NAME (by its label, or its own name) given the text whole,
//                     as a screen reader's client sets it, without moving the focus
//   focus CAPTION     the button with that caption takes the focus
//   click CAPTION     the button clicked with the mouse
//   key KEY           a key pressed where the focus is (Enter, Space, Escape)
import { createReadStream, createWriteStream } from "node:fs";
import { createInterface } from "node:readline";
import puppeteer from "puppeteer-core";
import { browserPath, firefoxPrefs } from "./browser.mjs";
import { servePages } from "./server.mjs";

const [browserName, pagesDir, program, commandPipe] = process.argv.slice(2);
const answers = createWriteStream(null, { fd: 3 });
const answer = (line) => new Promise((resolve) => answers.write(line + "\n", resolve));

// The page opens as the browser's one window, so that it has the focus from the start: in
// Chromium as an application window, in Firefox as the page it starts with.
function launch(url) {
  const common = { headless: false, protocolTimeout: 60000, timeout: 60000 };
  if (browserName === "chromium") {
    // Chromium reaches the accessibility bus only when told; its translation offer would speak.
    const args = ["--force-renderer-accessibility", "--no-first-run", "--disable-gpu",
      "--disable-features=Translate", "--force-device-scale-factor=1", `--app=${url}`];
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    return puppeteer.launch({ ...common, executablePath: browserPath("chromium"), args });
  }
  return puppeteer.launch({ ...common, browser: "firefox", protocol: "webDriverBiDi",
    executablePath: browserPath("firefox"), extraPrefsFirefox: firefoxPrefs, args: [url] });
}

async function pageAt(browser, url) {
  for (let attempt = 0; attempt < 300; attempt++) {
    const page = (await browser.pages()).find((candidate) => candidate.url() === url);
    if (page) return page;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no page opened at ${url}`);
}

// The element a screen reader names so: a box by the label that names it or by its own name,
// a button by its caption.
function elementNamed(kind, name) {
  if (kind === "box") {
    const label = [...document.querySelectorAll("label")].find((l) => l.textContent === name);
    return label?.control ?? document.querySelector(`input[aria-label="${CSS.escape(name)}"]`);
  }
  return [...document.querySelectorAll("button")].find((b) => b.textContent === name);
}

// Each element is found once, by the name it has when first named: a box's name follows its
// label, which a press may change.
const found = new Map();

async function find(page, kind, name) {
  const key = `${kind}\t${name}`;
  if (!found.has(key)) {
    const element = (await page.evaluateHandle(elementNamed, kind, name)).asElement();
    if (!element) throw new Error(`no ${kind} named ${JSON.stringify(name)}`);
    found.set(key, element);
  }
  return found.get(key);
}

const keyNames = { Enter: "Enter", Space: " ", Escape: "Escape" };

const commands = {
  async enter(page, name, text) {
    const box = await find(page, "box", name);
    await box.evaluate((element, value) => {
      element.value = value;
      element.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertReplacementText" }));
    }, text);
  },
  async focus(page, caption) {
    await (await find(page, "button", caption)).focus();
  },
  async click(page, caption) {
    await (await find(page, "button", caption)).click();
  },
  async key(page, key) {
    if (!(key in keyNames)) throw new Error(`unknown key ${key}`);
    await page.keyboard.press(keyNames[key]);
  },
};

const server = await servePages(pagesDir, 0);
const url = `${server.origin}/${program}/index.html`;
const browser = await launch(url);
const page = await pageAt(browser, url);
await page.waitForSelector("#frame-window[data-ready]", { timeout: 30000 });
// The program may run before the page has loaded (it loads its own script and WebAssembly). A
// screen reader drops what a live region was still to say when the page's load completes, so
// the first press waits for that, and for the browser to have drawn a frame since.
await page.waitForFunction(() => document.readyState === "complete", { timeout: 30000 });
await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
await answer("ready");

for await (const line of createInterface({ input: createReadStream(commandPipe) })) {
  const [command, ...parts] = line.split("\t");
  try {
    if (!(command in commands)) throw new Error(`unknown command ${command}`);
    await commands[command](page, ...parts);
    await answer("ok");
  } catch (error) {
    await answer(`failed: ${error.message.split("\n")[0]}`);
  }
}
await browser.close();
server.close();
