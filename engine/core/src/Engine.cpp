/*
 * Runs the frame loop and owns what it drives: clock, behaviour list, routines, scenes and the
 * destroy queue. Step derives the frame's times, then runs input, Start and Update, routines,
 * tweens, LateUpdate, queued destroys, scene loads and drawing, in that order. Destroy only marks
 * and queues, so objects outlive the steps that asked for their end. Behaviours removed during a
 * frame leave holes that are closed between walks.
 */
#include "core/Engine.h"

#include <cassert>

#include "Lifecycle.h"
#include "core/AtomicFile.h"
#include "core/Component.h"
#include "core/Node.h"
#include "core/Scene.h"

namespace engine {

// Members are initialised in the order the class declares them: _productName must come before
// _persistentFolder, and that before _settings, since each is built from the one before.
Engine::Engine(EngineOptions options)
    : _clock(options.clock ? std::move(options.clock) : std::make_unique<ManualClock>()),
      _productName(std::move(options.productName)),
      _persistentFolder(options.persistentFolder.empty() ? DefaultPersistentFolder(_productName)
                                                         : options.persistentFolder),
      _seed(options.seed),
      _random(options.seed),
      _resources(std::move(options.resourceRoot)),
      _routines(_time),
      _settings(std::make_unique<StoredSettings>(_persistentFolder / "settings.json")),
      _scenes(*this) {}

// A stream's seed depends only on the engine's seed and the name, so neither the order of first
// use nor draws from other streams change its sequence.
Random& Engine::RandomStream(std::string_view name) {
    if (auto it = _randomStreams.find(name); it != _randomStreams.end()) {
        return it->second;
    }
    uint32_t hash = 2166136261u;  // FNV-1a of the name
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return _randomStreams.emplace(std::string(name), Random(_seed ^ hash)).first->second;
}

Engine::~Engine() {
    // Scenes go first: their components still use routines and extensions.
    _scenes.UnloadAll();
    _destroyNodes.clear();
    _destroyComponents.clear();
    _routines.StopAll();
    // Erased from the back, so an extension can still use those ahead of it in the order while it
    // goes.
    for (auto it = _extensionOrder.rbegin(); it != _extensionOrder.rend(); ++it) {
        _extensions.erase(*it);
    }
}

const std::filesystem::path& Engine::EnsurePersistentFolder() {
    if (!_persistentFolderReady) {
        std::error_code error;
        std::filesystem::create_directories(_persistentFolder, error);
        // Set only on success, so a failed creation is tried again on the next call; the path is
        // returned either way.
        _persistentFolderReady = !error;
    }
    return _persistentFolder;
}

void Engine::Step() {
    const int64_t ticks = _clock->NextFrame();
    const auto perSecond = static_cast<double>(_clock->TicksPerSecond());
    const auto frameTicks = static_cast<double>(ticks - _ticks);
    _ticks = ticks;
    _time.unscaledDeltaTime = static_cast<float>(frameTicks / perSecond);
    _time.deltaTime = static_cast<float>(frameTicks * _time.timeScale / perSecond);
    _time.unscaledTime = static_cast<double>(ticks) / perSecond;
    _time.time =
        _scaleSinceTime + static_cast<double>(ticks - _scaleSinceTicks) * _time.timeScale / perSecond;
    _time.realtimeSinceStartup = _clock->Now();
    ++_time.frameCount;

    _inputPhase.Dispatch();

    // Walk by index over the size at the start: components enabled during the
    // walk start next frame; disabled ones leave a hole and are skipped.
    ++_behaviourWalks;
    // Indexes also stay good when AddBehaviour makes the vector reallocate during the walk.
    const size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        if (c != nullptr && !c->_started) {
            c->_started = true;
            c->Start();
        }
    }
    // A second pass, so that Update finds the other components of this walk already started.
    for (size_t i = 0; i < count; ++i) {
        Component* c = _behaviours[i];
        if (c != nullptr && c->_started) {
            c->Update();
        }
    }
    --_behaviourWalks;

    _routines.Step();
    _tweenPhase.Dispatch();

    ++_behaviourWalks;
    // Still the count from the frame's start, so components enabled since then wait. The size is
    // tested too, as no walk is held open while routines and tweens run.
    for (size_t i = 0; i < count && i < _behaviours.size(); ++i) {
        Component* c = _behaviours[i];
        if (c != nullptr && c->_started) {
            c->LateUpdate();
        }
    }
    --_behaviourWalks;
    CompactBehaviours();

    FlushDestroyQueue();
    _scenes.ApplyPendingLoads();
    CompactBehaviours();

    _drawPhase.Dispatch();
}

void Engine::StepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames && !_quitRequested; ++i) {
        Step();
    }
}

void Engine::StepSeconds(double seconds) {
    // Measured in real time, so it also ends with a time scale of 0.
    const double end = _time.unscaledTime + seconds;
    while (!TimeReached(_time.unscaledTime, end) && !_quitRequested) {
        Step();
    }
}

void Engine::SetTimeScale(float scale) {
    if (scale == _time.timeScale) {
        return;
    }
    // Banks the game time reached so far; otherwise the new scale would also apply back to the
    // previous change. At 1000 ticks a second, going from 1 to 0.5 at tick 10000 stores 10 s, and
    // at tick 12000 Step gives 10 + 2000 * 0.5 / 1000 = 11 s.
    _scaleSinceTime = _time.time;
    _scaleSinceTicks = _ticks;
    _time.timeScale = scale;
}

Connection Engine::OnPhase(FramePhase phase, std::function<void()> listener) {
    switch (phase) {
        case FramePhase::Input:
            return _inputPhase.Connect(std::move(listener));
        case FramePhase::Tweens:
            return _tweenPhase.Connect(std::move(listener));
        case FramePhase::Draw:
            return _drawPhase.Connect(std::move(listener));
    }
    return {};
}

void Engine::Destroy(Node& node) {
    if (node.IsDestroying()) {
        return;
    }
    node.MarkDestroying();
    // Queued as a handle because the node may be freed with an ancestor before its turn.
    _destroyNodes.emplace_back(&node);
}

void Engine::Destroy(Component& component) {
    if (component.IsDestroying()) {
        return;
    }
    component.MarkDestroying();
    _destroyComponents.emplace_back(&component);
}

void Engine::FlushDestroyQueue() {
    // Destroy steps may queue more destroys; loop until quiet.
    while (!_destroyComponents.empty() || !_destroyNodes.empty()) {
        // Taken out of the member first, so destroys queued by the steps below join a fresh list
        // for the next round instead of growing the one being walked.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& handle : components) {
            Component* component = handle.Get();
            if (component == nullptr) {
                continue;
            }
            Lifecycle::Destroyed(*component);
            Node& node = component->GetNode();
            // The node owns the component, so this frees it; its destroy steps have to run before.
            std::erase_if(node._components, [&](const auto& c) { return c.get() == component; });
        }
        auto nodes = std::move(_destroyNodes);
        _destroyNodes.clear();
        for (auto& handle : nodes) {
            Node* node = handle.Get();
            if (node == nullptr) {
                continue;  // freed with an ancestor already
            }
            Lifecycle::Destroyed(*node);
            // Steps ran while the node was still in its tree. Detaching hands over ownership, and
            // the reset frees the whole subtree, which turns handles to queued descendants null.
            std::unique_ptr<Node> owned = node->DetachFromParent();
            owned.reset();
        }
    }
}

void Engine::Quit() {
    if (_quitRequested) {
        return;
    }
    // Set before the event, so a listener that calls Quit again returns at once.
    _quitRequested = true;
    _application.RaiseQuit();
}

void Engine::AddBehaviour(Component& component) {
    assert(component._behaviourSlot < 0);
    component._behaviourSlot = static_cast<int>(_behaviours.size());
    _behaviours.push_back(&component);
}

void Engine::RemoveBehaviour(Component& component) {
    if (component._behaviourSlot < 0) {
        return;
    }
    // Blanked rather than erased, since erasing would shift later entries under a running walk and
    // make their slots wrong.
    _behaviours[static_cast<size_t>(component._behaviourSlot)] = nullptr;
    component._behaviourSlot = -1;
    ++_behaviourHoles;
}

void Engine::CompactBehaviours() {
    if (_behaviourHoles == 0 || _behaviourWalks > 0) {
        return;
    }
    // Packs in place, keeping the order: [A, null, B] becomes [A, B], and B's slot goes from 2 to
    // 1.
    size_t out = 0;
    for (Component* c : _behaviours) {
        if (c != nullptr) {
            c->_behaviourSlot = static_cast<int>(out);
            _behaviours[out++] = c;
        }
    }
    _behaviours.resize(out);
    _behaviourHoles = 0;
}

}  // namespace engine
