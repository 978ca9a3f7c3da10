/*
 * Runs the shows and hides of one layer's windows and reports the end of each. ShowWindow and
 * HideWindow set the overlay first, then either jump to the final scale or start a tween. On both
 * paths the caller's callback runs before the window's own completion event. Running tweens are
 * kept in _animations, so that OnDestroy can end them and their callbacks still fire.
 */
#include "WindowsPackage/api/BaseWindowManager.h"

#include <utility>

#include "core/EnumName.h"
#include "core/Log.h"
#include "core/Node.h"
#include "ui/UiTweens.h"

namespace WindowsPackage {

namespace {
const engine::Vec3 Shown{1, 1, 0};
const engine::Vec3 Gone{0, 0, 0};
}  // namespace

void BaseWindowManager::Inject(engine::inject::Injector& in) {
    View::Inject(in);
    in.Optional(WindowsModel);
    in.Optional(WindowManagerService);
    in.Optional(Signal);
    in.Optional(CloseWindowSignal);
}

engine::Node& BaseWindowManager::Container() {
    if (!_container) {
        _container = GetNode().GetHandle();
    }
    return *_container;
}

void BaseWindowManager::Start() {
    View::Start();
    if (_shading) {
        _shading->GetNode().SetAsFirstSibling();  // drawn behind the windows
        _shading->Hide();
        _shadingClick = _shading->AddClickListener([this] { ShadingClickHandler(); });
    }
    if (!WindowManagerService) {
        return;
    }
    // Without a model there is no boot to wait for, so the manager registers at once; otherwise it
    // waits for a single signal.
    if (!WindowsModel || WindowsModel->IsInitialized()) {
        Register();
    } else if (Signal) {
        _serviceInitialized = Signal->AddOnce([this] { Register(); });
    }
}

void BaseWindowManager::Register() {
    WindowManagerService->RegisterWindowManager(*this);
}

void BaseWindowManager::OnDestroy() {
    View::OnDestroy();
    // The waiting callback captures this, so it must be cut before the manager is gone.
    _serviceInitialized.Disconnect();
    if (_shading) {
        _shadingClick.Disconnect();
    }
    if (WindowManagerService) {
        WindowManagerService->RemoveWindowManager(*this);
    }
    // Shows and hides end with their manager, so the service is not left
    // waiting: a window going with it cancels, any other one lands.
    for (const engine::Handle<engine::tween::TweenBase>& tween : std::exchange(_animations, {})) {
        if (tween) {
            tween->Kill(true);
        }
    }
}

void BaseWindowManager::Track(engine::Handle<engine::tween::TweenBase> tween) {
    // Drops ended tweens at each new one, so the list does not grow with every show and hide.
    std::erase_if(_animations, [](const auto& running) { return !running || !running->IsActive(); });
    _animations.push_back(std::move(tween));
}

void BaseWindowManager::ShowWindow(IBaseWindow& window, std::function<void()> onShowEvent, bool isShading) {
    Shading(isShading);
    ShowAnimation(window, [onShowEvent = std::move(onShowEvent)] {
        if (onShowEvent) {
            onShowEvent();
        }
    });
}

void BaseWindowManager::HideWindow(IBaseWindow* window, AnimationOptions nextWindowAnimation,
                                   std::function<void()> onHideEvent) {
    Shading(false);
    HideAnimation(window, nextWindowAnimation, [onHideEvent = std::move(onHideEvent)] {
        if (onHideEvent) {
            onHideEvent();
        }
    });
}

void BaseWindowManager::ShowAnimation(IBaseWindow& window, std::function<void()> done) {
    const OpenWindowRequestPtr& request = window.OpenOptions();
    // A window without a request takes the instant path too.
    if (!request || request->AnimationOptions != AnimationOptions::None) {
        window.ScreenRect().SetLocalScale(Shown);
        done();
        window.CompleteShow();
        return;
    }
    engine::Handle<engine::tween::TweenBase> tween = window.ShowAnimation();
    if (!tween) {
        engine::RectTransform& rect = window.ScreenRect();
        // Only the default animation starts from nothing; a window that plays its own sets its own
        // starting scale.
        rect.SetLocalScale(Gone);
        tween = &engine::tween::ScaleTo(rect, Shown, _tweenDuration).SetEase(engine::tween::Ease::OutBack);
    }
    // The tween may outlive the window, so the callback holds a handle and checks it instead of
    // keeping the reference.
    WindowHandle shown(&window);
    // A show cut short (the window died with its scene, or the tween was
    // killed) has ended all the same: the service must hear of it.
    auto ended = [shown, done = std::move(done)] {
        done();
        if (IBaseWindow* alive = LivingWindow(shown)) {
            alive->CompleteShow();
        }
    };
    tween->OnComplete(ended).OnCancel(ended);
    Track(tween);
}

void BaseWindowManager::HideAnimation(IBaseWindow* window, AnimationOptions nextWindowAnimation,
                                      std::function<void()> done) {
    // Without a window neither done nor OnCloseHandler runs, though HideWindow has already hidden
    // the overlay.
    if (window == nullptr) {
        engine::Log::Warning("Window is null, " + engine::EnumName(WindowLayer()));
        return;
    }
    // The next window's option decides, not this one's: if the next opens with Instant, this one
    // vanishes at once even if it was shown with an animation.
    if (nextWindowAnimation != AnimationOptions::None) {
        window->ScreenRect().SetLocalScale(Gone);
        done();
        OnCloseHandler(*window);
        return;
    }
    engine::Handle<engine::tween::TweenBase> tween = window->HideAnimation();
    if (!tween) {
        tween = &engine::tween::ScaleTo(window->ScreenRect(), Gone, _tweenDuration)
                     .SetEase(engine::tween::Ease::InBack);
    }
    WindowHandle hidden(window);
    engine::Handle<BaseWindowManager> self(this);
    auto ended = [self, hidden, done = std::move(done)] {
        done();
        // Looked up only after done has run, since the callback may destroy the window or this
        // manager; self is tested for the same reason.
        IBaseWindow* alive = LivingWindow(hidden);
        if (self && alive != nullptr) {
            self->OnCloseHandler(*alive);
        }
    };
    tween->OnComplete(ended).OnCancel(ended);
    Track(tween);
}

void BaseWindowManager::OnCloseHandler(IBaseWindow& window) {
    window.CompleteHide();
}

void BaseWindowManager::Shading(bool isShading) {
    if (!_shading) {
        return;
    }
    if (isShading) {
        _shading->Show();
    } else {
        _shading->Hide();
    }
}

void BaseWindowManager::ShadingClickHandler() {
    // Only asks for the layer to be closed; the overlay stays until HideWindow runs.
    if (CloseWindowSignal) {
        CloseWindowSignal->Dispatch(WindowLayer());
    }
}

}  // namespace WindowsPackage
