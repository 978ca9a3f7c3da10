/*
 * Drives the first-session tutorial from a per-frame callback. OnRegister either switches the node
 * off or fetches the tutorial views, connects the skip button and the frame event, and shows the
 * first step. OnFrame then feeds the popup's state and the player's taps to the step machine,
 * calls ShowStep when the step changes, and places the shade, pointer and guide again, so they
 * follow a target that moves. Reaching Done by either path ends in Finish, which disconnects
 * everything and stores the tutorial as seen.
 */
#include "game/tutorial/FirstSessionTutorialMediator.h"
#include "game/ui/money/ProgressBarSync.h"
#include "game/world/UpgradableView.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Node.h"
#include "game/tutorial/TutorialSwitch.h"
#include "game/ui/upgrade/UpgradeUIView.h"
#include "rawinput/Input.h"
#include "scene3d/Screen.h"
#include "tools/tutorial/ShadeCutOut.h"
#include "ui/CanvasGroup.h"

namespace Game::Tutorial {

namespace {
// Shows or hides a view's content without hiding the view, through the
// opacity of its canvas group.
void SetSeen(engine::Component* view, bool seen) {
    if (view == nullptr) {
        return;
    }
    // Only the opacity changes, so the node stays active; a view without a canvas group is left as
    // it is.
    if (auto* group = view->GetNode().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(seen ? 1.0f : 0.0f);
    }
}

// The smallest rectangle that holds both: spans 10 to 20 and 15 to 40 on one axis give 10 to 40.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    return engine::Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()),
                                std::max(a.xMax(), b.xMax()), std::max(a.yMax(), b.yMax()));
}

bool TouchIn(const engine::Input& input, engine::TouchPhase phase, engine::Vec2& at) {
    for (const engine::Touch& touch : input.Touches()) {
        if (touch.phase == phase) {
            at = touch.position;
            return true;
        }
    }
    return false;
}
}  // namespace

void FirstSessionTutorialMediator::OnRegister() {
    engine::Engine& engine = View->GetEngine();
    // This leaves before anything is connected, so a run without the tutorial has no frame or skip
    // handler.
    if (!engine.Extension<TutorialSwitch>().Enabled() || TutorialSwitch::Seen(engine.Settings())) {
        View->GetNode().SetActive(false);
        return;
    }
    TutorialComponentsService->SetParentTransform(View->views.Get());
    TutorialComponentsService->TryGetComponent(_unmask);
    TutorialComponentsService->TryGetComponent(_pointer);
    TutorialComponentsService->TryGetComponent(_dialog);
    TutorialComponentsService->TryGetComponent(_character);
    if (_unmask) {
        _unmask->Show();
        _unmask->SetInteractable(true);  // the target takes its own taps
    }
    if (_pointer) {
        _pointer->Show();
        _pointer->SetPulseView(View->pulseTemplate);
        _pointer->SetPointerView(View->pointerTemplate);
    }
    if (_character) {
        _character->Show();
        if (_character->CharacterImage) {
            _character->CharacterImage->SetPicture(View->characterPicture);
        }
    }
    if (_dialog) {
        _dialog->Show();
    }
    if (View->skipButton) {
        _connections += View->skipButton->OnClick([this] {
            // Skip returns false once the step is Done, so Finish does not run a second time.
            if (_steps.Skip()) {
                ShowStep();
            }
        });
    }
    _connections += View->Frame().Connect([this] { OnFrame(); });
    engine::Log::Info("First-session tutorial: started");
    ShowStep();
}

void FirstSessionTutorialMediator::OnFrame() {
    if (_steps.Step() == TutorialStep::Done) {
        return;
    }
    // The cast gives null for another kind of popup as well as for none, so a different popup
    // counts as the upgrade panel being closed.
    const bool panelShown = dynamic_cast<Game::UI::UpgradeUIView*>(
                                WindowsModel->GetOpenWindows(WindowsPackage::WindowLayers::Popup)) != nullptr;
    // This reports a state each frame, not a change; the step machine ignores it unless the
    // current step waits for it.
    const bool moved = panelShown ? _steps.PanelShown() : _steps.PanelClosed();
    // A step moved by the panel skips ReadTap, so one frame cannot advance two steps. ReadTap
    // comes before Tapped so that presses are tracked even in a step that taps do not advance.
    if (moved || (ReadTap() && _steps.Tapped())) {
        ShowStep();
        if (_steps.Step() == TutorialStep::Done) {
            return;
        }
    }
    std::optional<TutorialTarget> target = CurrentTarget();
    // Without a target the shade and pointer turn invisible, while the guide stays where it was
    // last placed.
    SetSeen(_unmask.Get(), target.has_value());
    SetSeen(_pointer.Get(), target.has_value());
    if (target) {
        Place(*target);
    }
}

// Remembers where a press began and judges it on release. The mouse is asked first and touches
// only if it has no event; press and release are tested separately, so both may fall in one frame.
bool FirstSessionTutorialMediator::ReadTap() {
    const auto& input = View->GetEngine().Extension<engine::Input>();
    engine::Vec2 at{0, 0};
    if (input.MouseButtonWentDown(engine::MouseButton::Left)) {
        _pressedAt = input.MousePosition();
    } else if (TouchIn(input, engine::TouchPhase::Began, at)) {
        _pressedAt = at;
    }
    bool released = false;
    if (input.MouseButtonWentUp(engine::MouseButton::Left)) {
        at = input.MousePosition();
        released = true;
    } else if (TouchIn(input, engine::TouchPhase::Ended, at)) {
        released = true;
    }
    // A release whose press was forgotten at a step change has no start point and does not count.
    if (!released || !_pressedAt) {
        return false;
    }
    // The limit is inclusive: from (100, 100) to (124, 132) is exactly 40 pixels and a tap, while
    // (124, 133) is a drag.
    const bool tap = glm::distance(*_pressedAt, at) <= TapSlop;
    _pressedAt.reset();
    return tap;
}

void FirstSessionTutorialMediator::ShowStep() {
    _pressedAt.reset();  // a press from the step before is not this step's tap
    switch (_steps.Step()) {
        case TutorialStep::PointAtCabin:
            Say(View->cabinText);
            break;
        case TutorialStep::ExplainUpgrade:
            Say(View->upgradeText);
            break;
        case TutorialStep::PointAtVoyage:
            Say(View->voyageText);
            break;
        case TutorialStep::Done:
            Finish();
            return;
    }
    View->shownStep = _steps.Step();
    // Placing at once covers the first step too, which is shown from OnRegister before a frame
    // callback has run.
    if (std::optional<TutorialTarget> target = CurrentTarget()) {
        Place(*target);
    }
}

void FirstSessionTutorialMediator::Say(const std::string& text) {
    if (!_dialog) {
        return;
    }
    _dialog->SetTextDialogueView(View->dialogueTemplate);
    Core::Tutorial::BaseTextDialogueView* bubble = _dialog->TextDialogueView();
    if (bubble == nullptr) {
        return;
    }
    if (bubble->DialogueText) {
        bubble->DialogueText->SetText(text);
    }
    // The callback keeps a handle, not the raw pointer, because the bubble may be gone by the time
    // it runs.
    bubble->PlayAnimation([held = engine::Handle<Core::Tutorial::BaseTextDialogueView>(bubble)] {
        if (held) {
            held->TextPrinted();
        }
    });
}

// The cabin and voyage bar are searched for on each call until found, then kept; the upgrade panel
// is looked up every time because it can open and close.
std::optional<TutorialTarget> FirstSessionTutorialMediator::CurrentTarget() {
    engine::Engine& engine = View->GetEngine();
    switch (_steps.Step()) {
        case TutorialStep::PointAtCabin:
            if (!_cabin) {
                _cabin = FindFirstCabin(engine);
            }
            return _cabin ? CabinTarget(*_cabin) : std::nullopt;
        case TutorialStep::ExplainUpgrade:
            if (auto* panel = dynamic_cast<Game::UI::UpgradeUIView*>(
                    WindowsModel->GetOpenWindows(WindowsPackage::WindowLayers::Popup))) {
                return UpgradeButtonTarget(*panel);
            }
            return std::nullopt;
        case TutorialStep::PointAtVoyage:
            if (!_voyageBar) {
                _voyageBar = FindVoyageBar(engine);
            }
            return _voyageBar ? VoyageBarTarget(*_voyageBar) : std::nullopt;
        case TutorialStep::Done:
            break;
    }
    return std::nullopt;
}

void FirstSessionTutorialMediator::Place(const TutorialTarget& target) {
    const auto& screen = View->GetEngine().Extension<engine::Screen>();
    const float screenHeight = static_cast<float>(screen.Height());
    if (_unmask) {
        // The hole is cut only when the mask is a ShadeCutOut; another kind of mask is left alone.
        if (auto* cutOut = dynamic_cast<Core::Tutorial::ShadeCutOut*>(_unmask->SoftMaskComponent.Get())) {
            cutOut->SetHole(target.focus);
        }
    }
    if (_pointer) {
        if (auto* rect = engine::RectTransform::Of(_pointer->GetNode())) {
            const engine::Vec2 centre = target.focus.Center();
            rect->SetWorldPosition({centre.x, centre.y, 0});
            // Near the top the pointer comes from below, so it stays on the screen.
            const bool fromBelow = centre.y > screenHeight * 0.7f;
            rect->SetLocalScale({1, fromBelow ? -1.0f : 1.0f, 1});
        }
    }
    engine::RectTransform* guide = View->guide.Get();
    engine::RectTransform* area = guide != nullptr ? guide->ParentRect() : nullptr;
    if (area == nullptr) {
        return;
    }
    // The guide keeps clear of the pointer too, which reaches past the target.
    engine::Rect clear = target.keepClear;
    if (_pointer) {
        for (engine::Component* part : {static_cast<engine::Component*>(_pointer->PointerView()),
                                        static_cast<engine::Component*>(_pointer->PulseView())}) {
            // A part's rectangle spans all of its animation.
            if (const engine::RectTransform* rect =
                    part != nullptr ? engine::RectTransform::Of(part->GetNode()) : nullptr) {
                clear = Union(clear, rect->ScreenRect());
            }
        }
    }
    // The guide goes below a target in the upper half of the screen, above one in the lower half.
    const bool below = target.keepClear.Center().y > screenHeight * 0.5f;
    engine::Vec2 edge{0, 0};
    const float edgeY = below ? clear.yMin() : clear.yMax();
    // The edge is in screen pixels but the guide is laid out in its parent's units; if the
    // conversion fails, the guide keeps its place.
    if (!area->ScreenToLocal({clear.Center().x, edgeY}, edge)) {
        return;
    }
    const engine::Rect bounds = area->GetRect();
    const float height = guide->Size().y;
    // The guide is anchored at its parent's mid-height, so y has to be made relative to that. With
    // bounds 0 to 1000 and an edge at 700, a guide below gets y 664 and an anchored position of
    // 164.
    const float anchorY = bounds.y + bounds.height * 0.5f;
    float y = below ? edge.y - GuideGap : edge.y + GuideGap;
    // The inner max keeps the clamp's upper limit from falling under its lower one when the guide
    // is taller than its parent; it then rests on the bottom edge and overflows at the top.
    y = below ? std::clamp(y, bounds.yMin() + height, std::max(bounds.yMin() + height, bounds.yMax()))
              : std::clamp(y, bounds.yMin(), std::max(bounds.yMin(), bounds.yMax() - height));
    guide->SetAnchors({0, 0.5f}, {1, 0.5f});
    // The pivot makes y the guide's top edge when it hangs below the target and its bottom edge
    // when it stands above; the clamp limits rely on this.
    guide->SetPivot({0.5f, below ? 1.0f : 0.0f});
    guide->SetAnchoredPosition({0, y - anchorY});
}

void FirstSessionTutorialMediator::Finish() {
    // Dropping the connections first stops further frame and skip events from reaching a finished
    // tutorial.
    _connections = {};
    if (TutorialComponentsService) {
        TutorialComponentsService->HideAllComponents();
    }
    View->shownStep.reset();
    // Skipping and finishing both come through here, so either one keeps the tutorial from
    // starting again.
    TutorialSwitch::MarkSeen(View->GetEngine().Settings());
    engine::Log::Info("First-session tutorial: finished");
    View->GetNode().SetActive(false);
}

}  // namespace Game::Tutorial
