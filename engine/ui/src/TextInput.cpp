#include "ui/TextInput.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "rawinput/Input.h"
#include "ui/EventSystem.h"

namespace engine {

namespace {

// Decodes one UTF-8 character at text[i] and moves i past it; a broken
// sequence reads as U+FFFD, one byte at a time.
char32_t NextCharacter(const std::string& text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(length);
    return c;
}

void AppendCharacter(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) {
            return;
        }
    }
}

}  // namespace

bool TextInput::Accepts(ContentType type, const std::string& text, char32_t c) {
    if (c < 0x20 || c == 0x7F) {
        return false;
    }
    switch (type) {
        case ContentType::Free:
            return true;
        case ContentType::WholeNumber:
            return (c >= '0' && c <= '9') || (c == '-' && text.empty());
        case ContentType::Decimal:
            return (c >= '0' && c <= '9') || (c == '-' && text.empty()) ||
                   (c == '.' && text.find('.') == std::string::npos);
    }
    return false;
}

void TextInput::SetText(std::string text) {
    Store(std::move(text), true);
}

void TextInput::SetTextWithoutNotify(std::string text) {
    Store(std::move(text), false);
}

void TextInput::Store(std::string&& text, bool notify) {
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    if (Text* shown = _textComponent.Get()) {
        shown->SetText(_text);
    }
    if (notify) {
        _changed.Dispatch(_text);
    }
}

void TextInput::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text != nullptr) {
        text->SetText(_text);
    }
}

void TextInput::OnSelect() {
    _focused = IsInteractable();
}

void TextInput::OnDeselect() {
    _focused = false;
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    _focused = false;
}

void TextInput::Update() {
    if (!_focused) {
        return;
    }
    if (!IsInteractable()) {
        _focused = false;
        return;
    }
    const Input& input = GetEngine().Extension<Input>();
    std::string text = _text;
    const std::string& typed = input.TypedText();
    for (size_t i = 0; i < typed.size();) {
        const char32_t c = NextCharacter(typed, i);
        const bool full = _characterLimit > 0 && CharacterCount(text) >= static_cast<size_t>(_characterLimit);
        if (!full && Accepts(_contentType, text, c)) {
            AppendCharacter(text, c);
        }
    }
    if (input.KeyWentDown(Key::Backspace)) {
        RemoveLastCharacter(text);
    }
    Store(std::move(text), true);
    if (input.KeyWentDown(Key::Return) || input.KeyWentDown(Key::KeypadEnter)) {
        _submitted.Dispatch(_text);
        if (IsSelected()) {
            GetEngine().Extension<EventSystem>().SetSelected(nullptr);
        }
    }
}

}  // namespace engine
