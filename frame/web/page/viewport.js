// The page on every screen is laid out at the screen's width (width=device-width), never
// scaled to fit: where it is narrower than the window, the window's style sheet makes it one
// column, and pinch zoom enlarges the page from there. What is left to a script is where a
// dialog opens while a pinch shows only part of the page.

// A dialog opens in the middle of what is in view. The browser centres it in the layout
// viewport, which is all in view unless a pinch zoom shows only part of it: the dialog is then
// put in the middle of that part, as wide as it allows.
(function () {
  var inset = 8;

  function place(dialog) {
    var view = window.visualViewport, page = document.documentElement;
    var zoomedIn = view && (view.width < page.clientWidth - 1 || view.height < page.clientHeight - 1);
    var properties = ["inset", "margin", "max-width", "min-width"];
    properties.forEach(function (property) { dialog.style.removeProperty(property); });
    if (!zoomedIn) return;
    dialog.style.margin = "0";
    dialog.style.minWidth = "0";
    dialog.style.maxWidth = Math.max(0, view.width - 2 * inset) + "px";
    var left = view.offsetLeft + Math.max(inset, (view.width - dialog.offsetWidth) / 2);
    var top = view.offsetTop + Math.max(inset, (view.height - dialog.offsetHeight) / 2);
    dialog.style.inset = top + "px auto auto " + left + "px";
  }

  var placeOpen = function () { document.querySelectorAll("dialog[open]").forEach(place); };
  document.addEventListener("toggle", function (event) {
    if (event.target.localName === "dialog" && event.target.open) place(event.target);
  }, true);
  if (window.visualViewport) {
    visualViewport.addEventListener("resize", placeOpen);
    visualViewport.addEventListener("scroll", placeOpen);
  }
})();
