#pragma once
// Volumes: the listener's levels, each from 0 (silent) to 1 (as recorded),
// and mute, which silences everything without losing the levels.

namespace engine::audio {

struct Volumes {
    float master = 1;
    float music = 1;
    float effects = 1;
    bool muted = false;

    // What a sound of the given own volume is heard at, 0 to 1.
    float Effect(float own) const { return Scaled(own * effects); }
    float Music() const { return Scaled(music); }

    // Every level brought into 0..1 (a non-number counts as 0).
    Volumes Clamped() const;

  private:
    float Scaled(float level) const;
};

}  // namespace engine::audio
