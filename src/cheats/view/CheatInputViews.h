#pragma once
// The inputs of an operation entry, one per parameter.
//   ACheatInputView        its label moves up and grows to twice its height
//                          while the input is selected; a press selects it
//   CheatTextInputView     a text field: whole numbers for the integer
//                          kinds, decimals for Single, Double and Decimal,
//                          free text (which may stay empty) for Char and
//                          String; other kinds are not supported ("CheatTextInput:
//                          unsupported input type: {kind}") and never valid
//   CheatBooleanInputView  a switch, on when the default's text is "true"

#include <string>

#include "cheats/api/CheatParameterInfo.h"
#include "cheats/view/CheatEntryView.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "math/Types.h"
#include "ui/Button.h"
#include "ui/PointerEvent.h"
#include "ui/RectTransform.h"
#include "ui/TextInput.h"

namespace cheats {

class ACheatInputView : public CheatEntryView,
                        public engine::ISelectHandler,
                        public engine::IDeselectHandler,
                        public engine::IPointerDownHandler {
  public:
    engine::Handle<engine::RectTransform> _cheatNameContainer;
    engine::Vec2 _defaultNamePos{0, 0};
    engine::Vec2 _selectedNamePos{0, 0};
    engine::Vec2 _defaultNameSize{0, 0};
    engine::Vec2 _selectedNameSize{0, 0};

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    virtual CheatValue InputValue() const = 0;
    virtual bool IsValid() const = 0;
    virtual void Initialize(const CheatParameterInfo& parameter) = 0;
    void Refresh() override {}

  protected:
    void Awake() override;
    void SetLabel(const std::string& text);
};

class CheatTextInputView : public ACheatInputView {
  public:
    engine::Handle<engine::TextInput> _inputField;
    bool _canBeEmpty = false;
    bool _isTypeSupported = true;

    void Initialize(const CheatParameterInfo& parameter) override;
    CheatValue InputValue() const override;
    bool IsValid() const override;
};

class CheatBooleanInputView : public ACheatInputView {
  public:
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Node> _toggleOn;
    engine::Handle<engine::Node> _toggleOff;
    bool _isOn = false;

    void Initialize(const CheatParameterInfo& parameter) override;
    CheatValue InputValue() const override { return CheatValue(_isOn); }
    bool IsValid() const override { return true; }
    void SetValue(bool on);

  protected:
    void Awake() override;

  private:
    engine::Connection _click;
};

}  // namespace cheats
