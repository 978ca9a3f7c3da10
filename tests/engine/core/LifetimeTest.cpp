#include "core/Lifetime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace engine {
namespace {

// A token's watches and guarded callbacks, across the two ways a token
// expires: its owner is freed, or the owner ends it early.
TEST(LifetimeTest, GuardedCallbacksRunWhileTheTokenLives_AndNeverAfter) {
    for (const bool endEarly : {false, true}) {
        auto token = std::make_optional<LifetimeToken>();
        int calls = 0;
        int lastArgument = 0;
        std::function<void(int)> callback = token->Guard([&](int value) {
            ++calls;
            lastArgument = value;
        });
        const LifetimeWatch watch = token->Watch();
        LifetimeWatch copy;
        copy = watch;  // a copy watches the same token

        callback(7);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(lastArgument, 7);
        EXPECT_FALSE(copy.Expired());

        if (endEarly) {
            token->End();
            EXPECT_TRUE(token->Ended());
        } else {
            token.reset();
        }
        callback(8);
        EXPECT_EQ(calls, 1) << (endEarly ? "ended" : "freed");
        EXPECT_TRUE(watch.Expired());
        EXPECT_TRUE(copy.Expired());
    }
    EXPECT_TRUE(LifetimeWatch().Expired()) << "a watch of nothing";
}

}  // namespace
}  // namespace engine
