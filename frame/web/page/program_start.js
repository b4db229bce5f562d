// The page's side of a program's start, put before the compiled program's own script, which
// the page's own script loads (page_start.js).

// The program measures its printout in the faces of its window, so it starts once they are
// loaded: the machine's own Liberation Sans or its equal where installed, else the copies
// served beside the pages, whose download starts here, beside the program's.
Module.preRun = [function () {
  addRunDependency("fonts");
  Promise.all([document.fonts.load('8pt "Liberation Sans"'), document.fonts.load('24pt "Liberation Sans"')])
    .finally(function () { frameStarting(function () { removeRunDependency("fonts"); }); });
}];

// The program's WebAssembly, from the address the page names, is compiled as it streams in,
// or from its bytes where a server gives it another type than application/wasm, which
// streaming refuses. A browser that refuses the fetch to a page opened from a file leaves the
// program unstarted; the page says then how to open it, and shows no window. Any other
// failure to download, compile or start the program is the page's to tell (page_start.js),
// which is given a way to try again: the WebAssembly's download and compilation again, or,
// once the program has started and stopped, the page anew.
function frameStartFailed(reason, status, retry) {
  document.dispatchEvent(new CustomEvent("frame-start-failed", { detail: { reason: reason, status: status, retry: retry } }));
}

// Whichever of the fonts and the WebAssembly comes last runs the program's start, which may
// stop with an exception (an abort of the runtime is one too); a program that stopped is
// started again with its page.
function frameStarting(step) {
  try {
    step();
  } catch (stopped) {
    frameStartFailed("start", "", function () { location.reload(); });
  }
}

Module.instantiateWasm = function (imports, receiveInstance) {
  var address = document.querySelector("script[data-wasm]").getAttribute("data-wasm");
  function compile(response) {
    if (/^application\/wasm\b/.test(response.headers.get("Content-Type") || ""))
      return WebAssembly.instantiateStreaming(response, imports);
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
  }
  // A try again asks past the browser's cache, which may hold what failed.
  var tries = 0;
  function attempt() {
    fetch(address, { credentials: "same-origin", cache: tries++ ? "reload" : "default" }).then(function (response) {
      if (!response.ok) return frameStartFailed("status", response.status, attempt);
      return compile(response).then(function (result) {
        frameStarting(function () { receiveInstance(result.instance, result.module); });
      }, function (failure) {
        var broken = failure instanceof WebAssembly.CompileError || failure instanceof WebAssembly.LinkError;
        frameStartFailed(broken ? "compile" : "download", "", attempt);
      });
    }, function () {
      if (location.protocol !== "file:") return frameStartFailed("download", "", attempt);
      document.getElementById("frame-file-note").hidden = false;
      document.getElementById("frame-window").hidden = true;
    });
  }
  attempt();
  return {};
};

// Once the program runs, the service worker keeps the whole site for the next visit, offline
// too: then every file of the page has come, and the worker's own fetches take nothing from
// the program's start. It is handed what this first visit fetched before it was there, which
// it keeps where it is of the site and not kept yet: a face that the machine lacked.
function frameKeepSite() {
  navigator.serviceWorker.register("../service_worker.js")
    .then(function () { return navigator.serviceWorker.ready; })
    .then(function (registration) {
      var links = Array.prototype.map.call(document.querySelectorAll("link[href]"), function (link) { return link.href; });
      var fetched = performance.getEntriesByType("resource").map(function (entry) { return entry.name; });
      registration.active.postMessage({ keep: [location.href].concat(links, fetched) });
    })
    .catch(function () {});
}
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  new MutationObserver(function (records, observer) {
    if (!document.getElementById("frame-window").hasAttribute("data-ready")) return;
    observer.disconnect();
    frameKeepSite();
  }).observe(document.getElementById("frame-window"), { attributes: true, attributeFilter: ["data-ready"] });
}
