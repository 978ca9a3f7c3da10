/*
 * Builds the consent popup, the opt-out popup and the module row as node trees in code, and
 * registers the builders as templates. Each builder lays out its nodes with the shared building
 * blocks, adds its controlling component to the root, points that component's handles at the
 * parts, and keeps the click connections in a TemplateLinks on the same root. The callbacks hold
 * handles and test them before each use, because a popup may be gone when one runs. The opt-out
 * popup is built with an empty zone, which GDPROptOutPopup::Start fills from the row template.
 */
#include "publisher/consent/popups/GDPRTemplates.h"

#include "core/Node.h"
#include "core/Template.h"
#include "publisher/consent/popups/GDPRConsentPopup.h"
#include "publisher/consent/popups/GDPROptOutPopup.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

// Sections: building blocks; the consent popup; the opt-out popup and its rows.

namespace KeaSDK {

namespace {

using engine::Alignment;
using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Color PanelColor{0.98f, 0.97f, 0.94f, 1};
constexpr Color InkColor{0.12f, 0.14f, 0.2f, 1};
constexpr Color WarningColor{0.78f, 0.16f, 0.12f, 1};
// Track and fill colours are shared by MakeOnOffSlider and BuildModuleRow, so the switches look
// alike in both popups.
constexpr Color TrackColor{0.78f, 0.79f, 0.82f, 1};
constexpr Color FillColor{0.2f, 0.66f, 0.33f, 1};
constexpr Color LinkColor{0.13f, 0.38f, 0.75f, 1};

// --- Building blocks ---

engine::RectTransform& Place(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    engine::RectTransform& rect = engine::RequireRect(node);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// Centred in its parent at position, of that size.
engine::RectTransform& PlaceCentred(Node& node, Vec2 position, Vec2 size) {
    return Place(node, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// Anchors on the parent's corners with a zero size delta make the node cover its parent and follow
// its size.
engine::RectTransform& Stretch(Node& node) {
    return Place(node, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Text& Label(Node& parent, const char* name, const char* text, int fontSize, Color color,
                    Alignment alignment, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(name);
    PlaceCentred(node, position, size);
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);  // labels never take a tap from their control
    return label;
}

// A screen canvas over everything, with the shade and the stretched popup
// rectangle; returns the popup rectangle.
engine::RectTransform& PopupCanvas(Node& root, engine::CanvasScaler*& scaler) {
    engine::RequireRect(root);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortOrder(1000);
    // Handed out through the parameter because the return value is already the popup rectangle;
    // both builders store the two on their popup component.
    scaler = &root.AddComponent<engine::CanvasScaler>();
    scaler->SetMode(engine::CanvasScaler::Mode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({GDPRConsentPopup::MinimumWidth, GDPRConsentPopup::ReferenceHeight});
    // Matching by height alone fixes the canvas at 2000 units high and lets its width vary. A 1080
    // x 2400 screen scales by 2400 / 2000 = 1.2 and is 1080 / 1.2 = 900 units wide, less than
    // MinimumWidth; GDPRConsentPopup then raises the reference height to 1125 / 900 x 2000 = 2500.
    scaler->SetMatchWidthOrHeight(1);
    root.AddComponent<engine::CanvasHitTester>();

    Node& shade = root.AddChild("Shade");
    Stretch(shade);
    shade.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});

    Node& popup = root.AddChild("Popup");
    return Stretch(popup);
}

Node& Panel(engine::RectTransform& popup, Vec2 size) {
    Node& panel = popup.GetNode().AddChild("Panel");
    PlaceCentred(panel, {0, 0}, size);
    panel.AddComponent<engine::Image>().SetColor(PanelColor);
    return panel;
}

engine::Button& PictureButton(Node& parent, const char* name, const char* picture, const char* text,
                              Vec2 position) {
    Node& node = parent.AddChild(name);
    PlaceCentred(node, position, {520, 150});
    node.AddComponent<engine::Image>().SetPicture(picture);
    auto& button = node.AddComponent<engine::Button>();
    Label(node, "Label", text, 56, Color::White(), Alignment::MiddleCenter, {0, 0}, {520, 150});
    return button;
}

// An on/off slider: a track, a fill and a transparent toggle over both that
// takes the taps (so a press never moves the slider by its position).
struct OnOffSlider {
    // Plain pointers into the tree being built, used directly only while the builder runs. What
    // must last longer is put into handles first.
    engine::Slider* slider;
    engine::RectTransform* fill;
    engine::Image* fillImage;
    engine::Button* toggle;
};

OnOffSlider MakeOnOffSlider(Node& parent, const char* name, Vec2 position) {
    Node& node = parent.AddChild(name);
    PlaceCentred(node, position, {200, 90});
    node.AddComponent<engine::Image>().SetColor(TrackColor);
    auto& slider = node.AddComponent<engine::Slider>();
    // Whole numbers keep the slider from resting between 0 and 1, so the test for a value of
    // exactly 1 always has a clear answer.
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(0);

    Node& fillNode = node.AddChild("Fill");
    auto& fill = Stretch(fillNode);
    auto& fillImage = fillNode.AddComponent<engine::Image>();
    fillImage.SetColor(FillColor);
    // The fill keeps its full rectangle and shows only a share of it. Its amount starts at 0 to
    // agree with the slider, and ValueChangeCheck has to update it afterwards, since the slider is
    // given no fill rectangle here.
    fillImage.SetType(engine::ImageType::Filled);
    fillImage.SetFillMethod(engine::FillMethod::Horizontal);
    fillImage.SetFillAmount(0);
    fillImage.SetRaycastTarget(false);

    Node& toggleNode = node.AddChild("Toggle");
    Stretch(toggleNode);
    // Invisible, but it gives the button an area that taps can hit. The toggle is added after the
    // fill so that it lies over it.
    toggleNode.AddComponent<engine::Image>().SetColor(Color::Clear());
    auto& toggle = toggleNode.AddComponent<engine::Button>();
    return {&slider, &fill, &fillImage, &toggle};
}

// --- The consent popup ---

void BuildConsentPopup(Node& root) {
    engine::CanvasScaler* scaler = nullptr;
    engine::RectTransform& popupRect = PopupCanvas(root, scaler);
    Node& panel = Panel(popupRect, {1000, 1500});
    Label(panel, "Title", "Your privacy matters", 72, InkColor, Alignment::MiddleCenter, {0, 620},
          {900, 120});
    Label(panel, "Body",
          "We and our partners use data about how you play to show ads that suit you and to measure and "
          "improve the game. Nothing starts before you agree.",
          40, InkColor, Alignment::UpperLeft, {0, 400}, {900, 300});

    // Label and slider share a line without touching: the label spans -120 ± 320, from -440 to
    // 200, and the slider 340 ± 100, from 240 to 440, both inside the panel's ± 500.
    Label(panel, "ConsentLabel", "I accept that my data is used for personalised ads and analytics.", 40,
          InkColor, Alignment::MiddleLeft, {-120, 130}, {640, 160});
    OnOffSlider consent = MakeOnOffSlider(panel, "ConsentSlider", {340, 130});
    Label(panel, "ConfirmLabel", "I confirm that I am at least 16 years old.", 40, InkColor,
          Alignment::MiddleLeft, {-120, -70}, {640, 160});
    OnOffSlider confirm = MakeOnOffSlider(panel, "ConfirmSlider", {340, -70});

    engine::Text& warning = Label(panel, "WarningText", "Switch on both options to continue.", 40,
                                  WarningColor, Alignment::MiddleCenter, {0, -240}, {900, 80});

    Node& privacyNode = panel.AddChild("PrivacyButton");
    PlaceCentred(privacyNode, {0, -360}, {700, 90});
    // The clear image makes the whole 700 x 90 area tappable; the label on top ignores taps.
    privacyNode.AddComponent<engine::Image>().SetColor(Color::Clear());
    auto& privacy = privacyNode.AddComponent<engine::Button>();
    Label(privacyNode, "Label", "Read our privacy policy", 44, LinkColor, Alignment::MiddleCenter, {0, 0},
          {700, 90});

    engine::Button& validate =
        PictureButton(panel, "ValidateButton", GDPRConsentPopup::DisabledPicture, "OK", {0, -560});
    // Agrees with both sliders starting at 0 and with the grey picture above. ValueChangeCheck
    // runs only after a value changes, so the first state has to be set here.
    validate.SetInteractable(false);

    auto& popup = root.AddComponent<GDPRConsentPopup>();
    popup.consentSlider = consent.slider;
    popup.confirmSlider = confirm.slider;
    popup.consentSliderFill = consent.fillImage;
    popup.confirmSliderFill = confirm.fillImage;
    popup.warningText = &warning;
    popup.privatePolicyLink = &privacy;
    popup.validateBtn = &validate;
    popup.popupTransform = &popupRect;
    popup.canvasScaler = scaler;

    auto& links = root.AddComponent<TemplateLinks>();
    // Copied into each callback below, so none of them keeps a plain pointer to the popup.
    const engine::Handle<GDPRConsentPopup> self(popup);
    // Both rows share the same two steps: a tap on the toggle calls SliderClick, which changes the
    // slider's value, and that change calls ValueChangeCheck. With consent at 1 and confirmation
    // still at 0, the validate button stays off until the second tap.
    for (const OnOffSlider& row : {consent, confirm}) {
        const engine::Handle<engine::Slider> slider(row.slider);
        links.Keep(row.toggle->OnClick([self, slider] {
            if (self && slider) {
                self->SliderClick(*slider);
            }
        }));
        links.Keep(row.slider->OnValueChanged([self](float) {
            if (self) {
                self->ValueChangeCheck();
            }
        }));
    }
    // The validate button gets no click here, because GDPRConsentPopup binds it itself on its
    // first frame. Wiring it here as well would validate twice for one tap.
    links.Keep(privacy.OnClick([self] {
        if (self) {
            self->OpenPrivacyLink();
        }
    }));
}

// --- The opt-out popup and its rows ---

void BuildOptOutPopup(Node& root) {
    engine::CanvasScaler* scaler = nullptr;
    engine::RectTransform& popupRect = PopupCanvas(root, scaler);
    Node& panel = Panel(popupRect, {1000, 1500});
    Label(panel, "Title", "Manage your data", 72, InkColor, Alignment::MiddleCenter, {0, 620}, {900, 120});
    Label(panel, "Body", "Switch a partner off to stop it from using your data.", 40, InkColor,
          Alignment::UpperLeft, {0, 480}, {900, 140});

    Node& zoneNode = panel.AddChild("SliderZone");
    engine::RectTransform& zone = PlaceCentred(zoneNode, {0, 0}, {900, 800});
    auto& layout = zoneNode.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(20);
    // The layout sets the rows' width but leaves their height at the 120 units given by
    // BuildModuleRow. With the spacing, five rows take 5 x 120 + 4 x 20 = 680 of the zone's 800
    // units.
    layout.SetControlChildSize(true, false);

    // Starts with the enabled picture, since any mix of switches is a valid answer here, including
    // one with nothing changed.
    engine::Button& validate =
        PictureButton(panel, "ValidateButton", GDPRConsentPopup::EnabledPicture, "Save", {0, -560});

    auto& popup = root.AddComponent<GDPROptOutPopup>();
    popup.validateBtn = &validate;
    popup.popupTransform = &popupRect;
    popup.canvasScaler = scaler;
    // Start needs this handle: without a zone it logs an error and makes no rows.
    popup.sliderZone = &zone;

    auto& links = root.AddComponent<TemplateLinks>();
    const engine::Handle<GDPROptOutPopup> self(popup);
    // Unlike the consent popup, this one has its validate click wired by the template, and
    // ValidateClick both saves the switches and closes the popup.
    links.Keep(validate.OnClick([self] {
        if (self) {
            self->ValidateClick();
        }
    }));
}

// Builds one reusable row with no module of its own. GDPROptOutPopup::Start looks up the
// controller in each copy, then gives it the module's name and consent, so the label text is left
// empty and the slider value unset here.
void BuildModuleRow(Node& root) {
    engine::RequireRect(root).SetSizeDelta({900, 120});
    auto& controller = root.AddComponent<ConsentSliderController>();
    controller.moduleName =
        &Label(root, "ModuleName", "", 44, InkColor, Alignment::MiddleLeft, {-120, 0}, {640, 120});

    Node& sliderNode = root.AddChild("Slider");
    // Anchored to the middle of the right edge, so the slider keeps its distance from that edge
    // when the layout changes the row's width. In a row 900 wide its centre is at 450 - 110 = 340,
    // the same place as the sliders of the consent popup.
    Place(sliderNode, {1, 0.5f}, {1, 0.5f}, {-110, 0}, {200, 90});
    sliderNode.AddComponent<engine::Image>().SetColor(TrackColor);
    auto& slider = sliderNode.AddComponent<engine::Slider>();
    slider.SetWholeNumbers(true);
    Node& fillNode = sliderNode.AddChild("Fill");
    auto& fill = Stretch(fillNode);
    auto& fillImage = fillNode.AddComponent<engine::Image>();
    fillImage.SetColor(FillColor);
    fillImage.SetRaycastTarget(false);
    // Here the slider itself drives the fill's rectangle, so no code has to update a fill amount
    // as in the consent popup.
    slider.SetFillRect(&fill);
    Node& toggleNode = sliderNode.AddChild("Toggle");
    Stretch(toggleNode);
    toggleNode.AddComponent<engine::Image>().SetColor(Color::Clear());
    auto& toggle = toggleNode.AddComponent<engine::Button>();
    controller.consentSlider = &slider;

    auto& links = root.AddComponent<TemplateLinks>();
    const engine::Handle<ConsentSliderController> self(controller);
    // A tap goes to the controller alone. The popup hears nothing of it and reads the slider's
    // value only on validation.
    links.Keep(toggle.OnClick([self] {
        if (self) {
            self->Toggle();
        }
    }));
}

}  // namespace

// Pairs each path with a root name and a builder. The module row's path must stay equal to
// GDPROptOutPopup::RowTemplate, or the opt-out popup finds no template for its rows.
void RegisterConsentPopupTemplates(engine::Resources& resources) {
    resources.RegisterTemplate(ConsentTemplatePaths::ConsentPopup,
                               engine::Template("GDPRCanvas", BuildConsentPopup));
    resources.RegisterTemplate(ConsentTemplatePaths::OptOutPopup,
                               engine::Template("GDPROptOutCanvas", BuildOptOutPopup));
    resources.RegisterTemplate(ConsentTemplatePaths::ModuleRow,
                               engine::Template("ModuleConsentSlider", BuildModuleRow));
}

// Works on the set as a whole: the built-in templates go in only when none of the three paths
// loads one. A single template found leaves the resources untouched, because registering would
// replace it.
void EnsureConsentPopupTemplates(engine::Resources& resources) {
    if (resources.LoadTemplate(ConsentTemplatePaths::ConsentPopup) == nullptr &&
        resources.LoadTemplate(ConsentTemplatePaths::OptOutPopup) == nullptr &&
        resources.LoadTemplate(ConsentTemplatePaths::ModuleRow) == nullptr) {
        RegisterConsentPopupTemplates(resources);
    }
}

}  // namespace KeaSDK
