/*
 * Holds what ties the loading screen to the boot signals. Inject has to fill the view handle and
 * the three signals before OnRegister reads them.
 */
#pragma once
// LoadingScreenMediator: moves the loading screen with the application
// context's boot sequence.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "framework/BootSignals.h"
#include "framework/loading/LoadingScreenView.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Core::AppContext::Loading {

class LoadingScreenMediator : public engine::inject::Mediator {
  public:
    engine::Handle<LoadingScreenView> View;
    std::shared_ptr<Installers::PostInstallersSignal> HideSignal;
    std::shared_ptr<Installers::NextInstallerCommandSignal> UpdateSignal;
    std::shared_ptr<Installers::PreInstallersSignal> InitializeSignal;

    void Inject(engine::inject::Injector& in) { in(View, HideSignal, UpdateSignal, InitializeSignal); }
    void OnRegister() override;

  private:
    void HideLoadingScreen();

    // Kept as members so that HideLoadingScreen can end the listening; they remain unconnected
    // when the view is missing or LoadOnStart is off.
    engine::Connection _hide;
    engine::Connection _update;
    engine::Connection _initialize;
};

}  // namespace Core::AppContext::Loading
