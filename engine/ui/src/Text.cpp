/*
 * Splits text with nested size tags into runs of one font size each. ParseRuns scans for '<' and
 * keeps a stack of sizes: an opening tag pushes, a closing tag pops, and anything else stays as
 * literal text. With base size 12, "a<size=20>b</size>c" gives a at 12, b at 20 and c at 12.
 */
#include "ui/Text.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view OpenTag = "<size=";
constexpr std::string_view CloseTag = "</size>";

// "<size=N>" at the start of text: N and the tag's length.
std::optional<std::pair<float, size_t>> ReadOpenTag(std::string_view text) {
    if (!text.starts_with(OpenTag)) {
        return std::nullopt;
    }
    const size_t end = text.find('>', OpenTag.size());
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(OpenTag.size(), end - OpenTag.size());
    float size = 0;
    const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), size);
    // The number must fill the whole tag, so "<size=12px>" is no tag. std::from_chars also reads
    // "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || rest != number.data() + number.size() || !std::isfinite(size) || size < 0) {
        return std::nullopt;
    }
    return std::pair{size, end + 1};
}

void Append(std::vector<TextRun>& runs, std::string_view text, float size) {
    if (text.empty()) {
        return;
    }
    // Neighbouring pieces of equal size are joined, so a tag that changes nothing does not split a
    // run.
    if (!runs.empty() && runs.back().fontSize == size) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), size});
    }
}

}  // namespace

std::vector<TextRun> Text::ParseRuns(std::string_view text, float fontSize) {
    std::vector<TextRun> runs;
    // The base size at the bottom is never popped, so back() is valid throughout.
    std::vector<float> sizes{fontSize};
    size_t plainStart = 0;
    size_t i = 0;
    auto flush = [&](size_t upTo) { Append(runs, text.substr(plainStart, upTo - plainStart), sizes.back()); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (auto open = ReadOpenTag(rest)) {
            // Text before the tag belongs to the old size, so it is flushed before the stack
            // changes.
            flush(i);
            sizes.push_back(open->first);
            i += open->second;
            plainStart = i;
        } else if (rest.starts_with(CloseTag) && sizes.size() > 1) {
            flush(i);
            sizes.pop_back();
            i += CloseTag.size();
            plainStart = i;
        } else {
            // A malformed tag or a closing tag without a partner is kept as text.
            ++i;
        }
    }
    flush(text.size());
    return runs;
}

std::vector<TextRun> Text::Runs() const {
    if (!_richText) {
        return _text.empty() ? std::vector<TextRun>{}
                             : std::vector<TextRun>{{_text, static_cast<float>(_fontSize)}};
    }
    return ParseRuns(_text, static_cast<float>(_fontSize));
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextRun& run : Runs()) {
        plain += run.text;
    }
    return plain;
}

}  // namespace engine
