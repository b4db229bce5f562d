#pragma once
// The desktop's front end: what the frame's one sequence of opening a window and running its
// handlers asks of Qt (frame/forms/front_end.hpp).

#include "frame/forms/front_end.hpp"

namespace frame {

class QtFrontEnd final : public FrontEnd {
public:
    int runEventLoop(std::string_view program, int& argc, char** argv,
                     const std::function<void()>& openWindow,
                     const std::function<void()>& closeWindow) override;  // startup/start.cpp
    void buildWindow(FormWidgets& widgets, std::string_view program,
                     const WindowDescription& window) override;
    void bindClick(FormWidgets& widgets, const BoundEvent& click) override;
    void showWindow(FormWidgets& widgets, const WindowDescription& window) override;
    void startAnnouncing(FormWidgets& widgets) override;
    std::unique_ptr<WorkObserver> observeWork(FormWidgets& widgets) override;  // work_progress.cpp
    void finishPrinting(FormWidgets& widgets) override;
    void keepFocusInWindow(FormWidgets& widgets) override;
    void announce(FormWidgets& widgets, bool completed) override;
    void showErrorMessage(const ReportedError& report) override;  // error_message.cpp
};

}  // namespace frame
