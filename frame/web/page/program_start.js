// The page's side of a program's start, put before the compiled program's own script, which
// the page's own script loads (page_start.js).

// The program measures its printout in the faces of its window, so it starts once they are
// loaded: the machine's own Liberation Sans or its equal where installed, else the copies
// served beside the pages, whose download starts here, beside the program's.
Module.preRun = [function () {
  addRunDependency("fonts");
  Promise.all([document.fonts.load('8pt "Liberation Sans"'), document.fonts.load('24pt "Liberation Sans"')])
    .finally(function () { removeRunDependency("fonts"); });
}];

// The program's WebAssembly is compiled as it streams in. A browser that refuses the fetch to a
// page opened from a file leaves the program unstarted; the page says then how to open it, and
// shows no window. Elsewhere a fetch fails when the page is left while it loads, or when the
// network is gone.
Module.instantiateWasm = function (imports, receiveInstance) {
  WebAssembly.instantiateStreaming(fetch(wasmBinaryFile, { credentials: "same-origin" }), imports)
    .then(function (result) { receiveInstance(result.instance, result.module); }, function (failure) {
      if (location.protocol === "file:") {
        document.getElementById("frame-file-note").hidden = false;
        document.getElementById("frame-window").hidden = true;
      } else {
        console.error("The program could not be loaded: " + failure);
      }
    });
  return {};
};

// Once the page is loaded, the service worker keeps its files for the next visit, offline too:
// from then on it keeps what the page fetches, and it is handed what this first visit fetched
// before it was there.
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  addEventListener("load", function () {
    navigator.serviceWorker.register("../service_worker.js")
      .then(function () { return navigator.serviceWorker.ready; })
      .then(function (registration) {
        var links = Array.prototype.map.call(document.querySelectorAll("link[href]"), function (link) { return link.href; });
        var fetched = performance.getEntriesByType("resource").map(function (entry) { return entry.name; });
        registration.active.postMessage({ keep: [location.href].concat(links, fetched) });
      })
      .catch(function () {});
  });
}
