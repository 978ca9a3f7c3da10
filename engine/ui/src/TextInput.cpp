/*
 * Edits a line of text from the keyboard while focused. Selection sets the focus, and Update
 * applies the frame's typed characters, then Backspace, then submission. Edits go through Store,
 * which updates the shown text before notifying listeners.
 */
#include "ui/TextInput.h"

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Utf8.h"
#include "rawinput/Input.h"
#include "ui/EventSystem.h"

namespace engine {

namespace {

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter
        // such as é counts once.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes are popped until the lead byte has gone too, so no partial character
        // is left behind.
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
            // A minus sign is accepted only as the first character.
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
    // Setting the same text again neither refreshes the display nor notifies.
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
    // Working on a copy gives listeners at most one change per frame, however many characters
    // arrive.
    std::string text = _text;
    const std::string& typed = input.TypedText();
    for (size_t i = 0; i < typed.size();) {
        const utf8::Character character = utf8::Next(typed, i);
        i += character.length;
        const char32_t c = character.code;
        // Counted anew for each character because text grows in this loop. A limit of zero or less
        // means no limit.
        const bool full = _characterLimit > 0 && CharacterCount(text) >= static_cast<size_t>(_characterLimit);
        if (!full && Accepts(_contentType, text, c)) {
            utf8::Append(text, c);
        }
    }
    // Comes after the typed characters, so Backspace in the same frame removes the last of them.
    if (input.KeyWentDown(Key::Backspace)) {
        RemoveLastCharacter(text);
    }
    Store(std::move(text), true);
    // Submission follows Store, so its listeners receive what was typed in this frame.
    if (input.KeyWentDown(Key::Return) || input.KeyWentDown(Key::KeypadEnter)) {
        _submitted.Dispatch(_text);
        // A listener may have moved the selection already; that choice is left alone.
        if (IsSelected()) {
            GetEngine().Extension<EventSystem>().SetSelected(nullptr);
        }
    }
}

}  // namespace engine
