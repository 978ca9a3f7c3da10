#pragma once
// UpgradableUIItemView: one item button of the upgrade panel, standing for
// one upgradable of the shown module. The panel hands it its key through
// SetUpgradableClass; the view keeps the last key handed to it, so a
// mediator that registers later (the item was made under an inactive
// panel) still learns it.

#include <functional>

#include "core/Event.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "game/model/UpgradableClass.h"
#include "inject/View.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Game::UI {

class UpgradableUIItemView : public engine::inject::View {
  public:
    engine::Handle<engine::Image> upgradableImage;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Node> plusSign;  // shown while the upgradable is not bought

    // The button on this view's node.
    engine::Button* ItemButton() const { return GetNode().GetComponent<engine::Button>(); }

    // Hands the item its key.
    void SetUpgradableClass(const UpgradableKey& key) {
        _key = key;
        _setUpgradableClass.Dispatch(key);
    }
    [[nodiscard]] engine::Connection OnSetUpgradableClass(
        std::function<void(const UpgradableKey&)> listener) {
        return _setUpgradableClass.Connect(std::move(listener));
    }
    // The last key handed over, or null.
    const UpgradableKey& HeldKey() const { return _key; }

  private:
    UpgradableKey _key;
    engine::Event<const UpgradableKey&> _setUpgradableClass;
};

}  // namespace Game::UI
