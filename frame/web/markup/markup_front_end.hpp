#pragma once
// The front end that writes a program's page as the build makes it: it opens the window on no
// toolkit, runs Load, and writes the page with the window's markup as Load leaves it, and the
// window's style sheet (frame/web/window_markup.hpp). Where Load does what markup cannot
// hold (prints, reads a text box, fails), the page is written without the window, which the
// page's script then builds as it starts.

#include <string>
#include <string_view>
#include <vector>

#include "frame/forms/description.hpp"
#include "frame/forms/front_end.hpp"
#include "frame/web/window_markup.hpp"

namespace frame {

struct FormWidgets {
    const WindowDescription* window = nullptr;
    std::vector<ShownControl> shown;  // in the description's order
    // Whether the markup shows what the page shows once its program has run Load.
    bool asMarkup = true;

    // The index of the control of that name (and kind), or the failed control call error.
    std::size_t find(std::string_view name, std::string_view property) const;
    std::size_t find(std::string_view name, ControlKind kind, std::string_view property) const;
};

class MarkupFrontEnd final : public FrontEnd {
public:
    // argv: the page's template, the page to write and the style sheet to write.
    int runEventLoop(std::string_view program, int& argc, char** argv,
                     const std::function<void()>& openWindow,
                     const std::function<void()>& closeWindow) override;
    void buildWindow(FormWidgets& widgets, std::string_view program,
                     const WindowDescription& window) override;
    void bindClick(FormWidgets&, const BoundEvent&) override {}
    void showWindow(FormWidgets&, const WindowDescription&) override {}
    void startAnnouncing(FormWidgets&) override {}
    std::unique_ptr<WorkObserver> observeWork(FormWidgets&) override { return nullptr; }
    void finishPrinting(FormWidgets&) override {}
    void keepFocusInWindow(FormWidgets&) override {}
    void announce(FormWidgets&, bool) override {}
    // The page shows the error as its program runs Load; the markup cannot.
    void showErrorMessage(const ReportedError&) override;

private:
    FormWidgets* widgets_ = nullptr;
};

}  // namespace frame
