/*
 * Ties an entry to its cheat method and guards the calls into it. Initialize stores the reference
 * first because the name, the listener subscription and the derived Refresh all read it. Listener
 * calls each run in their own TryCall, so one that throws is logged and the remaining ones are
 * still reached.
 */
#include "cheats/view/CheatEntryView.h"

#include <exception>

#include "core/Log.h"

namespace cheats {

void CheatEntryView::Initialize(CheatMethodReferencePtr reference,
                                std::shared_ptr<CheatViewBuilder> builder) {
    CheatViewBase::Initialize(std::move(builder));
    _cheatReference = std::move(reference);
    if (_cheatNameText) {
        _cheatNameText->SetText(_cheatReference->Name());
    }
    // The callback finds the entry through a handle and does nothing when Get returns null, rather
    // than holding a raw pointer.
    engine::Handle<CheatEntryView> self(this);
    _refreshCallback = CheatCallback([self] {
        if (CheatEntryView* entry = self.Get()) {
            entry->Refresh();
        }
    });
    SubscribeListeners(true);
    Refresh();
}

void CheatEntryView::OnDestroy() {
    // Input views derive from this class but their own Initialize sets no reference, so it can be
    // null here.
    if (_cheatReference) {
        SubscribeListeners(false);
    }
}

void CheatEntryView::SubscribeListeners(bool subscribe) {
    for (const CheatMethodReferencePtr& dependency : _cheatReference->Dependencies()) {
        if (dependency->MethodType() == CheatMethodTypes::Listener) {
            TryCall([&] { dependency->Execute({CheatValue(_refreshCallback), CheatValue(subscribe)}); });
        }
    }
}

bool CheatEntryView::TryCall(const std::function<void()>& call) const {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Cheat " + (_cheatReference ? _cheatReference->Name() : std::string()) +
                           " failed: " + error.what());
        return false;
    }
}

CheatValue CheatEntryView::Call(const std::vector<CheatValue>& arguments) const {
    // Stays default-constructed when the method throws.
    CheatValue result;
    TryCall([&] { result = _cheatReference->Execute(arguments); });
    return result;
}

CheatMethodReference* CheatEntryView::FirstGetter() const {
    for (const CheatMethodReferencePtr& dependency : _cheatReference->Dependencies()) {
        if (dependency->MethodType() == CheatMethodTypes::DataGetter) {
            return dependency.get();
        }
    }
    return nullptr;
}

}  // namespace cheats
