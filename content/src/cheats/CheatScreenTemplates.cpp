/*
 * Builds the cheat menu's screen, pages, rows and input fields in code and registers each builder
 * under a resource name. A builder receives a root node and the view on it, creates the children,
 * and stores pointers or handles to them in the view's fields. Texts that belong to one cheat or
 * page are left empty here. Small helpers supply the shared shapes: bands, columns, scrolling
 * lists, buttons, switches and named rows. Many sizes depend on each other, so a change to one
 * inset or height often needs a second change elsewhere.
 */
#include "cheats/CheatScreenTemplates.h"

#include "cheats/view/CheatButtonView.h"
#include "cheats/view/CheatEntryViews.h"
#include "cheats/view/CheatGroupView.h"
#include "cheats/view/CheatInputViews.h"
#include "cheats/view/CheatMainPageView.h"
#include "cheats/view/CheatPageView.h"
#include "cheats/view/CheatScreenView.h"
#include "cheats/view/CheatViewTemplate.h"
#include "interface/Element.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/LayoutGroup.h"
#include "ui/Mask.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"

// Sections: the look; rows and lists; the screen and its pages; the entries;
// the inputs; registration.
//
// Sizes are canvas units of the 1080 x 1920 reference: half of them on a
// 540 x 960 phone, so no text is smaller than 32 (16 pixels there).

namespace content::cheats {

using ::cheats::CheatBooleanInputView;
using ::cheats::CheatButtonView;
using ::cheats::CheatDataGetterView;
using ::cheats::CheatGroupView;
using ::cheats::CheatImageGetterView;
using ::cheats::CheatMainPageView;
using ::cheats::CheatMessageView;
using ::cheats::CheatOperationView;
using ::cheats::CheatPageView;
using ::cheats::CheatScreenView;
using ::cheats::CheatSliderView;
using ::cheats::CheatSplitterView;
using ::cheats::CheatTextInputView;
using ::cheats::CheatToggleView;
using ::cheats::RegisterCheatViewTemplate;
using engine::Alignment;
using ui::Element;
using ui::Hex;

namespace {

// --- The look: a dark developer panel with one accent ---

engine::Color Backdrop() {
    // Not quite opaque, so what lies behind the menu shows through faintly.
    return Hex(0x12161F, 0.96f);
}
engine::Color Bar() {
    return Hex(0x1C2230);
}
engine::Color Row() {
    return Hex(0x273043);
}
engine::Color Accent() {
    return Hex(0xF6C440);
}
engine::Color Text() {
    return Hex(0xF2F4F8);
}
engine::Color Muted() {
    return Hex(0x9AA4B8);
}
constexpr float Margin = 36;
constexpr float RowHeight = 124;
// On the 540 x 960 phone this comes to 22 pixels.
constexpr int LabelSize = 44;

// --- Rows and lists ---

// A child stretched across its parent's width at a fixed height (a layout
// group places it).
Element Band(engine::Node& parent, const char* name, float height) {
    Element band(parent, name);
    // Both anchors sit on the parent's top edge, so a width of 0 means the full width and the
    // height is taken as given.
    band.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, height});
    return band;
}

// A column that fits its height to its rows.
void Column(engine::Node& node, float spacing, engine::Padding padding = {}) {
    auto& column = node.AddComponent<engine::VerticalLayoutGroup>();
    // The column sets its children's widths but not their heights. That is why the row builders
    // give a width of 0 and a real height.
    column.SetControlChildSize(true, false);
    column.SetSpacing(spacing);
    column.SetPadding(padding);
    // Lets columns nest: a group or an operation starts with a height of 0 and grows with the rows
    // put into it.
    column.SetFitsChildren(true);
}

// A masked scrolling list filling its parent below `top`; returns its column.
engine::Node& ScrollList(engine::Node& parent, float top) {
    Element viewport(parent, "Scroll");
    // The fill has zero alpha and the mask is told not to show its graphic, so the viewport clips
    // its content without painting anything over the backdrop.
    viewport.Stretch(0, 0, top, 0).Colour(Hex(0x000000, 0));
    viewport.Node().AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    auto& scroll = viewport.Node().AddComponent<engine::ScrollView>();
    Element column(viewport.Node(), "Content");
    // Hung from the top edge with no height of its own; Column below makes it grow downwards as
    // rows arrive.
    column.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    Column(column.Node(), 18, {Margin, Margin, 12, 160});
    scroll.SetContent(&column.Rect());
    // Callers keep this inner column, not the viewport, as the place for rows. Rows added to the
    // viewport would be neither laid out nor scrolled.
    return column.Node();
}

// A layer of the screen: a canvas of its own (so it can be hidden as one).
void Layer(engine::Node& node) {
    // A canvas of its own comes with a hit tester of its own, as on the screen's root, so that the
    // layer's buttons can be pressed.
    node.AddComponent<engine::Canvas>();
    node.AddComponent<engine::CanvasHitTester>();
}

// A flat button with a centred label.
Element FlatButton(engine::Node& parent, const char* name, const std::string& label, engine::Color face,
                   engine::Color ink, int size = LabelSize) {
    // No position or size is set here; the caller places the returned element.
    Element button(parent, name);
    button.Colour(face).Pressable();
    Element(button.Node(), "Label").Stretch(20, 20, 0, 0).Label(label, size, Alignment::MiddleCenter, ink);
    return button;
}

// An on/off pill: the two state objects as children of parent.
void Switch(engine::Node& parent, engine::Handle<engine::Node>& on, engine::Handle<engine::Node>& off) {
    Element pill(parent, "Switch");
    // The pill and its two faces take no hits, so a press on them goes to the row behind, which is
    // the button.
    pill.Anchor({1, 0.5f}).Pivot({1, 0.5f}).At({-24, 0}).Size({150, 72}).NotHit();
    Element onState(pill.Node(), "On");
    onState.Stretch().Colour(Hex(0x56B25C)).NotHit();
    Element(onState.Node(), "Label").Stretch().Label("ON", 36, Alignment::MiddleCenter, Text());
    Element offState(pill.Node(), "Off");
    // Both faces fill the same space, so one of them has to be inactive. As built, the switch
    // shows ON.
    offState.Stretch().Colour(Hex(0x4A5060)).NotHit().Inactive();
    Element(offState.Node(), "Label").Stretch().Label("OFF", 36, Alignment::MiddleCenter, Muted());
    // The view gets handles to the two state nodes, so it can switch between them without knowing
    // how they look.
    on = onState.Node().GetHandle();
    off = offState.Node().GetHandle();
}

// --- The screen and its pages ---

void BuildScreen(engine::Node& root, CheatScreenView& screen) {
    // Element with one argument wraps a node that exists already, while a parent and a name create
    // a new child. The root is therefore shaped in place here, and the parts below are added to
    // it.
    Element(root).Stretch();
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetMode(engine::CanvasScaler::Mode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<engine::CanvasHitTester>();
    Element(root, "Backdrop").Stretch().Colour(Backdrop());

    Element header(root, "Header");
    // The height of 170 returns as the top inset of Pages below; change both together or the pages
    // slide under the header or leave a gap.
    header.TopBand(0, 170).Colour(Bar());
    // The side insets keep the title clear of the buttons: each button ends at 36 + 220 = 256
    // units from its edge, and the title starts at 260.
    Element(header.Node(), "Title")
        .Stretch(260, 260, 0, 0)
        .Label("CHEATS", 56, Alignment::MiddleCenter, Accent());
    Element back = FlatButton(header.Node(), "Back", "< Back", Row(), Text());
    back.Anchor({0, 0.5f}).Pivot({0, 0.5f}).At({Margin, 0}).Size({220, 110});
    Element close = FlatButton(header.Node(), "Close", "Close", Hex(0xD45446), Text());
    close.Anchor({1, 0.5f}).Pivot({1, 0.5f}).At({-Margin, 0}).Size({220, 110});
    screen._backButton = &back.Button();
    screen._closeButton = &close.Button();

    Element pages(root, "Pages");
    pages.Stretch(0, 0, 170, 0);
    // The view's root is the Pages node and not the whole screen, which keeps the header and the
    // backdrop outside it.
    screen._root = pages.Node().GetHandle();

    Element main(pages.Node(), "MainPage");
    main.Stretch();
    // A separate canvas lets the main page be hidden while the header stays.
    Layer(main.Node());
    auto& mainPage = main.Node().AddComponent<CheatMainPageView>();
    Element(main.Node(), "Hint")
        .TopBand(24, 70, Margin, Margin)
        .Label("Pick a page", 36, Alignment::MiddleLeft, Muted());
    // The hint ends at 24 + 70 = 94 and the list starts at 100, which leaves 6 units between them.
    // The view gets the list's column, so its buttons stack and scroll.
    mainPage._root = ScrollList(main.Node(), 100).GetHandle();
    screen._mainPageView = &mainPage;
}

void BuildPage(engine::Node& root, CheatPageView& page) {
    Element(root).Stretch();
    Layer(root);
    // The Element is a temporary, but the pointer is to the text component on the node, which
    // remains after the wrapper is gone.
    page._titleText = &Element(root, "Title")
                           .TopBand(20, 90, Margin, Margin)
                           .Label("", 52, Alignment::MiddleLeft, Accent())
                           .Text();
    // The title's band ends at 20 + 90 = 110, so the list starts 10 units below it.
    page._root = ScrollList(root, 120).GetHandle();
}

void BuildClassButton(engine::Node& root, CheatButtonView& view) {
    Element button(root);
    button.Size({0, 150}).Colour(Row()).Pressable();
    // Backgrounds go into the primary list and texts into the secondary one, here and in the
    // entries. The arrow below is in neither, so code that works through the lists leaves its
    // accent colour alone.
    view._primaryGraphics.emplace_back(&button.Image());
    Element label(root, "Label");
    label.Stretch(40, 40, 0, 0).Label("", 48, Alignment::MiddleLeft, Text());
    view._text = &label.Text();
    view._secondaryGraphics.emplace_back(&label.Text());
    Element(root, "Arrow")
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .At({-30, 0})
        .Size({60, 80})
        .Label(">", 52, Alignment::MiddleCenter, Accent());
}

void BuildGroup(engine::Node& root, CheatGroupView& group) {
    // Zero height at first: the column on the same node fits it to the title and whatever entries
    // join it.
    Element(root).Size({0, 0});
    Column(root, 14, {0, 0, 8, 8});
    // The column controls the width of its direct children, so the text sits one level deeper,
    // inside a band, where it can keep its own left inset of 8.
    group._titleText = &Element(Band(root, "Title", 70).Node(), "Text")
                            .Stretch(8, 0, 0, 0)
                            .Label("", 38, Alignment::MiddleLeft, Muted())
                            .Text();
}

void BuildSplitter(engine::Node& root, CheatSplitterView& splitter) {
    Element(root).Size({0, 26});
    Element line(root, "Line");
    line.Anchors({0, 0.5f}, {1, 0.5f}).Size({0, 3}).Colour(Hex(0x3A4458)).NotHit();
    splitter._primaryGraphics.emplace_back(&line.Image());
}

// --- The entries ---

// A row with the method's name on its left; returns the row's background.
Element NamedRow(engine::Node& root, ::cheats::CheatEntryView& entry, float height, float labelRight) {
    Element row(root);
    // The width of 0 is filled in by the column that holds the row.
    row.Size({0, height}).Colour(Row());
    entry._primaryGraphics.emplace_back(&row.Image());
    Element name(root, "Name");
    // labelRight reserves room for the control on the right, and each caller has to match it to
    // that control. For a toggle, the switch takes 24 + 150 = 174 of the 200 reserved.
    name.Stretch(30, labelRight, 0, 0).Label("", LabelSize, Alignment::MiddleLeft, Text());
    entry._cheatNameText = &name.Text();
    entry._secondaryGraphics.emplace_back(&name.Text());
    return row;
}

void BuildOperation(engine::Node& root, CheatOperationView& view) {
    Element(root).Size({0, 0});
    Column(root, 10);
    // The root is itself a column, so anything added to it later is stacked below the Apply row,
    // and the entry grows to fit.
    view._root = root.GetHandle();
    // The button is a band inside the entry and not the entry's root, so a press on something
    // stacked below it does not count as a press on Apply. NamedRow shapes the root itself and so
    // does not fit here.
    Element apply = Band(root, "Apply", RowHeight);
    apply.Colour(Row()).Pressable();
    view._primaryGraphics.emplace_back(&apply.Image());
    Element name(apply.Node(), "Name");
    // The right inset of 110 leaves room for the ">" mark, which takes 24 + 80 = 104.
    name.Stretch(30, 110, 0, 0).Label("", LabelSize, Alignment::MiddleLeft, Text());
    view._cheatNameText = &name.Text();
    view._secondaryGraphics.emplace_back(&name.Text());
    Element(apply.Node(), "Run")
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .At({-24, 0})
        .Size({80, 80})
        .Label(">", 52, Alignment::MiddleCenter, Accent());
    view._applyButton = &apply.Button();
}

void BuildDataGetter(engine::Node& root, CheatDataGetterView& view) {
    // The value takes 30 + 380 = 410 units from the right edge, so the 420 reserved keeps a long
    // name 10 units away from it.
    NamedRow(root, view, RowHeight, 420);
    view._dataText = &Element(root, "Value")
                          .Anchor({1, 0.5f})
                          .Pivot({1, 0.5f})
                          .At({-30, 0})
                          .Size({380, RowHeight})
                          .Label("", LabelSize, Alignment::MiddleRight, Accent())
                          .Text();
}

void BuildImageGetter(engine::Node& root, CheatImageGetterView& view) {
    // The row is 260 high for a picture of 220, which leaves 20 units above and below.
    NamedRow(root, view, 260, 300);
    view._image = &Element(root, "Picture")
                       .Anchor({1, 0.5f})
                       .Pivot({1, 0.5f})
                       .At({-30, 0})
                       .Size({220, 220})
                       .Picture("")
                       .NotHit()
                       .Image();
    // The error text shares the picture's place at the right edge and starts inactive, so the two
    // do not show over each other at first.
    view._errorText = &Element(root, "Error")
                           .Anchor({1, 0.5f})
                           .Pivot({1, 0.5f})
                           .At({-30, 0})
                           .Size({280, 220})
                           .Label("", 32, Alignment::MiddleRight, Hex(0xFF6B6B))
                           .Inactive()
                           .Text();
}

void BuildToggle(engine::Node& root, CheatToggleView& view) {
    Element row = NamedRow(root, view, RowHeight, 200);
    // The whole row is the button, which gives a far larger target than the switch; the switch
    // lets presses through to it.
    row.Pressable();
    view._toggleButton = &row.Button();
    Switch(root, view._toggleOn, view._toggleOff);
}

void BuildSlider(engine::Node& root, CheatSliderView& view) {
    NamedRow(root, view, 180, 30);
    // Moves the name into the upper half, from 90 to 180 units above the row's bottom edge. The
    // track lies from 30 to 74, so 16 units stay free between them. NamedRow has to run first,
    // since it sets _cheatNameText.
    view._cheatNameText->GetRectTransform().SetAnchors({0, 0.5f}, {1, 1});
    Element track(root, "Track");
    // The width of -60 is relative to the row: the track ends 30 units short of it on either side.
    track.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At({0, 30}).Size({-60, 44}).Colour(Hex(0x1C2230));
    // The slider sits on the track and not on the row, so its fill is measured against the track.
    // Unlike the loading bars it is left interactable.
    auto& slider = track.Node().AddComponent<engine::Slider>();
    Element fill(track.Node(), "Fill");
    fill.Stretch().Colour(Accent()).NotHit();
    slider.SetFillRect(&fill.Rect());
    view._slider = &slider;
}

void BuildMessage(engine::Node& root, CheatMessageView& view) {
    Element row(root);
    row.Size({0, 100}).Colour(Hex(0x1C2230));
    view._primaryGraphics.emplace_back(&row.Image());
    // The three strips share one place at the left edge and differ in colour. The view gets a
    // handle to each, so it can show the one that suits the message.
    view._infoStyle = Element(root, "Info")
                          .Anchors({0, 0}, {0, 1})
                          .Pivot({0, 0.5f})
                          .Size({14, 0})
                          .Colour(Hex(0x4FA3E0))
                          .Node()
                          .GetHandle();
    view._warningStyle = Element(root, "Warning")
                             .Anchors({0, 0}, {0, 1})
                             .Pivot({0, 0.5f})
                             .Size({14, 0})
                             .Colour(Accent())
                             .Node()
                             .GetHandle();
    view._errorStyle = Element(root, "Error")
                           .Anchors({0, 0}, {0, 1})
                           .Pivot({0, 0.5f})
                           .Size({14, 0})
                           .Colour(Hex(0xFF6B6B))
                           .Node()
                           .GetHandle();
    view._dataText =
        &Element(root, "Text").Stretch(40, 30, 0, 0).Label("", 38, Alignment::MiddleLeft, Text()).Text();
}

// --- The inputs ---

// The input's label sits in a container at the row's upper left, so it can
// rise above the field while the field is selected.
void InputLabel(engine::Node& root, ::cheats::ACheatInputView& view) {
    Element container(root, "LabelArea");
    // Hung from the upper left corner, 8 units down and 48 high, so it ends 56 units below the
    // top. The text input starts its own text at exactly that depth.
    container.Anchor({0, 1}).Pivot({0, 1}).At({24, -8}).Size({520, 48});
    // The view holds the container's rect apart from the label's text, so the label can be moved
    // without touching the text itself.
    view._cheatNameContainer = &container.Rect();
    view._cheatNameText =
        &Element(container.Node(), "Label").Stretch().Label("", 34, Alignment::MiddleLeft, Muted()).Text();
}

void BuildTextInput(engine::Node& root, CheatTextInputView& view) {
    Element field(root);
    field.Size({0, 140}).Colour(Hex(0x1C2230));
    // The input component goes on the root, whose image is its target graphic, so the whole field
    // belongs to the input and not just the line of text.
    auto& input = root.AddComponent<engine::TextInput>();
    input.SetTargetGraphic(&field.Image());
    InputLabel(root, view);
    Element shown(root, "Text");
    // The top inset of 56 begins where the label area ends. With 8 units at the bottom, 140 - 56 -
    // 8 = 76 units remain for a line of size 44.
    shown.Stretch(24, 24, 56, 8).Label("", LabelSize, Alignment::MiddleLeft, Text());
    input.SetTextComponent(&shown.Text());
    view._inputField = &input;
}

void BuildBooleanInput(engine::Node& root, CheatBooleanInputView& view) {
    Element row(root);
    row.Size({0, 120}).Colour(Hex(0x1C2230)).Pressable();
    // As with the toggle entry, the row takes the press and the switch just shows the state.
    view._button = &row.Button();
    InputLabel(root, view);
    // The pill is 72 high and centred in a row of 120, which leaves 24 units above and below.
    Switch(root, view._toggleOn, view._toggleOff);
}

}  // namespace

// --- Registration ---

void RegisterCheatScreenTemplates(engine::Resources& resources) {
    // Each call ties a view type to a resource name and a builder, and the type must be the one
    // the builder takes as its second parameter. The names are lookup keys, so renaming one here
    // means renaming it wherever it is loaded.
    RegisterCheatViewTemplate<CheatScreenView>(resources, "CheatViews/CheatScreen", BuildScreen);
    RegisterCheatViewTemplate<CheatPageView>(resources, "CheatViews/CheatPage", BuildPage);
    RegisterCheatViewTemplate<CheatButtonView>(resources, "CheatViews/CheatButton", BuildClassButton);
    RegisterCheatViewTemplate<CheatGroupView>(resources, "CheatViews/CheatGroup", BuildGroup);
    RegisterCheatViewTemplate<CheatSplitterView>(resources, "CheatViews/CheatSplitter", BuildSplitter);
    RegisterCheatViewTemplate<CheatOperationView>(resources, "CheatViews/CheatOperation", BuildOperation);
    RegisterCheatViewTemplate<CheatDataGetterView>(resources, "CheatViews/CheatDataGetter", BuildDataGetter);
    RegisterCheatViewTemplate<CheatImageGetterView>(resources, "CheatViews/CheatImageGetter",
                                                    BuildImageGetter);
    RegisterCheatViewTemplate<CheatToggleView>(resources, "CheatViews/CheatToggle", BuildToggle);
    RegisterCheatViewTemplate<CheatSliderView>(resources, "CheatViews/CheatSlider", BuildSlider);
    RegisterCheatViewTemplate<CheatMessageView>(resources, "CheatViews/CheatMessage", BuildMessage);
    RegisterCheatViewTemplate<CheatTextInputView>(resources, "CheatViews/CheatTextInput", BuildTextInput);
    RegisterCheatViewTemplate<CheatBooleanInputView>(resources, "CheatViews/CheatBooleanInput",
                                                     BuildBooleanInput);
}

}  // namespace content::cheats
