#pragma once
// TimeLineRepeaterView: starts the cutscene of a scenario scene. It sits on
// the node of the scene's TimelinePlayer, shows the timeline's first pose
// (two frames of play, then paused) and plays it `delay` seconds after the
// scene loaded. Then, as authored:
//   sceneRestarter  the timeline plays once; the scene reloads itself by name
//                   duration + 5 s after it loaded, and so loops whole
//   returnToMain    the main scene loads 0.25 s before the first play ends
//   neither         the timeline plays again every duration
// Times are game seconds, each told to the engine's wake hints. Without a
// TimelinePlayer on its node the component disables itself.
//
// Two orders are kept whatever the authored delay: a delay shorter than the
// first-pose frames does not pause the play it has already started, and a
// restarter never reloads before its timeline has played to the end.

#include "core/Component.h"
#include "core/Handle.h"
#include "scene3d/Timeline.h"

namespace Game {

class TimeLineRepeaterView final : public engine::Component {
  public:
    // --- Authored ---
    float delay = 3;
    bool sceneRestarter = false;
    bool returnToMain = false;

    // Rewinds the timeline to 0 and plays it.
    void StartTimeLine();

    // --- Run time, for the driver and tests ---
    const engine::TimelinePlayer* Timeline() const { return _timeline.Get(); }
    double StartTime() const { return _startTime; }
    double RestartTime() const { return _restartTime; }
    // True until the timeline has been started after the delay.
    bool FirstStart() const { return _firstStart; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    double Now() const;
    // Tells the engine's wake hints when this next acts.
    void HintDeadlines();

    double _startTime = 0;
    double _restartTime = 0;
    double _duration = 0;
    engine::Handle<engine::TimelinePlayer> _timeline;
    bool _start = false;
    bool _firstStart = true;
    bool _leaving = false;  // the main scene has been asked for
    int _counter = 0;
};

}  // namespace Game
