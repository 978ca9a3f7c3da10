/*
 * Runs between boot commands, with the manifest's cursor pointing at the command about to start.
 * It reports the cursor, logs the time since LastTime for the command before it, then moves both
 * on.
 */
#include "framework/commands/LogBootSequenceCommand.h"

#include <cmath>

#include "core/Log.h"

namespace Core::Commands {

std::string BootTimeText(double seconds) {
    return " - " + std::to_string(static_cast<long long>(std::trunc(seconds * 1000.0))) + "ms";
}

void LogBootSequenceCommand::Execute() {
    const int cursor = Manifest->Cursor();
    UpdateSignal->Dispatch(cursor);
    // Read after the dispatch, so time spent there counts toward the previous command.
    const double now = Engine->Clock().Now();
    if (cursor <= 0) {
        engine::Log::Info("[CONTEXT] PreExecuted time " + BootTimeText(now));
    } else if (auto previous = Manifest->TryGetCommandType(cursor - 1)) {
        engine::Log::Info("[CONTEXT::Release] " + previous->Name() + BootTimeText(now - Manifest->LastTime));
    }
    // No command at the cursor means the sequence is over.
    if (auto next = Manifest->TryGetCommandType(cursor)) {
        engine::Log::Info("[CONTEXT::Execute] " + next->Name());
    } else {
        InitializedSignal->Dispatch();
        engine::Log::Info("[CONTEXT] Launch time " + BootTimeText(now));
    }
    Manifest->SetCursor(cursor + 1);
    Manifest->LastTime = now;
}

}  // namespace Core::Commands
