// The compressed forms of a file of the site, which a server sends to a browser that accepts
// them: gzip (node's zlib, at its best level and with no date in the header, so that two
// builds of the same bytes give the same file) and brotli where Debian's brotli command is
// given, which compresses the program's script and WebAssembly by about a sixth more. Only
// texts and the WebAssembly are compressed: the faces in WOFF2 and the icons are compressed
// already. A form is kept only where it is smaller than the file.
import { execFileSync } from "node:child_process";
import { gzipSync, constants } from "node:zlib";

const compressible = (name) => /\.(html|js|css|webmanifest|wasm|json|svg|ttf|txt)$/.test(name) ||
  name.endsWith("/LICENSE");

export function compressedForms(name, bytes, brotli) {
  if (!compressible(name)) return [];
  const forms = [[".gz", gzipSync(bytes, { level: constants.Z_BEST_COMPRESSION })]];
  if (brotli) forms.push([".br", execFileSync(brotli, ["--stdout", "--quality=11", "-"], { input: bytes, maxBuffer: 1 << 28 })]);
  return forms.filter(([, compressed]) => compressed.length < bytes.length);
}
