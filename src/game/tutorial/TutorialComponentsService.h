#pragma once
// TutorialComponentsService: the game's finder of tutorial views, the views
// under one node (inactive ones included), looked up when asked.

#include "core/Handle.h"
#include "core/Node.h"
#include "tools/tutorial/ITutorialComponentsService.h"

namespace Game::Tutorial {

class TutorialComponentsService final : public Core::Tutorial::ITutorialComponentsService {
  public:
    void SetParentTransform(engine::Node* parent) override;
    void HideAllComponents() override;

  protected:
    Core::Tutorial::BaseTutorialView* FindComponent(
        const std::function<bool(Core::Tutorial::BaseTutorialView&)>& isKind) override;

  private:
    engine::Handle<engine::Node> _parent;
};

}  // namespace Game::Tutorial
