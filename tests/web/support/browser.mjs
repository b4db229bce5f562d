// The browser of the page tests: Debian's Chromium or Firefox, headless, driven through
// puppeteer-core (Chromium over its DevTools protocol, Firefox over WebDriver BiDi).
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

// The server of the pages lives in a file of its own; its two names are still found here.
export { pagesDir, servePages } from "./server.mjs";

// The browser the tests drive: CINCO_WEB_BROWSER=chromium (the default) or firefox.
export const browserName = process.env.CINCO_WEB_BROWSER ?? "chromium";

function onPath(names, debianPackage) {
  for (const name of names) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch { /* not this one */ }
  }
  throw new Error(`${names[0]} is not on PATH (Debian package ${debianPackage})`);
}

// The browser's executable on PATH: chromium or firefox.
export function browserPath(name) {
  return name === "chromium" ? onPath(["chromium", "chromium-browser"], "chromium")
    : onPath(["firefox-esr", "firefox"], "firefox-esr");
}

// Headless Chromium; its sandbox needs user namespaces that root does not get, so only root
// runs it without.
function launchChromium() {
  const args = ["--disable-gpu", "--no-first-run", "--force-device-scale-factor=1"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: browserPath("chromium"),
    headless: true, args });
}

// Firefox reaches only the loopback interface: every other host goes to a proxy on a closed
// port and fails at once, so no start-up check, update or telemetry waits on the network.
// puppeteer gives it a fresh profile in a temporary folder, removed when it closes.
export const firefoxPrefs = {
  "network.proxy.type": 1, "network.proxy.http": "127.0.0.1", "network.proxy.http_port": 9,
  "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": 9, "network.proxy.share_proxy_settings": true,
  "network.proxy.allow_hijacking_localhost": false, "network.dns.disablePrefetch": true,
  "network.prefetch-next": false, "network.connectivity-service.enabled": false,
  "network.captive-portal-service.enabled": false, "browser.safebrowsing.update.enabled": false,
  "extensions.blocklist.enabled": false, "toolkit.telemetry.enabled": false,
  "browser.region.network.url": "", "browser.topsites.contile.enabled": false,
  "layout.css.devPixelsPerPx": "1.0",
};

function launchFirefox() {
  return puppeteer.launch({ browser: "firefox", protocol: "webDriverBiDi", headless: true,
    executablePath: browserPath("firefox"), extraPrefsFirefox: firefoxPrefs,
    protocolTimeout: 60000, timeout: 60000 });
}

// The browser of CINCO_WEB_BROWSER. On a loaded machine a first start can miss its deadline;
// one more try with a new profile rules that out before the tests fail on it.
export async function launchBrowser() {
  const launch = { chromium: launchChromium, firefox: launchFirefox }[browserName];
  if (!launch) throw new Error(`unknown browser ${browserName}`);
  try {
    return await launch();
  } catch (error) {
    console.error(`${browserName} did not start (${error.message}); trying once more`);
    return launch();
  }
}
