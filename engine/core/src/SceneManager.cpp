/*
 * Switches between the scenes of a build list and keeps one persistent scene beside the active
 * one. LoadScene and LoadSceneAsync only queue a request, which ApplyPendingLoads carries out
 * later; LoadNow switches immediately. All of them end in Replace, which tears down the old scene
 * completely before it builds and activates the new one. Nodes in the persistent scene survive
 * such a switch.
 */
#include "core/SceneManager.h"

#include "Lifecycle.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>(engine, "Persistent", -1)) {
    // Live from the start, so a root adopted here is activated immediately.
    _persistent->_live = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) {
    _buildList = std::move(scenes);
}

std::optional<int> SceneManager::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _buildList.size(); ++i) {
        if (_buildList[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

int SceneManager::ActiveSceneIndex() const {
    return _active ? _active->BuildIndex() : -1;
}

void SceneManager::LoadNow(int index) {
    if (index < 0 || index >= SceneCount()) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not in the build list");
        return;
    }
    Replace(index);
}

void SceneManager::LoadScene(int index) {
    if (index < 0 || index >= SceneCount()) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not in the build list");
        return;
    }
    // A later request overwrites this one, so the last call before ApplyPendingLoads wins.
    _pendingSync = index;
}

void SceneManager::LoadScene(std::string_view name) {
    if (auto index = IndexOf(name)) {
        LoadScene(*index);
    } else {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
    }
}

// For an index outside the build list the returned operation is never queued: it stays not done
// and its callback doesn't run.
std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(int index, std::function<void()> completed) {
    auto operation = std::make_shared<AsyncSceneLoad>();
    operation->_completed = std::move(completed);
    if (index < 0 || index >= SceneCount()) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not in the build list");
        return operation;
    }
    _pendingAsync.push_back({index, 1, operation});
    return operation;
}

void SceneManager::ApplyPendingLoads() {
    if (_pendingSync) {
        int index = *_pendingSync;
        // Cleared before the switch, so a LoadScene call made while the new scene wakes is kept
        // for the next ApplyPendingLoads.
        _pendingSync.reset();
        Replace(index);
    }
    // Loads asked for during this frame complete at the end of the next one.
    std::vector<PendingAsync> ready;
    for (auto it = _pendingAsync.begin(); it != _pendingAsync.end();) {
        // The counter starts at 1: the first pass finds 1, lowers it to 0 and reports half
        // progress, and the second pass finds 0 and takes the load. Ready loads are collected
        // first because a callback may queue new ones, which would upset this iteration.
        if (it->framesLeft-- <= 0) {
            ready.push_back(std::move(*it));
            it = _pendingAsync.erase(it);
        } else {
            it->operation->_progress = 0.5f;
            ++it;
        }
    }
    for (auto& load : ready) {
        Replace(load.index);
        load.operation->_done = true;
        if (load.operation->_completed) {
            load.operation->_completed();
        }
    }
}

void SceneManager::Replace(int index) {
    if (_active) {
        // Moved out first, so while the old nodes are told of their end there is no active scene
        // and ActiveSceneIndex gives -1.
        std::unique_ptr<Scene> old = std::move(_active);
        Lifecycle::WalkSnapshot(_engine, old->_roots, [](Node& root) { Lifecycle::Destroyed(root); });
        old.reset();
    }
    const SceneDefinition& definition = _buildList[static_cast<size_t>(index)];
    _active = std::make_unique<Scene>(_engine, definition.name, index);
    // Every node of the scene exists before any created step runs.
    if (definition.build) {
        definition.build(*_active);
    }
    _active->_live = true;
    // A root may move itself across scenes while it wakes: the walk's snapshot
    // keeps the roots after it.
    Lifecycle::WalkSnapshot(_engine, _active->_roots, [](Node& root) { Lifecycle::Activate(root); });
    // Nodes the builder kept across scenes moved before their scene was live.
    Lifecycle::WalkSnapshot(_engine, _persistent->_roots, [](Node& root) { Lifecycle::Activate(root); });
}

void SceneManager::UnloadAll() {
    // Queued loads are dropped before teardown, and the operations of dropped async loads never
    // become done.
    _pendingSync.reset();
    _pendingAsync.clear();
    for (Scene* scene : {_active.get(), _persistent.get()}) {
        if (scene == nullptr) {
            continue;
        }
        // Every root gets its destroyed step before the first one is freed. The persistent scene
        // itself remains, just empty.
        Lifecycle::WalkSnapshot(_engine, scene->_roots, [](Node& root) { Lifecycle::Destroyed(root); });
        scene->_roots.clear();
    }
    _active.reset();
}

}  // namespace engine
