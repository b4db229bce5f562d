#include "frame/web/picture_box_canvas.hpp"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>

#include "frame/forms/kept_printout.hpp"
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

// The ratio has changed: every canvas takes the new one, and the watch is set for the next.
void resolutionChanged(val /*event*/) {
    for (PictureBoxCanvas* canvas : liveCanvases()) canvas->fitResolution();
    watchResolution();
}

EMSCRIPTEN_BINDINGS(frame_picture_box) {
    emscripten::function("framePictureBoxResolution", &resolutionChanged);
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
      text_(dom::create("div")),
      width_(width),
      height_(height),
      font_(font) {
    text_.set("className", "frame-printout");
    canvas_.call<void>("appendChild", text_);
    fitResolution();
    const val metrics = context_.call<val>("measureText", std::string("0"));
    ascent_ = metrics["fontBoundingBoxAscent"].as<double>();
    lineSpacing_ = ascent_ + metrics["fontBoundingBoxDescent"].as<double>();
    if (liveCanvases().empty()) watchResolution();
    liveCanvases().push_back(this);
}

PictureBoxCanvas::~PictureBoxCanvas() { std::erase(liveCanvases(), this); }

// The drawing has the screen's pixels, so text stays sharp on a 2x screen. Sizing the canvas
// clears it and its settings, so both are set again and what shows is drawn anew.
void PictureBoxCanvas::fitResolution() {
    const double ratio = deviceRatio();
    canvas_.set("width", static_cast<int>(std::lround(width_ * ratio)));
    canvas_.set("height", static_cast<int>(std::lround(height_ * ratio)));
    context_.call<void>("setTransform", ratio, 0, 0, ratio, 0, 0);
    context_.set("font", font_);
    context_.set("fillStyle", std::string("#000"));
    context_.set("textBaseline", std::string("alphabetic"));
    for (const Drawn& item : drawn_)
        context_.call<void>("fillText", item.text, item.x, item.y + ascent_);
}

void PictureBoxCanvas::printText(std::string_view text) {
    const std::string item(text);
    printed_ += item;
    published_ = false;
    const double advance = context_.call<val>("measureText", item)["width"].as<double>();
    // Below the bottom edge nothing shows, so nothing is drawn; the text is kept all the same.
    if (y_ < height_) {
        context_.call<void>("fillText", item, x_, y_ + ascent_);
        drawn_.push_back({item, x_, y_});
    }
    x_ += advance;
}
void PictureBoxCanvas::endLine() {
    printed_ += '\n';
    published_ = false;
    if (y_ < height_) {
        firstBelow_ = printed_.size();
    } else if (const auto span =
                   linesToLetGo(std::string_view(printed_), firstBelow_, ++linesBelow_)) {
        printed_.erase(span->start, span->end - span->start);
        linesBelow_ = keptLinesBelow;
    }
    x_ = 0;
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
    if (published_) return;
    text_.set("textContent", printed_);
    published_ = true;
}

}  // namespace frame
