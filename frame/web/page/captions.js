// A caption that its box cuts, a label's or a button's, ends in an ellipsis (frame.css) and is
// shown whole in a tooltip beside the box: on hover, on a tap or click of it, and on keyboard
// focus of the button or of the text box the label names (a label takes no focus). Which
// captions are cut is found again whenever a caption, the window's styles or its fonts change,
// and when the page is resized or zoomed, so that larger text and wider text spacing leave no
// caption cut without that way to read it; where the user's text spacing is what cuts one,
// the window becomes its one column instead, so that nothing is lost. The tooltip repeats
// what the accessible name already says whole, so screen readers are not told it.
(function () {
  var tip = null, shownFor = null, pending = false;
  var captioned = "label.frame-control, button.frame-control";

  // A caption is cut where its letters reach beyond its box's content; its line may be taller
  // than a box of the stored height without hiding any of them, and blanks at its end, which
  // show nothing, cut nothing.
  function isCut(box) {
    if (box.scrollWidth <= box.clientWidth + 1) return false;
    var text = box.firstChild;
    if (!text || text.nodeType !== Node.TEXT_NODE || box.childNodes.length !== 1) return true;
    var letters = text.data.replace(/[ \t]+$/, "").length;
    if (letters === 0) return false;
    var range = document.createRange();
    range.setStart(text, 0);
    range.setEnd(text, letters);
    var shown = range.getBoundingClientRect(), outer = box.getBoundingClientRect();
    var style = getComputedStyle(box);
    var left = outer.left + box.clientLeft + parseFloat(style.paddingLeft);
    var right = outer.left + box.clientLeft + box.clientWidth - parseFloat(style.paddingRight);
    return shown.left < left - 1 || shown.right > right + 1;
  }

  // The control whose caption a hover, a tap or a focus on element asks for, if it is cut.
  function cutCaptionOf(element) {
    var control = element && element.closest && element.closest(".frame-control");
    if (control && control.localName === "input") control = control.labels && control.labels[0];
    return control && control.matches(captioned) && control.hasAttribute("data-cut") ? control : null;
  }

  // The first of the places below the box, above it and below the window where the tooltip
  // covers no other control that shows.
  function place(control, width, height) {
    var box = control.getBoundingClientRect(), room = document.documentElement.clientWidth;
    var left = Math.max(0, Math.min(box.left, room - width));
    var others = Array.prototype.filter.call(document.querySelectorAll(".frame-control"), function (other) {
      return other !== control && other.checkVisibility();
    }).map(function (other) { return other.getBoundingClientRect(); });
    var covers = function (top) {
      return others.some(function (o) {
        return o.left < left + width && o.right > left && o.top < top + height && o.bottom > top;
      });
    };
    var frameWindow = document.getElementById("frame-window");
    var below = frameWindow ? frameWindow.getBoundingClientRect().bottom + 2 : box.bottom + 2;
    var top = [box.bottom + 2, box.top - 2 - height].find(function (t) { return t >= 0 && !covers(t); });
    return { left: left, top: top === undefined ? below : top };
  }

  function show(control) {
    if (!tip) {
      tip = document.createElement("div");
      tip.className = "frame-tooltip";
      tip.setAttribute("aria-hidden", "true");
      document.body.appendChild(tip);
    }
    tip.style.font = getComputedStyle(control).font;
    tip.textContent = control.textContent;
    tip.hidden = false;
    var at = place(control, tip.offsetWidth, tip.offsetHeight);
    tip.style.left = at.left + scrollX + "px";
    tip.style.top = at.top + scrollY + "px";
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
  // printout cost the browser a copy of its whole text. A caption's change is marked before
  // the page is next drawn, so that a cut caption never shows without its ellipsis.
  var watch = new MutationObserver(function (records) {
    if (records.some(bearsOnCaptions)) mark();
  });

  // Letters or words set apart by the user's own style: the page never sets either.
  function spaced(controls) {
    return controls.some(function (control) {
      var style = getComputedStyle(control);
      return (style.letterSpacing !== "normal" && parseFloat(style.letterSpacing) !== 0) ||
        parseFloat(style.wordSpacing) !== 0;
    });
  }

  // Where the user's text spacing cuts a caption of the described layout, the window becomes
  // its one column (window.css), in which captions wrap and no text or value is lost. The
  // question is put to the described layout each time, as the column cuts nothing; both
  // layouts are read within one task, so the page is never drawn in the one it leaves.
  function chooseColumn(controls) {
    var root = document.documentElement;
    root.removeAttribute("data-frame-column");
    if (spaced(controls) && controls.some(isCut)) root.setAttribute("data-frame-column", "");
  }

  function mark() {
    pending = false;
    var controls = Array.prototype.slice.call(document.querySelectorAll(captioned));
    chooseColumn(controls);
    var cut = controls.map(isCut);
    controls.forEach(function (control, i) {
      watch.observe(control, { subtree: true, characterData: true });
      control.toggleAttribute("data-cut", cut[i]);
    });
    watch.takeRecords();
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
  // A tap shows the caption of a label that names no box, which no focus would show.
  document.addEventListener("click", offer);
  document.addEventListener("focusin", function (event) {
    if (event.target.matches(":focus-visible") || event.target.localName === "input") offer(event);
  });
  document.addEventListener("focusout", hide);
  document.addEventListener("keydown", function (event) { if (event.key === "Escape") hide(); });
  addEventListener("resize", markSoon);
  document.fonts.addEventListener("loadingdone", markSoon);
  watch.observe(document.documentElement, { subtree: true, childList: true, attributes: true,
    attributeFilter: ["style", "class", "hidden"] });
  markSoon();
})();
