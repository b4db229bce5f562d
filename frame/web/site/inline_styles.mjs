// A page's style sheets written into it, so that the browser lays out its window from the
// page alone, with no further request before it shows anything. The policy in the page then
// allows these styles by their hashes, and no other inline style.
import { createHash } from "node:crypto";
import path from "node:path";

const posix = path.posix;

// The style sheets the page links (not the one only a page without script reads).
const linkForm = /(?<!<noscript>)<link rel="stylesheet" href="([^"]+)">/g;

// The sheet's addresses, relative to the sheet, made relative to the page.
function rebase(css, sheet, page) {
  return css.replace(/url\("([^"#?:]+)"\)/g, (whole, reference) =>
    `url("${posix.relative(posix.dirname(page), posix.join(posix.dirname(sheet), reference))}")`);
}

// The page with its style sheets in place; sheetOf gives a sheet's text by its file's name.
export function inlineStyles(html, page, sheetOf) {
  const hashes = [];
  const inlined = html.replace(linkForm, (whole, href) => {
    const sheet = posix.normalize(posix.join(posix.dirname(page), href));
    // Its comments are for its readers, not the page's.
    const css = rebase(sheetOf(sheet), sheet, page).replace(/\/\*[\s\S]*?\*\//g, "").replace(/\n\s*\n/g, "\n").trim();
    hashes.push(`'sha256-${createHash("sha256").update(css).digest("base64")}'`);
    return `<style>${css}</style>`;
  });
  if (!hashes.length) return html;
  const policy = /(<meta http-equiv="Content-Security-Policy" content="[^"]*style-src 'self')/;
  if (!policy.test(inlined)) throw new Error(`${page} carries no policy whose style-src the styles can join`);
  return inlined.replace(policy, `$1 ${hashes.join(" ")}`);
}
