#include "frame/web/picture_box_canvas.hpp"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>

#include "frame/forms/kept_printout.hpp"
#include "frame/forms/text_box_contents.hpp"
#include "frame/web/dom.hpp"

namespace frame {
namespace {

using emscripten::val;

double deviceRatio() { return std::max(1.0, val::global("devicePixelRatio").as<double>()); }

std::vector<PictureBoxCanvas*>& liveCanvases() {
    static std::vector<PictureBoxCanvas*> canvases;
    return canvases;
}

void watchResolution();

void fitAll() {
    for (PictureBoxCanvas* canvas : liveCanvases()) canvas->fitResolution();
}

// The ratio has changed: every canvas takes the new one, and the watch is set for the next.
void resolutionChanged(val /*event*/) {
    fitAll();
    watchResolution();
}

// A canvas was laid out at another size, or forced colours came or went.
void resized(val /*entries*/, val /*observer*/) { fitAll(); }
void coloursChanged(val /*event*/) { fitAll(); }

// The kept text brought up to date through the page's own call (printout.js), reached as a
// plain import: a press makes it once, with numbers only, so that it costs no conversions of
// embind's, which also run slowly until the browser has optimised them.
// clang-format off
EM_JS(void, frame_update_printout, (int box, const char* added, std::size_t length, bool ascii,
                                    const double* edits, std::size_t count), {
    Module.frameUpdatePrintout(Module.framePrintouts[box], HEAPU8.subarray(added, added + length),
                               ascii, HEAPF64.subarray(edits / 8, edits / 8 + count));
});
// clang-format on

EMSCRIPTEN_BINDINGS(frame_picture_box) {
    emscripten::function("framePictureBoxResolution", &resolutionChanged);
    emscripten::function("framePictureBoxResized", &resized);
    emscripten::function("framePictureBoxColours", &coloursChanged);
}

// One watch of the canvases' sizes and one of forced colours, for every picture box.
val& sizeWatch() {
    static val watch = [] {
        val::global("matchMedia")(std::string("(forced-colors: active)"))
            .call<void>("addEventListener", std::string("change"),
                        val::module_property("framePictureBoxColours"));
        return val::global("ResizeObserver").new_(val::module_property("framePictureBoxResized"));
    }();
    return watch;
}

// The canvas's width as laid out over the width its box is stored with: 1 in the described
// layout, more in the column, which enlarges the printout with the rest of the text.
double layoutScale(const val& canvas, double width) {
    const double shown = canvas.call<val>("getBoundingClientRect")["width"].as<double>();
    return shown > 0 ? shown / width : 1.0;
}

// The printout keeps its own spacing, twenty values to a line, whatever text spacing the
// user's style gives the page: Chromium lays a canvas's text out with the element's letter
// and word spacing until the context's own are set, and takes setting them to the "0px" they
// already read as no setting.
void keepOwnSpacing(val& context) {
    for (const char* spacing : {"letterSpacing", "wordSpacing"}) {
        context.set(spacing, std::string("1px"));
        context.set(spacing, std::string("0px"));
    }
}

// A media query on the current ratio stops matching once it changes, whatever changed it.
void watchResolution() {
    const std::string query = "(resolution: " + std::to_string(deviceRatio()) + "dppx)";
    val options = val::object();
    options.set("once", true);
    val::global("window")
        .call<val>("matchMedia", query)
        .call<void>("addEventListener", std::string("change"),
                    val::module_property("framePictureBoxResolution"), options);
}

}  // namespace

PictureBoxCanvas::PictureBoxCanvas(val canvas, int width, int height, const std::string& font)
    : canvas_(canvas),
      context_(canvas.call<val>("getContext", std::string("2d"))),
      width_(width),
      height_(height),
      font_(font) {
    val text = dom::create("div");
    text.set("className", "frame-printout");
    canvas_.call<void>("appendChild", text);
    box_ = val::module_property("framePrintouts").call<int>("push", text) - 1;
    fitResolution();
    const val metrics = context_.call<val>("measureText", std::string("0"));
    ascent_ = metrics["fontBoundingBoxAscent"].as<double>();
    lineSpacing_ = ascent_ + metrics["fontBoundingBoxDescent"].as<double>();
    if (liveCanvases().empty()) watchResolution();
    liveCanvases().push_back(this);
    sizeWatch().call<void>("observe", canvas_);
}

PictureBoxCanvas::~PictureBoxCanvas() {
    sizeWatch().call<void>("unobserve", canvas_);
    std::erase(liveCanvases(), this);
}

// The drawing has the screen's pixels, so text stays sharp on a 2x screen. Sizing the canvas
// clears it and its settings, so both are set again and what shows is drawn anew. The text
// takes the canvas's colours (frame.css), which are the system's under forced colours. The
// background is drawn into the canvas too: Chromium keeps showing the element's former
// background under a canvas it has drawn when forced colours come or go, and the text would
// be drawn in the new colour on the old background, white on light grey.
void PictureBoxCanvas::fitResolution() {
    const double ratio = deviceRatio() * layoutScale(canvas_, width_);
    canvas_.set("width", static_cast<int>(std::lround(width_ * ratio)));
    canvas_.set("height", static_cast<int>(std::lround(height_ * ratio)));
    context_.call<void>("setTransform", ratio, 0, 0, ratio, 0, 0);
    const val style = val::global("getComputedStyle")(canvas_);
    context_.set("fillStyle", style["backgroundColor"]);
    context_.call<void>("fillRect", 0, 0, width_ + 1, height_ + 1);
    context_.set("font", font_);
    keepOwnSpacing(context_);
    context_.set("fillStyle", style["color"]);
    context_.set("textBaseline", std::string("alphabetic"));
    for (std::size_t i = 0; i < undrawn_; ++i)
        context_.call<void>("fillText", drawn_[i].text, drawn_[i].x, drawn_[i].y + ascent_);
}

void PictureBoxCanvas::draw() {
    if (undrawn_ == drawn_.size()) return;
    std::string bytes;
    std::vector<double> items;
    std::size_t units = 0;
    for (std::size_t i = undrawn_; i < drawn_.size(); ++i) {
        bytes += drawn_[i].text;
        units += utf16Length(drawn_[i].text);
        items.insert(items.end(), {static_cast<double>(units), drawn_[i].y, 0});
    }
    const auto bytesView = emscripten::typed_memory_view(bytes.size(), bytes.data());
    const auto itemsView = emscripten::typed_memory_view(items.size(), items.data());
    x_ = val::module_property("frameDrawPrintout")(context_, val(bytesView), isAscii(bytes),
                                                   val(itemsView), x_, drawnLineY_, ascent_)
             .as<double>();
    for (std::size_t i = undrawn_; i < drawn_.size(); ++i)
        drawn_[i].x = items[3 * (i - undrawn_) + 2];
    drawnLineY_ = drawn_.back().y;
    undrawn_ = drawn_.size();
}

// The items are drawn at the end of the handler, or when long work gives the page a turn.
void PictureBoxCanvas::printText(std::string_view text) {
    printed_ += text;
    // Below the bottom edge nothing shows, so nothing is drawn; the text is kept all the same.
    if (y_ < height_) drawn_.push_back({std::string(text), 0, y_});
}

void PictureBoxCanvas::endLine() {
    printed_ += '\n';
    if (y_ < height_) {
        firstBelow_ = printed_.size();
    } else if (const auto span =
                   linesToLetGo(std::string_view(printed_), firstBelow_, ++linesBelow_)) {
        // What the page has not been given yet is set apart before lines are let go, which
        // may reach into it.
        added_.append(printed_, unsent_);
        const std::string_view kept(printed_);
        const auto units = [](std::string_view text) { return double(utf16Length(text)); };
        edits_.insert(edits_.end(), {units(added_), units(kept.substr(0, span->start)),
                                     units(kept.substr(span->start, span->end - span->start))});
        printed_.erase(span->start, span->end - span->start);
        unsent_ = printed_.size();
        linesBelow_ = keptLinesBelow;
    }
    y_ += lineSpacing_;
}

std::string PictureBoxCanvas::lastLine() const {
    std::size_t end = printed_.size();
    if (end > 0 && printed_[end - 1] == '\n') --end;
    const std::size_t newline = end == 0 ? std::string::npos : printed_.rfind('\n', end - 1);
    const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
    return printed_.substr(start, end - start);
}

void PictureBoxCanvas::publish() {
    draw();
    if (added_.empty() && unsent_ == printed_.size()) return;
    // Where no lines were let go, which is most often, the new text goes from printed_.
    std::string_view sent = std::string_view(printed_).substr(unsent_);
    if (!added_.empty()) sent = added_.append(sent);
    frame_update_printout(box_, sent.data(), sent.size(), isAscii(sent), edits_.data(),
                          edits_.size());
    added_.clear();
    unsent_ = printed_.size();
    edits_.clear();
}

}  // namespace frame
