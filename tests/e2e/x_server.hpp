#pragma once
// A virtual X server of one's own (Xvfb, a 1280x1024 true-colour screen, no TCP), and a scratch
// folder for what a private desktop keeps on disk.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "child_process.hpp"

namespace e2e {

class XServer {
public:
    // Starts Xvfb with `arguments` added (a display to take, -noreset) and returns once it
    // takes connections; without a display among them, it picks a free one itself. Throws
    // when the server ends or stays silent, as it does when the display is taken.
    explicit XServer(const std::vector<std::string>& arguments,
                     std::chrono::milliseconds timeout = std::chrono::seconds(15));
    const std::string& display() const { return display_; }
    void kill() { process_->terminate(); }

private:
    std::unique_ptr<processes::ChildProcess> process_;
    std::string display_;
};

// A folder made under the temporary directory with `permissions`, removed with its contents.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix,
                           std::filesystem::perms permissions = std::filesystem::perms::owner_all);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace e2e
