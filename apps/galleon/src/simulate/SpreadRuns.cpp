/*
 * Plays one simulation over a row of seeds, each in a forked child that sends a JSON summary back
 * through a pipe. The parent starts children until jobs of them are running, then waits for the
 * one with the lowest index, stores its result at that index and fills the free slot. Results
 * therefore come back in seed order, whichever child ends first. Start hands over the pid and the
 * read end of the pipe; Finish drains it, reaps the child and yields a result or an exception.
 */
#include "simulate/SpreadRuns.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace galleon::simulate {

namespace {

// What the spread needs of a run; the rows stay in the child.
nlohmann::json Summary(const SimulationResult& result) {
    return {{"morphs", result.morphTimes},   {"money", result.endMoney},   {"level", result.endShipLevel},
            {"purchases", result.purchases}, {"wait", result.longestWait}, {"voyages", result.voyages},
            {"picked", result.picked}};
}

// The keys must match those in Summary, since at() throws on a missing one. Fields the summary
// leaves out, such as givenUp and switches, keep their defaults in the parent.
SimulationResult FromSummary(const nlohmann::json& summary) {
    SimulationResult result;
    result.morphTimes = summary.at("morphs").get<std::vector<double>>();
    result.endMoney = summary.at("money").get<double>();
    result.endShipLevel = summary.at("level").get<int>();
    result.purchases = summary.at("purchases").get<int>();
    result.longestWait = summary.at("wait").get<double>();
    result.voyages = summary.at("voyages").get<int>();
    result.picked = summary.at("picked").get<int>();
    return result;
}

// The parent's hold on one run; pipe is the read end, which Finish closes.
struct Child {
    pid_t pid;
    int pipe;
    uint32_t seed;
};

Child Start(SimulationOptions options, uint32_t seed) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("cannot start a run: ") + std::strerror(errno));
    }
    if (pid == 0) {
        close(fds[0]);
        std::string text;
        int code = 0;
        try {
            options.seed = seed;
            // Cleared so that the caller's callback does not run inside the child.
            options.progress = nullptr;
            text = Summary(RunSimulation(options)).dump();
        } catch (const std::exception& error) {
            text = nlohmann::json{{"error", error.what()}}.dump();
            code = 1;
        }
        // One write may take only part of the text, so the loop carries on from the bytes already
        // taken.
        for (size_t written = 0; written < text.size();) {
            const ssize_t n = write(fds[1], text.data() + written, text.size() - written);
            if (n <= 0) {
                _exit(2);
            }
            written += static_cast<size_t>(n);
        }
        close(fds[1]);
        _exit(code);  // no destructors or exit handlers of the parent's copy
    }
    // While the parent held a write end, the read loop in Finish would never see the end of the
    // data.
    close(fds[1]);
    return {pid, fds[0], seed};
}

SimulationResult Finish(const Child& child) {
    std::string text;
    char buffer[4096];
    // Read to the end before waitpid: a child with more text than the pipe holds blocks in write
    // and could not exit.
    for (ssize_t n; (n = read(child.pipe, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    close(child.pipe);
    int status = 0;
    waitpid(child.pid, &status, 0);
    const std::string run = "the run with seed " + std::to_string(child.seed);
    // With exceptions off, empty or cut-off text gives a discarded value, which is not an object
    // and so ends in the second throw below.
    const nlohmann::json summary = nlohmann::json::parse(text, nullptr, false);
    // Looked at before the exit status, because a child that reports an error also exits with 1
    // and its message would be lost.
    if (summary.is_object() && summary.contains("error")) {
        throw std::runtime_error(run + " failed: " + summary["error"].get<std::string>());
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !summary.is_object()) {
        throw std::runtime_error(run + " ended without a result");
    }
    return FromSummary(summary);
}

}  // namespace

std::vector<SimulationResult> SpreadRuns(const SimulationOptions& options, int runs, int jobs,
                                         const std::function<void(int done)>& onRunDone) {
    std::vector<SimulationResult> results(static_cast<size_t>(runs));
    std::map<size_t, Child> running;
    size_t next = 0;
    size_t done = 0;
    while (done < results.size()) {
        while (next < results.size() && static_cast<int>(running.size()) < jobs) {
            running.emplace(next, Start(options, options.seed + static_cast<uint32_t>(next)));
            ++next;
        }
        // The oldest first: runs of one length end in about the order they began.
        auto oldest = running.begin();
        // This blocks on the lowest index, so a later child that has already ended keeps its slot
        // until its turn.
        results[oldest->first] = Finish(oldest->second);
        running.erase(oldest);
        ++done;
        if (onRunDone) {
            onRunDone(static_cast<int>(done));
        }
    }
    return results;
}

}  // namespace galleon::simulate
