#pragma once
// CanvasGroup: opacity and pointer rules for a whole subtree. Groups combine
// down the tree (opacities multiply, the flags must all hold) up to a group
// that ignores its parents. A disabled group has no effect.

#include "core/Component.h"

namespace engine {

class Node;

class CanvasGroup final : public Component {
  public:
    struct State {
        float alpha = 1;
        bool interactable = true;    // selectables below respond
        bool blocksRaycasts = true;  // graphics below can be hit
    };

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // The groups on node and its ancestors, combined.
    static State Combined(const Node& node);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void RefreshSelectables();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
