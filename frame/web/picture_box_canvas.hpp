#pragma once
// The picture box on the page: a canvas that keeps what is printed into it. Every print draws
// at the print position in the box's font and moves the position behind it; the canvas keeps
// its drawing however the page is covered or scrolled, and draws it again at the screen's new
// resolution when the device pixel ratio changes (a zoom, another screen), in proportion when
// the page's style sheet gives the canvas another size (the window as one column), and in the
// system's colours when forced colours come or go. The printed lines
// are also kept as text, the canvas's fallback content, which screen readers read as the box's
// text: every line that shows and the last of those below the edge
// (frame/forms/kept_printout.hpp).

#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frame/runtime/print_list.hpp"

namespace frame {

class PictureBoxCanvas final : public PrintTarget {
public:
    // Draws into canvas, whose CSS size is width x height pixels, in the CSS font given.
    PictureBoxCanvas(emscripten::val canvas, int width, int height, const std::string& font);
    ~PictureBoxCanvas();
    PictureBoxCanvas(const PictureBoxCanvas&) = delete;
    PictureBoxCanvas& operator=(const PictureBoxCanvas&) = delete;

    void printText(std::string_view text) override;
    void endLine() override;

    // What is kept of the printout, lines joined by '\n'.
    const std::string& printedText() const { return printed_; }
    // The last line of the printout, the one still open unless a line has just ended.
    std::string lastLine() const;
    // Draws what was printed since the last drawing, in one call into the page.
    void draw();
    // Draws, and brings the fallback content up to the printed text.
    void publish();
    // Gives the drawing the screen's pixels at the current device pixel ratio and the canvas's
    // size as laid out, takes its background's and text's colours from the canvas's style,
    // and draws again what shows.
    void fitResolution();

private:
    struct Drawn {
        std::string text;
        double x, y;
    };

    emscripten::val canvas_;
    emscripten::val context_;
    int box_ = 0;  // the fallback content's place among the page's printouts (printout.js)
    double x_ = 0, y_ = 0;
    double ascent_ = 0, lineSpacing_ = 0, width_ = 0, height_ = 0;
    std::string font_;
    std::vector<Drawn> drawn_;  // the items that show, in the order printed
    std::size_t undrawn_ = 0;   // where the items not drawn yet start in drawn_
    double drawnLineY_ = 0;     // the line on which the page left the print position x_
    std::string printed_;
    // What was printed since the fallback content was brought up to date: added_, then
    // printed_ from unsent_ on (each text is kept once until lines are let go); the fallback
    // content is printed_ where both are empty.
    std::string added_;
    std::size_t unsent_ = 0;
    std::vector<double> edits_;   // lines let go since then (frameUpdatePrintout's edits)
    std::size_t firstBelow_ = 0;  // where the lines below the bottom edge start in printed_
    std::size_t linesBelow_ = 0;  // lines ended below the edge that printed_ keeps
};

}  // namespace frame
