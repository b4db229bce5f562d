// What the browser's accessibility tree tells a screen reader of an element, as far as a test
// can read it. Chromium lets it read its whole tree over its DevTools protocol (role, name,
// description, states, the text of children); Firefox, over WebDriver BiDi, lets it find
// elements by their computed role and accessible name, which is what is checked there, the
// rest from the attributes the tree is computed from.
import { browserName } from "./browser.mjs";

// An accessible name as a screen reader speaks it: blanks and line ends collapsed, none at
// either end.
export const spoken = (text) => text.replace(/\s+/g, " ").trim();

// The roles of the table and of the frame's own elements as each browser's tree names them;
// Firefox gives a label no role that a search by role finds, only its name.
const roles = {
  chromium: { text: "textbox", button: "button", label: "LabelText", image: "image", main: "main",
    dialog: "dialog", progressbar: "progressbar", heading: "heading" },
  firefox: { text: "textbox", button: "button", label: null, image: "image", main: "main",
    dialog: "dialog", progressbar: "progressbar", heading: "heading" },
};
export const treeRole = (role) => roles[browserName][role];

// The text of a node's StaticText descendants, in order.
export function textOf(node) {
  if (!node) return "";
  if (node.role === "StaticText") return node.name ?? "";
  return (node.children ?? []).map(textOf).join("");
}

// Chromium's snapshot of the element: role, name, description, value, states. A label's name
// is the text it holds, which the tree keeps in its children.
export async function accessible(page, handle) {
  const node = await page.accessibility.snapshot({ root: handle, interestingOnly: false });
  if (node?.role === roles.chromium.label && !node.name) node.name = spoken(textOf(node));
  return node;
}

// Chromium's own node for the element, with the properties a screen reader reads (live,
// modal, ...), which the snapshot of puppeteer leaves out.
export async function axNode(page, selector) {
  const client = await page.createCDPSession();
  try {
    const { result } = await client.send("Runtime.evaluate",
      { expression: `document.querySelector(${JSON.stringify(selector)})` });
    const { nodes } = await client.send("Accessibility.getPartialAXTree",
      { objectId: result.objectId, fetchRelatives: false });
    return nodes[0];
  } finally {
    await client.detach();
  }
}

export const axProperty = (node, name) => node?.properties?.find((p) => p.name === name)?.value?.value;

// A value in a search of the tree by name and role, quoted as puppeteer's aria selector reads.
const quoted = (value) => (value.includes('"') ? `'${value}'` : `"${value}"`);

// Whether the browser's tree gives the element that role (of the table's or the frame's) and
// that name, as spoken; undefined when it does, else what it gives.
export async function treeNames(page, handle, role, name) {
  const wanted = spoken(name);
  if (browserName === "chromium") {
    const node = await accessible(page, handle);
    if (node?.role !== treeRole(role)) return `its role is ${node?.role}`;
    return spoken(node.name ?? "") === wanted ? undefined : `its accessible name is ${JSON.stringify(node.name)}`;
  }
  const byRole = treeRole(role) ? `[role=${quoted(treeRole(role))}]` : "";
  for (const found of await page.$$(`::-p-aria([name=${quoted(wanted)}]${byRole})`)) {
    if (await found.evaluate((e, target) => e === target, handle)) return undefined;
  }
  return `the tree has no ${role} named ${JSON.stringify(wanted)} there`;
}

// The text the tree reads inside the element (a picture box's printout), where the browser
// lets a test read it; undefined where it does not.
export async function treeText(page, handle) {
  return browserName === "chromium" ? textOf(await accessible(page, handle)) : undefined;
}

// Whether the tree gives the element as disabled, where the browser lets a test read it.
export async function treeDisabled(page, handle) {
  return browserName === "chromium" ? Boolean((await accessible(page, handle))?.disabled) : undefined;
}

// The dialog's description as the tree gives it: Chromium's own; in Firefox the text of what
// its aria-describedby names, from which the tree computes it.
export async function treeDescription(page, dialog) {
  if (browserName === "chromium") return (await accessible(page, dialog))?.description ?? "";
  return dialog.evaluate((d) => (d.getAttribute("aria-describedby") ?? "").split(/\s+/)
    .map((id) => document.getElementById(id)?.textContent ?? "").join(" "));
}

// What the tree tells of the live region: its politeness and the texts of its paragraphs, as
// spoken; in Firefox, which gives the region no role to find it by, what the page holds.
export async function treeLiveRegion(page) {
  if (browserName !== "chromium") {
    return page.evaluate(() => {
      const live = document.querySelector("[aria-live]");
      return { live: live?.getAttribute("aria-live"), ignored: !live || live.closest("[aria-hidden=true]") !== null,
        said: [...(live?.querySelectorAll("p") ?? [])].map((p) => p.textContent.replace(/\s+/g, " ").trim()).filter((text) => text !== "") };
    });
  }
  const node = await axNode(page, "[aria-live]");
  const said = ((await accessible(page, await page.$("[aria-live]")))?.children ?? []).map((p) => spoken(textOf(p))).filter((text) => text !== "");
  return { live: axProperty(node, "live"), ignored: node.ignored, said };
}
