#pragma once
// The bot: plays the running game for a strategy through the driver's
// commands, as a player's fingers would.
//   buying: when the strategy's choice is affordable it taps that room (or,
//     while the panel is open, the room's item in the panel), waits for the
//     panel to show it and taps the panel's button; the purchase counts once
//     the room's level has risen.
//   picking: every few seconds it looks for chests and money piles where a
//     tap reaches them and taps the first it finds; when the panel hides it,
//     a tap on the panel's shade closes the panel first.
//   watching: while it saves up for a minute or more it switches to the
//     overview with the camera switch, and back to the rooms once it can buy.
// A step that cannot be made within a few seconds is given up and chosen
// again, so a stuck interface never stops the run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Driver.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "simulate/Market.h"
#include "simulate/Strategy.h"

namespace engine {
class Engine;
class Node;
}  // namespace engine
namespace Game {
class CameraSwitchManager;
class ShipMorphView;
class UpgradableView;
}  // namespace Game

namespace galleon::simulate {

struct Purchase {
    double decided = 0;  // game time when the money sufficed and the bot began
    double paid = 0;     // game time when the level rose
    Offer offer;         // as it was offered
};

class Bot {
  public:
    using PurchaseListener = std::function<void(const Purchase&)>;

    Bot(engine::Engine& engine, Driver& driver, Strategy& strategy, PurchaseListener onPurchase);

    // Once a frame, before the frame is stepped.
    void Play();
    // True while the bot is making a step or looking at a new scene: the
    // frames that must go by at the finest step.
    bool Busy() const { return _phase != Phase::Waiting || !_looked; }
    // Game time of the next look for chests and piles: a coarse step stops
    // there, so the look falls where a 60-steps run makes it.
    double NextLook() const { return _nextLook; }
    // Chests and piles picked up (tapped and gone) since the start.
    int Picked() const { return _picked; }
    // Camera switches made since the start (to the overview and back).
    int Switches() const { return _switches; }
    // Steps given up since the start (a count the summary reports).
    int GivenUp() const { return _givenUp; }
    // The first step given up and why ("FirstShip/Kitchen 5>6: the panel never showed it").
    const std::string& FirstGivenUp() const { return _firstGivenUp; }

  private:
    enum class Phase { Waiting, Picking, Switching, Selecting, Confirming };

    void Wait(const Game::GameModels& models);
    // A chest or pile shown where a tap reaches it, if any.
    engine::Node* FindPickable();
    // A point on the open panel's shade, where a tap closes the panel.
    std::optional<engine::Vec2> ShadePoint();
    void Pick();
    void Choose(const Market& market);
    bool Morphing() const;
    // Whether a press of the camera switch would now change the view that way.
    bool CanSwitch(bool toUpgradeView) const;
    void BeginSwitching(bool toUpgradeView);
    void Switch();
    void BeginSelecting();
    void Select();
    void Confirm(const Game::GameModels& models);
    bool PanelOpen();
    bool PanelShows(const Offer& offer);
    bool TapItemOf(const Offer& offer);
    void GiveUp(const std::string& why);
    void NoteGivenUp(const std::string& what);
    nlohmann::json Command(const nlohmann::json& command);

    engine::Engine& _engine;
    Driver& _driver;
    Strategy& _strategy;
    PurchaseListener _onPurchase;
    Phase _phase = Phase::Waiting;
    std::optional<Offer> _target;  // the strategy's choice, kept until bought or gone
    int _targetShipLevel = -1;
    double _decided = 0;
    double _phaseStart = 0;               // game time at which the phase began
    std::optional<double> _shownSince;    // since when the panel shows the chosen room
    std::optional<double> _playingSince;  // since when the game scene is on
    bool _looked = false;                 // the look at the game scene is over
    // The game scene's rooms, found once when it comes: the bot asks which
    // is selected on every frame of a purchase.
    std::vector<engine::Handle<Game::UpgradableView>> _rooms;
    engine::Handle<Game::CameraSwitchManager> _views;
    engine::Handle<Game::ShipMorphView> _morph;
    bool _toUpgradeView = false;
    int _switches = 0;
    int _taps = 0;
    int _givenUp = 0;
    int _picked = 0;
    double _nextLook = 0;
    engine::Handle<engine::Node> _pickable;
    bool _closingPanel = false;  // the pick closed the panel that hid it
    std::string _firstGivenUp;
};

}  // namespace galleon::simulate
