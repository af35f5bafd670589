/*
 * Turns pass times into video frame counts by rounding the running total, never a single pass.
 */
#include "tools/replay/video/video_timeline.h"

// Rounds up, as frame 0 begins at once: 33 ms gives 1, 34 ms gives 2.
int64_t VideoFrames(uint64_t milliseconds) {
    return static_cast<int64_t>((milliseconds * kVideoFramesPerSecond + 999u) / 1000u);
}

VideoTimeline::VideoTimeline(int32_t firstPass, int32_t fromFrame, int32_t toFrame)
    : firstPass_(firstPass), fromFrame_(fromFrame), toFrame_(toFrame) {}

bool VideoTimeline::InClip(int32_t pass, int32_t raceFrame) const {
    if (fromFrame_ == 0 ? pass < firstPass_ : raceFrame < fromFrame_) return false;
    return toFrame_ == 0 || raceFrame <= toFrame_;
}

int64_t VideoTimeline::Show(uint32_t dt) {
    milliseconds_ += dt;
    // Video frames k with k * 1000 / 30 < milliseconds_ have begun by the end
    // of this pass.
    const int64_t begun = VideoFrames(milliseconds_);
    // Passes of 20 ms show 1, 1, then 0 frames.
    const int64_t shown = begun - frames_;
    frames_ = begun;
    return shown;
}
