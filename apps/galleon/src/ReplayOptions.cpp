/*
 * Reads the recording and replay switches into Options one at a time, then judges them together.
 * ParseReplayOption leaves i on the last argument it used, so a loop that increments i goes on
 * with the next switch. CheckReplayOptions belongs after the whole command line is read, since the
 * switches may come in any order.
 */
#include "ReplayOptions.h"

#include <charconv>
#include <cmath>

namespace galleon {

namespace {

// Succeeds only when the number takes up the whole text and fits T: "12" passes, while "12x",
// "+12", " 12" and an empty text fail.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<std::string> ParseReplayOption(const std::vector<std::string>& args, size_t& i,
                                             Options& options) {
    const std::string& arg = args[i];
    if (arg == "--check") {
        options.check = true;
        return "";
    }
    if (arg != "--record" && arg != "--replay" && arg != "--until-frame" && arg != "--checkpoint-every" &&
        arg != "--speed") {
        return std::nullopt;
    }
    if (i + 1 >= args.size()) {
        return arg + " needs a value";
    }
    // arg still refers to the switch after i moves on to the value, so the messages below name the
    // right one.
    const std::string& text = args[++i];
    const std::string bad = "bad value for " + arg + ": '" + text + "'";
    if (arg == "--record" || arg == "--replay") {
        if (text.empty()) {
            return arg + " needs a file";
        }
        (arg == "--record" ? options.record : options.replay) = text;
    } else if (arg == "--until-frame") {
        // Parsed as 64 bits to match untilFrame. A negative number parses well, so it needs its
        // own test.
        int64_t frame = 0;
        if (!ParseWhole(text, frame) || frame < 0) {
            return bad + " (a frame number, 0 or more)";
        }
        options.untilFrame = frame;
    } else if (arg == "--checkpoint-every") {
        int frames = 0;
        // At least 1, since this is the number of frames from one checkpoint to the next.
        if (!ParseWhole(text, frames) || frames < 1 || frames > 1'000'000) {
            return bad + " (frames, 1 to 1000000)";
        }
        options.checkpointEvery = frames;
    } else {
        double speed = 0;
        size_t used = 0;
        try {
            speed = std::stod(text, &used);
        } catch (...) {
            used = 0;
        }
        // "nan" passes both range comparisons, so isfinite is what refuses it.
        if (used != text.size() || !std::isfinite(speed) || speed < 0 || speed > 1000) {
            return bad + " (0 to 1000; 0 is as fast as it goes)";
        }
        options.speed = speed;
    }
    return "";
}

// Returns the first conflict found. Plain fields cannot tell a default from a value typed in, so
// --speed 1, --fps 60 and --checkpoint-every 60 count as not given. The numbers compared here must
// follow the defaults in Options.
std::optional<std::string> CheckReplayOptions(const Options& options) {
    if (!options.record.empty() && !options.replay.empty()) {
        return "--record and --replay cannot be used together";
    }
    if (options.replay.empty()) {
        if (options.untilFrame || options.check || options.speed != 1) {
            return "--until-frame, --check and --speed need --replay";
        }
    } else if (options.driver || options.seconds || options.seed || options.scene || options.fps != 60) {
        return "--replay takes the run from the recording: --driver, --seconds, --seed, --scene and --fps "
               "do not go with it";
    }
    if (options.record.empty() && options.checkpointEvery != 60) {
        return "--checkpoint-every needs --record";
    }
    return std::nullopt;
}

// The default of 60 is written out in the text and has to change together with
// Options::checkpointEvery.
std::string ReplayUsageText() {
    return "  --record FILE  write the run to FILE as it goes (a bug report's attachment; see README)\n"
           "  --checkpoint-every N  with --record: frames between checkpoints of the state (default 60)\n"
           "  --replay FILE  play a recording back, with its seed, step rate, scene, save and settings\n"
           "  --until-frame N  with --replay: stop after frame N\n"
           "  --check        with --replay: stop at the first checkpoint whose state differs, saying what "
           "differs\n"
           "  --speed X      with --replay in a window: X times the recorded pace (0: as fast as it goes)\n";
}

}  // namespace galleon
