#pragma once
// CheatViewBase: what every cheat view shares: the graphics that take a
// colour scheme's two colours, and the builder that made it (kept so a view
// can build its own parts).

#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "ui/Graphic.h"

namespace cheats {

class CheatViewBase;
template <class T>
class CheatViewBuilderBase;
using CheatViewBuilder = CheatViewBuilderBase<CheatViewBase>;

class CheatViewBase : public engine::Component {
  public:
    std::vector<engine::Handle<engine::Graphic>> _primaryGraphics;
    std::vector<engine::Handle<engine::Graphic>> _secondaryGraphics;

    void Initialize(std::shared_ptr<CheatViewBuilder> builder) { _viewBuilder = std::move(builder); }
    // Graphics that are gone are skipped.
    void ApplyColors(engine::Color primary, engine::Color secondary);

  protected:
    std::shared_ptr<CheatViewBuilder> _viewBuilder;
};

}  // namespace cheats
