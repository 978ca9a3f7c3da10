#pragma once
// Browser: opens a web address in the desktop's browser.
//
// The desktop's opener program ("xdg-open") is started with the address as
// its one argument, through an argument vector and never a shell, and only
// for http and https addresses. Finished opener processes are reaped in the
// Input phase.

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"

namespace engine::net {

class Browser final : public EngineExtension {
  public:
    explicit Browser(Engine& engine);
    ~Browser() override;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    // True when the opener was started. Anything but an http or https
    // address is refused (logged as a warning); a missing opener is logged
    // as an error.
    bool Open(std::string_view address);

    // The program to start, looked up on PATH when it has no slash.
    void SetOpenerProgram(std::string program) { _program = std::move(program); }
    const std::string& OpenerProgram() const { return _program; }
    size_t RunningOpeners() const { return _children.size(); }

  private:
    void Reap();

    std::string _program = "xdg-open";
    std::vector<pid_t> _children;
    Connection _inputPhase;
};

}  // namespace engine::net
