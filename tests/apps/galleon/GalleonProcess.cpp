/*
 * Spawns the program with its three standard streams on pipes and talks to it line by line. A
 * command goes out through SendRaw, and ReadLine blocks until a whole line comes back, keeping
 * later bytes in _buffer and the log in _stderr. Wait ends the conversation: it closes the input,
 * drains both outputs and reaps the child, after which nothing more can be sent. The destructor
 * kills a child that was not waited for, so a failed test leaves no process behind.
 */
#include "GalleonProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

extern char** environ;

GalleonProcess::GalleonProcess(std::vector<std::string> args, const std::string& workingFolder,
                               Tutorial tutorial, const std::string& binary) {
    if (tutorial == Tutorial::Off && std::find(args.begin(), args.end(), "--driver") != args.end()) {
        args.push_back("--no-tutorial");
    }
    const std::string program = binary.empty() ? std::string(GALLEON_BINARY) : binary;
    int in[2], out[2], err[2];
    // Close-on-exec keeps these descriptors out of spawned children; the dup2 copies on 0, 1 and 2
    // do not carry the flag and survive the exec.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    if (!workingFolder.empty()) {
        // The child changes folder before the exec, so a relative program path is looked up from
        // workingFolder.
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    }
    args.insert(args.begin(), program);
    // The pointers lead into the strings of args, which must not change from here until the spawn.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("could not start galleon");
    }
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end of the output pipes, reading them would never report their
    // end.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    _in = in[1];
    _out = out[0];
    _err = err[0];
    // Writing to a child that has exited then fails with an error, which becomes an exception,
    // instead of killing the whole test run.
    signal(SIGPIPE, SIG_IGN);
}

GalleonProcess::~GalleonProcess() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        Wait();
    }
}

std::string GalleonProcess::ReadLine() {
    while (true) {
        // One read may bring several lines: from "a\nb\nc" this returns "a", the next call "b",
        // and "c" waits for its newline.
        size_t newline = _buffer.find('\n');
        if (newline != std::string::npos) {
            std::string line = _buffer.substr(0, newline);
            _buffer.erase(0, newline + 1);
            return line;
        }
        // Drain standard error too, so a chatty log never blocks the child.
        pollfd fds[2] = {{_out, POLLIN, 0}, {_err, POLLIN, 0}};
        if (poll(fds, 2, 60000) <= 0) {
            throw std::runtime_error("galleon did not answer within 60 s");
        }
        char chunk[4096];
        if (fds[1].revents != 0) {
            ssize_t n = read(_err, chunk, sizeof chunk);
            if (n > 0) {
                _stderr.append(chunk, static_cast<size_t>(n));
            }
        }
        if (fds[0].revents != 0) {
            ssize_t n = read(_out, chunk, sizeof chunk);
            if (n <= 0) {
                throw std::runtime_error("galleon closed its output; stderr:\n" + _stderr);
            }
            _buffer.append(chunk, static_cast<size_t>(n));
        }
    }
}

std::string GalleonProcess::SendRaw(const std::string& line) {
    std::string text = line + "\n";
    if (write(_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("could not write to galleon");
    }
    return ReadLine();
}

nlohmann::json GalleonProcess::Send(const nlohmann::json& command) {
    // dump() without an indent escapes newlines, so a command always fills exactly one line.
    return nlohmann::json::parse(SendRaw(command.dump()));
}

void GalleonProcess::Write(const std::string& text) {
    if (write(_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("could not write to galleon");
    }
}

int GalleonProcess::Wait() {
    if (_in >= 0) {
        close(_in);
        _in = -1;
    }
    // Drain both outputs until the child closes them.
    char chunk[4096];
    // Draining comes before waitpid, as a child blocked on a full pipe would never exit. poll
    // skips a descriptor of -1, so one stream may end before the other.
    while (_out >= 0 || _err >= 0) {
        pollfd fds[2] = {{_out, POLLIN, 0}, {_err, POLLIN, 0}};
        if (poll(fds, 2, 60000) <= 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            int& fd = i == 0 ? _out : _err;
            if (fd >= 0 && fds[i].revents != 0) {
                ssize_t n = read(fd, chunk, sizeof chunk);
                if (n > 0) {
                    (i == 0 ? _buffer : _stderr).append(chunk, static_cast<size_t>(n));
                } else {
                    close(fd);
                    fd = -1;
                }
            }
        }
    }
    int status = 0;
    if (_pid > 0) {
        waitpid(_pid, &status, 0);
        _pid = -1;
    }
    for (int* fd : {&_out, &_err}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
    // An exit code comes back as it is and a signal as 128 plus its number, so SIGKILL (9) gives
    // 137. A second call finds no child and returns 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int GalleonProcess::Kill() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
    }
    return Wait();
}

int RunGalleon(const std::vector<std::string>& args, std::string& stdoutText, std::string& stderrText,
               const std::string& binary) {
    GalleonProcess process(args, {}, GalleonProcess::Tutorial::Off, binary);
    // No line was read as an answer, so Stdout() holds the complete output.
    const int code = process.Wait();
    stdoutText = process.Stdout();
    stderrText = process.Stderr();
    return code;
}

int RunGalleon(const std::vector<std::string>& args, std::string* stderrText) {
    GalleonProcess process(args);
    int code = process.Wait();
    if (stderrText != nullptr) {
        *stderrText = process.Stderr();
    }
    return code;
}
