#pragma once
// KeLog: the publisher bundle's logger. Lines read "[KeLog - LEVEL] text" and
// go to the engine log (ERROR to errors, WARNING to warnings, INFOS and DEBUG
// to information). A line more verbose than the logger's level is dropped.
//
// One logger per engine (an engine extension): the core sets its level from
// its authored logLevel when it is created.

#include <string>
#include <string_view>

#include "core/Engine.h"

namespace KeaSDK {

// A higher value is more verbose.
enum class KeLogLevel { ERROR = 0, WARNING = 1, INFOS = 2, DEBUG = 3 };

namespace KeLogFormat {
// "[KeLog - " + level name + "] " + text.
std::string FormatTextForLogLevel(std::string_view text, KeLogLevel level);
}  // namespace KeLogFormat

class KeLog final : public engine::EngineExtension {
  public:
    explicit KeLog(engine::Engine& engine);

    // The logger of this engine, made on first use at INFOS.
    static KeLog& Of(engine::Engine& engine);
    static void Log(engine::Engine& engine, std::string_view text, KeLogLevel level) {
        Of(engine).Log(text, level);
    }

    KeLogLevel Level() const { return _level; }
    void SetLevel(KeLogLevel level) { _level = level; }
    // Whether a line of this level is written.
    bool Writes(KeLogLevel level) const { return static_cast<int>(level) <= static_cast<int>(_level); }

    void Log(std::string_view text, KeLogLevel level) const;

  private:
    KeLogLevel _level = KeLogLevel::INFOS;
};

}  // namespace KeaSDK
