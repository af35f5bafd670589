// The video's timeline: how many video frames, at 30 a second, show the frame
// of each pass, and which passes a clip holds.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "tools/replay/video/video_timeline.h"

namespace {

TEST(VideoTimeline, EachPassIsShownForItsTime) {
    struct Case {
        const char* name;
        std::vector<uint32_t> dts;
        std::vector<int64_t> shown;  // video frames per pass
    };
    const Case cases[] = {
        {"a frame's length or more: shown at once, repeated", {100, 100, 1000}, {3, 3, 30}},
        {"shorter passes share a frame: the first of them shows", {10, 10, 10, 10}, {1, 0, 0, 1}},
        {"a pass of no time is never shown", {0, 34, 0}, {0, 2, 0}},
        {"a pass holds the frames that begin in its time", {40, 20, 40}, {2, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoTimeline timeline(1, 0, 0);
        std::vector<int64_t> shown;
        for (const uint32_t dt : c.dts) shown.push_back(timeline.Show(dt));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(timeline.Frames(), std::accumulate(c.shown.begin(), c.shown.end(), int64_t{0}));
        EXPECT_EQ(timeline.Milliseconds(), std::accumulate(c.dts.begin(), c.dts.end(), uint64_t{0}));
    }
}

// The game's own pace, 33 ms a pass, is a little faster than 30 frames a
// second: one video frame a pass, and every hundredth pass none.
TEST(VideoTimeline, PassesOfThirtyThreeMillisecondsDropOneInAHundred) {
    VideoTimeline timeline(1, 0, 0);
    std::vector<int32_t> dropped;
    for (int32_t pass = 1; pass <= 300; ++pass) {
        const int64_t shown = timeline.Show(33);
        ASSERT_LE(shown, 1);
        if (shown == 0) dropped.push_back(pass);
    }
    EXPECT_EQ(dropped, (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(timeline.Frames(), 297);  // 9.9 s
}

// A clip of the race's frames; without a first race frame, from the first
// pass shown of the title (here pass 10) on.
TEST(VideoTimeline, ClipHoldsItsPasses) {
    struct Shown {
        int32_t pass;
        int32_t raceFrame;  // 0: a title pass
    };
    struct Case {
        int32_t from;
        int32_t to;
        std::vector<Shown> in;
        std::vector<Shown> out;
    };
    const Case cases[] = {
        {0, 0, {{10, 0}, {12, 1}, {100011, 100000}}, {{1, 0}, {9, 0}}},
        {5, 0, {{16, 5}, {17, 6}, {100011, 100000}}, {{1, 0}, {10, 0}, {12, 1}, {15, 4}}},
        {0, 3, {{10, 0}, {12, 1}, {14, 3}}, {{9, 0}, {15, 4}, {111, 100}}},
        {2, 2, {{13, 2}}, {{10, 0}, {12, 1}, {14, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " to " << c.to);
        const VideoTimeline timeline(10, c.from, c.to);
        for (const Shown& s : c.in) EXPECT_TRUE(timeline.InClip(s.pass, s.raceFrame)) << s.pass << " " << s.raceFrame;
        for (const Shown& s : c.out) EXPECT_FALSE(timeline.InClip(s.pass, s.raceFrame)) << s.pass << " " << s.raceFrame;
    }
}

}  // namespace
