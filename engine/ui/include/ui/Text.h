#pragma once
// Text: a label. With rich text on, "<size=N>...</size>" draws its part at N
// points (N a number, tags nest); a tag that does not parse, or a closing tag
// without an opening one, is shown as written. An opening tag never closed
// lasts to the end.

#include <string>
#include <string_view>
#include <vector>

#include "ui/Alignment.h"
#include "ui/Graphic.h"

namespace engine {

struct TextRun {
    std::string text;
    float fontSize = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class Text final : public Graphic {
  public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Change(_text, std::move(text)); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { Change(_fontSize, size); }
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { Change(_richText, rich); }

    // The text as drawn: runs of one size each, adjacent runs merged.
    std::vector<TextRun> Runs() const;
    // The characters drawn, without tags.
    std::string PlainText() const;

    static std::vector<TextRun> ParseRuns(std::string_view text, float fontSize);

  private:
    std::string _text;
    int _fontSize = 14;
    Alignment _alignment = Alignment::UpperLeft;
    bool _richText = true;
};

}  // namespace engine
