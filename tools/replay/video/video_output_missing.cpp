// A build without FFmpeg's libraries: there is no video export, and --video
// is refused as bad use before anything runs.
#include "tools/replay/video/video_output.h"

struct VideoOutput::Writer {};

VideoLength VideoLengthOf(const VideoRequest&, const ReplayOptions&, uint64_t, bool) { return {}; }

VideoOutput::VideoOutput() = default;
VideoOutput::~VideoOutput() = default;

bool VideoOutput::Open(const VideoRequest&, ReplayOptions&, std::string& error) {
    error = "--video: video export is not built into this kelvarin-replay (it needs FFmpeg's libraries at build time)";
    return false;
}

bool VideoOutput::Commit(std::string&) { return true; }

int64_t VideoOutput::Frames() const { return 0; }
