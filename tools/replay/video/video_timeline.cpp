#include "tools/replay/video/video_timeline.h"

VideoTimeline::VideoTimeline(int32_t fromFrame, int32_t toFrame) : fromFrame_(fromFrame), toFrame_(toFrame) {}

bool VideoTimeline::InClip(int32_t raceFrame) const {
    if (raceFrame == 0) return fromFrame_ == 0;
    return raceFrame >= fromFrame_ && (toFrame_ == 0 || raceFrame <= toFrame_);
}

int64_t VideoTimeline::Show(uint32_t dt) {
    milliseconds_ += dt;
    // Video frames k with k * 1000 / 30 < milliseconds_ have begun by the end
    // of this pass.
    const int64_t begun = static_cast<int64_t>((milliseconds_ * kVideoFramesPerSecond + 999u) / 1000u);
    const int64_t shown = begun - frames_;
    frames_ = begun;
    return shown;
}
