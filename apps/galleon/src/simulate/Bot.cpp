#include "simulate/Bot.h"

#include "NodeQueries.h"
#include "WindowsPackage/api/ShadingUI.h"
#include "WindowsPackage/impl/WindowsState.h"
#include "content/Game.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "core/SceneManager.h"
#include "game/chests/ChestMoneyObjectView.h"
#include "game/chests/PickableChest.h"
#include "game/model/BalanceModel.h"
#include "game/model/GameDataModel.h"
#include "game/model/UpgradableModel.h"
#include "game/ui/upgrade/UpgradableUIItemView.h"
#include "game/world/CameraSwitchManager.h"
#include "game/world/ShipMorphView.h"
#include "game/world/UpgradableView.h"
#include "game/world/WorldState.h"
#include "input/PointerEventCatcher.h"
#include "scene3d/Screen.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"

namespace galleon::simulate {

namespace {
constexpr const char* PanelWindow = "UpgradeUIView";
constexpr const char* PanelButtonPath = "GameRoot/Popups/Windows/UpgradeUI/UpgradeButton";
// Game seconds between two taps on the same room while the camera flies to
// it and the panel comes up, and after which a step is given up. Seconds,
// not frames, so the bot plays alike at any step.
constexpr double RetapSeconds = 1.5;
constexpr double GiveUpSeconds = 12;
// A shown panel is read this long before its button is tapped, as a player
// would, so the tap never lands while the panel still comes in.
constexpr double ReadSeconds = 0.5;
// After the game scene comes (at the start, after each voyage) the bot looks
// this long before it plays.
constexpr double LookSeconds = 2;
// How often the bot looks for chests and piles, and what it looks for.
constexpr double PickEverySeconds = 5;
constexpr int RoomKinds = 7;  // the rooms of a form, by type
constexpr int MaxTaps = 4;
// How long a closing panel may still hide a chest before the bot lets it be.
constexpr double PanelGoneSeconds = 1;
// Game seconds of saving up for the next step from which the bot watches the
// ship from the overview, as a player leaves the rooms while waiting.
constexpr double OverviewAfterSeconds = 60;

// The T of the active and surviving scenes, in the order the driver's
// "find" lists them; the shown ones alone unless asked.
template <class T>
std::vector<T*> InScenes(engine::Engine& engine, bool includeHidden) {
    std::vector<T*> found;
    for (engine::Scene* scene : {engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        if (scene == nullptr) {
            continue;
        }
        for (T* component : scene->template GetComponentsInChildren<T>(includeHidden)) {
            if (!component->GetNode().IsDestroying()) {
                found.push_back(component);
            }
        }
    }
    return found;
}

// The first shown T that a tap can reach, interface aside.
template <class T>
engine::Node* FirstReachable(engine::Engine& engine) {
    for (T* pickable : InScenes<T>(engine, false)) {
        if (Game::TapPointOf(engine, pickable->GetNode()).point) {
            return &pickable->GetNode();
        }
    }
    return nullptr;
}

// A string member, or empty when it is missing or not a string (a layer without a window is null).
std::string StringAt(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int LevelOf(const Game::GameModels& models, const Offer& offer) {
    auto model = models.balance->UpgradableModels.Find(offer.key);
    return model ? model->currentLevel : -1;
}

}  // namespace

Bot::Bot(engine::Engine& engine, Driver& driver, Strategy& strategy, PurchaseListener onPurchase)
    : _engine(engine), _driver(driver), _strategy(strategy), _onPurchase(std::move(onPurchase)) {}

nlohmann::json Bot::Command(const nlohmann::json& command) {
    return nlohmann::json::parse(_driver.HandleLine(command.dump()));
}

void Bot::Play() {
    Game::GameModels models = Game::FindGameModels(_engine);
    if (!models.data || _engine.Scenes().ActiveSceneIndex() != content::GameScene) {
        // A cutscene: nothing to buy, and what was begun is over.
        _phase = Phase::Waiting;
        _playingSince.reset();
        _looked = false;
        return;
    }
    if (!_playingSince) {
        _playingSince = _engine.GetTime().time;
        _rooms = Game::UpgradableViewsInScene(_engine);
        const auto views = InScenes<Game::CameraSwitchManager>(_engine, true);
        _views = views.empty() ? nullptr : views.front();
        const auto morphs = InScenes<Game::ShipMorphView>(_engine, true);
        _morph = morphs.empty() ? nullptr : morphs.front();
    }
    _looked = _engine.GetTime().time - *_playingSince >= LookSeconds;
    if (!_looked) {
        return;  // the loading screen still fades and takes the taps
    }
    switch (_phase) {
        case Phase::Waiting:
            Wait(models);
            break;
        case Phase::Picking:
            Pick();
            if (_phase == Phase::Waiting) {
                Wait(models);  // the wait goes on from the frame the tap ended
            }
            break;
        case Phase::Switching:
            Switch();
            if (_phase == Phase::Waiting) {
                Wait(models);
            }
            break;
        case Phase::Selecting:
            Select();
            break;
        case Phase::Confirming:
            Confirm(models);
            if (_phase == Phase::Waiting) {
                Wait(models);  // the next step begins on the frame the last one ended
            }
            break;
    }
}

void Bot::Wait(const Game::GameModels& models) {
    if (_engine.GetTime().time >= _nextLook) {
        _nextLook = _engine.GetTime().time + PickEverySeconds;
        if (engine::Node* pickable = FindPickable()) {
            _pickable = pickable;
            _closingPanel = false;
            _phase = Phase::Picking;  // tapped on the next frame, at the finest step
            return;
        }
    }
    // Most frames: still saving up for the same step.
    if (_target && models.data->ShipLevel == _targetShipLevel && models.data->Money() < _target->price) {
        return;
    }
    std::optional<Market> market = ReadMarket(models);
    if (!_target || _targetShipLevel != market->shipLevel || !market->Find(_target->key)) {
        Choose(*market);
    } else {
        _target = *market->Find(_target->key);  // the same step, its price as offered now
    }
    if (_target && market->money >= _target->price) {
        if (Morphing()) {
            return;  // the new form's rooms show once the morph is over
        }
        _decided = _engine.GetTime().time;
        if (const Game::CameraSwitchManager* views = _views.Get();
            views != nullptr && !views->InUpgradeView()) {
            if (CanSwitch(true)) {
                BeginSwitching(true);  // back to the rooms first
            }
            return;
        }
        BeginSelecting();
        return;
    }
    // A long wait begins: the bot watches the whole ship meanwhile. Decided
    // here, on the frame the wait begins, so a coarse step decides alike.
    if (_target && market->incomePerTick > 0 &&
        (_target->price - market->money) / market->incomePerTick * TickSeconds >= OverviewAfterSeconds &&
        CanSwitch(false)) {
        BeginSwitching(false);
    }
}

bool Bot::Morphing() const {
    const Game::ShipMorphView* morph = _morph.Get();
    return morph != nullptr && morph->Running();
}

bool Bot::CanSwitch(bool toUpgradeView) const {
    const Game::CameraSwitchManager* views = _views.Get();
    // The button does not respond while the ship morphs.
    return views != nullptr && views->InUpgradeView() != toUpgradeView && !views->Switching() && !Morphing();
}

void Bot::BeginSwitching(bool toUpgradeView) {
    _phase = Phase::Switching;
    _toUpgradeView = toUpgradeView;
    _phaseStart = _engine.GetTime().time;
    _taps = 0;
}

void Bot::Switch() {
    const Game::CameraSwitchManager* views = _views.Get();
    const engine::Button* button = views != nullptr ? views->switchButton.Get() : nullptr;
    if (button == nullptr) {
        _phase = Phase::Waiting;
        return;
    }
    if (views->InUpgradeView() == _toUpgradeView && !views->Switching()) {
        ++_switches;
        if (_toUpgradeView && _target) {
            BeginSelecting();  // the money sufficed before the switch: the step goes on
            return;
        }
        _phase = Phase::Waiting;
        return;
    }
    const double elapsed = _engine.GetTime().time - _phaseStart;
    if (elapsed > GiveUpSeconds) {
        NoteGivenUp(std::string("the camera switch to the ") +
                    (_toUpgradeView ? "upgrade view" : "overview") + ": the view did not change");
        _phase = Phase::Waiting;
        return;
    }
    if (views->Switching() || (_taps > 0 && elapsed < RetapSeconds * _taps) || _taps >= MaxTaps) {
        return;
    }
    // A tap on the button, where nothing covers it; the open panel can (the
    // button sits below it), and a tap on the panel's shade closes it first.
    ++_taps;
    const std::optional<engine::Vec2> point = galleon::NodeScreenPoint(_engine, button->GetNode());
    if (!point) {
        return;
    }
    const engine::Node* top = _engine.Extension<engine::EventSystem>().TopmostElementAt(*point);
    if (top != nullptr && top->GetComponentInParent<engine::Button>() == button) {
        Command({{"cmd", "tap"}, {"x", point->x}, {"y", point->y}});
    } else if (const std::optional<engine::Vec2> shade = PanelOpen() ? ShadePoint() : std::nullopt) {
        Command({{"cmd", "tap"}, {"x", shade->x}, {"y", shade->y}});
    }
}

engine::Node* Bot::FindPickable() {
    if (engine::Node* chest = FirstReachable<Game::PickableChest>(_engine)) {
        return chest;
    }
    return FirstReachable<Game::ChestMoneyObjectView>(_engine);
}

void Bot::Pick() {
    engine::Node* pickable = _pickable.Get();
    const std::optional<engine::Vec2> point =
        pickable != nullptr ? Game::TapPointOf(_engine, *pickable).point : std::nullopt;
    if (!point) {
        _phase = Phase::Waiting;  // gone, or out of reach since it was seen
        return;
    }
    // A tap on the play area's catcher goes on to the world; any other
    // element over the point takes the tap itself.
    const engine::Node* cover = _engine.Extension<engine::EventSystem>().TopmostElementAt(*point);
    if (cover == nullptr || cover->GetComponent<Core::Input::PointerEventCatcher>() != nullptr) {
        // What the tap paid tells whether it picked.
        const Game::GameModels models = Game::FindGameModels(_engine);
        const double before = models.data ? models.data->Money() : 0;
        Command({{"cmd", "tap"}, {"x", point->x}, {"y", point->y}});
        if (models.data && models.data->Money() > before) {
            ++_picked;
        }
        _phase = Phase::Waiting;
        return;
    }
    // The panel hides it: a tap on the panel's shade closes the panel, and
    // the next frames look again while it goes.
    if (!_closingPanel) {
        const std::optional<engine::Vec2> shade = PanelOpen() ? ShadePoint() : std::nullopt;
        if (shade) {
            Command({{"cmd", "tap"}, {"x", shade->x}, {"y", shade->y}});
            _closingPanel = true;
            _phaseStart = _engine.GetTime().time;
            return;
        }
    }
    if (!_closingPanel || _engine.GetTime().time - _phaseStart > PanelGoneSeconds) {
        _phase = Phase::Waiting;  // hidden by the interface for now
    }
}

std::optional<engine::Vec2> Bot::ShadePoint() {
    // Down the screen from its top, which the panel at the bottom leaves free.
    const auto& screen = _engine.Extension<engine::Screen>();
    const auto& events = _engine.Extension<engine::EventSystem>();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    for (int tenth = 9; tenth > 1; --tenth) {
        const engine::Vec2 point(width * 0.5f, height * static_cast<float>(tenth) / 10);
        const engine::Node* top = events.TopmostElementAt(point);
        if (top != nullptr && top->GetComponentInParent<WindowsPackage::ShadingUI>() != nullptr) {
            return point;
        }
    }
    return std::nullopt;
}

void Bot::Choose(const Market& market) {
    _target.reset();
    _targetShipLevel = market.shipLevel;
    if (std::optional<size_t> index = _strategy.Choose(market)) {
        _target = market.offers.at(*index);
    }
}

void Bot::BeginSelecting() {
    _phase = Phase::Selecting;
    _phaseStart = _engine.GetTime().time;
    _shownSince.reset();
    _taps = 0;
}

bool Bot::PanelOpen() {
    return StringAt(WindowsPackage::DescribeWindowsState(_engine), "Popup") == PanelWindow;
}

bool Bot::PanelShows(const Offer& offer) {
    if (!PanelOpen()) {
        return false;
    }
    const Game::UpgradableView* selected = Game::NewestSelected(_rooms);
    if (selected == nullptr) {
        return false;
    }
    const Game::UpgradableClass& key = selected->upgradableScriptable->upgradableClass;
    return static_cast<int>(key.module) == offer.module && static_cast<int>(key.type) == offer.type;
}

bool Bot::TapItemOf(const Offer& offer) {
    const std::vector<Game::UI::UpgradableUIItemView*> items =
        InScenes<Game::UI::UpgradableUIItemView>(_engine, true);
    if (static_cast<int>(items.size()) <= offer.position) {
        return false;
    }
    const std::optional<engine::Vec2> point =
        galleon::NodeScreenPoint(_engine, items[static_cast<size_t>(offer.position)]->GetNode());
    return point && Command({{"cmd", "tap"}, {"x", point->x}, {"y", point->y}}).value("ok", false);
}

void Bot::Select() {
    const Offer& offer = *_target;
    const double elapsed = _engine.GetTime().time - _phaseStart;
    if (PanelShows(offer)) {
        if (!_shownSince) {
            _shownSince = _engine.GetTime().time;
        }
        if (_engine.GetTime().time - *_shownSince < ReadSeconds) {
            return;
        }
        const nlohmann::json clicked = Command({{"cmd", "click"}, {"path", PanelButtonPath}});
        if (!clicked.value("ok", false)) {
            GiveUp("the panel's button: " + StringAt(clicked, "error"));
            return;
        }
        _phase = Phase::Confirming;
        _phaseStart = _engine.GetTime().time;
        return;
    }
    _shownSince.reset();
    if (elapsed > GiveUpSeconds) {
        GiveUp("the panel never showed it");
        return;
    }
    if (_taps > 0 && elapsed < RetapSeconds * _taps) {
        return;  // the last tap's panel may still be coming up
    }
    if (_taps >= MaxTaps) {
        return;
    }
    ++_taps;
    // With the panel open its items switch rooms (a tap on the ship goes to
    // the panel's side); otherwise the room itself is tapped.
    if (PanelOpen()) {
        if (!TapItemOf(offer)) {
            GiveUp("the panel has no item for it");
        }
        return;
    }
    const nlohmann::json tapped =
        Command({{"cmd", "tap"}, {"upgradable", {{"module", offer.module}, {"type", offer.type}}}});
    if (tapped.value("ok", false)) {
        return;
    }
    // The camera looks closely at another room: any room it shows opens the
    // panel, whose items then reach this one.
    for (int type = 1; type <= RoomKinds; ++type) {
        if (type != offer.type &&
            Command({{"cmd", "tap"}, {"upgradable", {{"module", offer.module}, {"type", type}}}})
                .value("ok", false)) {
            return;
        }
    }
    GiveUp("cannot reach it: " + StringAt(tapped, "error"));
}

void Bot::Confirm(const Game::GameModels& models) {
    const Offer& offer = *_target;
    if (LevelOf(models, offer) > offer.level) {
        _onPurchase(Purchase{_decided, _engine.GetTime().time, offer});
        _target.reset();
        _phase = Phase::Waiting;
        return;
    }
    if (_engine.GetTime().time - _phaseStart > GiveUpSeconds) {
        GiveUp("the level did not rise");
    }
}

void Bot::GiveUp(const std::string& why) {
    NoteGivenUp(_target->Describe() + ": " + why);
    _target.reset();
    _phase = Phase::Waiting;
}

void Bot::NoteGivenUp(const std::string& what) {
    engine::Log::Warning("Bot gave up " + what);
    if (_givenUp++ == 0) {
        _firstGivenUp = what;
    }
}

}  // namespace galleon::simulate
