#pragma once
// CheatEntryView: the base of every method entry of a group. Initialising it
// shows the method's name, subscribes its refresh to each Listener
// dependency (called with the refresh callback and true) and refreshes once;
// destroying it unsubscribes them (the same callback and false).
//
// A cheat method that throws (or whose arguments do not convert) abandons
// its call; the entry logs the error and stays as it was.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cheats/api/CheatCallback.h"
#include "cheats/api/CheatMethodReference.h"
#include "cheats/api/CheatValue.h"
#include "cheats/view/CheatViewBase.h"
#include "core/Handle.h"
#include "ui/Text.h"

namespace cheats {

class CheatEntryView : public CheatViewBase {
  public:
    engine::Handle<engine::Text> _cheatNameText;

    virtual void Initialize(CheatMethodReferencePtr reference, std::shared_ptr<CheatViewBuilder> builder);
    virtual void Refresh() = 0;
    const CheatMethodReferencePtr& Reference() const { return _cheatReference; }

  protected:
    void OnDestroy() override;
    // Runs the call; false (logged) when it threw.
    bool TryCall(const std::function<void()>& call) const;
    // The method with arguments, or none (logged) when it threw.
    CheatValue Call(const std::vector<CheatValue>& arguments = {}) const;
    // The first dependency of kind DataGetter, or null.
    CheatMethodReference* FirstGetter() const;

    CheatMethodReferencePtr _cheatReference;
    CheatCallback _refreshCallback;

  private:
    void SubscribeListeners(bool subscribe);
};

}  // namespace cheats
