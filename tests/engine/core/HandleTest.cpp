/*
 * An empty handle and one whose object was freed both stop the process when followed through -> or
 * *, with a different cause for each, while IsValid and Get answer without stopping.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Handle.h"

namespace sample {
struct Lantern : engine::Object {
    int lit = 1;
};
}  // namespace sample

namespace {

using engine::Handle;
using sample::Lantern;

TEST(HandleDeathTest, FollowingAnEmptyHandle_StopsWithTheTypeAndTheCause) {
    Handle<Lantern> never;
    EXPECT_DEATH((void)never->lit, "Handle<sample\\.Lantern> followed, but it was never set");

    auto lantern = std::make_unique<Lantern>();
    Handle<Lantern> handle = lantern.get();
    EXPECT_EQ(handle->lit, 1);
    EXPECT_EQ((*handle).lit, 1);
    // Nothing touches the handle here, yet it reads empty afterwards.
    lantern.reset();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_DEATH((void)(*handle).lit, "Handle<sample\\.Lantern> followed, but its object was destroyed");
}

}  // namespace
