/*
 * Sends log lines to standard error and to registered sinks, and provides a sink that records
 * lines for later inspection. Info, Warning and Error go through Log::Write, which reads one
 * shared hub holding the sink list and a mute count. A CaptureLog joins that hub when constructed
 * and leaves it when destroyed, so its lifetime bounds what it records. The hub has no locking, so
 * calls have to come from one thread at a time.
 */
#include "core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// The engine log is process-wide, like standard error itself.
struct LogHub {
    // Borrowed pointers: a sink has to be removed before it is destroyed.
    std::vector<ILogSink*> sinks;
    // A count and not a flag, so nested mutes stay in force until the last one is undone.
    int stderrMutes = 0;
};
LogHub& Hub() {
    static LogHub hub;
    return hub;
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

// Escapes control bytes and copies the rest, so a tab becomes \x09 while the bytes of multi-byte
// UTF-8 characters, 0x80 and up, pass through unchanged.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

namespace Log {
void Write(LogLevel level, std::string_view text) {
    LogHub& hub = Hub();
    // Muting silences standard error alone; sinks still get the line.
    if (hub.stderrMutes == 0) {
        std::string_view tag =
            level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "warning: " : "error: ");
        std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(text.size()), text.data());
    }
    if (hub.sinks.empty()) {
        return;
    }
    LogLine line{level, std::string(text)};
    // A sink may remove itself while writing.
    std::vector<ILogSink*> sinks = hub.sinks;
    for (ILogSink* sink : sinks) {
        sink->Write(line);
    }
}
void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void AddSink(ILogSink& sink) {
    Hub().sinks.push_back(&sink);
}
void RemoveSink(ILogSink& sink) {
    std::erase(Hub().sinks, &sink);
}
void MuteStandardError() {
    ++Hub().stderrMutes;
}
void UnmuteStandardError() {
    --Hub().stderrMutes;
}
}  // namespace Log

CaptureLog::CaptureLog(bool muteStandardError) : _muted(muteStandardError) {
    Log::AddSink(*this);
    if (_muted) {
        Log::MuteStandardError();
    }
}

CaptureLog::~CaptureLog() {
    Log::RemoveSink(*this);
    if (_muted) {
        Log::UnmuteStandardError();
    }
}

void CaptureLog::Write(const LogLine& line) {
    _lines.push_back(line);
}

std::vector<std::string> CaptureLog::Texts() const {
    std::vector<std::string> texts;
    for (const auto& line : _lines) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> CaptureLog::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : _lines) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

bool CaptureLog::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.text == text; });
}

bool CaptureLog::ContainsPart(std::string_view part) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

// Returns the lines recorded since the previous call: after 3 lines and a take, 2 more lines make
// the next take return just those 2.
std::vector<LogLine> CaptureLog::TakeNew() {
    std::vector<LogLine> fresh(_lines.begin() + static_cast<std::ptrdiff_t>(_taken), _lines.end());
    _taken = _lines.size();
    return fresh;
}

void CaptureLog::Clear() {
    _lines.clear();
    // The take position must not point past the end of the emptied list.
    _taken = 0;
}

}  // namespace engine
