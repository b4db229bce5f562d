// The page's own script, the same for every program's page and the first to run. The page
// carries its window's markup (the build writes it), so the window is shown as soon as the
// style sheets are in; this script then gives its first control the focus at once, without
// waiting for the browser's next frame to act on autofocus, and only then loads the program,
// which streams in its WebAssembly and makes the window work. Nothing of the program is
// fetched before the window is shown and focused, so its bytes and their parsing take no
// time from that. A click on one of the window's buttons before the program has shown the
// window is held, and given to the program once it has.
(function () {
  var frameWindow = document.getElementById("frame-window");
  var first = frameWindow && frameWindow.querySelector("[autofocus]");
  if (first && (document.activeElement === document.body || document.activeElement === null))
    first.focus();

  var held = [];
  function hold(event) {
    var button = event.target.closest && event.target.closest("button.frame-control");
    if (!button || frameWindow.hasAttribute("data-ready")) return;
    event.stopImmediatePropagation();
    event.preventDefault();
    held.push(button);
  }
  if (frameWindow) {
    document.addEventListener("click", hold, true);
    new MutationObserver(function (records, observer) {
      if (!frameWindow.hasAttribute("data-ready")) return;
      observer.disconnect();
      document.removeEventListener("click", hold, true);
      held.splice(0).forEach(function (button) { button.click(); });
    }).observe(frameWindow, { attributes: true, attributeFilter: ["data-ready"] });
  }

  // A key held down presses a button once, the window's or a dialog's (Cancelar of long work,
  // Aceptar of an error). The browser sends a held Enter's keydown again and again, marked as
  // a repeat, and each would click the button with the focus anew; Space clicks when it is let
  // go, once, by itself.
  document.addEventListener("keydown", function (event) {
    if (event.repeat && event.key === "Enter" && event.target.closest && event.target.closest("button"))
      event.preventDefault();
  }, true);

  // The program's script and its WebAssembly, fetched side by side; the program compiles the
  // WebAssembly from this one fetch as it streams in.
  var script = document.currentScript.getAttribute("data-program");
  var wasm = document.createElement("link");
  wasm.rel = "preload";
  wasm.as = "fetch";
  wasm.type = "application/wasm";
  wasm.crossOrigin = "anonymous";
  wasm.href = script.replace(/\.js$/, ".wasm");
  document.head.appendChild(wasm);
  var program = document.createElement("script");
  program.src = script;
  document.head.appendChild(program);
})();
