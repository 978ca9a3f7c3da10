#pragma once
// The headless driver: one JSON command a line on standard input, one JSON
// answer a line on standard output (protocol in docs/driver.md). Bad input
// gets {"ok":false,"error":...} and the session goes on.

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace engine {
class Engine;
}

namespace galleon {

class Driver {
  public:
    using Handler = std::function<nlohmann::json(const nlohmann::json& command)>;
    // Adds fields to the answer of "state".
    using StateSection = std::function<void(nlohmann::json& state)>;

    explicit Driver(engine::Engine& engine);

    void AddCommand(std::string name, Handler handler);
    void AddStateSection(StateSection section);

    // Answers one line; sets Finished() after "quit".
    std::string HandleLine(const std::string& line);
    // Reads lines until end of input or "quit". Returns the exit code.
    int Run(std::istream& in, std::ostream& out);
    bool Finished() const { return _finished; }

  private:
    nlohmann::json Advance(const nlohmann::json& command);
    nlohmann::json State();
    nlohmann::json TakeLog();

    engine::Engine& _engine;
    engine::CaptureLog _log{false};  // standard error keeps the log as well
    std::map<std::string, Handler> _commands;
    std::vector<StateSection> _stateSections;
    bool _finished = false;
};

// Error answer with a message.
nlohmann::json DriverError(const std::string& message);

}  // namespace galleon
