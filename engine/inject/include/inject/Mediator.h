#pragma once
// Mediator: the glue between one view and the rest of the game. A context
// makes one for each registered view whose type is bound to it, injects it
// (the view arrives through a member of type engine::Handle<TheView>), runs
// its PostConstruct and then OnRegister. OnRemove runs when the view goes,
// and then the mediator is destroyed with every connection it holds, so it
// is never called again. OnEnabled and OnDisabled follow the view's
// component.
//
//     class LoadingScreenMediator : public engine::inject::Mediator {
//     public:
//         engine::Handle<LoadingScreenView> View;
//         std::shared_ptr<PostInstallersSignal> HideSignal;
//         void Inject(engine::inject::Injector& in) { in(View, HideSignal); }
//         void OnRegister() override { _hide = HideSignal->AddListener([this] { ... }); }
//     private:
//         engine::Connection _hide;
//     };

namespace engine::inject {

class Mediator {
  public:
    Mediator() = default;
    virtual ~Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    virtual void OnRegister() {}
    virtual void OnRemove() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
};

}  // namespace engine::inject
