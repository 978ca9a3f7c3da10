#pragma once
// Drawable: a component the drawing code draws (a mesh, a sprite, a particle
// system). While active and enabled it is listed in its engine's Drawables,
// in the order they were enabled, so drawing finds what to draw without
// walking the scene or asking each component what it is.

#include <cstddef>
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Handle.h"

namespace engine {

class Drawable : public Component {
  public:
    enum class Kind { Mesh, Sprite, Particles };

    Kind DrawKind() const { return _kind; }

  protected:
    explicit Drawable(Kind kind) : _kind(kind) {}
    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class Drawables;
    Kind _kind;
    size_t _slot = NotListed;
    static constexpr size_t NotListed = static_cast<size_t>(-1);
};

// The listed drawables of an engine: engine.Extension<Drawables>().
class Drawables final : public EngineExtension {
  public:
    explicit Drawables(Engine&) {}

    // Calls visit(Drawable&) for every listed drawable, in the order they were
    // enabled. Enabling or disabling a drawable inside visit is a mistake.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        ++_walks;
        for (const Handle<Drawable>& entry : _entries) {
            if (Drawable* drawable = entry.Get()) {
                visit(*drawable);
            }
        }
        --_walks;
    }
    size_t Count() const { return _entries.size() - _holes; }

  private:
    friend class Drawable;
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    // Holes left by removal keep the order; they are closed once they are
    // the larger part.
    std::vector<Handle<Drawable>> _entries;
    size_t _holes = 0;
    mutable int _walks = 0;  // ForEach calls under way
};

}  // namespace engine
