// The headless host on its own: where passes begin, what the script's keys
// and DTs do, the quit after the last line, faults, and sound rendered in
// virtual time.
#include <gtest/gtest.h>

#include <vector>

#include "host/headless/headless_host.h"
#include "port/host.h"
#include "port/key_assignment.h"
#include "port/message_queue.h"
#include "port/probe.h"
#include "port/wince.h"
#include "shell/fresh_start.h"

namespace {

class Listener final : public HeadlessListener {
public:
    void PassEnded(int32_t pass) override { ended.push_back(pass); }
    void CallMade(int32_t, const char*, const char*, bool, int32_t) override {}
    void MessageBoxShown(int32_t, const char*, const char*) override {}
    void AudioRendered(const int16_t* frames, int32_t frameCount, int32_t rate) override {
        blocks.push_back(frameCount);
        total += frameCount;
        lastRate = rate;
        for (int32_t i = 0; i < frameCount * 2; ++i) {
            if (frames[i] != static_cast<int16_t>(i % 2 == 0 ? 1000 : -1000)) ++wrongSamples;
        }
    }

    std::vector<int32_t> ended;
    std::vector<int32_t> blocks;
    int64_t total = 0;
    int32_t lastRate = 0;
    int32_t wrongSamples = 0;
};

int64_t sourceFrames = 0;

int32_t SquareSource(int16_t* frames, int32_t frameCount) {
    for (int32_t i = 0; i < frameCount; ++i) {
        frames[2 * i] = 1000;
        frames[2 * i + 1] = -1000;
    }
    sourceFrames += frameCount;
    return frameCount;
}

HeadlessPass Line(uint32_t dt, bool left, bool right, bool accelerate) {
    HeadlessPass line;
    line.dt = dt;
    line.steerLeft = left;
    line.steerRight = right;
    line.accelerate = accelerate;
    return line;
}

class HeadlessHostTest : public ::testing::Test {
protected:
    void Start(std::vector<HeadlessPass> script, uint32_t tick0 = 0, bool soundKept = true) {
        FreshProgramStart();
        HeadlessSetup setup;
        setup.script = std::move(script);
        setup.tick0 = tick0;
        setup.listener = &listener;
        setup.soundKept = soundKept;
        StartHeadlessRun(setup);
    }
    void TearDown() override {
        HostCloseAudio();
        EndHeadlessRun();
        FreshProgramStart();
    }

    Listener listener;
};

TEST_F(HeadlessHostTest, PassesBeginWhereTheHostBeginsThem) {
    Start({Line(33, true, false, false), Line(40, false, true, true)}, 1000);
    EXPECT_EQ(HeadlessPassNumber(), 0);
    EXPECT_FALSE(HostKeyDown(kLandscapeLeftKey));

    BeginHeadlessPass();
    HostPollInput();  // polls within a pass begin nothing
    EXPECT_EQ(HeadlessPassNumber(), 1);
    EXPECT_TRUE(listener.ended.empty());
    EXPECT_TRUE(HostKeyDown(kLandscapeLeftKey));
    EXPECT_FALSE(HostKeyDown(kLandscapeRightKey));
    EXPECT_FALSE(HostKeyDown(kAccelerateKey));
    HostSleep(33);
    EXPECT_EQ(HostTickCount(), 1033u);
    EXPECT_TRUE(HostKeyDown(kLandscapeLeftKey));  // the keys hold for the whole pass

    BeginHeadlessPass();
    EXPECT_EQ(HeadlessPassNumber(), 2);
    EXPECT_EQ(listener.ended, std::vector<int32_t>{1});
    EXPECT_FALSE(HostKeyDown(kLandscapeLeftKey));
    EXPECT_TRUE(HostKeyDown(kLandscapeRightKey));
    EXPECT_TRUE(HostKeyDown(kAccelerateKey));
    EXPECT_FALSE(HostKeyDown(VK_LEFT));
    HostSleep(33);  // the line's DT, not the milliseconds asked for
    EXPECT_EQ(HostTickCount(), 1073u);

    // After the last line the quit message waits, and no keys are down.
    BeginHeadlessPass();
    MSG msg;
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(HeadlessPassNumber(), 3);
    EXPECT_EQ(listener.ended, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
    EXPECT_FALSE(HostKeyDown(kLandscapeRightKey));
}

TEST_F(HeadlessHostTest, TickCountWraps) {
    Start({Line(20, false, false, false)}, 0xFFFFFFF0u);
    HostSleep(33);  // start-up: outside the script the sleep lasts what is asked
    EXPECT_EQ(HostTickCount(), 0x11u);
    BeginHeadlessPass();
    HostSleep(33);
    EXPECT_EQ(HostTickCount(), 0x25u);
}

TEST_F(HeadlessHostTest, FaultsFollowTheSetup) {
    FreshProgramStart();
    HeadlessSetup setup;
    setup.failingStages = {"gxopeninput"};
    setup.removedResources = {{"PIC", 117}};
    StartHeadlessRun(setup);
    EXPECT_TRUE(ActiveProbe().CallFails(FaultStage::GXOpenInput));
    EXPECT_FALSE(ActiveProbe().CallFails(FaultStage::GXOpenDisplay));
    EXPECT_TRUE(ActiveProbe().ResourceRemoved("PIC", 117));
    EXPECT_FALSE(ActiveProbe().ResourceRemoved("MOD", 117));
    EXPECT_FALSE(ActiveProbe().ResourceRemoved("PIC", 116));
    EXPECT_FALSE(ActiveProbe().RecordsCalls());  // no listener
    EndHeadlessRun();
    EXPECT_FALSE(ActiveProbe().CallFails(FaultStage::GXOpenInput));
}

TEST_F(HeadlessHostTest, SoundFollowsVirtualTimeExactly) {
    std::vector<HeadlessPass> script(30, Line(33, false, false, false));
    script.push_back(Line(10000, false, false, false));
    Start(script);
    sourceFrames = 0;
    BeginHeadlessPass();
    HostSleep(33);  // nothing is rendered before the output is opened
    EXPECT_EQ(listener.total, 0);

    ASSERT_TRUE(HostOpenAudio(22050, SquareSource));
    uint64_t milliseconds = 0;
    for (int32_t pass = 2; pass <= 30; ++pass) {
        BeginHeadlessPass();
        HostSleep(33);
        milliseconds += 33;
        // Every pass renders its share; the fractions add up, none is lost.
        EXPECT_EQ(listener.total, static_cast<int64_t>(milliseconds * 22050 / 1000)) << "pass " << pass;
    }
    // A long pass is rendered in blocks of the host's fixed buffer.
    listener.blocks.clear();
    BeginHeadlessPass();
    HostSleep(33);
    milliseconds += 10000;
    EXPECT_EQ(listener.total, static_cast<int64_t>(milliseconds * 22050 / 1000));
    EXPECT_GT(listener.blocks.size(), 1u);
    EXPECT_EQ(listener.total, sourceFrames);
    EXPECT_EQ(listener.lastRate, 22050);
    EXPECT_EQ(listener.wrongSamples, 0);

    HostCloseAudio();
    const int64_t before = listener.total;
    HostSleep(33);
    EXPECT_EQ(listener.total, before);
}

// A source whose music lasts `musicLeft` frames, silence after them.
int64_t musicLeft = 0;

int32_t SongSource(int16_t* frames, int32_t frameCount) {
    const int32_t music = musicLeft < frameCount ? static_cast<int32_t>(musicLeft) : frameCount;
    for (int32_t i = 0; i < frameCount * 2; ++i) frames[i] = i < music * 2 ? 1000 : 0;
    musicLeft -= music;
    sourceFrames += frameCount;
    return music;
}

// Sound that is not kept is rendered only as far as the music plays in each
// sleep, so that the game still sees the song end, and none of it reaches
// the listener; the frames the sleeps stood for are counted all the same.
TEST_F(HeadlessHostTest, SoundNotKeptIsRenderedOnlyWhileTheMusicPlays) {
    const uint32_t kDay = 24 * 3600 * 1000;
    Start({Line(33, false, false, false), Line(kDay, false, false, false), Line(kDay, false, false, false)}, 0, false);
    ASSERT_TRUE(HostOpenAudio(22050, SongSource));
    sourceFrames = 0;
    musicLeft = 5000;
    BeginHeadlessPass();
    HostSleep(33);  // 727 frames, all music
    EXPECT_EQ(sourceFrames, 727);
    EXPECT_EQ(musicLeft, 5000 - 727);
    BeginHeadlessPass();
    HostSleep(33);  // the music ends in the first blocks of a day
    EXPECT_EQ(musicLeft, 0);
    EXPECT_LT(sourceFrames, 5000 + 2048);
    BeginHeadlessPass();
    HostSleep(33);  // a day of silence: one block, to see that nothing plays
    EXPECT_LT(sourceFrames, 5000 + 2 * 2048);
    EXPECT_EQ(listener.total, 0);
    EXPECT_EQ(HeadlessSoundFrames(), 727u + 2u * uint64_t{kDay} * 22050u / 1000u);
}

// Kept, every frame is rendered and handed over: the count of the frames the
// sleeps stood for is what the listener got.
TEST_F(HeadlessHostTest, SoundKeptIsRenderedWhole) {
    Start({Line(33, false, false, false), Line(10000, false, false, false)});
    ASSERT_TRUE(HostOpenAudio(22050, SongSource));
    sourceFrames = 0;
    musicLeft = 5000;
    BeginHeadlessPass();
    HostSleep(33);
    BeginHeadlessPass();
    HostSleep(33);
    EXPECT_EQ(listener.total, 727 + 220500);
    EXPECT_EQ(sourceFrames, listener.total);
    EXPECT_EQ(HeadlessSoundFrames(), 727u + 220500u);
}

}  // namespace
