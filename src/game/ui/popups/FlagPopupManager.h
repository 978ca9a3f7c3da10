#pragma once
// FlagPopupManager: the flag picker of the flag popup. When it is made it
// selects the first item and makes each item's button select its item (any
// handler authored on those buttons is dropped). Selecting shows only the
// selected item's outline and puts its flag picture on the ship's flag
// material, at once. The choice is not saved: it lasts as long as the
// material does.

#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "scene3d/Material.h"
#include "ui/Button.h"
#include "ui/Outline.h"

namespace Game::UI {

struct FlagItem {
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Outline> outline;
    std::string flagTexture;  // the flag's picture, a resource path
};

class FlagPopupManager : public engine::Component {
  public:
    static constexpr const char* MainTexture = "_MainTex";

    std::vector<FlagItem> items;
    std::shared_ptr<engine::Material> flagMaterial;

    void SelectItem(const FlagItem& item);

  protected:
    void Awake() override;

  private:
    engine::Connections _clicks;
};

}  // namespace Game::UI
