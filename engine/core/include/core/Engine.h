#pragma once
// Engine: the frame loop and the per-run services (time, scenes, routines,
// settings, resources, random numbers, application events).
//
// One frame, in this order:
//   1. Input        phase listeners (the backend's events, input state)
//   2. Start        components that have not started yet
//   3. Update       every active and enabled component, in the order enabled
//   4. Routines     routines whose wait is over
//   5. Tweens       phase listeners (the tween library)
//   6. LateUpdate   every active and enabled component
//   7. EndOfFrame   destroy queue, then pending scene loads
//   8. Draw         phase listeners (the backend's drawing)
// Components enabled during a frame get their Start and Update from the next
// frame on. Destroyed objects stay readable until step 7.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/ApplicationEvents.h"
#include "core/Clock.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/RoutineRunner.h"
#include "core/SceneManager.h"
#include "core/StoredSettings.h"
#include "core/Time.h"

namespace engine {

class Component;
class Node;

enum class FramePhase { Input, Tweens, Draw };

struct EngineOptions {
    std::unique_ptr<IClock> clock;  // default: a manual clock at 60 steps a second
    // The application's name as people see it: the window title, the HTTP
    // user agent, and (in lower case) the name of the default data folder.
    std::string productName = "Application";
    std::filesystem::path persistentFolder;  // default: the user's data folder for the product
    std::filesystem::path resourceRoot;      // default: none (only code templates)
    uint32_t seed = 0;                       // random source
};

// A per-engine service made on first use (input state, tweens, event system).
class EngineExtension {
  public:
    virtual ~EngineExtension() = default;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Time& GetTime() const { return _time; }
    // From the next frame on; game time keeps counting from where it stands.
    void SetTimeScale(float scale);
    IClock& Clock() { return *_clock; }
    SceneManager& Scenes() { return _scenes; }
    RoutineRunner& Routines() { return _routines; }
    StoredSettings& Settings() { return *_settings; }
    Resources& GetResources() { return _resources; }
    Random& GetRandom() { return _random; }
    // A random source of its own for one kind of draw ("Voyage", "Islands"),
    // seeded from the engine's seed and the name: one kind's draws never
    // shift another's, whatever order their frames come in.
    Random& RandomStream(std::string_view name);
    ApplicationEvents& Application() { return _application; }
    const std::string& ProductName() const { return _productName; }
    const std::filesystem::path& PersistentFolder() const { return _persistentFolder; }
    // Creates the persistent folder if needed and returns it.
    const std::filesystem::path& EnsurePersistentFolder();

    // One frame (see the order above).
    void Step();
    void StepFrames(int64_t frames);
    // Steps frames until game-independent real time has advanced by seconds.
    void StepSeconds(double seconds);

    Connection OnPhase(FramePhase phase, std::function<void()> listener);

    template <class T>
    T& Extension() {
        auto key = std::type_index(typeid(T));
        auto it = _extensions.find(key);
        if (it == _extensions.end()) {
            auto made = std::make_unique<T>(*this);
            T& ref = *made;
            _extensions.emplace(key, std::move(made));
            _extensionOrder.push_back(key);
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindExtension() {
        auto it = _extensions.find(std::type_index(typeid(T)));
        return it == _extensions.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Deferred destroy, at the end of the frame.
    void Destroy(Node& node);
    void Destroy(Component& component);
    // Frees everything queued for destroy now (also called by EndOfFrame).
    void FlushDestroyQueue();

    // Platform settings the backend honours: frames per second to aim for
    // (-1: the platform default) and the screen's sleep timeout (-1: never sleep).
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetSleepTimeout(int seconds) { _sleepTimeout = seconds; }
    int SleepTimeout() const { return _sleepTimeout; }

    // Raises the quit events once and marks the run as finished.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

  private:
    friend class Component;
    friend class Node;
    friend class Lifecycle;

    void AddBehaviour(Component& component);
    void RemoveBehaviour(Component& component);
    void CompactBehaviours();

    std::unique_ptr<IClock> _clock;
    Time _time;
    int64_t _ticks = 0;            // the clock's reading at this frame
    int64_t _scaleSinceTicks = 0;  // the clock's reading when the time scale last changed
    double _scaleSinceTime = 0;    // game time then
    std::string _productName;
    std::filesystem::path _persistentFolder;
    bool _persistentFolderReady = false;
    uint32_t _seed = 0;
    Random _random;
    std::map<std::string, Random, std::less<>> _randomStreams;
    Resources _resources;
    ApplicationEvents _application;
    RoutineRunner _routines;
    std::unique_ptr<StoredSettings> _settings;
    std::unordered_map<std::type_index, std::unique_ptr<EngineExtension>> _extensions;
    std::vector<std::type_index> _extensionOrder;
    Event<> _inputPhase;
    Event<> _tweenPhase;
    Event<> _drawPhase;
    std::vector<Component*> _behaviours;
    size_t _behaviourHoles = 0;
    int _behaviourWalks = 0;
    std::vector<Handle<Node>> _walkStack;  // the lifecycle's snapshots of child lists
    std::vector<Handle<Node>> _destroyNodes;
    std::vector<Handle<Component>> _destroyComponents;
    bool _quitRequested = false;
    int _targetFrameRate = -1;
    int _sleepTimeout = -2;  // the platform's system setting
    SceneManager _scenes;    // last: scenes go before the services they use
};

}  // namespace engine
