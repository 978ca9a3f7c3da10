/*
 * Filters a line against the level of the engine's logger, formats it and passes it to the
 * matching engine log.
 */
#include "publisher/core/KeLog.h"

#include "core/EnumName.h"
#include "core/Log.h"

namespace KeaSDK {

namespace KeLogFormat {
std::string FormatTextForLogLevel(std::string_view text, KeLogLevel level) {
    std::string line = "[KeLog - " + engine::EnumName(level) + "] ";
    line += text;
    return line;
}
}  // namespace KeLogFormat

KeLog::KeLog(engine::Engine& /*engine*/) {}

KeLog& KeLog::Of(engine::Engine& engine) {
    return engine.Extension<KeLog>();
}

void KeLog::Log(std::string_view text, KeLogLevel level) const {
    // Tested before formatting, so a dropped line builds no string. At level WARNING (1), an INFOS
    // line gives 2 <= 1 and stops here.
    if (!Writes(level)) {
        return;
    }
    const std::string line = KeLogFormat::FormatTextForLogLevel(text, level);
    switch (level) {
        case KeLogLevel::ERROR:
            engine::Log::Error(line);
            break;
        case KeLogLevel::WARNING:
            engine::Log::Warning(line);
            break;
        case KeLogLevel::INFOS:
        case KeLogLevel::DEBUG:
            engine::Log::Info(line);
            break;
    }
}

}  // namespace KeaSDK
