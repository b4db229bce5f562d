// The network between a browser and the pages' server, as a test sets it: a server in front of
// the pages that passes every request on as it is (network "up"), answers each with 503 or
// 404, accepts connections and never answers ("silent"), or is not there at all ("refused"),
// on the same address throughout, so that the browser's service worker and cache stay those
// of one origin. It can also give the WebAssembly another type or not give it at all. And
// Python's own static server, which sends only Last-Modified, as many servers do.
import { spawn } from "node:child_process";
import { createServer, request as ask } from "node:http";

export const networkStates = ["up", "refused", "503", "404", "silent"];

// A program's own files can be given otherwise: wasm "as served", "octet-stream" (the type a
// server that does not know it gives), "broken" (bytes that are no WebAssembly) or "missing"
// (404); script "as served" or "missing". Until held is resolved, they are not answered.
const programFile = (pathname) => pathname.match(/^\/(\w+)\/\1\.[0-9a-f]+\.(js|wasm)$/)?.[2];

function given(front, kind) {
  const how = kind === "wasm" ? front.wasm : kind === "js" ? front.script : "as served";
  if (front.state !== "up") return { status: Number(front.state) };
  if (how === "missing") return { status: 404 };
  if (how === "broken") return { status: 200, type: "application/wasm", body: "no es WebAssembly" };
  return undefined;
}

export async function networkTo(origin) {
  const front = { state: "up", wasm: "as served", script: "as served", held: Promise.resolve() };
  const pass = async (request, response) => {
    const kind = programFile(new URL(request.url, origin).pathname);
    if (front.state === "silent") return;
    if (kind) await front.held;
    const instead = given(front, kind);
    if (instead) {
      const type = instead.type ?? "text/plain; charset=utf-8";
      response.writeHead(instead.status, { "Content-Type": type }).end(instead.body ?? `${instead.status}\n`);
      return;
    }
    const onward = ask(origin + request.url, { method: request.method, headers: request.headers }, (answer) => {
      const headers = { ...answer.headers };
      if (kind === "wasm" && front.wasm === "octet-stream") headers["content-type"] = "application/octet-stream";
      response.writeHead(answer.statusCode, headers);
      answer.pipe(response);
    });
    onward.on("error", () => response.destroy());
    request.pipe(onward);
  };
  const server = createServer(pass);
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const port = server.address().port;
  front.origin = `http://127.0.0.1:${port}`;
  // Refused: the address is not listened on until the network is set otherwise.
  front.set = async (state) => {
    if (state === front.state) return;
    if (state === "refused") {
      await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
    } else if (front.state === "refused") {
      await new Promise((resolve, reject) => server.once("error", reject).listen(port, "127.0.0.1", resolve));
    }
    if (front.state === "silent") server.closeAllConnections();
    front.state = state;
  };
  front.close = () => { server.close(); server.closeAllConnections(); };
  return front;
}

// python3 -m http.server on root, on a free port of the loopback interface.
export async function pythonServer(root) {
  const python = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory", root, "0"],
    { stdio: ["ignore", "pipe", "pipe"] });
  const port = await new Promise((resolve, reject) => {
    let said = "";
    python.stdout.on("data", (chunk) => {
      said += chunk;
      const found = said.match(/port (\d+)/);
      if (found) resolve(Number(found[1]));
    });
    python.once("exit", (code) => reject(new Error(`python3 -m http.server ended (${code}): ${said}`)));
  });
  python.stderr.resume();
  return { origin: `http://127.0.0.1:${port}`, close: () => python.kill() };
}
