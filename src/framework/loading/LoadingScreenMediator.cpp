/*
 * Connects the boot signals to the loading screen: a command count sets up the bars, a cursor
 * moves them, and the hide signal starts the closing animation.
 */
#include "framework/loading/LoadingScreenMediator.h"

#include "core/Node.h"

namespace Core::AppContext::Loading {

void LoadingScreenMediator::OnRegister() {
    LoadingScreenView* view = View.Get();
    if (view == nullptr) {
        return;
    }
    // An unwanted screen is removed before any listener is connected.
    if (!view->LoadOnStart) {
        view->GetNode().Destroy();
        return;
    }
    _hide = HideSignal->AddListener([this] { HideLoadingScreen(); });
    _update = UpdateSignal->AddListener([this](int cursor) {
        if (LoadingScreenView* v = View.Get()) {
            v->UpdateBar(cursor);
        }
    });
    _initialize = InitializeSignal->AddListener([this](int count) {
        if (LoadingScreenView* v = View.Get()) {
            v->InitializeLoadingBar(count);
        }
    });
}

void LoadingScreenMediator::HideLoadingScreen() {
    // Disconnecting first keeps a late cursor from moving the bars while they fill.
    _hide.Disconnect();
    _update.Disconnect();
    _initialize.Disconnect();
    if (LoadingScreenView* view = View.Get()) {
        view->HideLoadingScreen();
    }
}

}  // namespace Core::AppContext::Loading
