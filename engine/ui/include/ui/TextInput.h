#pragma once
// TextInput: a one-line text field. It takes typed text while focused, and it
// is focused while selected (a press on it, or SetSelected). Typed characters
// are filtered by the content type; text set by code is taken as it is.
//   Free          any character but control characters
//   WholeNumber   digits, and a minus sign as the first character
//   Decimal       digits, a minus sign as the first character, one '.'
// Backspace removes the last character; Return submits and ends editing.
// Its text component, when set, shows the text.

#include <functional>
#include <string>

#include "core/Event.h"
#include "core/Handle.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

namespace engine {

class TextInput final : public Selectable {
  public:
    enum class ContentType { Free, WholeNumber, Decimal };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    // Characters at most; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    bool IsFocused() const { return _focused; }

    void SetTextComponent(Text* text);
    Text* TextComponent() const { return _textComponent.Get(); }

    Connection OnValueChanged(std::function<void(const std::string&)> listener) {
        return _changed.Connect(std::move(listener));
    }
    Connection OnSubmit(std::function<void(const std::string&)> listener) {
        return _submitted.Connect(std::move(listener));
    }

    // Whether the character may follow text in a field of that type.
    static bool Accepts(ContentType type, const std::string& text, char32_t character);

    void OnSelect() override;
    void OnDeselect() override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Store(std::string&& text, bool notify);

    std::string _text;
    ContentType _contentType = ContentType::Free;
    int _characterLimit = 0;
    bool _focused = false;
    Handle<Text> _textComponent;
    Event<const std::string&> _changed;
    Event<const std::string&> _submitted;
};

}  // namespace engine
