#include "frame/web/picture_box_canvas.hpp"

#include <algorithm>

#include "frame/forms/kept_printout.hpp"
#include "frame/web/dom.hpp"

namespace frame {

using emscripten::val;

PictureBoxCanvas::PictureBoxCanvas(val canvas, int width, int height, const std::string& font)
    : canvas_(canvas),
      context_(canvas.call<val>("getContext", std::string("2d"))),
      text_(dom::create("div")),
      height_(height) {
    text_.set("className", "frame-printout");
    canvas_.call<void>("appendChild", text_);
    // The drawing has the screen's pixels, so text stays sharp on a 2x screen.
    const double ratio = std::max(1.0, val::global("devicePixelRatio").as<double>());
    canvas_.set("width", static_cast<int>(width * ratio));
    canvas_.set("height", static_cast<int>(height * ratio));
    context_.call<void>("scale", ratio, ratio);
    context_.set("font", font);
    context_.set("fillStyle", std::string("#000"));
    context_.set("textBaseline", std::string("alphabetic"));
    const val metrics = context_.call<val>("measureText", std::string("0"));
    ascent_ = metrics["fontBoundingBoxAscent"].as<double>();
    lineSpacing_ = ascent_ + metrics["fontBoundingBoxDescent"].as<double>();
}

void PictureBoxCanvas::printText(std::string_view text) {
    const std::string item(text);
    printed_ += item;
    published_ = false;
    const double advance = context_.call<val>("measureText", item)["width"].as<double>();
    // Below the bottom edge nothing shows, so nothing is drawn; the text is kept all the same.
    if (y_ < height_) context_.call<void>("fillText", item, x_, y_ + ascent_);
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
