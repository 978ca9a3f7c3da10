/*
 * Turns the result of a cheat method into what its entry shows, and user input into calls of that
 * method. Each Initialize here runs the base version first, which stores the reference and builder
 * and already calls the virtual Refresh once, and only then connects its control. Calls go through
 * Call or TryCall, so a throwing method is logged instead of reaching the UI event. Toggle and
 * slider write through their own method but read their state from a separate getter dependency.
 */
#include "cheats/view/CheatEntryViews.h"

#include <filesystem>

#include "cheats/api/CheatConversion.h"
#include "cheats/view/CheatInputViews.h"
#include "cheats/view/CheatViewBuilder.h"
#include "core/Engine.h"
#include "core/Log.h"

namespace cheats {

namespace {
void SetActive(const engine::Handle<engine::Node>& node, bool active) {
    if (engine::Node* n = node.Get()) {
        n->SetActive(active);
    }
}
}  // namespace

// --- Operation ---

void CheatOperationView::Initialize(CheatMethodReferencePtr reference,
                                    std::shared_ptr<CheatViewBuilder> builder) {
    CheatEntryView::Initialize(std::move(reference), std::move(builder));
    if (engine::Button* apply = _applyButton.Get()) {
        _applyClick = apply->OnClick([this] { Apply(); });
    }
    engine::Node* container = _root.Get();
    // Without a dedicated container the inputs become children of the entry's own node.
    engine::Node& inputs = container != nullptr ? *container : GetNode();
    const auto& parameters = _cheatReference->ParametersInfo();
    // A per-value copy's first parameter is filled by its value.
    const size_t first = _cheatReference->Link() ? 1 : 0;
    // A linked method with three parameters gets inputs for indices 1 and 2 only, and Apply then
    // passes two values. An unlinked one starts at index 0. Without a builder no inputs are built.
    for (size_t i = first; i < parameters.size() && _viewBuilder; ++i) {
        ACheatInputView* input = nullptr;
        if (parameters[i].kind == CheatValueKind::Boolean) {
            input = _viewBuilder->BuildView<CheatBooleanInputView>(inputs, std::nullopt, "");
        } else {
            input = _viewBuilder->BuildView<CheatTextInputView>(inputs, std::nullopt, "");
        }
        if (input != nullptr) {
            input->Initialize(parameters[i]);
            _inputFields.emplace_back(input);
        }
    }
    // The inputs were appended after the button, so it is moved behind them, but only if it shares
    // their parent; elsewhere its position is left alone.
    if (engine::Button* apply = _applyButton.Get();
        apply != nullptr && apply->GetNode().Parent() == &inputs) {
        apply->GetNode().SetAsLastSibling();
    }
}

void CheatOperationView::Apply() {
    std::vector<CheatValue> values;
    // Values are collected in parameter order, as the inputs were built. One invalid or vanished
    // input abandons the whole call, so the method never runs with a partial list.
    for (const auto& field : _inputFields) {
        const ACheatInputView* input = field.Get();
        if (input == nullptr || !input->IsValid()) {
            return;
        }
        values.push_back(input->InputValue());
    }
    Call(values);
}

// --- Data getter and message ---

void CheatDataGetterView::Refresh() {
    const CheatValue result = Call();
    if (_dataText) {
        _dataText->SetText(result.Text());
    }
}

void CheatMessageView::Refresh() {
    const CheatValue result = Call();
    // A result that is not a CheatMessageData, including the empty one after a failed call, counts
    // as None and hides the entry.
    const CheatMessageData* message = result.TryGet<CheatMessageData>();
    const CheatMessageTypes type = message != nullptr ? message->MessageType : CheatMessageTypes::None;
    GetNode().SetActive(type != CheatMessageTypes::None);
    if (type == CheatMessageTypes::None) {
        return;
    }
    // The message pointer is non-null from here on, because a null one gives type None and has
    // already returned.
    if (_dataText) {
        _dataText->SetText(message->Message);
    }
    // All three styles are set on each refresh, so the one from the previous message is switched
    // off.
    SetActive(_infoStyle, type == CheatMessageTypes::Info);
    SetActive(_warningStyle, type == CheatMessageTypes::Warning);
    SetActive(_errorStyle, type == CheatMessageTypes::Error);
}

// --- Image getter ---

void CheatImageGetterView::Refresh() {
    const std::string path = Call().Text();
    // The checks run left to right, so an empty or rejected path never reaches LoadData. The
    // extension is added for this lookup only: "icons/a" is looked up as "icons/a.png", while
    // SetPicture receives "icons/a".
    const bool found = !path.empty() && engine::IsSafeRelativePath(path) &&
                       GetEngine().GetResources().LoadData(path + ".png");
    if (engine::Image* image = _image.Get()) {
        // A missing image also clears the picture, so the old one does not linger; the image and
        // error nodes are shown in turn, never together.
        image->SetPicture(found ? path : std::string());
        image->GetNode().SetActive(found);
    }
    if (engine::Text* error = _errorText.Get()) {
        error->SetText("Image \"" + path + "\" not found!");
        error->GetNode().SetActive(!found);
    }
}

// --- Toggle ---

void CheatToggleView::Initialize(CheatMethodReferencePtr reference,
                                 std::shared_ptr<CheatViewBuilder> builder) {
    CheatEntryView::Initialize(std::move(reference), std::move(builder));
    if (engine::Button* button = _toggleButton.Get()) {
        // The switch redraws when its listener dependency passes the change on.
        _click = button->OnClick([this] { Call(); });
    }
}

void CheatToggleView::Refresh() {
    // Remains false without a getter or when the getter or the conversion throws, so the switch
    // then shows off.
    bool on = false;
    if (CheatMethodReference* getter = FirstGetter()) {
        TryCall([&] {
            const CheatValue state = ConvertCheatValue(getter->Execute(), CheatValueKind::Boolean);
            on = state.TryGet<bool>() != nullptr && *state.TryGet<bool>();
        });
    }
    SetActive(_toggleOn, on);
    SetActive(_toggleOff, !on);
}

// --- Slider ---

void CheatSliderView::Initialize(CheatMethodReferencePtr reference,
                                 std::shared_ptr<CheatViewBuilder> builder) {
    // The base call sets the initial value through Refresh before the change handler below is
    // connected, so showing it does not run the cheat method. Connecting first would risk that.
    CheatEntryView::Initialize(std::move(reference), std::move(builder));
    if (engine::Slider* slider = _slider.Get()) {
        _changed = slider->OnValueChanged([this](float value) { Call({CheatValue(value)}); });
    }
}

void CheatSliderView::Refresh() {
    CheatMethodReference* getter = FirstGetter();
    if (getter == nullptr) {
        engine::Log::Error("Cheat slider " + _cheatReference->Name() + " (id " + _cheatReference->Id() +
                           ") missing getter method dependency!");
        return;
    }
    // A throwing getter or failed conversion skips SetValue, so the slider keeps its position.
    TryCall([&] {
        const CheatValue value = ConvertCheatValue(getter->Execute(), CheatValueKind::Single);
        if (engine::Slider* slider = _slider.Get(); slider != nullptr && value.TryGet<float>() != nullptr) {
            slider->SetValue(*value.TryGet<float>());
        }
    });
}

}  // namespace cheats
