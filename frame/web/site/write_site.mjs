// Writes the site from the pages as the build leaves them, under plain names, into the folder
// that is served, each page with its style sheets written into it (inline_styles.mjs):
//
//   node write_site.mjs SOURCES SITE STATE [BROTLI]
//
// Every file but the pages, their manifests, the service worker and the fonts' licence is
// named by its content (name.<hash>.ext), and the files that refer to others are rewritten to
// those names, so that a page asks for exactly the bytes of its own build and a browser may
// keep them for good: no server's caching can then give a page another build's style sheet or
// program. The service worker is written with the build's version and its list of files, so
// that a new build is a new worker. Each text file and the WebAssembly are also written
// gzipped, and with brotli where Debian's command is given. STATE lists the files of the last
// two builds: the files of older ones are removed, and only those, since the site's folder
// may hold files of the user's own.
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { compressedForms } from "./compressed_forms.mjs";
import { inlineStyles } from "./inline_styles.mjs";

const posix = path.posix;

// The pages' security policy, which the page shown offline carries too.
const policy = readFileSync(new URL("../page/page_policy.txt", import.meta.url), "utf8").trim();

// Files whose address is part of the site's interface: the pages, the manifests that the
// installed programs are known by, the worker the browser looks for at one address, and the
// licence the index links to.
const fixedName = (file) => /(^|\/)(index\.html|manifest\.webmanifest)$/.test(file) ||
  file === "service_worker.js" || file === "fonts/LICENSE";

// The references of a page, a style sheet or a manifest to the site's other files.
const referenceForm = /((?:href|src|data-program|data-wasm)=|url\(|"src": )"([^"#?:]+)"/g;
const refersToOthers = (file) => /\.(html|css|webmanifest)$/.test(file);

const digest = (bytes) => createHash("sha256").update(bytes).digest("hex");

function filesUnder(root, dir = "") {
  return readdirSync(path.join(root, dir), { withFileTypes: true }).flatMap((entry) => {
    const file = posix.join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(root, file) : [file];
  });
}

// Each file's final name and bytes, its references rewritten first, so that a file's name
// covers the names of what it refers to.
function nameSite(sources) {
  const written = new Map();
  const byName = new Map();
  const write = (file) => {
    if (written.has(file)) return written.get(file).name;
    let bytes = readFileSync(path.join(sources, file));
    if (refersToOthers(file)) {
      const dir = posix.dirname(file);
      let text = bytes.toString("utf8").replace(referenceForm, (whole, before, reference) => {
        const target = posix.normalize(posix.join(dir, reference));
        if (!existsSync(path.join(sources, target))) return whole;
        return `${before}"${posix.relative(dir, write(target))}"`;
      });
      if (file.endsWith(".html")) text = inlineStyles(text, file, (sheet) => byName.get(sheet).bytes.toString("utf8"));
      bytes = Buffer.from(text);
    }
    const { dir, name, ext } = posix.parse(file);
    const final = fixedName(file) ? file : posix.join(dir, `${name}.${digest(bytes).slice(0, 10)}${ext}`);
    written.set(file, { name: final, bytes });
    byName.set(final, written.get(file));
    return final;
  };
  filesUnder(sources).filter((file) => file !== "service_worker.js").forEach(write);
  return written;
}

// What the worker is told of its build: its version, every file, those it keeps on install
// (all but the faces, which a page downloads only where the machine lacks them), the programs
// and the style sheet of its page for when the site is offline.
function siteOf(written) {
  const entries = [...written.values()].sort((a, b) => (a.name < b.name ? -1 : 1));
  const files = entries.map((file) => file.name);
  const version = digest(entries.map((file) => `${file.name} ${digest(file.bytes)}`).join("\n")).slice(0, 16);
  // The programs in the index's order.
  const index = written.get("index.html").bytes.toString("utf8");
  const programs = [...index.matchAll(/href="(\w+)\/index\.html"/g)].map(([, program]) => program);
  return { version, files, keep: files.filter((file) => !/\.(woff2|ttf)$/.test(file)), programs,
    style: files.find((file) => /^frame\.\w+\.css$/.test(file)), policy };
}

function workerOf(sources, site) {
  const template = readFileSync(path.join(sources, "service_worker.js"), "utf8");
  const line = /^const site = .*;$/m;
  if (!line.test(template)) throw new Error("service_worker.js has no line 'const site = ...;' to write the build into");
  return Buffer.from(template.replace(line, () => `const site = ${JSON.stringify(site)};`));
}

// Writes a file only where its bytes changed, so that an unchanged page keeps its date and a
// server that validates by date answers that it is unchanged.
function writeChanged(file, bytes) {
  if (existsSync(file) && readFileSync(file).equals(bytes)) return;
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, bytes);
}

// The files of the builds before this one are removed once two builds are newer: a page of
// the last build that is still open finds its files while the new build is being taken up.
function prune(siteDir, stateFile, files) {
  let state = existsSync(stateFile) ? JSON.parse(readFileSync(stateFile, "utf8")) : { current: [], previous: [] };
  if (JSON.stringify(state.current) !== JSON.stringify(files)) {
    const kept = new Set([...state.current, ...files]);
    for (const file of state.previous) if (!kept.has(file)) rmSync(path.join(siteDir, file), { force: true });
    state = { current: files, previous: state.current };
  }
  writeFileSync(stateFile, JSON.stringify(state));
}

const [sources, siteDir, stateFile, brotli] = process.argv.slice(2);
const written = nameSite(sources);
const site = siteOf(written);
const outputs = [...written.values(), { name: "service_worker.js", bytes: workerOf(sources, site) }];
const files = [];
for (const { name, bytes } of outputs) {
  writeChanged(path.join(siteDir, name), bytes);
  files.push(name);
  for (const [suffix, compressed] of compressedForms(name, bytes, brotli)) {
    writeChanged(path.join(siteDir, name + suffix), compressed);
    files.push(name + suffix);
  }
}
prune(siteDir, stateFile, files.sort());
