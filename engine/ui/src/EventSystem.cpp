/*
 * Turns the frame's touches and mouse state into pointer events on interface nodes. ProcessFrame
 * runs in the input phase and drives Press, Move and Release, which keep one entry per held
 * pointer in _pointers. Press hit-tests the position and stores the nodes that will later receive
 * the drag, release and click, so these go to the pressed element even when the pointer has left
 * it. Hit tests walk the canvas layers from the top down. Handlers may call back into this class,
 * so state is updated or copied before they run.
 */
#include "ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "core/Node.h"
#include "rawinput/Input.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/CanvasRegistry.h"
#include "ui/Graphic.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"

namespace engine {

namespace {

struct Walk {
    Vec2 point;
    std::vector<EventSystem::Hit>* hits;
};

}  // namespace

EventSystem::EventSystem(Engine& engine)
    : _engine(engine), _input(engine.Extension<Input>()), _canvases(engine.Extension<CanvasRegistry>()) {
    // Input was made first, so its own input-phase listener runs before this one.
    _phase = engine.OnPhase(FramePhase::Input, [this] { ProcessFrame(); });
}

EventSystem::~EventSystem() = default;

namespace {

// Depth first in hierarchy order, so later hits lie above earlier ones.
// clip: the masks' rectangle in canvas space, where one is above.
void WalkTree(const Node& node, const RectPlacement* parent, bool blocks, const std::optional<Rect>& clip,
              const Walk& walk) {
    const RectTransform* rect = RectTransform::Of(node);
    if (rect == nullptr) {
        return;  // the interface tree ends here
    }
    // The layer's own root comes in without a parent and skips this test; otherwise a canvas that
    // overrides sorting would end its own walk at once.
    if (parent != nullptr) {
        if (const Canvas* canvas = rect->NodeCanvas();
            canvas != nullptr &&
            (!canvas->Enabled() || (canvas->OverrideSorting() && canvas->IsActiveAndEnabled()))) {
            return;  // a layer of its own, or a disabled canvas, which shows nothing
        }
    }
    const RectPlacement placement = parent != nullptr ? rect->PlaceIn(*parent) : rect->Placement();
    if (const CanvasGroup* group = rect->NodeGroup(); group != nullptr && group->Enabled()) {
        // The same rule as CanvasGroup::Combined, applied from the top down. Under a group that
        // does not block, a blocking group that ignores its parents turns hits back on for its
        // subtree.
        blocks = group->BlocksRaycasts() && (blocks || group->IgnoreParentGroups());
    }
    // The graphic is tested against the masks above it; a mask on its own node narrows only the
    // children.
    if (const Graphic* graphic = rect->NodeGraphic();
        graphic != nullptr && blocks && graphic->RaycastTarget() && graphic->IsActiveAndEnabled() &&
        placement.CanvasRect().Contains(walk.point) && (!clip || clip->Contains(walk.point))) {
        walk.hits->push_back({const_cast<Graphic*>(graphic), const_cast<Node*>(&node)});
    }
    const Mask* mask = rect->NodeMask();
    const std::optional<Rect> childClip = mask != nullptr ? mask->ClipWithin(placement, clip) : clip;
    if (childClip && !childClip->Contains(walk.point)) {
        return;  // nothing below is hit outside the mask
    }
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf() && !child->IsDestroying()) {
            WalkTree(*child, &placement, blocks, childClip, walk);
        }
    }
}

}  // namespace

// Fills hits with the topmost element first. Layers come bottom to top and are visited backwards;
// within one layer the walk appends a parent A before its child B, and the reverse puts B in
// front.
void EventSystem::CollectHits(Vec2 screenPoint, std::vector<Hit>& hits) const {
    hits.clear();
    const std::span<Canvas* const> layers = _canvases.Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Canvas* layer = *it;
        const auto* tester = layer->GetNode().GetComponent<CanvasHitTester>();
        // Without an enabled tester this layer lets the pointer through to the layers beneath.
        if (tester == nullptr || !tester->Enabled()) {
            continue;
        }
        Vec2 canvasPoint;
        if (!layer->RootCanvas().ScreenToCanvas(screenPoint, canvasPoint)) {
            continue;
        }
        const Node& root = layer->GetNode();
        // The walk begins at the layer's node, so groups further up are folded in here. The node's
        // own group is left to the walk, which would otherwise count it twice.
        const bool blocks = root.Parent() == nullptr || CanvasGroup::Combined(*root.Parent()).blocksRaycasts;
        const size_t first = hits.size();
        WalkTree(root, nullptr, blocks, std::nullopt, Walk{canvasPoint, &hits});
        std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
    }
}

std::vector<Handle<Node>> EventSystem::ElementsUnder(Vec2 screenPoint) const {
    std::vector<Handle<Node>> hits;
    ElementsUnder(screenPoint, hits);
    return hits;
}

void EventSystem::ElementsUnder(Vec2 screenPoint, std::vector<Handle<Node>>& hits) const {
    // The buffer is shared by the queries and overwritten by each, so the nodes are copied out
    // into handles.
    CollectHits(screenPoint, _hitBuffer);
    hits.clear();
    for (const Hit& hit : _hitBuffer) {
        hits.emplace_back(hit.node);
    }
}

Node* EventSystem::TopmostElementAt(Vec2 screenPoint) const {
    CollectHits(screenPoint, _hitBuffer);
    return _hitBuffer.empty() ? nullptr : _hitBuffer.front().node;
}

bool EventSystem::IsPointerOverAnyElement() const {
    return IsPointerOverAnyElement(_input.PointerPosition());
}

void EventSystem::SetSelected(Node* node) {
    Node* old = _selected.Get();
    if (node == old) {
        return;
    }
    // Set before the handlers run, so OnDeselect already sees the new selection.
    _selected = node;
    if (old != nullptr) {
        Deliver<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    }
    // The deselect handler may have selected something else or destroyed the node, in which case
    // OnSelect must not follow.
    if (node != nullptr && _selected.Get() == node) {
        Deliver<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
    }
}

const PointerEvent* EventSystem::FindPointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.event;
}

void EventSystem::ProcessFrame() {
    // A local list, so handlers cannot change it during the loop.
    const std::vector<Touch> touches = _input.Touches();
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(touch.id, PointerButton::Primary, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(touch.id, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                // The last position is applied first, so a final drag step arrives and the click
                // test uses the place of release. A cancelled touch still gets its pointer-up, but
                // no click.
                Move(touch.id, touch.position);
                Release(touch.id, touch.phase == TouchPhase::Ended);
                break;
        }
    }

    const Vec2 mouse = _input.MousePosition();
    constexpr MouseButton buttons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    constexpr PointerButton pointerButtons[] = {PointerButton::Primary, PointerButton::Secondary,
                                                PointerButton::Middle};
    for (int b = 0; b < 3; ++b) {
        // Each button is a pointer of its own: left has LeftMousePointerId, right one less, middle
        // two less.
        const int id = LeftMousePointerId - b;
        const bool wentDown = _input.MouseButtonWentDown(buttons[b]);
        const bool wentUp = _input.MouseButtonWentUp(buttons[b]);
        const bool pressed = _pointers.contains(id);
        if (pressed) {
            Move(id, mouse);
        }
        // Both edges in one frame are ambiguous. If the pointer was pressed and the button is held
        // now, the old press ends before a new one starts. If it was not pressed, the code below
        // presses and then releases, so a quick click is not lost.
        if (wentDown && wentUp && pressed && _input.MouseButtonHeld(buttons[b])) {
            Release(id, true);  // up, then down again, within one frame
            Press(id, pointerButtons[b], mouse);
            continue;
        }
        if (wentDown && !pressed) {
            Press(id, pointerButtons[b], mouse);
        }
        if (wentUp) {
            Release(id, true);
        }
    }

    if (const Vec2 scroll = _input.ScrollDelta(); scroll != Vec2{0, 0}) {
        ScrollAt(mouse, scroll);
    }
}

void EventSystem::Press(int id, PointerButton button, Vec2 position) {
    if (_pointers.contains(id)) {
        Release(id, false);  // its release was lost
    }
    Node* hit = TopmostElementAt(position);
    Pointer pointer;
    pointer.event.pointerId = id;
    pointer.event.button = button;
    pointer.event.position = position;
    pointer.event.pressPosition = position;
    pointer.event.pressedElement = hit;
    pointer.upTarget = FindHandler<IPointerUpHandler>(hit);
    pointer.clickTarget = FindHandler<IPointerClickHandler>(hit);
    pointer.dragTarget = FindHandler<IDragHandler>(hit);
    Node* downTarget = FindHandler<IPointerDownHandler>(hit);
    // A copy, because the entry moves into the map and a down handler may change that map.
    const PointerEvent event = pointer.event;
    _pointers[id] = std::move(pointer);

    // Deselection comes before the down event, so the pressed element can select itself in its
    // handler without being cleared again.
    if (FindHandler<ISelectHandler>(hit) != Selected()) {
        SetSelected(nullptr);
    }
    Deliver<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Move(int id, Vec2 position) {
    auto it = _pointers.find(id);
    // A pointer that stays still sends no drag events, even while dragging.
    if (it == _pointers.end() || it->second.event.position == position) {
        return;
    }
    Pointer& pointer = it->second;
    pointer.event.delta = position - pointer.event.position;
    pointer.event.position = position;
    // Distance is measured from the press position, so slow movement adds up. With a threshold of
    // 10, moving from (100, 100) to (106, 108) is exactly 10 and does not start a drag; (107, 108)
    // does.
    if (!pointer.event.dragging && pointer.dragTarget &&
        glm::distance(position, pointer.event.pressPosition) > _dragThreshold) {
        pointer.event.dragging = true;
        // Never set back during this press, so returning to the start does not restore the click.
        pointer.eligibleForClick = false;
    }
    if (pointer.event.dragging) {
        const PointerEvent event = pointer.event;
        Deliver<IDragHandler>(pointer.dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
    }
}

void EventSystem::Release(int id, bool mayClick) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) {
        return;
    }
    // The entry is taken out before any handler runs, so handlers find the pointer already
    // released and may safely start a new press with the same id.
    const Pointer pointer = std::move(it->second);
    _pointers.erase(it);
    const PointerEvent& event = pointer.event;
    Deliver<IPointerUpHandler>(pointer.upTarget.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (!mayClick || !pointer.eligibleForClick || !pointer.clickTarget) {
        return;
    }
    // Tested again after the up handler, which may have moved or removed elements. A click needs
    // the same handler node at press and release, though the graphics hit may differ, such as a
    // button's label and its background.
    Node* clickTarget = FindHandler<IPointerClickHandler>(TopmostElementAt(event.position));
    if (clickTarget != nullptr && clickTarget == pointer.clickTarget.Get()) {
        Deliver<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
}

// Scrolling has no pointer entry, so a fresh event is made under the left mouse id and its press
// fields keep their defaults.
void EventSystem::ScrollAt(Vec2 position, Vec2 delta) {
    Node* target = FindHandler<IScrollHandler>(TopmostElementAt(position));
    PointerEvent event;
    event.pointerId = LeftMousePointerId;
    event.position = position;
    event.scrollDelta = delta;
    Deliver<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(event); });
}

}  // namespace engine
