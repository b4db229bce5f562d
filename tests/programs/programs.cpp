#include "programs.hpp"

#include <map>

#include "acopio/form1.hpp"
#include "cimaval/form1.hpp"
#include "cincoval/form1.hpp"
#include "contador/form1.hpp"
#include "frame/forms/validate.hpp"
#include "sumatoria/form1.hpp"

namespace programs_test {
namespace {

template <class Window>
Program program(const frame::ProjectDescription<Window>& project) {
    return {[&project] { return frame::descriptionProblems(project); },
            [&project] { return std::make_unique<frame::testing::FormDriver<Window>>(project); },
            project.window};
}

}  // namespace

const Program& byName(const std::string& name) {
    static const std::map<std::string, Program> programs{{"cincoval", program(cincoval::project)},
                                                         {"cimaval", program(cimaval::project)},
                                                         {"sumatoria", program(sumatoria::project)},
                                                         {"contador", program(contador::project)},
                                                         {"acopio", program(acopio::project)}};
    return programs.at(name);
}

}  // namespace programs_test
