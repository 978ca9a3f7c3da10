/*
 * Drives a button, a slider and a text field with simulated pointer and keyboard input and checks
 * the values, tints and callbacks that result. Each fixture puts one control on the canvas it
 * inherits from UiFixture and subscribes to that control's callbacks, storing what arrives in a
 * counter or a vector. Tests then compare that record with an exact expected sequence, so a
 * callback that fires once too often fails as surely as a missing one. Many checks read a property
 * straight after a setter, with no frame run in between.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextInput.h"

namespace ui_test {
namespace {

// --- Button ---

struct ButtonTest : UiFixture {
    // Members initialise in declaration order, and here each needs the one above: the component
    // needs its node, and the subscription needs both the button and the counter it increments.
    Node& node = AddImage(*canvasNode, "Button", {0, 0, 200, 100});
    Button& button = node.AddComponent<Button>();
    int clicks = 0;
    Connection onClick = button.OnClick([this] { ++clicks; });
};

TEST_F(ButtonTest, TapClicks_UnlessTheButtonOrAGroupAboveIsNotInteractable) {
    EXPECT_EQ(button.TargetImage(), node.GetComponent<Image>()) << "its own image by default";
    Tap({100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.TargetImage()->Tint(), button.GetColors().normal);

    button.SetInteractable(false);
    Tap({100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.TargetImage()->Tint(), button.GetColors().disabled);

    button.SetInteractable(true);
    auto& group = canvasNode->AddComponent<CanvasGroup>();
    // The group sits on the canvas node above the button, and its change must reach the button's
    // tint at once, before another frame runs.
    group.SetInteractable(false);
    EXPECT_EQ(button.TargetImage()->Tint(), button.GetColors().disabled);
    Tap({100, 50});
    // Calling Click from code obeys the same interactable rule as a tap, so the count stays at 1.
    button.Click();
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    EXPECT_EQ(button.TargetImage()->Tint(), button.GetColors().normal);
    button.Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TintShowsThePress_AndOnlyThePrimaryButtonClicks) {
    MouseDown({100, 50});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.TargetImage()->Tint(), button.GetColors().pressed);
    EXPECT_EQ(Events().Selected(), &node) << "a press selects an interactable selectable";
    MouseUp();
    EXPECT_EQ(button.TargetImage()->Tint(), button.GetColors().normal);
    // The single click counted at the end comes from the left press and release above; the
    // right-button pair adds none.
    MouseDown({100, 50}, MouseButton::Right);
    MouseUp(MouseButton::Right);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, RemovingAllListeners_DropsEveryHandlerAndOnlyNewOnesRun) {
    int second = 0;
    Connection other = button.OnClick([&] { ++second; });
    button.RemoveAllClickListeners();
    EXPECT_FALSE(onClick.Connected());
    int replaced = 0;
    Connection fresh = button.OnClick([&] { ++replaced; });
    Tap({100, 50});
    // Both old handlers, the fixture's and the local one, are gone, so the sum of their counters
    // stays 0 after the tap.
    EXPECT_EQ(clicks + second, 0);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(button.ClickListenerCount(), 1u);
}

// --- Slider ---

struct SliderTest : UiFixture {
    Node& node = AddImage(*canvasNode, "Slider", {100, 100, 400, 40});
    Slider& slider = node.AddComponent<Slider>();
    std::vector<float> changes;
    Connection onChange = slider.OnValueChanged([this](float v) { changes.push_back(v); });
};

TEST_F(SliderTest, Value_IsClampedToTheRange_AndChangeFiresOnlyOnARealChange) {
    slider.SetMaxValue(10);
    // Five sets give three notifications: 4 is new, the second 4 is silent, 25 clamps to 10, -3
    // clamps to 0, and the last call is silent by request. The value is then 5 of 10, hence 0.5
    // normalized.
    slider.SetValue(4);
    slider.SetValue(4);
    slider.SetValue(25);
    slider.SetValue(-3);
    slider.SetValueWithoutNotify(5);
    EXPECT_EQ(changes, (std::vector<float>{4, 10, 0}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    slider.SetMaxValue(2);  // the range shrinks under the value
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_EQ(changes.back(), 2);
}

TEST_F(SliderTest, WholeNumbers_RoundToTheNearestWholeValue) {
    slider.SetMaxValue(10);
    slider.SetValue(3.4f);
    // Switching the mode on rounds the value already held, 3.4 to 3, without waiting for the next
    // set.
    slider.SetWholeNumbers(true);
    EXPECT_EQ(slider.Value(), 3);
    // An exact half goes up to 7; rounding halves to the even neighbour would give 6.
    slider.SetValue(6.5f);
    EXPECT_EQ(slider.Value(), 7);
    slider.SetValue(6.49f);
    EXPECT_EQ(slider.Value(), 6);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer_AndMoveFillAndHandle) {
    slider.SetMinValue(0);
    slider.SetMaxValue(8);
    RectTransform& fill = RequireRect(node.AddChild("Fill"));
    RectTransform& handle = RequireRect(node.AddChild("Handle"));
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);

    // The slider spans x 100 to 500, so the value is (x - 100) / 400 of the range: 200 gives 0.25
    // of 8, which is 2.
    MouseDown({200, 120});  // a quarter of the way along
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    MouseMove({400, 130});  // three quarters, past the drag threshold
    EXPECT_FLOAT_EQ(slider.Value(), 6);
    MouseMove({900, 130});  // beyond the end
    EXPECT_FLOAT_EQ(slider.Value(), 8);
    MouseMove({400, 130});
    MouseUp();
    // A press sets a value just as a drag does, and the release adds no entry of its own.
    EXPECT_EQ(changes, (std::vector<float>{2, 6, 8, 6}));
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 0.75f);

    // The value stays 6 of 8 while the fill changes sides: it now covers the right three quarters,
    // from 0.25 to 1.
    slider.SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.0f);
    MouseDown({400, 120});
    MouseUp();
    EXPECT_FLOAT_EQ(slider.Value(), 2) << "three quarters along is a quarter from the right end";

    slider.SetInteractable(false);
    // If the slider still reacted, x 450 would read as 0.125 from the right end and set the value
    // to 1.
    MouseDown({450, 120});
    MouseUp();
    EXPECT_FLOAT_EQ(slider.Value(), 2);
}

// --- Text input ---

struct TextInputTest : UiFixture {
    Node& node = AddImage(*canvasNode, "Field", {0, 0, 300, 60});
    TextInput& field = node.AddComponent<TextInput>();
    std::vector<std::string> changes;
    std::vector<std::string> submits;
    Connection onChange = field.OnValueChanged([this](const std::string& t) { changes.push_back(t); });
    Connection onSubmit = field.OnSubmit([this](const std::string& t) { submits.push_back(t); });

    // Text is only queued on the input; the step runs the frame in which a focused field takes it.
    // The whole string arrives in one frame and raises one change notification.
    void Type(const std::string& text) {
        input.TypeText(text);
        engine->Step();
    }
    // Down and up get a frame each, so the field sees a complete key stroke and the key is not
    // left held for the next call.
    void Press(Key key) {
        input.PressKey(key);
        engine->Step();
        input.ReleaseKey(key);
        engine->Step();
    }
};

TEST_F(TextInputTest, TakesTypingOnlyWhileFocused_AndFocusFollowsSelection) {
    Type("ignored");
    EXPECT_EQ(field.GetText(), "");
    Tap({10, 10});
    EXPECT_TRUE(field.IsFocused());
    Type("héllo");
    Press(Key::Backspace);
    EXPECT_EQ(field.GetText(), "héll");
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll"}));
    Tap({700, 700});
    EXPECT_FALSE(field.IsFocused());
    Type("x");
    EXPECT_EQ(field.GetText(), "héll");

    // Selecting from code focuses the field as a tap does, and losing interactability ends that
    // focus again.
    Events().SetSelected(&node);
    EXPECT_TRUE(field.IsFocused());
    field.SetInteractable(false);
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(TextInputTest, Return_SubmitsAndEndsEditing_AndTheTextComponentShowsTheText) {
    Text& shown = AddRect(node, "Text", {0, 0, 300, 60}).AddComponent<Text>();
    field.SetTextComponent(&shown);
    field.SetText("12");
    EXPECT_EQ(shown.GetText(), "12");
    Events().SetSelected(&node);
    Type("3");
    Press(Key::Return);
    EXPECT_EQ(submits, (std::vector<std::string>{"123"}));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(shown.GetText(), "123");
}

struct FilterCase {
    TextInput::ContentType type;
    const char* typed;
    const char* kept;
};

TEST_F(TextInputTest, TypedCharactersAreFilteredByContentType) {
    // A minus counts only as the first character and a decimal keeps only its first point:
    // "-1.5.2e" loses the second point and the e, leaving "-1.52". The free row loses just the
    // tab.
    const FilterCase cases[] = {
        {TextInput::ContentType::WholeNumber, "-12-3a.4", "-1234"},
        {TextInput::ContentType::WholeNumber, "5-", "5"},
        {TextInput::ContentType::Decimal, "-1.5.2e", "-1.52"},
        {TextInput::ContentType::Decimal, ".5", ".5"},
        {TextInput::ContentType::Free, "a b\t-1.é", "a b-1.é"},
    };
    Events().SetSelected(&node);
    for (const FilterCase& c : cases) {
        // Typing appends, so a leftover "-1234" would turn the next row's "5-" into "-12345". The
        // selection made before the loop keeps the field focused for all rows.
        field.SetText("");
        field.SetContentType(c.type);
        Type(c.typed);
        EXPECT_EQ(field.GetText(), c.kept) << c.typed;
    }
}

TEST_F(TextInputTest, CharacterLimit_CountsCharactersNotBytes) {
    field.SetCharacterLimit(3);
    Events().SetSelected(&node);
    // In UTF-8 each é takes two bytes, so the three that are kept fill six; a limit of three bytes
    // would have room for only one.
    Type("ééééé");
    EXPECT_EQ(field.GetText(), "ééé");
}

}  // namespace
}  // namespace ui_test
