#pragma once
// Small number helpers used by gameplay code.

namespace engine {

float Clamp01(float value);
// Moves current toward target by at most maxDelta, landing on target.
float MoveTowards(float current, float target, float maxDelta);
// t wrapped into 0..length (length > 0).
float Repeat(float t, float length);
// t bouncing between 0 and length: 0, rising to length, falling back, ...
float PingPong(float t, float length);
// Where value lies between a and b (0..1); 0 when a == b.
float InverseLerp(float a, float b, float value);

}  // namespace engine
