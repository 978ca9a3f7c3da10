#pragma once
// ExtendedView<State>: a view that waits for its context's state model.
// After registering on Start it checks State->IsInitialized() every 30 ms
// of real time, without blocking, and then runs ExtendedStart.

#include <memory>

#include "core/Routine.h"
#include "inject/Injector.h"
#include "inject/View.h"

namespace Core {

class IContextStateModel {
  public:
    virtual ~IContextStateModel() = default;
    virtual bool IsInitialized() const = 0;
};

template <class State = IContextStateModel>
class ExtendedView : public engine::inject::View {
  public:
    std::shared_ptr<State> StateModel;

    void Inject(engine::inject::Injector& in) override { in(StateModel); }

  protected:
    void Start() override {
        View::Start();
        StartRoutine(WaitForState());
    }
    virtual void ExtendedStart() {}

  private:
    engine::Routine WaitForState() {
        while (!StateModel || !StateModel->IsInitialized()) {
            co_await engine::WaitRealSeconds{0.03};
        }
        ExtendedStart();
    }
};

}  // namespace Core
