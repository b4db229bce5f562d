// The page on every screen. A phone narrower than the program's window lays the page out at
// the window's width and shows it whole, scaled to the screen, with its layout and fonts in
// proportion; pinch zoom enlarges it from there. Desktop browsers do not read the viewport, so
// their zoom enlarges the window as the user asked, and the page scrolls.
Module.postRun = [function () {
  var frameWindow = document.getElementById("frame-window");
  var width = Math.ceil(2 * frameWindow.offsetLeft + frameWindow.offsetWidth);
  if (width <= screen.width) return;
  // Browsers keep the scale they started with when only the width changes.
  var scale = Math.floor(screen.width / width * 10000) / 10000;
  document.querySelector('meta[name="viewport"]')
    .setAttribute("content", "width=" + width + ", initial-scale=" + scale);
}];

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
