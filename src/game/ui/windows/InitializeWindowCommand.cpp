/*
 * Sends a single request for the money counter through the injected signal and keeps no state of
 * its own.
 */
#include "game/ui/windows/InitializeWindowCommand.h"

#include "game/ui/money/MoneyCounterUIOptions.h"
#include "game/ui/money/MoneyCounterUIView.h"

namespace Game::UI {

void InitializeWindowCommand::Execute() {
    OpenWindowSignal->Dispatch(
        WindowsPackage::OpenWindowRequest::Of<MoneyCounterUIView>(std::make_shared<MoneyCounterUIOptions>()));
}

}  // namespace Game::UI
