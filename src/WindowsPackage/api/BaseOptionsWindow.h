#pragma once
// BaseOptionsWindow<TOption>: a window that accepts options of class TOption
// (a WindowOptions). The options are dropped whenever the window is
// disabled, so each opening hands over fresh ones.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "WindowsPackage/api/BaseWindow.h"
#include "WindowsPackage/api/IOptionWindow.h"
#include "core/Log.h"
#include "core/TypeName.h"

namespace WindowsPackage {

template <class TOption>
class BaseOptionsWindow : public BaseWindow, public IOptionWindow {
    static_assert(std::is_base_of_v<WindowOptions, TOption>, "window options derive from WindowOptions");

  public:
    std::shared_ptr<WindowOptions> Options() const override { return TOptions; }
    // Options of another class (none included), or a second set while some
    // are held, are logged and leave the held options as they are.
    void SetOptions(std::shared_ptr<WindowOptions> options) override {
        auto typed = std::dynamic_pointer_cast<TOption>(options);
        if (!typed) {
            std::string given;
            if (const WindowOptions* value = options.get()) {
                given = engine::TypeNameOf(typeid(*value));
            }
            engine::Log::Warning("Unexpected type of option. Expected " + engine::TypeName<TOption>() +
                                 " Got " + given);
            return;
        }
        if (TOptions) {
            engine::Log::Warning("Warning! You mustn't rewrite the options");
            return;
        }
        TOptions = std::move(typed);
    }

  protected:
    void OnDisable() override {
        BaseWindow::OnDisable();
        TOptions.reset();
    }

    // The options of the current opening, or null.
    std::shared_ptr<TOption> TOptions;
};

}  // namespace WindowsPackage
