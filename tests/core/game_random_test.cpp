// The game's random numbers against the desktop C library's own generator,
// which this test program's C library is: random() after srandom(1) gives
// what an unseeded rand() gives.
#include "core/game_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int32_t kResults = 5000;

TEST(GameRandom, IsTheSequenceOfTheDesktopsUnseededRand) {
    ResetGameRandom();
    srandom(1);
    for (int32_t i = 0; i < kResults; ++i) ASSERT_EQ(GameRandom(), random()) << "result " << i;
}

TEST(GameRandom, StartsAgainWithEachProgramStart) {
    ResetGameRandom();
    int32_t first[8];
    for (int32_t& result : first) result = GameRandom();
    for (int32_t i = 0; i < 1000; ++i) GameRandom();
    ResetGameRandom();
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(GameRandom(), first[i]) << "result " << i;
}

}  // namespace
