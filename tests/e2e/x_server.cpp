/*
 * Starts a private Xvfb and builds its display name from the number it reports; separately, ties a
 * uniquely named temporary folder to an object's lifetime.
 */
#include "x_server.hpp"

#include <cstdlib>
#include <stdexcept>

namespace e2e {

XServer::XServer(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) {
    // Xvfb writes its display's number on descriptor 3 once it takes connections.
    std::vector<std::string> argv{"Xvfb"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.insert(argv.end(),
                {"-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    int fd = -1;
    process_ =
        std::make_unique<processes::ChildProcess>(argv, std::vector<std::string>{}, &fd, true);
    // A reported 7 becomes ":7", the form DISPLAY takes.
    display_ = ":" + processes::readReport(*process_, fd, "Xvfb", timeout);
}

ScratchFolder::ScratchFolder(const std::string& prefix, std::filesystem::perms permissions) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in this buffer, so afterwards it holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    // mkdtemp always creates with mode 0700; other permissions must be set afterwards.
    std::filesystem::permissions(path_, permissions);
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // terminate the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace e2e
