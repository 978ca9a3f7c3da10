#pragma once
// UpgradableView: an upgradable in the scene, the object the player taps.
// Its collider sits on this node; UpgradableMediator (bound in the game
// context) does the rest. All fields but upgradableEnv and the selection
// are authored.

#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "game/model/UpgradableScriptable.h"
#include "game/world/UpgradableEnvParentView.h"
#include "inject/View.h"

namespace Game {

class UpgradableView : public engine::inject::View {
  public:
    // --- Authored ---
    UpgradableDefinition upgradableScriptable;                // its key is the object's key
    std::vector<engine::Handle<engine::Node>> unlockableEnv;  // shown while bought
    engine::Handle<engine::Node> selectionSprite;             // optional
    engine::Handle<engine::Node> lockSprite;                  // optional
    engine::Handle<engine::Node> focusPoint;                  // where the camera flies
    float zoomDistance = 0;                                   // the camera's zoom there

    // --- Run time ---
    // The decorations of this upgradable, in hierarchy order (UpgradableEnvManager).
    std::vector<engine::Handle<UpgradableEnvParentView>> upgradableEnv;

    // Whether the object shows as selected, and the frame it was last
    // selected in (to tell the newest of several selected objects).
    bool Selected() const { return _selected; }
    int64_t SelectedFrame() const { return _selectedFrame; }
    void SetSelected(bool selected);

    // Runs once, on the object's first frame.
    [[nodiscard]] engine::Connection OnFirstFrame(std::function<void()> listener) {
        return _firstFrame.Connect(std::move(listener));
    }

  protected:
    void Start() override;

  private:
    bool _selected = false;
    int64_t _selectedFrame = -1;
    engine::Event<> _firstFrame;
};

}  // namespace Game
