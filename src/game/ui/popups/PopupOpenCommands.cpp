/*
 * Turns each popup command into a request on the window signal; the view type given to Of selects
 * the window, and its options type must match.
 */
#include "game/ui/popups/PopupOpenCommands.h"

#include "WindowsPackage/api/OpenWindowRequest.h"
#include "game/ui/popups/PopupViews.h"

namespace Game::UI {

void FlagPopupOpenCommand::Execute() {
    OpenWindowSignal->Dispatch(
        WindowsPackage::OpenWindowRequest::Of<FlagPopupUIView>(std::make_shared<FlagPopupUIOptions>()));
}

void HirePopupOpenCommand::Execute() {
    OpenWindowSignal->Dispatch(
        WindowsPackage::OpenWindowRequest::Of<HirePopupUIView>(std::make_shared<HirePopupUIOptions>()));
}

}  // namespace Game::UI
