// What the page benchmarks share: the median of their runs, and a press of sumatoria's button
// timed from the click to the live region's announcement of the sum.

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Types a = 1, b and x into sumatoria's page and presses its button; resolves with the time
// to the announcement and the sum the window then shows.
export const pressSumatoria = (page, b, x) => page.evaluate(async (b, x) => {
  const set = (id, text) => { document.getElementById(id).value = text; };
  set("EBa", "1"); set("EBb", b); set("EBx", x);
  const announced = new Promise((resolve) => new MutationObserver(resolve)
    .observe(document.querySelector("[aria-live]"), { childList: true }));
  const start = performance.now();
  document.getElementById("Csuma").click();
  await announced;
  return { time: performance.now() - start, sum: document.getElementById("EBsuma").value };
}, b, x);
