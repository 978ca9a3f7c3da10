/*
 * Builds the game scene's interface from Elements and hands the parts that change at run time to
 * the components that drive them. The two windows are registered as builder functions, each
 * receiving a root node and the view whose fields it fills, while the canvases, the voyage bar and
 * the window containers are built directly under the scene's root. A chain that ends in a getter
 * such as Image() or Text() must add that component earlier in the same chain. Within a parent,
 * backgrounds and frames are added first so that the content lies over them.
 */
#include "interface/GameWindows.h"

#include "WindowsPackage/api/ShadingUI.h"
#include "WindowsPackage/api/WindowTemplate.h"
#include "core/Node.h"
#include "core/Resources.h"
#include "game/ui/money/MoneyCounterUIView.h"
#include "game/ui/money/ProgressBarSync.h"
#include "game/ui/upgrade/ProgressUpgradeBar.h"
#include "game/ui/upgrade/UpgradableUIItemView.h"
#include "game/ui/upgrade/UpgradeUIView.h"
#include "game/ui/windows/PopupManager.h"
#include "game/ui/windows/UIManager.h"
#include "interface/Element.h"
#include "interface/Palette.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"
#include "ui/LayoutGroup.h"

// Sections: the money counter; the upgrade panel (its item button, its
// speed bar); the canvases, managers and voyage bar of the game scene.

namespace content::ui {

using engine::Alignment;
using Game::UI::MoneyCounterUIView;
using Game::UI::UpgradeUIView;

namespace {

constexpr float PanelHeight = 760;
constexpr float PanelMargin = 24;
constexpr float Inset = 40;  // of the panel's content from its edges
constexpr float ItemSize = 112;
// With its height of 124 the button covers 418 to 542 from the panel's top. The item row's top
// edge is at 760 - 98 - 112 = 550, which leaves 8 units between them, so a change to PanelHeight,
// ItemSize or ButtonSize has to be checked against this gap.
constexpr float ButtonTop = 418;  // below the room's texts, above the item row
const engine::Vec2 ButtonSize{420, 124};

// --- The money counter ---

void BuildMoneyCounter(engine::Node& root, MoneyCounterUIView& view) {
    // Hangs from the top centre of its container and covers 60 to 160 from the top; the voyage
    // bar's offset of 196 relies on that.
    Element(root).Anchor({0.5f, 1}).Pivot({0.5f, 1}).At({0, -60}).Size({480, 100});
    Element(root, "Background").Stretch().Picture(Sprite("CounterBackground"));
    Element(root, "Coin").Anchor({0, 0.5f}).At({58, 0}).Size({84, 84}).Picture(Sprite("Coin"));
    // The left margin of 110 keeps the number clear of the coin, and the right one of 24 keeps it
    // off the background's edge: 480 - 134 = 346 units remain for the text.
    view.moneyText = Element(root, "MoneyText").Stretch(110, 24).Label("0", 60).Text();
}

// --- The upgrade panel ---

// One item button: a slot with the room's picture, its level, and a plus
// sign while the room is not bought.
void BuildItem(engine::Node& root) {
    // The slot itself is the button; the picture and the plus sign above it are marked NotHit, and
    // labels take no hits, so a press anywhere on the item reaches the slot.
    Element(root).Size({ItemSize, ItemSize}).Picture(Sprite("ItemSlot")).Pressable();
    auto& item = root.AddComponent<Game::UI::UpgradableUIItemView>();
    item.upgradableImage = Element(root, "Picture").Stretch(10, 10, 10, 10).Picture("").NotHit().Image();
    // Hands over the node rather than the image, so the whole sign can be switched on and off.
    // Margins of 26 in a slot of 112 make it 60 units square, inside the 92 of the room's picture.
    item.plusSign = Element(root, "Plus").Stretch(26, 26, 26, 26).Picture(Sprite("Plus")).NotHit().Node();
    item.levelText = Element(root, "Level")
                         .Anchor({1, 0})
                         .Pivot({1, 0})
                         .At({-6, 2})
                         .Size({70, 44})
                         .Label("0", 36, Alignment::LowerRight, palette::Ink())
                         .Text();
}

// The ship speed bar and its speed in knots.
void BuildSpeedBar(engine::Node& panel) {
    Element bar(panel, "SpeedBar");
    bar.Anchor({0, 0}).Pivot({0, 0}).At({Inset, 30}).Size({640, 44});
    auto& speed = bar.Node().AddComponent<Game::UI::ProgressUpgradeBar>();
    speed.speedMin = 6;
    speed.speedMax = 24;
    Element(bar.Node(), "Frame").Stretch().Picture(Sprite("BarFrame"));
    // Starts empty, because FillFromLeft defaults to 0. The fill is inset by 6 on each side so
    // that the frame stays visible around it.
    speed.progressBar =
        Element(bar.Node(), "Fill").Stretch(6, 6, 6, 6).Picture(Sprite("BarFillBlue")).FillFromLeft().Image();
    // A child of the panel, not of the bar, so its position counts from the panel's corner. The
    // bar ends at 40 + 640 = 680 and the text starts at 704, a gap of 24. Both are centred 52
    // units above the bottom: the bar spans 30 to 74 and the text 22 to 82.
    speed.progressText = Element(panel, "Speed")
                             .Anchor({0, 0})
                             .Pivot({0, 0})
                             .At({Inset + 664, 22})
                             .Size({260, 60})
                             .Label("", 46, Alignment::MiddleLeft, palette::Ink())
                             .Text();
}

void BuildUpgradePanel(engine::Node& root, UpgradeUIView& view) {
    // Anchored along the bottom edge, so the width follows the container: the negative size takes
    // 24 units off each side, giving 1032 on a canvas 1080 wide. The height is fixed.
    Element(root)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .At({0, PanelMargin})
        .Size({-2 * PanelMargin, PanelHeight});
    // The picture's paper sits inside a margin of shadow: it reaches past the rectangle by as much.
    Element(root, "Background").Stretch(-30, -30, -30, -44).Picture(Sprite("Panel"));

    // The right margin of 240 is the inset of 40 plus the 200 units of the percent text, so a long
    // title ends where the percentage begins.
    view.mainTitleText = Element(root, "ModuleTitle")
                             .TopBand(34, 70, Inset, 240)
                             .Label("", 46, Alignment::MiddleLeft, palette::Ink())
                             .Text();
    view.percentText = Element(root, "Percent")
                           .Anchor({1, 1})
                           .Pivot({1, 1})
                           .At({-Inset, -34})
                           .Size({200, 70})
                           .Label("", 50, Alignment::MiddleRight, palette::Go())
                           .Text();
    Element moduleBar(root, "ModuleProgress");
    moduleBar.TopBand(112, 22, Inset, Inset).Picture(Sprite("BarFrame"));
    view.progressBar = Element(moduleBar.Node(), "Fill")
                           .Stretch(4, 4, 4, 4)
                           .Picture(Sprite("BarFillGold"))
                           .FillFromLeft()
                           .Image();

    Element picture(root, "Picture");
    picture.Anchor({0, 1}).Pivot({0, 1}).At({Inset, -160}).Size({250, 250}).Picture(Sprite("ItemSlot"));
    // The slot frame and the room's picture are separate nodes, so the view can change the picture
    // without touching the frame.
    view.upgradableMainImage =
        Element(picture.Node(), "Room").Stretch(14, 14, 14, 14).Picture("").NotHit().Image();

    // The room's picture spans 40 to 290 from the left, so the text column starts at 320 with 30
    // units between them.
    constexpr float TextLeft = Inset + 280;
    view.upgradableTitleText = Element(root, "Title")
                                   .TopBand(156, 64, TextLeft, Inset)
                                   .Label("", 48, Alignment::MiddleLeft, palette::Ink())
                                   .Text();
    view.underLineLevelText = Element(root, "Level")
                                  .TopBand(222, 46, TextLeft, Inset)
                                  .Label("", 36, Alignment::MiddleLeft, palette::InkSoft())
                                  .Text();
    view.upgradableDescriptionText = Element(root, "Description")
                                         .TopBand(272, 96, TextLeft, Inset)
                                         .Label("", 30, Alignment::UpperLeft, palette::InkSoft())
                                         .Text();

    // Current level, arrow and next level sit under one node, so the view can show or hide them
    // together. They lie side by side from the left edge: 0 to 80, 80 to 140 and 140 to 220.
    Element levels(root, "Levels");
    levels.TopBand(372, 60, TextLeft, Inset);
    view.inProgressLevelTemplate = levels.Node();
    view.currentLevelText = Element(levels.Node(), "Current")
                                .Anchor({0, 0.5f})
                                .Pivot({0, 0.5f})
                                .Size({80, 60})
                                .Label("", 48, Alignment::MiddleCenter, palette::Ink())
                                .Text();
    Element(levels.Node(), "Arrow")
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .At({80, 0})
        .Size({60, 60})
        .Label(">", 48, Alignment::MiddleCenter, palette::Ink());
    view.nextLevelText = Element(levels.Node(), "Next")
                             .Anchor({0, 0.5f})
                             .Pivot({0, 0.5f})
                             .At({140, 0})
                             .Size({80, 60})
                             .Label("", 48, Alignment::MiddleCenter, palette::Go())
                             .Text();
    // Takes the same band as the level row above, so only one of the two should be active at a
    // time. The panel starts with the row shown and this text hidden.
    view.maxLevelTemplate = Element(root, "MaxLevel")
                                .TopBand(372, 60, TextLeft, Inset)
                                .Label("MAX LEVEL", 44, Alignment::MiddleLeft, palette::Gold())
                                .Inactive()
                                .Node();

    Element button(root, "UpgradeButton");
    button.Anchor({1, 1})
        .Pivot({1, 1})
        .At({-Inset, -ButtonTop})
        .Size(ButtonSize)
        .Picture(Sprite("ButtonGreen"))
        .Pressable();
    // Needs the Pressable call above, since Button() dereferences the component without a check.
    view.upgradeButton = button.Button();
    // The same node serves as the button and as the in-progress state; hiding it also hides its
    // label and price.
    view.inProgressButtonTemplate = button.Node();
    view.upgradeTextOnButton = Element(button.Node(), "Label").TopBand(6, 62).Label("", 50).Text();
    view.upgradeCostTextOnButton = Element(button.Node(), "Price")
                                       .TopBand(62, 48)
                                       .Label("", 42, Alignment::MiddleCenter, palette::Ink())
                                       .Text();
    // Stands in exactly the same place as the upgrade button, so the two must not be active
    // together. It has no Pressable call, so it is a picture with a label and not a button.
    view.maxLevelButtonTemplate = Element(root, "MaxButton")
                                      .Anchor({1, 1})
                                      .Pivot({1, 1})
                                      .At({-Inset, -ButtonTop})
                                      .Size(ButtonSize)
                                      .Picture(Sprite("ButtonGrey"))
                                      .Inactive()
                                      .Node();
    // Goes through the view's field, so it has to follow the assignment above. The label is a
    // child and therefore hidden along with its inactive parent.
    Element(*view.maxLevelButtonTemplate, "Label").Stretch().Label("MAX", 50);

    Element items(root, "Items");
    // The row is 1032 - 80 = 952 units wide on a canvas 1080 wide. Items of 112 with spacing of 14
    // take 126 each less one gap, so seven fit (868) and an eighth would run over (994).
    items.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).At({0, 98}).Size({-2 * Inset, ItemSize});
    auto& row = items.Node().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(14);
    row.SetChildAlignment(Alignment::MiddleLeft);
    view.buttonsParent = items.Node();
    // The row is left without items here; the view gets the parent and the item template
    // separately. BuildItem receives only a root, so it attaches the item's view itself.
    view.upgradableUIItemTemplate = engine::Template("UpgradableUIItem", BuildItem);

    BuildSpeedBar(root);
}

// --- The game scene's canvases ---

}  // namespace

engine::Node& ScreenCanvas(engine::Node& parent, const char* name, int sortOrder) {
    engine::Node& node = Element(parent, name).Stretch().Node();
    auto& canvas = node.AddComponent<engine::Canvas>();
    canvas.SetSortOrder(sortOrder);
    auto& scaler = node.AddComponent<engine::CanvasScaler>();
    scaler.SetMode(engine::CanvasScaler::Mode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    // Weighs width and height equally. On a screen that is not 9:16 the canvas is therefore not
    // exactly 1080 x 1920 units, which is why layouts anchor to edges or centres instead of using
    // absolute positions.
    scaler.SetMatchWidthOrHeight(0.5f);
    // Lets the pointer find what is on this canvas; without it the buttons below would not react.
    node.AddComponent<engine::CanvasHitTester>();
    return node;
}

namespace {

// The bar under the money counter; the ship icon travels its width.
void BuildVoyageBar(engine::Node& hud) {
    Element bar(hud, "VoyageBar");
    // Starts 36 units below the money counter, whose lower edge is at 160. All pictures of the bar
    // are NotHit, so it never blocks the pointer.
    bar.Anchor({0.5f, 1}).Pivot({0.5f, 1}).At({0, -196}).Size({756, 44});
    auto& voyage = bar.Node().AddComponent<Game::UI::ProgressBarSync>();
    Element(bar.Node(), "Frame").Stretch().Picture(Sprite("BarFrame")).NotHit();
    voyage.progressBar = Element(bar.Node(), "Fill")
                             .Stretch(5, 5, 5, 5)
                             .Picture(Sprite("BarFillGold"))
                             .FillFromLeft()
                             .NotHit()
                             .Image();
    // The pointer refers to the rectangle on the node, not to the temporary Element, so it stays
    // valid as long as the node lives. The ship is anchored to the bar's left end, so x = 0 is the
    // start of the way.
    voyage.progressBarShip = &Element(bar.Node(), "Ship")
                                  .Anchor({0, 0.5f})
                                  .At({0, 26})
                                  .Size({88, 88})
                                  .Picture(Sprite("ShipIcon"))
                                  .NotHit()
                                  .Rect();
}

}  // namespace

void RegisterGameWindows(engine::Resources& resources) {
    WindowsPackage::RegisterWindowTemplate<MoneyCounterUIView>(resources, "MoneyCounterUI", BuildMoneyCounter,
                                                               true);
    WindowsPackage::RegisterWindowTemplate<UpgradeUIView>(resources, "UpgradeUI", BuildUpgradePanel, true);
}

void BuildGameInterface(engine::Node& gameRoot) {
    auto& hudManager = gameRoot.AddComponent<Game::UI::UIManager>();
    auto& popupManager = gameRoot.AddComponent<Game::UI::PopupManager>();

    engine::Node& hud = ScreenCanvas(gameRoot, "HUD", 10);
    BuildVoyageBar(hud);
    // Added after the voyage bar, so windows opened in this container lie over it.
    hudManager._container = Element(hud, "Windows").Stretch().Node();

    engine::Node& popups = ScreenCanvas(gameRoot, "Popups", 20);
    // The shade comes before the windows' container so that it lies behind the popups, yet over
    // the HUD, whose canvas has the lower sort order. It starts inactive and with alpha 0, and it
    // is not marked NotHit as the decorations are.
    Element shade(popups, "Shading");
    shade.Stretch().Colour(palette::Shade()).Inactive();
    popupManager._shading = shade.Node().AddComponent<WindowsPackage::ShadingUI>();
    popupManager._container = Element(popups, "Windows").Stretch().Node();
}

}  // namespace content::ui
