#include "simulate/Simulation.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "PlayCommands.h"
#include "content/Game.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/SceneManager.h"
#include "core/WakeHints.h"
#include "game/model/GameDataModel.h"
#include "game/model/GameDataSignals.h"
#include "game/model/GameState.h"
#include "game/tutorial/TutorialSwitch.h"
#include "game/ui/InterfaceState.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "simulate/Bot.h"
#include "simulate/StrideClock.h"

namespace galleon::simulate {

namespace {

constexpr double MinuteSeconds = 60.0;
constexpr int64_t LogDropFrames = 3600;  // the driver's captured log is emptied this often
constexpr int MaxStartFrames = 600;

// A fresh data folder of its own, removed at the end: the player's saves
// are never touched. In memory when the machine has a memory file system:
// the run's saves are thrown away, so flushing them to a disk only waits.
std::filesystem::path ScratchParent() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0
               ? memory
               : std::filesystem::temp_directory_path();
}

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (ScratchParent() / "galleon-simulate-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder for the simulation");
        }
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

// The game reads its window registry relative to the assets folder.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::filesystem::path& folder) : _previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() {
        std::error_code error;
        std::filesystem::current_path(_previous, error);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    std::filesystem::path _previous;
};

// The game logs every income tick; a run of hours keeps standard error for its progress.
class QuietLog {
  public:
    QuietLog() { engine::Log::MuteStandardError(); }
    ~QuietLog() { engine::Log::UnmuteStandardError(); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// What the game pays at its income ticks, read from the money around the
// payout of the newest game context (a new one after every cutscene).
class IncomeWatch {
  public:
    explicit IncomeWatch(engine::Engine& engine) : _engine(engine) {}

    // Once a frame: follows the newest game context.
    void Follow(const Game::GameModels& models) {
        if (models.data == _data) {
            return;
        }
        _data = models.data;
        _connections.Clear();
        if (!_data) {
            return;
        }
        auto& injection = _engine.Extension<engine::inject::ContextRegistry>().Contexts().back()->Injection();
        auto form = injection.TryGet<Game::FormIncomeSignal>();
        auto gain = injection.TryGet<Game::GainIncomeSignal>();
        if (!form || !gain) {
            return;
        }
        // Connected after the game's own listeners, so these run after them:
        // the money before the payout, then after it.
        _connections += form->AddListener([this] { _before = _data->Money(); });
        _connections += gain->AddListener([this] { _lastIncome = _data->Money() - _before; });
    }
    double LastIncome() const { return _lastIncome; }

  private:
    engine::Engine& _engine;
    std::shared_ptr<Game::GameDataModel> _data;
    engine::Connections _connections;
    double _before = 0;
    double _lastIncome = 0;
};

// A stride of at most `longest` ticks that lands on the next timed routine
// wake (the income tick among them), and on the bot's next look, rather than
// past it; and on the first tick past the next deadline that something
// checks every frame (a pile, an island). So every such moment falls on the
// frame it falls on at 60 steps a second.
int64_t StrideUpToNextWake(engine::Engine& engine, double botLook, int64_t longest) {
    const double now = engine.GetTime().time;
    constexpr double PerTick = StrideClock::TicksASecond;
    auto ticks = static_cast<int64_t>(std::ceil((botLook - now) * PerTick - 1e-6));
    if (const std::optional<double> routine = engine.Routines().SecondsToNextTimedWake()) {
        ticks = std::min(ticks, static_cast<int64_t>(std::ceil(*routine * PerTick - 1e-6)));
    }
    if (const std::optional<double> due = engine.Extension<engine::WakeHints>().Next(now)) {
        ticks = std::min(ticks, static_cast<int64_t>(std::floor((*due - now) * PerTick + 1e-6)) + 1);
    }
    return std::clamp<int64_t>(ticks, 1, longest);
}

}  // namespace

SimulationResult RunSimulation(const SimulationOptions& options) {
    std::unique_ptr<Strategy> strategy = MakeStrategy(options.strategy, options.seed);
    if (!strategy) {
        throw std::runtime_error("unknown strategy '" + options.strategy + "'");
    }
    if (!std::filesystem::is_directory(options.assets / "Resources")) {
        throw std::runtime_error("no game assets in " + options.assets.string());
    }
    if (!options.definitions.empty() && !std::filesystem::is_directory(options.definitions)) {
        throw std::runtime_error("no definitions folder " + options.definitions.string());
    }
    ScratchFolder data;
    if (!options.save.empty()) {
        std::error_code error;
        std::filesystem::create_directories(data.Path() / "Saves", error);
        std::filesystem::copy_file(options.save, data.Path() / "Saves" / "SaveData.data", error);
        if (error) {
            throw std::runtime_error("cannot read the save " + options.save.string() + ": " +
                                     error.message());
        }
    }
    QuietLog quiet;
    WorkingFolder working(options.assets);

    engine::EngineOptions engineOptions;
    engineOptions.productName = "Galleon";
    if (options.fps < 1 || StrideClock::TicksASecond % options.fps != 0) {
        throw std::runtime_error("the step rate must divide 60");
    }
    auto clock = std::make_unique<StrideClock>();
    StrideClock& stride = *clock;
    engineOptions.clock = std::move(clock);
    engineOptions.persistentFolder = data.Path();
    engineOptions.resourceRoot = options.assets / "Resources";
    engineOptions.seed = options.seed;
    engine::Engine engine(std::move(engineOptions));
    engine.Extension<engine::WakeHints>().SetKept(true);  // the strides stop on them
    engine::BindSdkStandIns(engine);
    if (!options.definitions.empty()) {
        engine.GetResources().Mount("ScriptableObjects", std::filesystem::absolute(options.definitions));
    }
    content::InstallGame(engine);
    // A bot needs no lessons: the first-session tutorial stays off, as for scripts.
    engine.Extension<Game::Tutorial::TutorialSwitch>().SetEnabled(false);
    Driver driver(engine);
    PlayCommands play(engine, driver);
    engine.Scenes().LoadNow(0);
    for (int frame = 0; frame < MaxStartFrames && !content::StartFinished(engine); ++frame) {
        engine.Step();
    }

    SimulationResult result;
    IncomeWatch income(engine);
    std::optional<double> lastPurchase;
    auto row = [&](Row::Kind kind, const Game::GameModels& models) {
        Row r;
        r.kind = kind;
        r.time = engine.GetTime().time;
        r.money = models.data->Money();
        r.incomePerTick = income.LastIncome();
        r.shipLevel = models.data->ShipLevel;
        return r;
    };
    Bot bot(engine, driver, *strategy, [&](const Purchase& purchase) {
        Row r = row(Row::Kind::Purchase, Game::FindGameModels(engine));
        r.purchase = purchase.offer.Describe();
        r.price = purchase.offer.price;
        r.paybackSeconds = purchase.offer.PaybackSeconds();
        r.decided = purchase.decided;
        if (lastPurchase) {
            result.longestWait = std::max(result.longestWait, purchase.decided - *lastPurchase);
        }
        lastPurchase = purchase.decided;
        ++result.purchases;
        result.rows.push_back(std::move(r));
    });

    const double end = engine.GetTime().time + options.hours * 3600.0;
    double nextMinute = engine.GetTime().time;
    double nextProgress = engine.GetTime().time;
    std::optional<int> shipLevel;
    bool inGame = false;
    const int64_t waitingStride = StrideClock::TicksASecond / options.fps;
    // The voyage ends in a scene change: the last strides before it go at
    // the finest step, so it lands where a 60-steps run lands it.
    std::optional<double> voyageEnd;
    const double voyageMargin = 2.0 * static_cast<double>(waitingStride) / StrideClock::TicksASecond;
    while (engine.GetTime().time < end && !engine.QuitRequested()) {
        bot.Play();
        if (inGame && !voyageEnd) {
            if (const std::optional<double> left = Game::UI::VoyageSecondsLeft(engine)) {
                voyageEnd = engine.GetTime().time + *left;
            }
        }
        const bool nearVoyageEnd = !voyageEnd || engine.GetTime().time >= *voyageEnd - voyageMargin;
        const bool waiting = inGame && !bot.Busy() && !nearVoyageEnd;
        // A cutscene plays on its own: only its timed moments, the return to
        // the game among them, must land on their frames.
        const bool cutscene = !inGame && engine.Scenes().ActiveSceneIndex() > content::GameScene;
        stride.SetStride(waiting || cutscene
                             ? StrideUpToNextWake(engine, waiting ? bot.NextLook() : end, waitingStride)
                             : 1);
        engine.Step();
        const Game::GameModels models = Game::FindGameModels(engine);
        income.Follow(models);
        const bool playing = models.data && engine.Scenes().ActiveSceneIndex() == content::GameScene;
        result.voyages += inGame && !playing ? 1 : 0;
        if (!playing) {
            voyageEnd.reset();
        }
        inGame = playing;
        if (!models.data) {
            continue;
        }
        if (shipLevel && models.data->ShipLevel > *shipLevel) {
            result.morphTimes.push_back(engine.GetTime().time);
        }
        shipLevel = models.data->ShipLevel;
        if (options.untilShipLevel && *shipLevel >= *options.untilShipLevel) {
            break;
        }
        if (engine.GetTime().time >= nextMinute) {
            result.rows.push_back(row(Row::Kind::Minute, models));
            nextMinute += MinuteSeconds;
        }
        if (engine.GetTime().frameCount % LogDropFrames == 0) {
            driver.HandleLine(R"({"cmd":"log"})");
        }
        if (options.progress && engine.GetTime().time >= nextProgress) {
            options.progress(engine.GetTime().time);
            nextProgress += 600.0;
        }
    }
    if (const Game::GameModels models = Game::FindGameModels(engine); models.data) {
        result.endMoney = models.data->Money();
        result.endShipLevel = models.data->ShipLevel;
    } else if (!result.rows.empty()) {
        result.endMoney = result.rows.back().money;
        result.endShipLevel = result.rows.back().shipLevel;
    }
    result.givenUp = bot.GivenUp();
    result.firstGivenUp = bot.FirstGivenUp();
    result.picked = bot.Picked();
    result.switches = bot.Switches();
    engine.Quit();
    return result;
}

}  // namespace galleon::simulate
