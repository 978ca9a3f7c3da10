#include "WindowsPackage/api/BaseWindowManager.h"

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
    _serviceInitialized.Disconnect();
    if (_shading) {
        _shadingClick.Disconnect();
    }
    if (WindowManagerService) {
        WindowManagerService->RemoveWindowManager(*this);
    }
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
    if (!request || request->AnimationOptions != AnimationOptions::None) {
        window.ScreenRect().SetLocalScale(Shown);
        done();
        window.CompleteShowEvent().Dispatch();
        return;
    }
    engine::Handle<engine::tween::TweenBase> tween = window.ShowAnimation();
    if (!tween) {
        engine::RectTransform& rect = window.ScreenRect();
        rect.SetLocalScale(Gone);
        tween = &engine::tween::ScaleTo(rect, Shown, _tweenDuration).SetEase(engine::tween::Ease::OutBack);
    }
    WindowHandle shown(&window);
    tween->OnComplete([shown, done = std::move(done)] {
        done();
        if (IBaseWindow* alive = shown.Get()) {
            alive->CompleteShowEvent().Dispatch();
        }
    });
}

void BaseWindowManager::HideAnimation(IBaseWindow* window, AnimationOptions nextWindowAnimation,
                                      std::function<void()> done) {
    if (window == nullptr) {
        engine::Log::Warning("Window is null, " + engine::EnumName(WindowLayer()));
        return;
    }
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
    tween->OnComplete([self, hidden, done = std::move(done)] {
        done();
        IBaseWindow* alive = hidden.Get();
        if (self && alive != nullptr) {
            self->OnCloseHandler(*alive);
        }
    });
}

void BaseWindowManager::OnCloseHandler(IBaseWindow& window) {
    window.CompleteHideEvent().Dispatch();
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
    if (CloseWindowSignal) {
        CloseWindowSignal->Dispatch(WindowLayer());
    }
}

}  // namespace WindowsPackage
