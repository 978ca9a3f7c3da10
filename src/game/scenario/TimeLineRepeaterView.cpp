#include "game/scenario/TimeLineRepeaterView.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "core/WakeHints.h"
#include "game/scenario/ScenarioScenes.h"

namespace Game {

namespace {
// The main scene is asked for this long before the first play ends.
constexpr double ReturnLead = 0.25;
// A restarter scene reloads this long after the end of its play.
constexpr double RestartPause = 5;
// Frames of play that show the first pose before it is held.
constexpr int FirstPoseFrames = 2;
}  // namespace

double TimeLineRepeaterView::Now() const {
    return GetEngine().GetTime().time;
}

void TimeLineRepeaterView::Awake() {
    const double now = Now();
    _startTime = now + delay;
    _timeline = GetNode().GetComponent<engine::TimelinePlayer>();
    if (!_timeline.IsValid()) {
        SetEnabled(false);
        return;
    }
    _timeline->Rewind();
    _timeline->Play();
    _duration = _timeline->Duration();
    _restartTime = now + _duration + RestartPause;
    HintDeadlines();
}

void TimeLineRepeaterView::HintDeadlines() {
    auto& hints = GetEngine().Extension<engine::WakeHints>();
    hints.Reaching(_startTime);
    if (sceneRestarter) {
        hints.Reaching(_restartTime);
    } else if (returnToMain && !_firstStart) {
        hints.Reaching(_startTime - ReturnLead);
    }
}

void TimeLineRepeaterView::StartTimeLine() {
    if (engine::TimelinePlayer* timeline = _timeline.Get()) {
        timeline->Rewind();
        timeline->Play();
    }
}

void TimeLineRepeaterView::Update() {
    engine::TimelinePlayer* timeline = _timeline.Get();
    if (timeline == nullptr) {
        return;
    }
    const double now = Now();
    if (!_start) {
        if (_counter >= FirstPoseFrames) {
            _start = true;
            // A delay shorter than the first-pose frames has started the play already.
            if (_firstStart) {
                timeline->Pause();
            }
        } else {
            ++_counter;
        }
    }
    if (sceneRestarter) {
        if (!_firstStart && engine::TimeReached(now, _restartTime)) {
            _restartTime = now + _duration + RestartPause;
            HintDeadlines();
            engine::Scene* scene = GetNode().GetScene();
            GetEngine().Scenes().LoadScene(scene->Name());
            return;
        }
        if (!engine::TimeReached(now, _startTime) || !_firstStart) {
            return;
        }
    } else {
        if (returnToMain && !_firstStart && !_leaving && engine::TimeReached(now, _startTime - ReturnLead)) {
            _leaving = true;
            GetEngine().Scenes().LoadScene(MainSceneIndex);
        }
        if (!engine::TimeReached(now, _startTime)) {
            return;
        }
    }
    StartTimeLine();
    _firstStart = false;
    _startTime = now + _duration;
    // A delay past the reload time would reload the scene as its play begins.
    _restartTime = std::max(_restartTime, _startTime);
    HintDeadlines();
}

}  // namespace Game
