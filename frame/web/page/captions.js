// A caption that its box cuts, a label's or a button's, is shown whole in a tooltip below the
// box: on hover, and on keyboard focus of the button or of the text box the label names (a
// label takes no focus). Which captions are cut is found again whenever a caption, the
// window's styles or its fonts change, and when the page is resized or zoomed, so that larger
// text and wider text spacing leave no caption cut without that way to read it. The tooltip
// repeats what the accessible name already says whole, so screen readers are not told it.
(function () {
  var tip = null, shownFor = null, pending = false;
  var captioned = "label.frame-control, button.frame-control";

  // A caption's line may be taller than a box of the stored height without hiding any of its
  // letters; it is cut where it is wider than its box.
  var isCut = function (box) { return box.scrollWidth > box.clientWidth + 1; };

  // The control whose caption a hover or a focus on element asks for, if it is cut.
  function cutCaptionOf(element) {
    var control = element && element.closest && element.closest(".frame-control");
    if (control && control.localName === "input") control = control.labels && control.labels[0];
    return control && control.matches(captioned) && control.hasAttribute("data-cut") ? control : null;
  }

  function show(control) {
    if (!tip) {
      tip = document.createElement("div");
      tip.className = "frame-tooltip";
      tip.setAttribute("aria-hidden", "true");
      document.body.appendChild(tip);
    }
    var box = control.getBoundingClientRect();
    tip.style.font = getComputedStyle(control).font;
    tip.textContent = control.textContent;
    tip.hidden = false;
    var room = document.documentElement.clientWidth;
    var left = Math.max(0, Math.min(box.left, room - tip.offsetWidth));
    tip.style.left = left + scrollX + "px";
    tip.style.top = box.bottom + scrollY + 2 + "px";
    shownFor = control;
  }

  function hide() {
    if (tip) tip.hidden = true;
    shownFor = null;
  }

  // Changes within the tooltip, the picture boxes' printouts and the announcements leave every
  // caption as it was, and a press that prints or announces is not followed by a look at them.
  function bearsOnCaptions(record) {
    var node = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement;
    return !(node && node.closest(".frame-tooltip, .frame-printout, .frame-live"));
  }

  // Edits of text are watched in the captions alone: the page's other text edits are the
  // printouts', which every print lengthens, and watching them would make each edit of a long
  // printout cost the browser a copy of its whole text.
  var watch = new MutationObserver(function (records) {
    if (records.some(bearsOnCaptions)) markSoon();
  });

  function mark() {
    pending = false;
    document.querySelectorAll(captioned).forEach(function (control) {
      watch.observe(control, { subtree: true, characterData: true });
      control.toggleAttribute("data-cut", isCut(control));
    });
    if (shownFor) {
      if (shownFor.hasAttribute("data-cut")) show(shownFor); else hide();
    }
  }

  function markSoon() {
    if (!pending) { pending = true; requestAnimationFrame(mark); }
  }

  function offer(event) {
    var control = cutCaptionOf(event.target);
    if (control) show(control); else if (shownFor) hide();
  }

  document.addEventListener("mouseover", offer);
  document.addEventListener("focusin", function (event) {
    if (event.target.matches(":focus-visible") || event.target.localName === "input") offer(event);
  });
  document.addEventListener("focusout", hide);
  document.addEventListener("keydown", function (event) { if (event.key === "Escape") hide(); });
  addEventListener("resize", markSoon);
  document.fonts.addEventListener("loadingdone", markSoon);
  watch.observe(document.documentElement, { subtree: true, childList: true, attributes: true,
    attributeFilter: ["style", "class", "hidden"] });
})();
