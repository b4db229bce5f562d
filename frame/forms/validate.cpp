/*
 * Turns a problem already found into the sentence that reports it. The kind of problem picks the
 * sentence, and the name or number stored with it fills the gap; nothing is checked here.
 */
#include "frame/forms/validate.hpp"

namespace frame {
namespace {

std::string quoted(std::string_view name) {
    std::string text = "'";
    text.append(name).append("'");
    return text;
}

}  // namespace

std::string problemText(const FoundProblem& found) {
    // Built ahead of the switch for all kinds, though several sentences leave it out, so the name
    // may be empty for those.
    const std::string name = quoted(found.name);
    switch (found.problem) {
    case Problem::NoClientArea: return "the window has no client area";
    case Problem::ControlWithoutName: return "a control has no name";
    case Problem::UnknownKind: return "control " + name + " is of no known kind";
    case Problem::NameUsedTwice: return "control name " + name + " is used twice";
    case Problem::TabPositionUsedTwice:
        // The one sentence that reads the number instead of the name.
        return "tab position " + std::to_string(found.number) + " is used twice";
    case Problem::NegativeSize: return "control " + name + " has a negative size";
    case Problem::CaptionOfNoCaptionedKind: return "control " + name + " cannot have a caption";
    case Problem::PictureOptionsOfNoPictureBox:
        return "only picture boxes have AutoRedraw and AutoSize";
    case Problem::EventBoundTwice: return "the event of " + name + " is bound twice";
    case Problem::BindingWithoutHandler: return "a binding of " + name + " has no handler";
    case Problem::WindowEventOtherThanLoad: return "the window only has the Load event";
    case Problem::ClickOfNoButton: return "only buttons have the Click event, not " + name;
    case Problem::BindingOfNoObject: return "a binding names " + name + ", which the window lacks";
    case Problem::NotOneThread: return "a program runs exactly one thread";
    case Problem::StartUpObjectNotTheWindow: return "the start-up object is not the window";
    case Problem::ProgramWithoutName: return "the program has no name";
    }
    // Reached by a value that matches no case. Without a default in the switch, compilers can warn
    // of an enumerator that has no sentence yet.
    return "a problem of no known kind";
}

}  // namespace frame
