#pragma once
// The video of a run (--video): opened before the run, fed by the runner
// with the frame of every pass and every block of sound, and put in place
// after it, whole or not at all, as the tool's other outputs are. A video
// that cannot be finished is lost alone: the run and the other outputs go
// on. While it is written a progress bar shows on standard error, when that
// is a terminal.
#include <memory>
#include <string>

#include "tools/replay/replay.h"
#include "tools/replay/video/video_request.h"

// How long the video of the run would last, in milliseconds: the script's
// DTs when they add up to at most `longest` (they bound the clip), otherwise
// worked out from a run of the game that writes nothing. 0 in a build
// without video export.
uint64_t VideoMilliseconds(const VideoRequest& request, const ReplayOptions& options, uint64_t longest);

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

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};
