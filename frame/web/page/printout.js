// The picture box's side in the page (frame/web/picture_box_canvas.cpp): what a handler printed
// is drawn, and its text brought up to date, with one call from the compiled program, not one
// call an item, which would cost each item a trip between the two.
(function () {
  var decoder = new TextDecoder();
  // Text of ASCII bytes alone is decoded as windows-1252, which reads them the same and gives
  // a string of a byte a character: a UTF-8 decoding gives Chromium one of two bytes a
  // character, which the kept text then takes on, and every later edit of it costs more.
  var asciiDecoder = new TextDecoder("windows-1252");
  var decode = function (bytes, ascii) { return (ascii ? asciiDecoder : decoder).decode(bytes); };

  // Draws the items whose UTF-8 texts (all of them ASCII if ascii) follow one another in
  // bytes, decoded at once. Each item has three numbers in items: where its text ends in the
  // page's string units, the top of its line, and the place it is drawn at, written here. An
  // item on a line below the last one starts the line; the first line goes on at x if its top
  // is y. Gives back where the print position is left.
  Module.frameDrawPrintout = function (context, bytes, ascii, items, x, y, ascent) {
    var texts = decode(bytes, ascii), start = 0;
    for (var i = 0; i < items.length; i += 3) {
      if (items[i + 1] !== y) { x = 0; y = items[i + 1]; }
      var text = texts.slice(start, items[i]);
      context.fillText(text, x, y + ascent);
      items[i + 2] = x;
      x += context.measureText(text).width;
      start = items[i];
    }
    return x;
  };

  // The fallback content of every picture box, by the place the box was given.
  Module.framePrintouts = [];

  // Brings the box's kept text up to date without setting it all again: the lines let go are
  // taken out and what was printed since, in UTF-8 bytes (all of them ASCII if ascii), is
  // added, in the order they happened. Each edit has three numbers in edits, counted in the
  // page's string units: how much of what was added came before it, and the start and length
  // of what it takes out.
  Module.frameUpdatePrintout = function (box, bytes, ascii, edits) {
    var added = decode(bytes, ascii);
    var text = box.firstChild || box.appendChild(document.createTextNode(""));
    var used = 0;
    for (var i = 0; i < edits.length; i += 3) {
      text.appendData(added.slice(used, edits[i]));
      used = edits[i];
      text.deleteData(edits[i + 1], edits[i + 2]);
    }
    text.appendData(added.slice(used));
  };
})();
