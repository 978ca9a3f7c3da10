#pragma once
// Whether this is a development build (NDEBUG not defined): developer-only
// tools (gestures, simulators) exist only there.

namespace engine {

#ifdef NDEBUG
inline constexpr bool DevelopmentBuild = false;
#else
inline constexpr bool DevelopmentBuild = true;
#endif

}  // namespace engine
