/*
 * Gives tests a pass-or-fail result that prints both values on failure, so it is meant to be
 * wrapped in EXPECT_TRUE or ASSERT_TRUE.
 */
#pragma once
// Comparisons of vectors and rotations with a tolerance, for math tests.

#include <gtest/gtest.h>

#include <cmath>

#include "math/Types.h"

namespace math_test {

// The tolerance bounds the length of the difference, not each axis. A NaN fails, since its
// comparison is false.
inline ::testing::AssertionResult Near(const engine::Vec3& actual, const engine::Vec3& expected,
                                       float tolerance = 1e-4f) {
    if (glm::length(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q are the same).
inline ::testing::AssertionResult SameRotation(const engine::Quat& a, const engine::Quat& b,
                                               float tolerance = 1e-4f) {
    // The absolute dot product is the cosine of half the angle between them, so 1e-4 lets through
    // about 1.6 degrees.
    if (1.0f - std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rotations (" << a.w << ", " << a.x << ", " << a.y << ", " << a.z << ") and (" << b.w << ", "
           << b.x << ", " << b.y << ", " << b.z << ") differ";
}

}  // namespace math_test
