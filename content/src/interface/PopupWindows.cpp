/*
 * Builds the flag and hire popups on a common paper card and registers both as window templates.
 * Card sets the root's size, background and title, and each builder then places its own content at
 * fixed offsets from the card's top, so card heights and offsets have to change together. The flag
 * popup also needs the ship's flag material, which is fetched at registration and kept by its
 * builder.
 */
#include "interface/PopupWindows.h"

#include <array>
#include <memory>

#include "WindowsPackage/api/WindowTemplate.h"
#include "core/Engine.h"
#include "game/ui/popups/FlagPopupManager.h"
#include "game/ui/popups/PopupViews.h"
#include "interface/Element.h"
#include "interface/Palette.h"
#include "ui/LayoutGroup.h"
#include "ui/Outline.h"
#include "world/ShipFlag.h"

// Sections: the paper card both popups stand on; the flag popup; the hire popup.

namespace content::ui {

using engine::Alignment;

namespace {

// A popup's card in the middle of the screen, with its title.
void Card(engine::Node& root, const char* title, float height) {
    Element(root).Anchor({0.5f, 0.5f}).Size({940, height});
    // The negative margins let the picture's shadow reach past the card: 60 units wider, 74 taller
    // and shifted down by 7.
    Element(root, "Background").Stretch(-30, -30, -30, -44).Picture(Sprite("Panel"));
    Element(root, "Title").TopBand(40, 90, 40, 40).Label(title, 58, Alignment::MiddleCenter, palette::Ink());
}

// --- The flag popup: four flags in a two by two grid ---

void BuildFlagPopup(engine::Node& root, const std::shared_ptr<engine::Material>& flagMaterial) {
    Card(root, "CHOOSE YOUR FLAG", 980);
    Element(root, "Hint")
        .TopBand(130, 60, 40, 40)
        .Label("The ship flies it at once", 38, Alignment::MiddleCenter, palette::InkSoft());
    auto& picker = root.AddComponent<Game::UI::FlagPopupManager>();
    picker.flagMaterial = flagMaterial;
    const auto& flags = content::world::ShipFlagMaterial::Flags();
    constexpr engine::Vec2 FlagSize{380, 238};
    // Index 3 gives column 1 and row 1, so x = 0.5 * 430 = 215 and y = -560. The second row ends
    // at 560 + 238 = 798 on a card of 980; a fifth flag would reach 1128, so more flags need a
    // taller card.
    for (size_t i = 0; i < flags.size(); ++i) {
        const size_t columnIndex = i % 2;
        const size_t rowIndex = i / 2;  // two flags a row
        const auto column = static_cast<float>(columnIndex);
        const auto row = static_cast<float>(rowIndex);
        Element flag(root, "Flag" + std::to_string(i + 1));
        flag.Anchor({0.5f, 1})
            .Pivot({0.5f, 1})
            .At({(column - 0.5f) * 430, -230 - row * 330})
            .Size(FlagSize)
            .Colour(palette::Ink())
            .Pressable();
        // The inset of 6 leaves the dark button behind visible as a frame, and NotHit lets presses
        // through to it.
        Element(flag.Node(), "Cloth").Stretch(6, 6, 6, 6).Picture(flags[i]).NotHit();
        // Copies of the plain frame drawn in gold around it: the selected flag's border.
        auto& outline = flag.Node().AddComponent<engine::Outline>();
        outline.SetColor(palette::Gold());
        outline.SetDistance({9, -9});
        // Button and outline belong to the node, so these pointers outlast the local Element.
        picker.items.push_back({&flag.Button(), &outline, flags[i]});
    }
}

// --- The hire popup: three sailors, all authored ---

struct Sailor {
    // Names both the sailor's node and the picture under Sprites/Portraits, so it must match the
    // resource; the other two fields are only shown as text.
    const char* portrait;
    const char* name;
    const char* trade;
};
constexpr std::array<Sailor, 3> Sailors = {{
    {"Gunner", "Old Bess", "Gunner"},
    {"Cook", "Salty Pete", "Cook"},
    {"Navigator", "Marguerite", "Navigator"},
}};

void BuildHirePopup(engine::Node& root) {
    Card(root, "HIRE A SAILOR", 900);
    for (size_t i = 0; i < Sailors.size(); ++i) {
        const Sailor& sailor = Sailors[i];
        Element card(root, std::string("Sailor") + sailor.portrait);
        card.Anchor({0.5f, 1})
            .Pivot({0.5f, 1})
            .At({(static_cast<float>(i) - 1) * 290, -170})
            .Size({270, 600})
            .Picture(Sprite("ItemSlot"));
        Element(card.Node(), "Portrait")
            .TopBand(24, 220, 25, 25)
            .Picture("Sprites/Portraits/" + std::string(sailor.portrait))
            .NotHit();
        Element(card.Node(), "Name")
            .TopBand(262, 60, 10, 10)
            .Label(sailor.name, 38, Alignment::MiddleCenter, palette::Ink());
        Element(card.Node(), "Trade")
            .TopBand(322, 50, 10, 10)
            .Label(sailor.trade, 32, Alignment::MiddleCenter, palette::InkSoft());
        Element hire(card.Node(), "Hire");
        hire.Anchor({0.5f, 0})
            .Pivot({0.5f, 0})
            .At({0, 30})
            .Size({220, 110})
            .Picture(Sprite("ButtonGreen"))
            .Pressable();
        Element(hire.Node(), "Label").Stretch().Label("HIRE", 44);
    }
}

}  // namespace

void RegisterPopupWindows(engine::Engine& engine) {
    // Fetched here and not when the popup is built, so the extension has to be available by the
    // time of registration. The lambda captures the shared pointer by value, which keeps the
    // material alive, and each popup it builds gets the same one.
    std::shared_ptr<engine::Material> flagMaterial =
        engine.Extension<content::world::ShipFlagMaterial>().Material();
    WindowsPackage::RegisterWindowTemplate<Game::UI::FlagPopupUIView>(
        engine.GetResources(), "FlagPopupUI", [flagMaterial](engine::Node& root, Game::UI::FlagPopupUIView&) {
            BuildFlagPopup(root, flagMaterial);
        });
    WindowsPackage::RegisterWindowTemplate<Game::UI::HirePopupUIView>(
        engine.GetResources(), "HirePopupUI",
        [](engine::Node& root, Game::UI::HirePopupUIView&) { BuildHirePopup(root); });
}

}  // namespace content::ui
