/*
 * Turns recordings into text and reads them back. A file is a first line with the form and the
 * frame reached, a second line with a JSON header, then one line per event or checkpoint, each a
 * frame number, a short kind and arguments. The recorder builds its lines with HeaderText,
 * EventLine, CheckpointLine and EndLine; ReadRecording splits a whole file into lines and hands
 * each body line to ReadLine, which adds to the recording and enforces its order. Writer and
 * reader have to change together, argument by argument. Bad content comes back as an error text,
 * not as an exception.
 */
#include "replay/RecordingFormat.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <istream>
#include <sstream>
#include <string_view>

#include "Base64.h"

// Sections: writing numbers and lines; reading a line; reading a file.

namespace engine::replay {

namespace {

using Kind = InputChange::Kind;

// The change kinds by their short names, in one table for both directions.
struct KindName {
    Kind kind;
    std::string_view name;
};
// NameOf searches it by kind and ReadLine by name, so a new kind needs one entry here plus a case
// in both argument switches.
constexpr KindName ChangeNames[] = {
    {Kind::KeyDown, "kd"},   {Kind::KeyUp, "ku"},   {Kind::Text, "tx"},        {Kind::ButtonDown, "bd"},
    {Kind::ButtonUp, "bu"},  {Kind::Move, "mv"},    {Kind::Scroll, "sc"},      {Kind::TouchDown, "td"},
    {Kind::TouchMove, "tm"}, {Kind::TouchUp, "tu"}, {Kind::TouchCancel, "tc"}, {Kind::ReleaseAll, "ra"},
};

std::string_view NameOf(Kind kind) {
    for (const KindName& entry : ChangeNames) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    // A kind without an entry would be written as "?", which ReadLine refuses as unknown.
    return "?";
}

// Without a precision, to_chars gives the shortest text that from_chars reads back to the very
// same float, whatever the locale, so a replay gets the exact value: 0.1f is written as 0.1. The
// longest such text fits in 32 characters.
void AppendNumber(std::string& out, float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    out.append(text, end);
}

void AppendNumber(std::string& out, int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters.
    char text[24];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    out.append(text, end);
}

// Indent -1 keeps the value on one line and line breaks inside strings are escaped, which the
// line-based format depends on. Bytes that are not UTF-8 are replaced, where the default would
// throw.
std::string JsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string LineStart(int64_t frame, std::string_view kind) {
    std::string line;
    AppendNumber(line, frame);
    line += ' ';
    line += kind;
    return line;
}

// Gives the words after the kind, each with its leading space, in the order ReadLine takes them.
// Touch 2 moving to (10.5, 20) gives " 2 10.5 20".
std::string ChangeArguments(const InputChange& change) {
    std::string out;
    auto number = [&out](auto value) {
        out += ' ';
        AppendNumber(out, value);
    };
    switch (change.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp:
            out += ' ';
            // Keys are stored by name, so a recording does not depend on their numbers.
            out += KeyName(static_cast<Key>(change.code));
            break;
        case Kind::Text:
            out += ' ';
            out += JsonText(change.text);
            break;
        case Kind::ButtonDown:
        case Kind::ButtonUp:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            number(static_cast<int64_t>(change.code));
            break;
        case Kind::Move:
        case Kind::Scroll:
            number(change.value.x);
            number(change.value.y);
            break;
        case Kind::TouchDown:
        case Kind::TouchMove:
            number(static_cast<int64_t>(change.code));
            number(change.value.x);
            number(change.value.y);
            break;
        case Kind::ReleaseAll:
            break;
    }
    return out;
}

// safeArea is a plain array that ReadHeader reads by position: x, y, width, height.
nlohmann::json ScreenJson(const ScreenState& screen) {
    return {
        {"width", screen.width},
        {"height", screen.height},
        {"safeArea", {screen.safeArea.x, screen.safeArea.y, screen.safeArea.width, screen.safeArea.height}},
        {"deviceModel", screen.deviceModel}};
}

// No changes means no JSON at all; ReadLine turns the missing part back into an empty object.
std::string ChangesText(const nlohmann::json& changes) {
    return changes.empty() ? std::string() : " " + JsonText(changes);
}

// --- Reading one line ---

// The line's words, where the last word may be a JSON text with spaces.
class LineReader {
  public:
    // Keeps only a view, as do the words it returns, so the line's text must outlive both.
    explicit LineReader(std::string_view line) : _rest(line) {}

    std::optional<std::string_view> Word() {
        while (!_rest.empty() && _rest.front() == ' ') {
            _rest.remove_prefix(1);
        }
        if (_rest.empty()) {
            return std::nullopt;
        }
        // For the last word find gives npos, which min cuts to what is left.
        const size_t end = std::min(_rest.find(' '), _rest.size());
        std::string_view word = _rest.substr(0, end);
        _rest.remove_prefix(end);
        return word;
    }
    // The word must be a number to its last character: "12" passes, "12x" and a value too large
    // for T do not. The word is used up either way.
    template <class T>
    std::optional<T> Number() {
        auto word = Word();
        T value{};
        if (!word) {
            return std::nullopt;
        }
        auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
        if (error != std::errc() || end != word->data() + word->size()) {
            return std::nullopt;
        }
        return value;
    }
    // The rest of the line as one JSON value; none when the rest is empty.
    std::optional<nlohmann::json> Json(bool& bad) {
        while (!_rest.empty() && _rest.front() == ' ') {
            _rest.remove_prefix(1);
        }
        if (_rest.empty()) {
            return std::nullopt;
        }
        // With exceptions off, malformed text yields a discarded value, reported through bad. The
        // flag is set only when there was text, so callers start it at false.
        nlohmann::json value = nlohmann::json::parse(_rest, nullptr, false);
        _rest = {};
        bad = value.is_discarded();
        return value;
    }
    bool AtEnd() {
        while (!_rest.empty() && _rest.front() == ' ') {
            _rest.remove_prefix(1);
        }
        return _rest.empty();
    }

  private:
    std::string_view _rest;
};

struct LineError {
    std::string text;
};

// Anything but focus and pause becomes Quit, so the caller must have checked the word first.
ApplicationEvent::Kind ApplicationKind(std::string_view kind) {
    if (kind == "focus") {
        return ApplicationEvent::Kind::Focus;
    }
    return kind == "pause" ? ApplicationEvent::Kind::Pause : ApplicationEvent::Kind::Quit;
}

// Reads one body line into the recording; an error text when it cannot.
std::optional<std::string> ReadLine(std::string_view line, Recording& recording) {
    // The kind picks the branch: a checkpoint or end, an application event, a screen, or an input
    // change from the table. A line is added to the recording only once all of it has been read,
    // so a refused one adds nothing.
    LineReader reader(line);
    auto frame = reader.Number<int64_t>();
    auto kindWord = reader.Word();
    if (!frame || *frame < 0 || !kindWord) {
        return "expected a frame number and a kind";
    }
    const std::string_view kind = *kindWord;
    if (recording.end) {
        return "nothing may follow the end";
    }
    // Every event passes here. Its slot may equal the previous one's but not fall below it, as the
    // player walks the list once with a single index. Frame 0 is allowed only for an event marked
    // as after, such as a focus change before the first frame.
    auto addEvent = [&](RecordedEvent event) -> std::optional<std::string> {
        if (!event.afterFrame && event.frame < 1) {
            return "frames count from 1";
        }
        if (!recording.events.empty() && event.Slot() < recording.events.back().Slot()) {
            return "frame " + std::to_string(event.frame) + " comes after a later one";
        }
        recording.events.push_back(std::move(event));
        return std::nullopt;
    };

    if (kind == "c" || kind == "end") {
        bool bad = false;
        auto changes = reader.Json(bad);
        if (bad || (changes && !changes->is_object())) {
            return "a checkpoint's changes must be one JSON object";
        }
        Checkpoint checkpoint{*frame, changes ? *changes : nlohmann::json::object()};
        const int64_t before = recording.checkpoints.empty() ? 0 : recording.checkpoints.back().frame;
        // Checkpoints must strictly rise from 1, because the player waits for the next one's frame
        // to come up and would be stuck on one already past. The end may share the last
        // checkpoint's frame: after "120 c", a second "120 c" is refused but "120 end" is fine.
        if (kind == "c" && (checkpoint.frame <= before || checkpoint.frame < 1)) {
            return "checkpoints must go forward";
        }
        if (kind == "end" && checkpoint.frame < before) {
            return "the end comes before a checkpoint";
        }
        if (kind == "c") {
            recording.checkpoints.push_back(std::move(checkpoint));
        } else {
            recording.end = std::move(checkpoint);
        }
        return std::nullopt;
    }
    if (kind == "focus" || kind == "pause" || kind == "quit") {
        ApplicationEvent event{ApplicationKind(kind), false};
        if (event.kind != ApplicationEvent::Kind::Quit) {
            auto value = reader.Number<int>();
            if (!value || (*value != 0 && *value != 1)) {
                return std::string(kind) + " needs 0 or 1";
            }
            event.value = *value == 1;
        }
        bool after = false;
        // The optional word stands last: "88 pause 1 after" is a pause raised once frame 88 was
        // over, "88 pause 1" one inside it.
        if (auto word = reader.Word()) {
            if (*word != "after") {
                return "unexpected '" + std::string(*word) + "'";
            }
            after = true;
        }
        if (!reader.AtEnd()) {
            return "unexpected words at the end";
        }
        return addEvent({*frame, event, after});
    }
    if (kind == "screen") {
        // The device model comes last and in JSON quotes, since it may hold spaces and Json takes
        // all that remains.
        ScreenState screen;
        auto width = reader.Number<int>();
        auto height = reader.Number<int>();
        auto x = reader.Number<float>();
        auto y = reader.Number<float>();
        auto w = reader.Number<float>();
        auto h = reader.Number<float>();
        bool bad = false;
        auto model = reader.Json(bad);
        if (!width || !height || !x || !y || !w || !h || bad || !model || !model->is_string()) {
            return "screen needs W H X Y SW SH \"MODEL\"";
        }
        screen = {*width, *height, {*x, *y, *w, *h}, model->get<std::string>()};
        return addEvent({*frame, screen, false});
    }
    for (const KindName& entry : ChangeNames) {
        if (entry.name != kind) {
            continue;
        }
        InputChange change(entry.kind);
        bool ok = true;
        switch (entry.kind) {
            case Kind::KeyDown:
            case Kind::KeyUp: {
                auto name = reader.Word();
                auto key = name ? KeyFromName(*name) : std::nullopt;
                // An unknown key returns at once to name it; the other cases only clear ok and
                // share the message below.
                if (!key) {
                    return "unknown key '" + std::string(name.value_or("")) + "'";
                }
                change.code = static_cast<int>(*key);
                break;
            }
            case Kind::Text: {
                bool bad = false;
                auto text = reader.Json(bad);
                ok = !bad && text && text->is_string();
                if (ok) {
                    change.text = text->get<std::string>();
                }
                break;
            }
            case Kind::ButtonDown:
            case Kind::ButtonUp:
            case Kind::TouchUp:
            case Kind::TouchCancel: {
                auto code = reader.Number<int>();
                ok = code.has_value();
                // The 0 is only a filler: a missing or malformed number clears ok, and the change
                // is then dropped.
                change.code = code.value_or(0);
                break;
            }
            case Kind::Move:
            case Kind::Scroll: {
                auto x = reader.Number<float>();
                auto y = reader.Number<float>();
                ok = x && y;
                change.value = {x.value_or(0), y.value_or(0)};
                break;
            }
            case Kind::TouchDown:
            case Kind::TouchMove: {
                auto code = reader.Number<int>();
                auto x = reader.Number<float>();
                auto y = reader.Number<float>();
                ok = code && x && y;
                change.code = code.value_or(0);
                change.value = {x.value_or(0), y.value_or(0)};
                break;
            }
            case Kind::ReleaseAll:
                break;
        }
        // AtEnd also catches extra words: "57 ra 1" is refused, since that kind takes no
        // arguments.
        if (!ok || !reader.AtEnd()) {
            return "bad arguments for " + std::string(kind);
        }
        return addEvent({*frame, std::move(change), false});
    }
    return "unknown kind '" + std::string(kind) + "'";
}

std::optional<std::string> ReadHeader(const nlohmann::json& json, RecordingHeader& header) {
    // at throws for a missing key and get for a wrong type; both end in the catch below, which
    // makes them an error text. Keys not named here are ignored.
    try {
        header.product = json.at("product").get<std::string>();
        header.build = json.at("build").get<std::string>();
        header.seed = json.at("seed").get<uint32_t>();
        header.stepsPerSecond = json.at("stepsPerSecond").get<int>();
        header.scene = json.at("scene").get<int>();
        header.digestEvery = json.at("digestEvery").get<int>();
        const auto& screen = json.at("screen");
        const auto& area = screen.at("safeArea");
        header.screen = {screen.at("width").get<int>(),
                         screen.at("height").get<int>(),
                         {area.at(0).get<float>(), area.at(1).get<float>(), area.at(2).get<float>(),
                          area.at(3).get<float>()},
                         screen.at("deviceModel").get<std::string>()};
        header.arguments = json.at("arguments").get<std::vector<std::string>>();
        for (const auto& file : json.at("files")) {
            auto bytes = DecodeBase64(file.at("base64").get<std::string>());
            if (!bytes) {
                return "the start file " + file.at("path").get<std::string>() + " is not base64";
            }
            header.files.push_back({file.at("path").get<std::string>(), std::move(*bytes)});
        }
    } catch (const nlohmann::json::exception& e) {
        return std::string("the header is incomplete: ") + e.what();
    }
    // The player takes frames modulo digestEvery, so it must not be 0. A step rate of 1000 passes,
    // 1001 does not.
    if (header.stepsPerSecond <= 0 || header.stepsPerSecond > 1000 || header.digestEvery <= 0) {
        return "the header's step rate or checkpoint period is out of range";
    }
    return std::nullopt;
}

// HeaderText and ReachedOffset both build on this, so the counter's place follows the version's
// length.
std::string MagicText() {
    return "recording " + std::to_string(FormatVersion);
}

}  // namespace

// Without an end line the furthest trace counts: with reached 0, a checkpoint at 120 and a last
// event at 133, the answer is 133.
int64_t Recording::LastFrame() const {
    if (end) {
        return end->frame;
    }
    int64_t last = std::max(reached, checkpoints.empty() ? int64_t{0} : checkpoints.back().frame);
    if (!events.empty()) {
        last = std::max(last, events.back().frame);
    }
    return last;
}

std::string HeaderText(const RecordingHeader& header) {
    nlohmann::json files = nlohmann::json::array();
    for (const StartFile& file : header.files) {
        files.push_back({{"path", file.path}, {"base64", EncodeBase64(file.bytes)}});
    }
    const nlohmann::json json = {{"product", header.product},
                                 {"build", header.build},
                                 {"seed", header.seed},
                                 {"stepsPerSecond", header.stepsPerSecond},
                                 {"scene", header.scene},
                                 {"digestEvery", header.digestEvery},
                                 {"screen", ScreenJson(header.screen)},
                                 {"arguments", header.arguments},
                                 {"files", files}};
    // The counter has a fixed width, so the recorder can overwrite its digits in place without
    // moving what follows.
    return MagicText() + " reached " + std::string(ReachedDigits, '0') + "\n" + JsonText(json) + "\n";
}

// With a one-digit version this is 11 characters for the form and 9 for " reached ", so the digits
// start at byte 20.
size_t ReachedOffset() {
    return MagicText().size() + std::string_view(" reached ").size();
}

std::string EventLine(const RecordedEvent& event) {
    std::string line;
    if (const auto* change = std::get_if<InputChange>(&event.what)) {
        line = LineStart(event.frame, NameOf(change->kind)) + ChangeArguments(*change);
    } else if (const auto* application = std::get_if<ApplicationEvent>(&event.what)) {
        switch (application->kind) {
            case ApplicationEvent::Kind::Focus:
                line = LineStart(event.frame, "focus") + (application->value ? " 1" : " 0");
                break;
            case ApplicationEvent::Kind::Pause:
                line = LineStart(event.frame, "pause") + (application->value ? " 1" : " 0");
                break;
            case ApplicationEvent::Kind::Quit:
                line = LineStart(event.frame, "quit");
                break;
        }
        if (event.afterFrame) {
            line += " after";
        }
    } else {
        const auto& screen = std::get<ScreenState>(event.what);
        line = LineStart(event.frame, "screen");
        // Widened to int64_t because a plain int fits both AppendNumber overloads equally well and
        // the call would not compile.
        for (int64_t size : {screen.width, screen.height}) {
            line += ' ';
            AppendNumber(line, size);
        }
        for (float value :
             {screen.safeArea.x, screen.safeArea.y, screen.safeArea.width, screen.safeArea.height}) {
            line += ' ';
            AppendNumber(line, value);
        }
        line += ' ' + JsonText(screen.deviceModel);
    }
    // The newline also marks the line as whole: the reader drops a last line without one.
    return line + '\n';
}

std::string CheckpointLine(const Checkpoint& checkpoint) {
    return LineStart(checkpoint.frame, "c") + ChangesText(checkpoint.changes) + '\n';
}

std::string EndLine(const Checkpoint& end) {
    return LineStart(end.frame, "end") + ChangesText(end.changes) + '\n';
}

ReadResult ReadRecording(std::istream& in) {
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording recording;
    size_t start = 0;
    size_t number = 0;
    auto fail = [&number](const std::string& why) {
        return ReadResult{std::nullopt, "line " + std::to_string(number) + ": " + why};
    };
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        // Counted before the cut is noticed, so the test after the loop can tell a cut header (2)
        // from a cut body line (3 or more).
        ++number;
        if (newline == std::string::npos) {
            recording.cutLine = true;  // the write a crash interrupted
            break;
        }
        const std::string_view line(text.data() + start, newline - start);
        start = newline + 1;
        if (number == 1) {
            LineReader reader(line);
            auto magic = reader.Word();
            auto form = reader.Word();
            if (magic != "recording" || !form) {
                return fail("not a recording");
            }
            if (*form != std::to_string(FormatVersion)) {
                return fail("a recording in form " + std::string(*form) + "; this build reads form " +
                            std::to_string(FormatVersion));
            }
            auto word = reader.Word();
            // The padding zeros do not disturb from_chars: 0000000123 reads as 123.
            auto reached = reader.Number<int64_t>();
            if (word != "reached" || !reached || *reached < 0 || !reader.AtEnd()) {
                return fail("expected the frame reached after the form");
            }
            recording.reached = *reached;
        } else if (number == 2) {
            const nlohmann::json header = nlohmann::json::parse(line, nullptr, false);
            if (header.is_discarded() || !header.is_object()) {
                return fail("the header is not a JSON object");
            }
            if (auto error = ReadHeader(header, recording.header)) {
                return fail(*error);
            }
        } else if (auto error = ReadLine(line, recording)) {
            return fail(*error);
        }
    }
    // Both header lines must be whole: one line and half a header is refused, while a cut third
    // line leaves a usable recording with cutLine set.
    if (number < 2 || (number == 2 && recording.cutLine)) {
        return {std::nullopt, text.empty() ? "the file is empty" : "the recording stops inside its header"};
    }
    return {std::move(recording), {}};
}

// Puts the path before an error from ReadRecording; binary mode hands over the bytes as they
// stand.
ReadResult ReadRecordingFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {std::nullopt, "cannot read " + path + ": " + std::strerror(errno)};
    }
    ReadResult result = ReadRecording(in);
    if (!result.recording) {
        result.error = path + ": " + result.error;
    }
    return result;
}

}  // namespace engine::replay
