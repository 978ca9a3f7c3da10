/*
 * Reports the open window of the UI and Popup layers as a JSON object. The Engine overload finds
 * the model and leaves the description to the model overload.
 */
#include "WindowsPackage/impl/WindowsState.h"

#include "WindowsPackage/api/IBaseWindow.h"
#include "WindowsPackage/api/IWindowsModel.h"
#include "core/EnumName.h"
#include "inject/Context.h"
#include "inject/ContextRegistry.h"

namespace WindowsPackage {

nlohmann::json DescribeWindowsState(const IWindowsModel& model) {
    nlohmann::json state = nlohmann::json::object();
    for (WindowLayers layer : {WindowLayers::UI, WindowLayers::Popup}) {
        IBaseWindow* window = model.GetOpenWindows(layer);
        // The explicit json on one branch gives the conditional its type, and nullptr converts to
        // a JSON null.
        state[engine::EnumName(layer)] =
            window != nullptr ? nlohmann::json(WindowTypeOf(*window).Name()) : nullptr;
    }
    return state;
}

nlohmann::json DescribeWindowsState(engine::Engine& engine) {
    engine::inject::Context* context = engine::inject::FirstContext(engine);
    if (context != nullptr && !context->IsShutDown()) {
        if (auto model = context->Injection().TryGet<IWindowsModel>()) {
            return DescribeWindowsState(*model);
        }
    }
    // Reached without a context, after its shutdown, or with no model bound.
    return {{"UI", nullptr}, {"Popup", nullptr}};
}

}  // namespace WindowsPackage
