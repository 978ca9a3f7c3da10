#pragma once
// CanvasRegistry: the enabled canvases of one engine and the one order their
// layers stack in. The drawer reads it bottom first, the event system top
// first. engine.Extension<engine::CanvasRegistry>(); canvases join when they
// are enabled and leave when they are disabled.
//
// A layer is a sorting canvas (see Canvas.h) that is active and enabled, on a
// root canvas that is too. Layers stack:
//   overlays above camera and world canvases (a camera canvas without a
//   camera is an overlay);
//   within those, the higher sort order above;
//   for equal orders, the canvas enabled last above.

#include <cstdint>
#include <span>
#include <vector>

#include "core/Engine.h"
#include "core/Handle.h"

namespace engine {

class Canvas;

class CanvasRegistry final : public EngineExtension {
  public:
    explicit CanvasRegistry(Engine& engine);

    // The layers, bottom first. Keys are read afresh on each call (sort
    // orders, modes and cameras may change at any time) and the list is
    // sorted in place; the span holds until the next call.
    std::span<Canvas* const> Layers();
    size_t CanvasCount() const { return _canvases.size(); }

    // Drawn and hit as an overlay: over every camera and world canvas.
    static bool StacksAsOverlay(const Canvas& canvas);

  private:
    friend class Canvas;

    struct Entry {
        Canvas* canvas;
        bool overlay;
        int sortOrder;
        uint64_t enabled;
    };

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Entry> _entries;
    std::vector<Canvas*> _layers;
    uint64_t _enableSequence = 0;
};

}  // namespace engine
