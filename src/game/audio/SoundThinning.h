#pragma once
// SoundThinning: lets a sound through only when its minimum gap has passed
// since it last sounded, so a burst of the same event is heard as a few
// plays, not as noise.

#include <map>
#include <string>
#include <string_view>

namespace Game::Audio {

class SoundThinning {
  public:
    // True (and remembered) when the sound may play at now.
    bool Allow(std::string_view sound, double minimumGap, double now);

  private:
    std::map<std::string, double, std::less<>> _lastPlayed;
};

}  // namespace Game::Audio
