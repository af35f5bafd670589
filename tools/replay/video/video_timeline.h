#pragma once
// A run's passes as video frames at 30 a second, on the script's clock. The
// time of a pass is its DT (its sleep is where the time goes), and the frame
// it draws stands for that time: pass after pass, from the first pass of the
// clip at time 0. Video frame k, at k / 30 s, shows the frame of the pass
// whose time holds that moment, so a pass shorter than a video frame may be
// dropped and a longer one is repeated.
#include <cstdint>

constexpr int32_t kVideoFramesPerSecond = 30;

// The video frames of `milliseconds` of passes: those that have begun by
// then, frame k at k / 30 s.
int64_t VideoFrames(uint64_t milliseconds);

class VideoTimeline {
public:
    // The clip: race frames `fromFrame` to `toFrame`; 0 for `fromFrame`: from
    // pass `firstPass` on, the title's last second before the race
    // (host/recording/race_lead_in.h); 0 for `toFrame`: to the end.
    VideoTimeline(int32_t firstPass, int32_t fromFrame, int32_t toFrame);

    // Whether pass `pass` (from 1), which draws race frame `raceFrame` (0: a
    // title pass), is in the clip.
    bool InClip(int32_t pass, int32_t raceFrame) const;
    // A pass of the clip, `dt` milliseconds long, has drawn its frame: how
    // many video frames show it.
    int64_t Show(uint32_t dt);

    // The clip's time so far, in milliseconds.
    uint64_t Milliseconds() const { return milliseconds_; }
    // The video frames so far.
    int64_t Frames() const { return frames_; }

private:
    int32_t firstPass_;
    int32_t fromFrame_;
    int32_t toFrame_;
    uint64_t milliseconds_ = 0;
    int64_t frames_ = 0;
};
