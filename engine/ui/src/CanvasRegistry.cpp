/*
 * Keeps the enabled canvases and produces the layers to draw and hit-test, from bottom to top.
 * Canvases join through Add and leave through Remove, and Layers filters and sorts them anew on
 * each call.
 */
#include "ui/CanvasRegistry.h"

#include <algorithm>
#include <tuple>

#include "ui/Canvas.h"

namespace engine {

CanvasRegistry::CanvasRegistry(Engine&) {}

bool CanvasRegistry::StacksAsOverlay(const Canvas& canvas) {
    const Canvas& root = canvas.RootCanvas();
    const RenderMode mode = root.GetRenderMode();
    return mode == RenderMode::ScreenSpaceOverlay ||
           (mode == RenderMode::ScreenSpaceCamera && root.GetCamera() == nullptr);
}

// Adding a canvas again drops its old entry and gives it a fresh sequence, so it rises above
// others of equal sort order.
void CanvasRegistry::Add(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Handle<Canvas>& c) { return !c.IsValid() || c.Get() == &canvas; });
    canvas._enableSequence = ++_enableSequence;
    _canvases.emplace_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Handle<Canvas>& c) { return !c.IsValid() || c.Get() == &canvas; });
}

// The span views a member vector that the next call rebuilds, so it must not be kept across calls.
std::span<Canvas* const> CanvasRegistry::Layers() {
    _entries.clear();
    for (const Handle<Canvas>& handle : _canvases) {
        Canvas* canvas = handle.Get();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || canvas->IsDestroying() ||
            !canvas->IsSortingCanvas()) {
            continue;
        }
        const Canvas& root = canvas->RootCanvas();
        if (!root.IsActiveAndEnabled()) {
            continue;
        }
        _entries.push_back({canvas, StacksAsOverlay(root), canvas->SortOrder(), canvas->EnableSequence()});
    }
    // Enable sequences differ, so the order is total and the sort needs no stability.
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        // False sorts before true, so an overlay with order 0 still lands above a camera canvas
        // with order 100. Sort order decides next, then the later enabled canvas goes on top.
        return std::tie(a.overlay, a.sortOrder, a.enabled) < std::tie(b.overlay, b.sortOrder, b.enabled);
    });
    _layers.clear();
    for (const Entry& entry : _entries) {
        _layers.push_back(entry.canvas);
    }
    return _layers;
}

}  // namespace engine
