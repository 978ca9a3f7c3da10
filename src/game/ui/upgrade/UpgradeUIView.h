#pragma once
// UpgradeUIView: the upgrade panel, a popup in which the player buys and
// levels one upgradable and picks another of its module. Its fields are
// authored; UpgradeUIMediator fills them.

#include "WindowsPackage/api/BaseOptionsWindow.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "core/Template.h"
#include "game/ui/upgrade/UpgradeUIOptions.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Game::UI {

class UpgradeUIView : public WindowsPackage::BaseOptionsWindow<UpgradeUIOptions> {
  public:
    engine::Handle<engine::Text> mainTitleText;  // the module's title
    engine::Handle<engine::Text> percentText;    // the module's progress in percent
    engine::Handle<engine::Image> progressBar;   // the module's progress as a fill
    engine::Handle<engine::Image> upgradableMainImage;
    engine::Handle<engine::Text> underLineLevelText;  // "lvl. N"
    engine::Handle<engine::Text> upgradableTitleText;
    engine::Handle<engine::Text> upgradableDescriptionText;
    engine::Handle<engine::Node> maxLevelTemplate;         // shown at the maximum level
    engine::Handle<engine::Node> inProgressLevelTemplate;  // shown below it
    engine::Handle<engine::Text> currentLevelText;
    engine::Handle<engine::Text> nextLevelText;
    engine::Handle<engine::Node> maxLevelButtonTemplate;
    engine::Handle<engine::Node> inProgressButtonTemplate;
    engine::Handle<engine::Text> upgradeTextOnButton;  // "BUY" or "UPGRADE"
    engine::Handle<engine::Text> upgradeCostTextOnButton;
    engine::Handle<engine::Button> upgradeButton;
    engine::Handle<engine::Node> buttonsParent;  // where the item buttons are made
    // Builds one item button: a node with an UpgradableUIItemView.
    engine::Template upgradableUIItemTemplate;

    WindowsPackage::WindowLayers WindowLayer() const override { return WindowsPackage::WindowLayers::Popup; }
};

}  // namespace Game::UI
