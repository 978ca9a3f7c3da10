/*
 * Collects the argument values for an operation entry, one input per parameter. Initialize sets
 * the label and default from the parameter; later the operation asks IsValid before it takes
 * InputValue. Text inputs hand over raw text whatever the parameter's kind, while boolean inputs
 * hand over a bool. The label's resting and selected layouts are captured once in Awake, and the
 * selection handlers switch between them.
 */
#include "cheats/view/CheatInputViews.h"

#include <algorithm>
#include <cctype>

#include "core/EnumName.h"
#include "core/Log.h"
#include "ui/EventSystem.h"

namespace cheats {

// --- Label movement ---

void ACheatInputView::Awake() {
    // The selected layout is derived from the resting one: a label of size 100 x 20 at y = 5
    // becomes 100 x 40 at y = 25. Both are stored, so repeated selection cannot make the label
    // drift or keep growing.
    if (engine::RectTransform* label = _cheatNameContainer.Get()) {
        const engine::Vec2 size = label->Size();
        _defaultNameSize = size;
        _defaultNamePos = label->AnchoredPosition();
        _selectedNameSize = {size.x, 2 * size.y};
        _selectedNamePos = {_defaultNamePos.x, _defaultNamePos.y + size.y};
    }
}

void ACheatInputView::OnSelect() {
    if (engine::RectTransform* label = _cheatNameContainer.Get()) {
        label->SetAnchoredPosition(_selectedNamePos);
        label->SetSize(_selectedNameSize);
    }
}

void ACheatInputView::OnDeselect() {
    if (engine::RectTransform* label = _cheatNameContainer.Get()) {
        label->SetAnchoredPosition(_defaultNamePos);
        label->SetSize(_defaultNameSize);
    }
}

// Only hands the selection to the event system; the label itself moves in OnSelect.
void ACheatInputView::OnPointerDown(const engine::PointerEvent&) {
    GetEngine().Extension<engine::EventSystem>().SetSelected(&GetNode());
}

void ACheatInputView::SetLabel(const std::string& text) {
    if (_cheatNameText) {
        _cheatNameText->SetText(text);
    }
}

// --- Text ---

void CheatTextInputView::Initialize(const CheatParameterInfo& parameter) {
    SetLabel(parameter.name);
    engine::TextInput* field = _inputField.Get();
    if (field != nullptr) {
        field->SetText(parameter.DefaultText());
    }
    using Content = engine::TextInput::ContentType;
    switch (parameter.kind) {
        case CheatValueKind::SByte:
        case CheatValueKind::Byte:
        case CheatValueKind::Int16:
        case CheatValueKind::UInt16:
        case CheatValueKind::Int32:
        case CheatValueKind::UInt32:
        case CheatValueKind::Int64:
        case CheatValueKind::UInt64:
            if (field != nullptr) {
                field->SetContentType(Content::WholeNumber);
            }
            // Numeric kinds leave _canBeEmpty false, so a cleared number field is invalid and
            // blocks the operation.
            break;
        case CheatValueKind::Single:
        case CheatValueKind::Double:
        case CheatValueKind::Decimal:
            if (field != nullptr) {
                field->SetContentType(Content::Decimal);
            }
            break;
        case CheatValueKind::Char:
        case CheatValueKind::String:
            if (field != nullptr) {
                field->SetContentType(Content::Free);
            }
            _canBeEmpty = true;
            break;
        default:
            // Makes IsValid false whatever the text, so an operation with such a parameter never
            // gets past Apply's check.
            _isTypeSupported = false;
            engine::Log::Warning("CheatTextInput: unsupported input type: " +
                                 std::string(engine::EnumName(parameter.kind)));
            break;
    }
}

CheatValue CheatTextInputView::InputValue() const {
    const engine::TextInput* field = _inputField.Get();
    return CheatValue(field != nullptr ? field->GetText() : std::string());
}

bool CheatTextInputView::IsValid() const {
    const engine::TextInput* field = _inputField.Get();
    // A missing field counts as empty text, matching InputValue. It is therefore still valid for
    // Char and String and yields an empty string.
    const bool empty = field == nullptr || field->GetText().empty();
    return _isTypeSupported && (!empty || _canBeEmpty);
}

// --- Boolean ---

void CheatBooleanInputView::Awake() {
    // The base version must run too, as it records the label positions that selection relies on.
    ACheatInputView::Awake();
    if (engine::Button* button = _button.Get()) {
        _click = button->OnClick([this] { SetValue(!_isOn); });
    }
}

void CheatBooleanInputView::Initialize(const CheatParameterInfo& parameter) {
    SetLabel(parameter.name);
    // Lowercased before comparing, so "True" and "TRUE" also switch it on; any other text,
    // including an empty one, means off.
    std::string text = parameter.DefaultText();
    // Taking unsigned char matters because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    SetValue(text == "true");
}

// Presses and the default both come through here, which keeps _isOn, the value passed to the
// method, in step with the two nodes shown.
void CheatBooleanInputView::SetValue(bool on) {
    _isOn = on;
    if (engine::Node* node = _toggleOn.Get()) {
        node->SetActive(on);
    }
    if (engine::Node* node = _toggleOff.Get()) {
        node->SetActive(!on);
    }
}

}  // namespace cheats
