import { launchBrowser, servePages } from "./support/browser.mjs";
const server = await servePages("/tmp/wbturns"); const b = await launchBrowser(); const p = await b.newPage();
await p.goto(`${server.origin}/index.html`);
for (const v of ["message", "timeout", "dueRaf", "pending", "message", "dueRaf", "pending"]) console.log(JSON.stringify(await p.evaluate((v) => run(v, 3000), v)));
await b.close(); server.close();
