/*
 * Lists an engine's enabled drawables. Each drawable stores its own slot, so removal needs no
 * search and leaves a hole. Packing the list moves entries, which is one reason changes during a
 * walk are asserted against.
 */
#include "scene3d/Drawable.h"

#include <cassert>

namespace engine {

void Drawable::OnEnable() {
    GetEngine().Extension<Drawables>().Add(*this);
}

void Drawable::OnDisable() {
    GetEngine().Extension<Drawables>().Remove(*this);
}

void Drawables::Add(Drawable& drawable) {
    assert(_walks == 0 && "a drawable enabled while the drawables are walked: enable it after the walk");
    assert(drawable._slot == Drawable::NotListed && "a drawable enabled twice without a disable");
    drawable._slot = _entries.size();
    _entries.emplace_back(&drawable);
}

void Drawables::Remove(Drawable& drawable) {
    assert(_walks == 0 && "a drawable disabled while the drawables are walked: disable it after the walk");
    if (drawable._slot == Drawable::NotListed) {
        return;
    }
    _entries[drawable._slot].Reset();
    drawable._slot = Drawable::NotListed;
    ++_holes;
    // Of 10 entries, five holes are tolerated; the sixth packs the list to 4.
    if (_holes * 2 <= _entries.size()) {
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (Drawable* listed = _entries[i].Get()) {
            // The slot must follow its entry, or a later Remove would reset another drawable's
            // handle.
            listed->_slot = kept;
            if (i != kept) {
                _entries[kept] = std::move(_entries[i]);
            }
            ++kept;
        }
    }
    _entries.resize(kept);
    _holes = 0;
}

}  // namespace engine
