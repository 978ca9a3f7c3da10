/*
 * Parses each input line as JSON, looks up its "cmd" in _commands and writes the handler's answer
 * back as one line. The constructor registers the basic commands, while classes such as
 * ClickCommand, InputCommands and NodeQueries add theirs through AddCommand. "advance" steps the
 * engine before it answers, so input scripted by an earlier command takes effect during those
 * steps. "quit" sets _finished, which ends the loop in Run.
 */
#include "Driver.h"

#include <cmath>
#include <iostream>

#include "RunLimits.h"
#include "ScreenState.h"
#include "core/Engine.h"

namespace galleon {

nlohmann::json DriverError(const std::string& message) {
    return {{"ok", false}, {"error", message}};
}

Driver::Driver(engine::Engine& engine) : _engine(engine) {
    AddCommand("advance", [this](const nlohmann::json& c) { return Advance(c); });
    AddCommand("state", [this](const nlohmann::json&) { return State(); });
    AddCommand("log", [this](const nlohmann::json&) { return TakeLog(); });
    AddCommand("focus", [this](const nlohmann::json& c) {
        if (!c.contains("value") || !c["value"].is_boolean()) {
            return DriverError("focus needs a boolean \"value\"");
        }
        _engine.Application().RaiseFocus(c["value"].get<bool>());
        return nlohmann::json{{"ok", true}};
    });
    AddCommand("pause", [this](const nlohmann::json& c) {
        if (!c.contains("value") || !c["value"].is_boolean()) {
            return DriverError("pause needs a boolean \"value\"");
        }
        _engine.Application().RaisePause(c["value"].get<bool>());
        return nlohmann::json{{"ok", true}};
    });
    AddCommand("quit", [this](const nlohmann::json&) {
        _engine.Quit();
        // Run looks at this flag after it has written the answer, so "quit" is still answered.
        _finished = true;
        return nlohmann::json{{"ok", true}};
    });
}

void Driver::AddCommand(std::string name, Handler handler) {
    // A name registered twice keeps the later handler, so this can also replace a command added in
    // the constructor.
    _commands[std::move(name)] = std::move(handler);
}

void Driver::AddStateSection(StateSection section) {
    _stateSections.push_back(std::move(section));
}

std::string Driver::HandleLine(const std::string& line) {
    // The false turns parse exceptions off: bad text gives a discarded value, tested below. A
    // blank line is discarded too, which is why the blank test comes first, to give its own
    // message.
    nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    nlohmann::json answer;
    if (line.find_first_not_of(" \t\r") == std::string::npos) {
        answer = DriverError("empty line: send one JSON command a line");
    } else if (command.is_discarded() || !command.is_object()) {
        answer = DriverError("not a JSON object");
    } else if (!command.contains("cmd") || !command["cmd"].is_string()) {
        answer = DriverError("missing \"cmd\"");
    } else if (auto it = _commands.find(command["cmd"].get<std::string>()); it == _commands.end()) {
        answer = DriverError("unknown command '" + command["cmd"].get<std::string>() + "'");
    } else {
        // A handler may throw, for instance when a JSON field has another type than it reads. The
        // exception's text becomes the error answer and the session survives.
        try {
            answer = it->second(command);
        } catch (const std::exception& e) {
            answer = DriverError(e.what());
        }
    }
    // Texts from outside may hold invalid UTF-8: replace rather than fail.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!_finished && std::getline(in, line)) {
        // Flushed line by line, since a caller that waits for the answer before it sends the next
        // command would otherwise hang on buffered output.
        out << HandleLine(line) << '\n' << std::flush;
    }
    // After "quit" the handler has already called Quit, so it is not called again.
    if (!_finished) {
        _engine.Quit();  // end of input ends the run as a quit would
    }
    return 0;
}

nlohmann::json Driver::Advance(const nlohmann::json& command) {
    if (command.contains("frames") && command.contains("seconds")) {
        return DriverError("advance takes \"seconds\" or \"frames\", not both");
    }
    if (command.contains("frames")) {
        const auto& frames = command["frames"];
        // The type test must come first: get on a text or a list would throw. A number such as 2.0
        // is refused too, as it is stored as floating point.
        if (!frames.is_number_integer() || frames.get<long long>() < 0 ||
            frames.get<long long>() > 10'000'000) {
            return DriverError("\"frames\" must be a whole number from 0 to 10000000");
        }
        _engine.StepFrames(frames.get<long long>());
    } else if (command.contains("seconds")) {
        const auto& seconds = command["seconds"];
        if (!seconds.is_number() || !std::isfinite(seconds.get<double>()) || seconds.get<double>() < 0 ||
            seconds.get<double>() > MaxRunSeconds) {
            return DriverError(SecondsRangeError("\"seconds\""));
        }
        _engine.StepSeconds(seconds.get<double>());
    } else {
        return DriverError("advance needs \"seconds\" or \"frames\"");
    }
    return {{"ok", true}, {"time", _engine.GetTime().time}, {"frame", _engine.GetTime().frameCount}};
}

nlohmann::json Driver::State() {
    nlohmann::json state = {{"ok", true},
                            {"scene", _engine.Scenes().ActiveSceneIndex()},
                            {"time", _engine.GetTime().time},
                            {"frame", _engine.GetTime().frameCount}};
    state["screen"] = DescribeScreen(_engine);
    // Sections run in the order they were added and get the answer with the basic fields already
    // in it, so a section can overwrite those or an earlier section's fields.
    for (const auto& section : _stateSections) {
        section(state);
    }
    return state;
}

nlohmann::json Driver::TakeLog() {
    nlohmann::json lines = nlohmann::json::array();
    // Each line is copied into the answer before Clear empties the log, so the order of the two
    // matters.
    for (const auto& line : _log.TakeNew()) {
        lines.push_back({{"level", std::string(engine::LogLevelName(line.level))}, {"text", line.text}});
    }
    _log.Clear();  // a long session keeps only what was not asked for yet
    return {{"ok", true}, {"lines", lines}};
}

}  // namespace galleon
