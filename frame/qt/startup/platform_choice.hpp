#pragma once
// Which of Qt's platforms the application is going to start on, worked out before it starts
// the way Qt works it out: the -platform option, else QT_QPA_PLATFORM, else Wayland where the
// session is Wayland's and then X; each a list tried in order. A platform that cannot start
// here is then named as the cause, rather than the X display, which may work; and the X
// display is probed only when it is the one in use.

#include <optional>
#include <string>
#include <string_view>

namespace frame {

struct Platform {
    std::string name;      // as Qt matches it, in lower case: "xcb", "wayland", "offscreen"...
    std::string xDisplay;  // the X display it connects to, for "xcb": -display, else DISPLAY
};

// Works out the platform. Returns the exit status when none of those asked for can start, with
// one Spanish line on standard error: a platform that is not installed, or one whose display
// is not there.
std::optional<int> choosePlatform(std::string_view programName, int argc, char** argv);

// The value of one of Qt's own start-up options as Qt reads it: "-name value" or "--name
// value", the last given winning; empty when it is not there. ("-name=value" Qt does not read.)
std::string qtOptionValue(int argc, char** argv, std::string_view name);

// The platform chosen; empty before choosePlatform has run.
const Platform& chosenPlatform();

}  // namespace frame
