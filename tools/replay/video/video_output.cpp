// The video of a run through FFmpeg's libraries: the passes' frames on the
// video's timeline (video_timeline.h) and the sound of the same passes. Its
// sound stream is made for the rate the game opens its sound at,
// kMusicMixRate; until the sound opens (the title), the video is silent.
// Without --from-frame it starts with the last second of the title before
// the race (host/recording/race_lead_in.h); the passes before it, frames and
// sound, are left out.
#include "tools/replay/video/video_output.h"

#include <vector>

#include "core/game_globals.h"
#include "host/common/display_memory.h"
#include "host/common/frame_layout.h"
#include "host/files/whole_file.h"
#include "host/headless/headless_host.h"
#include "host/recording/race_lead_in.h"
#include "shell/music.h"
#include "tools/replay/video/screen_picture.h"
#include "tools/replay/video/video_encoder.h"
#include "tools/replay/video/video_timeline.h"

namespace {

// Summed in 64 bits over every pass, in the clip or not, so the total is never less than the
// clip's own time.
uint64_t ScriptMilliseconds(const std::vector<HeadlessPass>& script) {
    uint64_t total = 0;
    for (const HeadlessPass& pass : script) total += pass.dt;
    return total;
}

}  // namespace

VideoLength VideoLengthOf(const VideoRequest& request, const ReplayOptions& options, uint64_t longest, bool exact) {
    const uint64_t bound = ScriptMilliseconds(options.script);
    // A bound within `longest` is enough unless `exact` is asked for, so the game is not run; the
    // result may then be longer than the clip.
    if (!exact && bound <= longest) return VideoLength{bound, VideoFrames(bound)};
    VideoTimeline timeline(FirstShownPass(options.script), request.fromFrame, request.toFrame);
    int32_t raceFrames = 0;
    ReplayOptions counting = options;
    counting.audioOut = nullptr;
    counting.framesDir.clear();
    counting.framesLost = nullptr;
    counting.soundRendered = nullptr;
    // Must pick passes just as Writer::PassEnded does, or this length and the video's would
    // differ. Passes count from 1, script entries from 0.
    counting.passEnded = [&](int32_t pass) {
        const int32_t raceFrame = globals.titleMode ? 0 : ++raceFrames;
        if (timeline.InClip(pass, raceFrame)) timeline.Show(options.script[static_cast<size_t>(pass) - 1].dt);
    };
    RunReplay(counting, nullptr);
    return VideoLength{timeline.Milliseconds(), timeline.Frames()};
}

// What the two hooks share during the run: for each pass SoundRendered may come first, then
// PassEnded moves the counters on, so both must name the same pass to InClip.
struct VideoOutput::Writer {
    Writer(const VideoRequest& request, const std::vector<HeadlessPass>& script)
        : request(request), script(script), timeline(FirstShownPass(script), request.fromFrame, request.toFrame) {}

    void PassEnded(int32_t pass) {
        const uint32_t dt = script[static_cast<size_t>(pass) - 1].dt;
        passesEnded = pass;
        const int32_t raceFrame = globals.titleMode ? 0 : ++raceFrames;
        if (!timeline.InClip(pass, raceFrame)) return;
        // Counts the pass's time even when no picture comes of it, so later frames keep their
        // place.
        const int64_t shown = timeline.Show(dt);
        // Worked out from the clip's whole time, so rounding never adds up: at 22050 Hz, 50 ms
        // needs 1102 frames and 100 ms needs 2205, so the second pass adds 1103.
        if (!soundHeard) AddSilence(timeline.Milliseconds() * static_cast<uint64_t>(kMusicMixRate) / 1000u);
        if (shown == 0) return;
        int32_t pitch = 0;
        uint8_t* picture = encoder.Picture(pitch);
        if (picture == nullptr) return;
        DrawScreenPicture(DisplayMemory(), request.scale, picture, pitch);
        encoder.AddPicture(shown);
    }

    // Sound comes during a pass's sleep, before the pass draws its frame.
    void SoundRendered(const int16_t* frames, int32_t frameCount) {
        // PassEnded has not yet counted this pass, hence the + 1 on both counters.
        if (!timeline.InClip(passesEnded + 1, globals.titleMode ? 0 : raceFrames + 1)) return;
        // Ends the padding for good: from here the sound's length comes from the game's blocks
        // alone.
        soundHeard = true;
        encoder.AddSound(frames, frameCount);
        soundFrames += static_cast<uint64_t>(frameCount);
    }

    // Silence until the sound holds `total` frames.
    void AddSilence(uint64_t total) {
        constexpr int32_t kBlockFrames = 2048;
        static const std::vector<int16_t> silence(kBlockFrames * 2, 0);
        // After a failure the encoder takes nothing more, so filling up the rest would be wasted
        // work.
        while (soundFrames < total && encoder.Error().empty()) {
            const uint64_t left = total - soundFrames;
            const int32_t count = left < kBlockFrames ? static_cast<int32_t>(left) : kBlockFrames;
            encoder.AddSound(silence.data(), count);
            soundFrames += static_cast<uint64_t>(count);
        }
    }

    const VideoRequest request;
    // A reference into the caller's ReplayOptions: the script must stay in place and unchanged
    // while passes are still reported.
    const std::vector<HeadlessPass>& script;
    OutputFile file;
    // Declared after `file`, so destroyed before it: the encoder needs the file open as long as it
    // is in use.
    VideoEncoder encoder;
    VideoTimeline timeline;
    int32_t passesEnded = 0;
    int32_t raceFrames = 0;
    bool soundHeard = false;
    uint64_t soundFrames = 0;
};

VideoOutput::VideoOutput() = default;
VideoOutput::~VideoOutput() = default;

bool VideoOutput::Open(const VideoRequest& request, ReplayOptions& options, std::string& error) {
    auto writer = std::make_unique<Writer>(request, options.script);
    if (!OpenOutputFile(request.path, writer->file, error)) return false;
    // FindVideoFormat gives null for an unknown extension, so the path must have passed
    // CheckVideoRequest before this dereference.
    if (!writer->encoder.Open(*FindVideoFormat(request.path), writer->file, kFrameWidth * request.scale,
                              kFrameHeight * request.scale, kMusicMixRate)) {
        AbandonOutputFile(writer->file);
        error = request.path + ": cannot be written: " + writer->encoder.Error();
        return false;
    }
    // The hooks keep a bare pointer: moving the unique_ptr leaves the Writer where it is, but this
    // VideoOutput must outlive the run.
    Writer* hooked = writer.get();
    options.passEnded = [hooked](int32_t pass) { hooked->PassEnded(pass); };
    options.soundRendered = [hooked](const int16_t* frames, int32_t frameCount, int32_t) {
        hooked->SoundRendered(frames, frameCount);
    };
    writer_ = std::move(writer);
    return true;
}

// Needs an Open that returned true, since `writer_` is set only there.
bool VideoOutput::Commit(std::string& error) {
    Writer& writer = *writer_;
    // With an encoder error the frame count says nothing, so that case goes on to the error's own
    // message below.
    if (writer.encoder.Error().empty() && writer.timeline.Frames() == 0) {
        AbandonOutputFile(writer.file);
        error = writer.request.path + ": the run drew no frame for the video; nothing is written";
        return false;
    }
    // Comes before the error check because encoding what is still held can itself fail.
    writer.encoder.Finish();
    // When the file has an error of its own, CommitOutputFile gives the result and the message
    // instead.
    if (!writer.encoder.Error().empty() && writer.file.error == 0) {
        AbandonOutputFile(writer.file);
        error = writer.request.path + ": cannot be written: " + writer.encoder.Error();
        return false;
    }
    return CommitOutputFile(writer.file, error);
}

int64_t VideoOutput::Frames() const { return writer_ ? writer_->timeline.Frames() : 0; }
