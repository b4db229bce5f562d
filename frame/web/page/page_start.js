// The page's own script, the same for every program's page and the first to run. The page
// carries its window's markup (the build writes it), so the window is shown as soon as the
// style sheets are in; this script then gives its first control the focus at once, without
// waiting for the browser's next frame to act on autofocus, and only then loads the program,
// which streams in its WebAssembly and makes the window work. Nothing of the program is
// fetched before the window is shown and focused, so its bytes and their parsing take no
// time from that. A click on one of the window's buttons before the program has shown the
// window is held, and given to the program once it has. Where the program cannot be
// downloaded or cannot start, the page says so, disables the window and offers to try again.
(function () {
  var frameWindow = document.getElementById("frame-window");
  var first = frameWindow && frameWindow.querySelector("[autofocus]");
  if (first && (document.activeElement === document.body || document.activeElement === null))
    first.focus();
  var self = document.currentScript;
  var script = self.getAttribute("data-program");
  var name = script.replace(/^.*\//, "").replace(/\..*$/, "");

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

  // Why the program did not start, in the user's words, by what failed (program_start.js
  // names the last three).
  var reasons = {
    download: "No se pudo descargar: el servidor no lo entregó o no hay conexión.",
    status: "El servidor no lo entregó (respuesta %s).",
    compile: "Lo descargado está dañado o este navegador no puede ejecutarlo.",
    start: "Se detuvo al arrancar."
  };
  var failure = null;
  var disabled = [];

  function heldText() {
    var captions = held.splice(0).map(function (button) { return "«" + button.textContent + "»"; })
      .filter(function (caption, i, all) { return all.indexOf(caption) === i; });
    if (captions.length === 0) return "";
    return " No se ejecutó la pulsación de " + captions.join(" ni de ") + ": el programa no llegó a funcionar.";
  }

  // The window is disabled and no longer busy, and the line, in an alert that screen readers
  // announce, says what failed, with a button that tries again, which takes the focus.
  function fail(reason, detail, retry) {
    if (failure || frameWindow.hasAttribute("data-ready")) return;
    failure = document.createElement("div");
    failure.className = "frame-note";
    failure.id = "frame-start-failure";
    failure.setAttribute("role", "alert");
    var line = document.createElement("p");
    line.textContent = "No se pudo cargar el programa " + name + ". " +
      reasons[reason].replace("%s", detail) + heldText();
    var again = document.createElement("button");
    again.type = "button";
    again.textContent = "Reintentar";
    again.addEventListener("click", function () { tryAgain(retry); });
    failure.append(line, again);
    frameWindow.before(failure);
    disabled = Array.prototype.filter.call(frameWindow.querySelectorAll("input, button, textarea"),
      function (control) { return !control.disabled; });
    disabled.forEach(function (control) { control.disabled = true; });
    frameWindow.removeAttribute("aria-busy");
    again.focus();
  }

  function tryAgain(retry) {
    failure.remove();
    failure = null;
    disabled.splice(0).forEach(function (control) { control.disabled = false; });
    frameWindow.setAttribute("aria-busy", "true");
    if (first) first.focus();
    retry();
  }

  // What the program reports of its own start (program_start.js).
  document.addEventListener("frame-start-failed", function (event) {
    fail(event.detail.reason, event.detail.status, event.detail.retry);
  });

  // The program's script and its WebAssembly, fetched side by side; the program compiles the
  // WebAssembly from this one fetch as it streams in.
  var wasm = document.createElement("link");
  wasm.rel = "preload";
  wasm.as = "fetch";
  wasm.type = "application/wasm";
  wasm.crossOrigin = "anonymous";
  wasm.href = self.getAttribute("data-wasm");
  document.head.appendChild(wasm);
  function load() {
    var program = document.createElement("script");
    program.src = script;
    program.onerror = function () {
      program.remove();
      fail("download", "", load);
    };
    document.head.appendChild(program);
  }
  load();
})();
