#pragma once
// Runs the real galleon binary with pipes to its standard input and output,
// for end-to-end tests of the driver.

#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GalleonProcess {
  public:
    // Whether a driver session shows the first-session tutorial. Scripts play
    // without it (--no-tutorial is added to a --driver run) unless a test
    // that plays the tutorial asks for it.
    enum class Tutorial { Off, Shown };

    // workingFolder: where the process starts (the test's own folder when empty);
    // binary: another copy of galleon (the built one when empty).
    explicit GalleonProcess(std::vector<std::string> args, const std::string& workingFolder = {},
                            Tutorial tutorial = Tutorial::Off, const std::string& binary = {});
    ~GalleonProcess();
    GalleonProcess(const GalleonProcess&) = delete;
    GalleonProcess& operator=(const GalleonProcess&) = delete;

    // Sends one command line and reads one answer line.
    nlohmann::json Send(const nlohmann::json& command);
    std::string SendRaw(const std::string& line);
    // Writes to standard input without waiting for an answer.
    void Write(const std::string& text);
    // Closes standard input and waits; returns the exit code.
    int Wait();
    // Ends the process as a crash would (SIGKILL), then as Wait.
    int Kill();
    const std::string& Stderr() const { return _stderr; }
    // What was written to standard output and not read as an answer.
    const std::string& Stdout() const { return _buffer; }

  private:
    std::string ReadLine();

    pid_t _pid = -1;
    int _in = -1;
    int _out = -1;
    int _err = -1;
    std::string _buffer;
    std::string _stderr;
};

// Runs galleon to the end with no input; returns the exit code and fills stderr.
int RunGalleon(const std::vector<std::string>& args, std::string* stderrText = nullptr);
// The same, also giving what it wrote to standard output.
int RunGalleon(const std::vector<std::string>& args, std::string& stdoutText, std::string& stderrText,
               const std::string& binary = {});
