#pragma once
// ShipMorphMediator: the ship's morph from one form to the next, on
// MorphAnimationStartSignal (PlayMorphShip). Counted from the signal, in real
// time: the covers fade in over 0..1 s, at 1 s the old form gives way to the
// transformation object, at 4 s the new form shows and
// MorphAnimationEndSignal is dispatched, the covers fade out over 4..5 s; the
// camera's close-up runs over 0..1 s and returns over 3..4 s. The money bars
// of the new form are enabled at the start (EnableMoneyProgressBarSignal).
//
// A start during a morph is ignored; after the second morph every start is.
// A start during a camera switch waits for the switch to end (ShipSequences),
// as both fade the same covers.

#include <memory>

#include "core/Event.h"
#include "core/Handle.h"
#include "core/Lifetime.h"
#include "game/model/GameDataModel.h"
#include "game/world/ShipMorphView.h"
#include "game/world/ShipSequences.h"
#include "game/world/WorldSignals.h"
#include "inject/Injector.h"
#include "inject/Mediator.h"

namespace Game {

class ShipMorphMediator : public engine::inject::Mediator {
  public:
    engine::Handle<ShipMorphView> View;
    std::shared_ptr<Game::GameDataModel> GDModel;
    std::shared_ptr<Game::MorphAnimationStartSignal> MorphAnimationStartSignal;
    std::shared_ptr<Game::MorphAnimationEndSignal> MorphAnimationEndSignal;
    std::shared_ptr<Game::EnableMoneyProgressBarSignal> EnableMoneyProgressBarSignal;
    std::shared_ptr<ShipSequences> Sequences;  // may be absent: nothing to wait for

    void Inject(engine::inject::Injector& in) {
        in(View, GDModel, MorphAnimationStartSignal, MorphAnimationEndSignal, EnableMoneyProgressBarSignal);
        in.Optional(Sequences);
    }
    void OnRegister() override;

    void PlayMorphShip(bool ignored);

  private:
    void Play();

    engine::Connections _links;
    // Delayed calls may come after this mediator is gone: they are guarded by this.
    engine::LifetimeToken _lifetime;
};

}  // namespace Game
