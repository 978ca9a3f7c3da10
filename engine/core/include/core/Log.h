#pragma once
// The engine log: one process-wide log with three levels, written to sinks.
// Standard error is the default sink; tests capture lines with CaptureLog.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

std::string_view LogLevelName(LogLevel level);  // "info", "warning", "error"

// Text from outside (a server's answer, a file) made safe for one log line:
// control characters are shown as \xNN, so they cannot start fake lines.
std::string Printable(std::string_view text);

class ILogSink {
  public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Sinks are registered by their owners (RAII types below); a sink must stay
// alive while registered.
void AddSink(ILogSink& sink);
void RemoveSink(ILogSink& sink);
// Whether the default standard-error sink writes; counted, so nested mutes nest.
void MuteStandardError();
void UnmuteStandardError();
}  // namespace Log

// Collects every line written while it lives. By default it also mutes the
// standard-error sink so test output stays readable.
class CaptureLog final : public ILogSink {
  public:
    explicit CaptureLog(bool muteStandardError = true);
    ~CaptureLog() override;
    CaptureLog(const CaptureLog&) = delete;
    CaptureLog& operator=(const CaptureLog&) = delete;

    void Write(const LogLine& line) override;

    const std::vector<LogLine>& Lines() const { return _lines; }
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;      // some line equals text
    bool ContainsPart(std::string_view part) const;  // some line contains part
    // Lines since the previous call of TakeNew.
    std::vector<LogLine> TakeNew();
    void Clear();

  private:
    std::vector<LogLine> _lines;
    size_t _taken = 0;
    bool _muted;
};

}  // namespace engine
