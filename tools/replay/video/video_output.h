#pragma once
// The video of a run (--video): opened before the run, fed by the runner
// with the frame of every pass and every block of sound, and put in place
// after it, whole or not at all, as the tool's other outputs are. A video
// that cannot be finished is lost alone: the run and the other outputs go
// on.
#include <cstdint>
#include <memory>
#include <string>

#include "tools/replay/replay.h"
#include "tools/replay/video/video_request.h"

// How long the video of a run would last.
struct VideoLength {
    uint64_t milliseconds = 0;
    int64_t frames = 0;
};

// The length of the video of the run, worked out from a run of the game
// that writes nothing; without `exact`, from the script's DTs instead when
// they add up to at most `longest` (they bound the clip). Nothing in a
// build without video export.
VideoLength VideoLengthOf(const VideoRequest& request, const ReplayOptions& options, uint64_t longest, bool exact);

class VideoOutput {
public:
    VideoOutput();
    ~VideoOutput();
    VideoOutput(const VideoOutput&) = delete;
    VideoOutput& operator=(const VideoOutput&) = delete;

    // Opens request.path (already checked: CheckVideoRequest), starts its
    // encoders and hooks the video onto options.passEnded and
    // options.soundRendered. False with a one-line message when the file
    // cannot be opened or begun, or when this build has no video export.
    bool Open(const VideoRequest& request, ReplayOptions& options, std::string& error);
    // After the run: ends the streams and puts the file in place. False with
    // "PATH: ..." when the video could not be written, or the run drew no
    // frame for it; nothing of it is then left.
    bool Commit(std::string& error);

    // The video frames written so far.
    int64_t Frames() const;

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};
