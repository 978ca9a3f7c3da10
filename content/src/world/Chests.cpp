/*
 * Builds the chests around the hull and the money piles with their refill bars, all under the
 * ship's place. The chests share two templates, one for the floating amount and one for the coins,
 * which each chest's view holds. Each pile is tied by its index to a manager slot, an order
 * number, a burst and a bar group, so these have to stay in step. The piles and their bars start
 * hidden.
 */
#include "world/Chests.h"

#include <array>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/Template.h"
#include "game/chests/ChestMoneyManager.h"
#include "game/chests/ChestMoneyObjectView.h"
#include "game/chests/ChestMoneyProgressBar.h"
#include "game/chests/MoneyProgressBarsManager.h"
#include "game/chests/PickableChest.h"
#include "interface/Element.h"
#include "interface/Palette.h"
#include "scene3d/ParticleSystem.h"
#include "scene3d/Renderer.h"
#include "scene3d/Transform.h"
#include "ui/Outline.h"
#include "world/Boards.h"
#include "world/Clips.h"
#include "world/Models.h"

namespace content::world {

namespace {

// In the ship's space: x from stern to bow, -z the side the camera sees.
// Seen by the idle camera: below the stern, below the raft and beside the sail.
constexpr std::array<engine::Vec3, 3> ChestSpots = {
    {{-11.1f, 0, -1.05f}, {-12.4f, 0, -6.6f}, {3.2f, 0, 13.8f}}};
// The piles and their bursts are placed from this spot too, not as children of the raft, so
// changing it moves them all together, while the raft's own 12 degree turn leaves them unturned.
constexpr engine::Vec3 RaftSpot{-3.5f, 0, -6.8f};
// The floating amount's first child, which carries its text.
constexpr const char* FloatingText = "Text";

struct PileLook {
    float scale;
    int coins;  // of its burst
};
// One entry for each pile, in the order of the manager's slots. A fourth entry would run past the
// slots array in AddPiles.
constexpr std::array<PileLook, 3> PileLooks = {{{1.3f, 12}, {1.6f, 18}, {1.9f, 26}}};

// All the coins come from the single burst, since the steady emission rate is 0. With playOnAwake
// off, the system waits until something starts it.
engine::ParticleSettings CoinBurst(int coins) {
    engine::ParticleSettings burst;
    burst.looping = false;
    burst.playOnAwake = false;
    burst.duration = 0.2f;
    burst.emissionRate = 0;
    burst.burst = coins;
    burst.startLifetime = 0.9f;
    burst.startSpeed = 5;
    burst.startSize = 0.22f;
    burst.startColor = ui::palette::Gold();
    burst.fadeOut = true;
    burst.gravity = 12;
    burst.coneAngle = 30;
    return burst;
}

// A burst of coins pointing up.
void AddCoins(Place place, int coins) {
    // The turn about x swings the forward axis upward. It turns the whole place, so pass one that
    // holds nothing but the burst.
    place.Turned({-90, 0, 0}).With<engine::ParticleSystem>(CoinBurst(coins));
}

// A gold amount, outlined in ink, on a board.
engine::Text& AddLabel(engine::Node& board, int size) {
    ui::Element label(board, "Label");
    label.Stretch().Label("", size, engine::Alignment::MiddleCenter, ui::palette::Gold());
    auto& outline = label.Node().AddComponent<engine::Outline>();
    outline.SetColor(ui::palette::Ink());
    outline.SetDistance({3, -3});
    return label.Text();
}

// "+amount", rising as it fades out of the chest.
std::shared_ptr<const engine::Template> FloatingAmount() {
    // Built once and shared by every template made here. The track's path, Text/Model, starts from
    // the root that plays the clip and relies on AddBoard naming its child AnimatedChild.
    static const engine::ClipRef rise = [] {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "Rise";
        engine::TransformTrack track;
        track.path = std::string(FloatingText) + "/" + AnimatedChild;
        track.position = {{0, engine::Vec3(0)}, {1, {0, 1.2f, 0}}};
        // These scales replace the 0.01 that AddBoard sets: the canvas pops from 0.006 to 0.012,
        // then settles back at 0.01, the normal size of a board.
        track.scale = {{0, engine::Vec3(0.006f)}, {0.15f, engine::Vec3(0.012f)}, {0.3f, engine::Vec3(0.01f)}};
        clip->tracks.push_back(std::move(track));
        return engine::ClipRef(clip);
    }();
    return std::make_shared<const engine::Template>("ChestMoneyText", [](engine::Node& root) {
        engine::Transform::Ensure(root);
        Place text(root);
        text.Plays({rise});
        AddLabel(AddBoard(text.Add(FloatingText), {320, 100}), 80);
    });
}

std::shared_ptr<const engine::Template> ChestCoins() {
    return std::make_shared<const engine::Template>("ChestCoins", [](engine::Node& root) {
        engine::Transform::Ensure(root);
        AddCoins(Place(root).Add("Burst"), 16);
    });
}

void AddChests(Place ship) {
    Models& models = ship.Node().GetEngine().Extension<Models>();
    // One material goes to the three chests and their halos, separate from the looks.model that
    // the piles use.
    const auto glow = engine::Material::Make("Chest");
    const auto text = FloatingAmount();
    const auto coins = ChestCoins();
    Place chests = ship.Add("Chests");
    for (size_t i = 0; i < ChestSpots.size(); ++i) {
        // The yaws come to -30, 20 and 70 degrees, so no two chests face the same way.
        Place chest = chests.Add("Chest")
                          .At(ChestSpots[i])
                          .Turned({0, static_cast<float>(i) * 50 - 30, 0})
                          .Scaled(1.5f);
        // The box belongs to the chest's own node, which Bob doesn't move, so it stays still while
        // the model floats.
        chest.Box({1.8f, 1.6f, 1.6f}, {0, 0.6f, 0});
        auto& view = chest.With<Game::PickableChest>();
        chest.Add("Top").At({0, 1.5f, 0});
        chest.Plays({Bob()});
        Place model = chest.Add(AnimatedChild);
        model.Shows(models.Mesh("Models/Treasure/Chest"), glow);
        view.meshRenderer1 = model.Node().GetComponent<engine::MeshRenderer>();
        // A sibling of the model, not its child, so the ring stays at the water as the chest
        // rises.
        Place halo = chest.Add("Halo").At({0, 0.05f, 0}).Scaled({1.1f, 1, 1.1f});
        halo.Shows(models.Mesh("Models/Markers/SelectionRing"), glow);
        view.meshRenderer2 = halo.Node().GetComponent<engine::MeshRenderer>();
        view.chestMoneyText = text;
        view.moneyPS = coins;
    }
}

void AddPiles(Place ship, const Looks& looks) {
    Models& models = ship.Node().GetEngine().Extension<Models>();
    Place raft = ship.Add("Raft").At(RaftSpot).Turned({0, 12, 0});
    // Planks 0.5 apart and 0.42 wide leave gaps of 0.08, and every second one is 0.3 shorter.
    // Centred at 0.1 and 0.2 thick, they have their tops at 0.2, the height the piles are set at.
    for (int plank = 0; plank < 5; ++plank) {
        raft.Add("Plank")
            .At({0, 0.1f, (static_cast<float>(plank) - 2) * 0.5f})
            .Scaled({2.6f - static_cast<float>(plank % 2) * 0.3f, 0.2f, 0.42f})
            .Shows(engine::Mesh::Primitive(engine::MeshKind::Cube), looks.raft);
    }

    Place piles = ship.Add("Piles");
    auto& manager = piles.With<Game::ChestMoneyManager>();
    Place bars = ship.Add("Bars");
    auto& groups = bars.With<Game::MoneyProgressBarsManager>();
    // Addresses of the manager's named handles, so that the loop can fill them by index.
    std::array<engine::Handle<Game::ChestMoneyObjectView>*, 3> slots = {
        &manager.firstChestMoney, &manager.secondChestMoney, &manager.thirdChestMoney};
    for (size_t i = 0; i < PileLooks.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // All the piles stand on the same spot, so two shown at once would overlap.
        Place pile = piles.Add("Pile." + number).At(RaftSpot + engine::Vec3(0, 0.2f, 0));
        pile.Box({2.2f, 1.6f, 2.2f}, {0, 0.6f, 0});
        auto& view = pile.With<Game::ChestMoneyObjectView>();
        view.order = static_cast<int>(i);
        Place barPoint = pile.Add("BarPoint").At({0, 1.6f, 0});
        pile.Add(AnimatedChild)
            .Scaled(PileLooks[i].scale)
            .Shows(models.Mesh("Models/Treasure/MoneyPile"), looks.model);
        view.moneyText = &AddLabel(AddBoard(pile.Add("Amount").At({0, 1.6f, 0}), {300, 90}), 72);
        // The burst sits beside the pile rather than under it, so hiding the pile doesn't hide its
        // coins.
        Place coins = piles.Add("Coins." + number).At(RaftSpot + engine::Vec3(0, 0.6f, 0));
        AddCoins(coins, PileLooks[i].coins);
        view.moneyPS = coins.Node().GetComponent<engine::ParticleSystem>();
        pile.Hidden();
        *slots[i] = &view;

        Place group = bars.Add("Level." + std::to_string(i));
        // Appending here keeps progressBars in step with view.order: the group at index 0 holds
        // the bar of the pile whose order is 0.
        groups.progressBars.emplace_back(&group.Node());
        Place bar = group.Add("Bar");
        engine::Node& board = AddBoard(bar, {220, 36});
        auto& refill = bar.With<Game::ChestMoneyProgressBar>();
        // The bar hangs under Bars and only refers to this point, so it can be shown while its
        // pile is hidden.
        refill.targetTransform = &barPoint.Node();
        refill.fillImage = &AddBar(board, "BarFillGold");
        refill.time = 10;
        view.progressBar = &refill;
        bar.Hidden();
    }
}

}  // namespace

void AddTreasure(Place ship, const Looks& looks) {
    AddChests(ship);
    AddPiles(ship, looks);
}

}  // namespace content::world
