// The browser of the page tests: Debian's Chromium, headless, driven through puppeteer-core.
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

// The server of the pages lives in a file of its own; its two names are still found here.
export { pagesDir, servePages } from "./server.mjs";

function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch { /* not this one */ }
  }
  throw new Error("chromium is not on PATH (Debian package chromium)");
}

// Headless Chromium; its sandbox needs user namespaces that root does not get, so only root
// runs it without.
export function launchBrowser() {
  const args = ["--disable-gpu", "--no-first-run", "--force-device-scale-factor=1"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromiumOnPath(), headless: true, args });
}
