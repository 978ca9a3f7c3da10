#pragma once
// ITutorialComponentsService: where a tutorial finds its views. A tutorial
// names the node its views sit under, asks for a view by kind, and hides
// them all between steps. The game that runs a tutorial binds its own.

#include <functional>

#include "core/Handle.h"

namespace engine {
class Node;
}

namespace Core::Tutorial {

class BaseTutorialView;

class ITutorialComponentsService {
  public:
    virtual ~ITutorialComponentsService() = default;

    virtual void SetParentTransform(engine::Node* parent) = 0;
    // The first view under the parent (inactive ones too) of kind T.
    template <class T>
    bool TryGetComponent(engine::Handle<T>& component) {
        BaseTutorialView* found =
            FindComponent([](BaseTutorialView& view) { return dynamic_cast<T*>(&view) != nullptr; });
        component = engine::Handle<T>(found != nullptr ? dynamic_cast<T*>(found) : nullptr);
        return found != nullptr;
    }
    virtual void HideAllComponents() = 0;

  protected:
    virtual BaseTutorialView* FindComponent(const std::function<bool(BaseTutorialView&)>& isKind) = 0;
};

}  // namespace Core::Tutorial
