/*
 * Vets an address with ParseWebAddress, spawns the opener on libcurl's spelling of it, and keeps
 * the child's process id until a later Input phase collects the finished process without blocking.
 */
#include "net/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Log.h"
#include "net/WebAddress.h"

extern char** environ;

namespace engine::net {

Browser::Browser(Engine& engine) {
    _inputPhase = engine.OnPhase(FramePhase::Input, [this] { Reap(); });
}

Browser::~Browser() {
    Reap();
}

bool Browser::Open(std::string_view address) {
    std::optional<WebAddress> web = ParseWebAddress(address);
    if (!web) {
        Log::Warning("Browser: only http and https addresses are opened");
        return false;
    }
    // posix_spawnp takes an argument vector of mutable char pointers, so both strings are copied
    // into locals that live past the call.
    std::string program = _program;
    std::string argument = web->normalized;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("Browser: could not start " + program + ": " + std::strerror(error));
        return false;
    }
    _children.push_back(child);
    return true;
}

void Browser::Reap() {
    std::erase_if(_children, [](pid_t child) {
        int status = 0;
        const pid_t result = ::waitpid(child, &status, WNOHANG);
        // waitpid gives 0 while the child still runs, which keeps the entry. ECHILD means no such
        // child is left to wait for, so its id is dropped too.
        return result == child || (result < 0 && errno == ECHILD);
    });
}

}  // namespace engine::net
