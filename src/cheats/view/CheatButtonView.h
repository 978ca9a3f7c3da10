/*
 * Gives callers a button's label and clicks without their handling the engine components; with a
 * component missing, reads give an empty value and writes do nothing.
 */
#pragma once
// CheatButtonView: a labelled button of the cheat screen (a class's button on
// the main page). CheatSplitterView: a separator without behaviour.

#include <functional>
#include <string>

#include "cheats/view/CheatViewBase.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace cheats {

class CheatButtonView : public CheatViewBase {
  public:
    engine::Handle<engine::Text> _text;

    std::string Text() const { return _text ? _text->GetText() : std::string(); }
    void SetText(std::string text) {
        if (_text) {
            _text->SetText(std::move(text));
        }
    }
    int FontSize() const { return _text ? _text->FontSize() : 0; }
    [[nodiscard]] engine::Connection OnClick(std::function<void()> listener) {
        engine::Button* button = ButtonOf();
        // Without a button component the listener is dropped and the caller gets a
        // default-constructed connection.
        return button != nullptr ? button->OnClick(std::move(listener)) : engine::Connection();
    }

  private:
    engine::Button* ButtonOf() {
        // Looked up on first use and again whenever the handle is empty, so OnClick needs no setup
        // call before it.
        if (!_button) {
            _button = GetNode().GetComponent<engine::Button>();
        }
        return _button.Get();
    }
    engine::Handle<engine::Button> _button;
};

class CheatSplitterView : public CheatViewBase {};

}  // namespace cheats
