/*
 * Turns the command line into an Options value or an error message, and builds the usage text.
 * ParseOptions goes through the arguments once, from left to right, and stops at the first error.
 * It reads values through ParseNumber, ParseScreen and ParseSafeArea and leaves the replay options
 * to ParseReplayOption. Rules that span several options are checked by CheckReplayOptions once all
 * the arguments are read.
 */
#include "Options.h"

#include <charconv>
#include <cmath>

#include "ReplayOptions.h"
#include "RunLimits.h"
#include "Tools.h"

namespace galleon {

namespace {
// Succeeds when the whole text is one number of type T; an empty text or trailing characters fail.
// Callers check the range themselves.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            // stod stops at the first character it can't use, so "10s" gives used = 2 against a
            // size of 3 and fails. It also accepts "inf" and "nan", which isfinite turns away.
            return used == text.size() && std::isfinite(out);
        } catch (...) {
            return false;
        }
    } else {
        // Stricter than stod: leading spaces and a plus sign fail, as does a value too large for
        // T. For an unsigned T a minus sign fails as well, so "-1" doesn't wrap to a huge number.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
}
// "1440x2960": two whole numbers from 1 to MaxScreenSide.
std::optional<ScreenSize> ParseScreen(const std::string& text) {
    // "1440x2960" splits at index 4 into "1440" and "2960". In "1x2x3" the second part is "2x3",
    // which ParseNumber refuses.
    const size_t cross = text.find('x');
    ScreenSize size;
    if (cross == std::string::npos || !ParseNumber(text.substr(0, cross), size.width) ||
        !ParseNumber(text.substr(cross + 1), size.height) || size.width < 1 || size.height < 1 ||
        size.width > MaxScreenSide || size.height > MaxScreenSide) {
        return std::nullopt;
    }
    return size;
}

// "0,0,1440,2789": four numbers, none negative, a width and height above 0.
std::optional<SafeAreaPixels> ParseSafeArea(const std::string& text) {
    double values[4] = {};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth number runs to the end of the text. In "0,0,1440,2789" the fields end at 1,
        // 3, 8 and 13. With three numbers the third search finds no comma and fails; with five,
        // the fourth field still holds a comma and ParseNumber refuses it.
        const size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos || !ParseNumber(text.substr(start, comma - start), values[i]) ||
            values[i] < 0 || values[i] > MaxScreenSide) {
            return std::nullopt;
        }
        start = comma + 1;
    }
    // X and Y may be 0, W and H may not. Whether the area fits the screen is not judged here, as
    // the screen's size is not known to this function.
    if (values[2] <= 0 || values[3] <= 0) {
        return std::nullopt;
    }
    return SafeAreaPixels{values[0], values[1], values[2], values[3]};
}
}  // namespace

std::string Usage(const SceneRange& scenes) {
    // Build indices start at 0, so with 5 scenes the last is 4. If 3 of them are authored, the
    // line below adds "3 to 4 are empty for now".
    const std::string last = std::to_string(scenes.count - 1);
    std::string sceneLine =
        "  --scene N      start from build index N, 0 to " + last + " (default 0, the start of the game";
    if (scenes.authored < scenes.count) {
        sceneLine += "; " + std::to_string(scenes.authored) + " to " + last + " are empty for now";
    }
    sceneLine += ")\n";
    return "usage: galleon [--headless] [--seconds N] [--scene N] [--seed S] [--data-dir DIR] [--driver] "
           "[--fps N] [--gles] [--cheats] [--dev] [--record FILE [--checkpoint-every N]]\n"
           "              [--screen WxH] [--safe-area X,Y,W,H] [--device-model NAME] [--no-tutorial]\n"
           "       galleon --replay FILE [--headless] [--until-frame N] [--check] [--speed X] [--data-dir "
           "DIR]\n"
           "       galleon tool TOOL ...\n"
           "  --headless     run without a window\n"
           "  --seconds N    boot, run N seconds (0 to " +
           std::to_string(static_cast<long long>(MaxRunSeconds)) + ") of game time (headless) and exit\n" +
           sceneLine +
           "  --seed S       seed of the random source\n"
           "  --data-dir DIR persistent data folder\n"
           "  --driver       read JSON commands on standard input (see docs/driver.md)\n"
           "  --fps N        fixed steps per second of the headless clock (default 60)\n"
           "  --gles         draw the window through OpenGL ES 3.0, as phones do\n"
           "  --cheats       install the cheat menu (held three fingers, or the right mouse button with "
           "--dev)\n"
           "  --dev          run as a development build: the cheat menu, opened by the right mouse button "
           "too\n"
           "  --screen WxH   the screen's size in pixels (headless) or the window's (default 1080x1920\n"
           "                 headless, 540x960 windowed)\n"
           "  --safe-area X,Y,W,H  the safe area the platform reports, in pixels from the lower left\n"
           "                 (default the whole screen); it must lie inside the screen\n"
           "  --device-model NAME  the device model the platform reports (default Headless or Desktop)\n"
           "  --no-tutorial  do not show the first-session tutorial this run\n" +
           ReplayUsageText() + "tools:\n" + ToolUsageText();
}

// On success the result holds the options and an empty message, on failure no options and the
// message. An option given twice keeps its last value.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option's name even after value() has moved i on, so the messages
        // below can still use it.
        const std::string& arg = args[i];
        // Takes the next argument and moves i past it, so the loop doesn't read it as an option.
        // It doesn't look at the text: in "--seed --driver" the seed's value is "--driver", which
        // then fails as a number.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                return std::nullopt;
            }
            (void)what;
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--driver") {
            options.driver = true;
        } else if (arg == "--gles") {
            options.gles = true;
        } else if (arg == "--cheats") {
            options.cheats = true;
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--no-tutorial") {
            options.tutorial = false;
        } else if (arg == "--screen" || arg == "--safe-area" || arg == "--device-model") {
            auto text = value(arg.c_str());
            if (!text) {
                return {std::nullopt, arg + " needs a value"};
            }
            if (arg == "--screen") {
                options.screen = ParseScreen(*text);
                if (!options.screen) {
                    return {std::nullopt, "--screen takes WxH, two whole numbers from 1 to " +
                                              std::to_string(MaxScreenSide) + ", not '" + *text + "'"};
                }
            } else if (arg == "--safe-area") {
                options.safeArea = ParseSafeArea(*text);
                if (!options.safeArea) {
                    return {std::nullopt,
                            "--safe-area takes X,Y,W,H in pixels, none negative, W and H above 0, not '" +
                                *text + "'"};
                }
            } else {
                if (text->empty()) {
                    return {std::nullopt, "--device-model needs a name"};
                }
                options.deviceModel = *text;
            }
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a wrong argument later in the line is still reported
            // as an error.
            options.help = true;
        } else if (auto taken = ParseReplayOption(args, i, options)) {
            // An empty text means that the option was taken, any other text is its error. Without
            // a result the argument is not a replay option and the branches below try it.
            if (!taken->empty()) {
                return {std::nullopt, *taken};
            }
        } else if (arg == "--seconds" || arg == "--scene" || arg == "--seed" || arg == "--data-dir" ||
                   arg == "--fps") {
            auto text = value(arg.c_str());
            if (!text) {
                return {std::nullopt, arg + " needs a value"};
            }
            // The options below share one "bad value" message through this flag; "--seconds"
            // returns its own, which names the allowed range.
            bool ok = true;
            if (arg == "--seconds") {
                double s = 0;
                if (!ParseNumber(*text, s) || s < 0 || s > MaxRunSeconds) {
                    return {std::nullopt, SecondsRangeError(arg) + ", not '" + *text + "'"};
                }
                options.seconds = s;
            } else if (arg == "--scene") {
                int s = 0;
                // Only the lower bound is checked, since the number of scenes is not known here.
                ok = ParseNumber(*text, s) && s >= 0;
                options.scene = s;
            } else if (arg == "--seed") {
                unsigned s = 0;
                ok = ParseNumber(*text, s);
                options.seed = s;
            } else if (arg == "--fps") {
                int f = 0;
                // At least 1, as a step lasts 1/f seconds, and at most 1000.
                ok = ParseNumber(*text, f) && f > 0 && f <= 1000;
                options.fps = f;
            } else {
                ok = !text->empty();
                options.dataDir = *text;
            }
            if (!ok) {
                return {std::nullopt, "bad value for " + arg + ": '" + *text + "'"};
            }
        } else {
            return {std::nullopt, "unknown option '" + arg + "'"};
        }
    }
    // Checked after the loop so that the order of the arguments makes no difference.
    if (auto error = CheckReplayOptions(options)) {
        return {std::nullopt, *error};
    }
    return {options, {}};
}

}  // namespace galleon
