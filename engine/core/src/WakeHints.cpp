#include "core/WakeHints.h"

#include <algorithm>

namespace engine {

void WakeHints::SetKept(bool kept) {
    _kept = kept;
    if (!kept) {
        _times.clear();
    }
}

void WakeHints::After(double time) {
    if (!_kept) {
        return;
    }
    const double now = _engine.GetTime().time;
    std::erase_if(_times, [now](double t) { return t < now; });
    _times.push_back(time);
}

void WakeHints::Reaching(double time) {
    // A little before it: a stop one frame early costs a frame, one late
    // would miss the frame a 60-steps run meets it on.
    constexpr double Early = 1e-6;
    After(time - Early);
}

std::optional<double> WakeHints::Next(double now) {
    std::erase_if(_times, [now](double time) { return time < now; });
    if (_times.empty()) {
        return std::nullopt;
    }
    return *std::min_element(_times.begin(), _times.end());
}

}  // namespace engine
