#pragma once
// SceneManager: the build list and scene loading.
//
// A load replaces the active scene. A synchronous load takes effect at the end
// of the frame it was asked in; an asynchronous one completes at the end of
// the following frame and then calls its completion. Nodes kept across scenes
// live in the persistent scene and keep running.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Scene;

struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
};

class AsyncSceneLoad {
  public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.9f * _progress; }

  private:
    friend class SceneManager;
    bool _done = false;
    float _progress = 0;
    std::function<void()> _completed;
};

class SceneManager {
  public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void SetBuildList(std::vector<SceneDefinition> scenes);
    int SceneCount() const { return static_cast<int>(_buildList.size()); }
    std::optional<int> IndexOf(std::string_view name) const;

    Scene* ActiveScene() const { return _active.get(); }
    int ActiveSceneIndex() const;
    Scene& PersistentScene() { return *_persistent; }

    // Loads at once, outside a frame: used to start the program.
    void LoadNow(int index);
    // Effective at the end of the current frame. An unknown index or name is
    // logged as an error and ignored.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(int index, std::function<void()> completed = {});

    // The engine calls this at the end of each frame.
    void ApplyPendingLoads();
    // Unloads everything (the engine's shutdown).
    void UnloadAll();

  private:
    void Replace(int index);

    Engine& _engine;
    std::vector<SceneDefinition> _buildList;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::optional<int> _pendingSync;
    struct PendingAsync {
        int index;
        int framesLeft;
        std::shared_ptr<AsyncSceneLoad> operation;
    };
    std::vector<PendingAsync> _pendingAsync;
};

}  // namespace engine
