#include "simulate/Bot.h"

#include "NodeQueries.h"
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
#include "game/world/UpgradableView.h"
#include "game/world/WorldState.h"
#include "scene3d/Screen.h"

namespace galleon::simulate {

namespace {
constexpr const char* PanelWindow = "UpgradeUIView";
constexpr const char* PanelButtonPath = "GameRoot/Popups/Windows/UpgradeUI/UpgradeButton";
constexpr const char* PanelItemComponent = "UpgradableUIItemView";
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

// The first shown T of the scene, in the order the driver's "find" lists
// them, with its screen point when that is on the screen.
template <class T>
std::optional<std::pair<double, double>> FirstOnScreen(engine::Engine& engine, engine::Scene& scene) {
    const auto& screen = engine.Extension<engine::Screen>();
    for (const auto& root : scene.Roots()) {
        for (T* pickable : root->GetComponentsInChildren<T>(false)) {
            engine::Node& node = pickable->GetNode();
            const std::optional<engine::Vec2> point =
                node.IsDestroying() ? std::nullopt : galleon::NodeScreenPoint(engine, node);
            // Off the screen (the camera looks closely at a room): not to be tapped now.
            if (point && point->x >= 0 && point->y >= 0 && point->x < static_cast<float>(screen.Width()) &&
                point->y < static_cast<float>(screen.Height())) {
                return std::pair<double, double>{point->x, point->y};
            }
        }
    }
    return std::nullopt;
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
        if (std::optional<std::pair<double, double>> point = FindPickable()) {
            _pickAt = *point;
            _pickTaps = 0;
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
        BeginSelecting(*_target);
    }
}

std::optional<std::pair<double, double>> Bot::FindPickable() {
    engine::Scene* scene = _engine.Scenes().ActiveScene();
    if (scene == nullptr) {
        return std::nullopt;
    }
    if (auto chest = FirstOnScreen<Game::PickableChest>(_engine, *scene)) {
        return chest;
    }
    return FirstOnScreen<Game::ChestMoneyObjectView>(_engine, *scene);
}

void Bot::Pick() {
    // An open panel takes the first tap (a tap beside it closes it): the
    // next frame taps again. What the tap paid tells whether it picked.
    const bool panelOpen = PanelOpen();
    const Game::GameModels models = Game::FindGameModels(_engine);
    const double before = models.data ? models.data->Money() : 0;
    Command({{"cmd", "tap"}, {"x", _pickAt.first}, {"y", _pickAt.second}});
    if (models.data && models.data->Money() > before) {
        ++_picked;
    }
    _phase = panelOpen && _pickTaps++ == 0 ? Phase::Picking : Phase::Waiting;
}

void Bot::Choose(const Market& market) {
    _target.reset();
    _targetShipLevel = market.shipLevel;
    if (std::optional<size_t> index = _strategy.Choose(market)) {
        _target = market.offers.at(*index);
    }
}

void Bot::BeginSelecting(const Offer& offer) {
    _phase = Phase::Selecting;
    _decided = _engine.GetTime().time;
    _phaseStart = _engine.GetTime().time;
    _shownSince.reset();
    _taps = 0;
    (void)offer;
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
    const nlohmann::json found = Command({{"cmd", "find"}, {"component", PanelItemComponent}});
    const auto& nodes = found.value("nodes", nlohmann::json::array());
    if (!found.value("ok", false) || static_cast<int>(nodes.size()) <= offer.position) {
        return false;
    }
    const auto& point = nodes[static_cast<size_t>(offer.position)]["screen"];
    return Command({{"cmd", "tap"}, {"x", point[0]}, {"y", point[1]}}).value("ok", false);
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
    const std::string what = _target->Describe() + ": " + why;
    engine::Log::Warning("Bot gave up " + what);
    if (_givenUp++ == 0) {
        _firstGivenUp = what;
    }
    _target.reset();
    _phase = Phase::Waiting;
}

}  // namespace galleon::simulate
