#pragma once
// BaseTutorialView: a view that a tutorial shows and hides. Show activates
// the view's object and Hide deactivates it; each kind adds what it holds.
// Views that want the safe area (NeedSafeArea) sit inside a SafeArea panel;
// full-screen shades do not.

#include <memory>

#include "inject/Injector.h"
#include "inject/View.h"
#include "tools/tutorial/ITutorialComponentsService.h"

namespace Core::Tutorial {

class BaseTutorialView : public engine::inject::View {
  public:
    std::shared_ptr<ITutorialComponentsService> TutorialComponentsService;

    // --- Authored ---
    int Order = 0;
    bool NeedSafeArea = true;

    void Inject(engine::inject::Injector& in) override { in.Optional(TutorialComponentsService); }

    virtual void Show();
    virtual void Hide();
};

}  // namespace Core::Tutorial
