// kelvarin-replay --video, as a process, its files read back by FFmpeg's own
// programs: the lossless video holds every picture the screen showed, at 30
// frames a second on the script's clock, and the sound the WAV holds; a clip
// holds its race frames and their sound; a video starts a second before the
// race; its progress counts the clip's frames; MP4 and WebM hold their
// streams; a video that cannot be written is lost alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/process_run.h"
#include "tests/support/temp_folder.h"
#include "tools/png/png_io.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kTitlePasses = 3;
constexpr uint64_t kSoundRate = 22050;
constexpr size_t kSoundFrameBytes = 4;

// Three title passes, the tap (race frame 1), then 60 race passes of
// irregular lengths, so that video frames are both repeated and dropped.
struct RaceScript {
    std::string text;
    std::vector<uint32_t> dts;  // of every pass
};

RaceScript MakeRaceScript() {
    RaceScript script;
    const auto add = [&script](uint32_t dt, const char* rest) {
        script.text += std::to_string(dt) + " " + rest + "\n";
        script.dts.push_back(dt);
    };
    for (int32_t i = 0; i < kTitlePasses; ++i) add(33, "-");
    add(33, "- tap");
    constexpr uint32_t kDts[] = {33, 10, 50, 0, 100, 34, 1};
    for (size_t i = 0; i < 60; ++i) add(kDts[i % std::size(kDts)], i % 3 == 0 ? "LA" : "A");
    return script;
}

// The index of the pass that draws race frame `frame`.
size_t PassOfRaceFrame(int32_t frame) { return static_cast<size_t>(kTitlePasses + frame - 1); }

// The passes from `first` to `last` as video frames: video frame k, at
// k / 30 s from the start of `first`, shows the pass whose time holds it.
std::vector<size_t> PassesShown(const std::vector<uint32_t>& dts, size_t first, size_t last) {
    std::vector<size_t> shown;
    uint64_t end = 0;
    for (size_t pass = first; pass <= last; ++pass) {
        end += dts[pass];
        while (shown.size() * 1000u < end * 30u) shown.push_back(pass);
    }
    return shown;
}

// The milliseconds of the passes before `pass`.
uint64_t StartOf(const std::vector<uint32_t>& dts, size_t pass) {
    uint64_t total = 0;
    for (size_t i = 0; i < pass; ++i) total += dts[i];
    return total;
}

class VideoProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kChildProcessesRun) GTEST_SKIP() << kNoChildProcesses;
        dir = folder.Path();
        if (RunShell("command -v ffmpeg && command -v ffprobe", dir).status != 0) {
            GTEST_SKIP() << "ffmpeg and ffprobe read the videos back (scripts/install-deps --test)";
        }
        std::ofstream(dir / "s.txt") << script.text;
        // The reference: the same run without a video.
        ASSERT_EQ(Run("s.txt --trace ref.jsonl --audio-out ref.wav --frames-dir frames"), 0) << err;
    }

    int Run(const std::string& arguments, const std::string& limits = "") {
        const ProcessRun run =
            RunShell("cd " + ShellQuoted(dir.string()) + "; " + limits + (limits.empty() ? "" : "; ") + "exec " +
                         ShellQuoted(KELVARIN_REPLAY_PROGRAM) + " " + arguments,
                     dir);
        err = run.err;
        return run.status;
    }

    // What an FFmpeg program writes on standard output.
    std::string Ffmpeg(const std::string& command) {
        const ProcessRun run = RunShell("cd " + ShellQuoted(dir.string()) + "; " + command, dir);
        EXPECT_EQ(run.status, 0) << command << ": " << run.err;
        return run.out;
    }

    std::string DecodedPictures(const std::string& video) {
        return Ffmpeg("ffmpeg -v error -i " + video + " -map 0:v -f rawvideo -pix_fmt rgb24 -");
    }

    std::string DecodedSound(const std::string& video) {
        return Ffmpeg("ffmpeg -v error -i " + video + " -map 0:a -f s16le -c:a pcm_s16le -");
    }

    // Each stream of the video as ffprobe sees it, one line each.
    std::string Streams(const std::string& video) {
        return Ffmpeg(
            "ffprobe -v error -count_frames -show_entries "
            "stream=codec_name,width,height,pix_fmt,sample_rate,r_frame_rate,nb_read_frames "
            "-of compact=p=0 " +
            video);
    }

    // The picture the replay wrote for the pass, magnified `scale` times, as RGB.
    std::string ExpectedPicture(size_t pass, int32_t scale) {
        char name[32];
        if (pass < kTitlePasses) {
            std::snprintf(name, sizeof name, "title.png");
        } else {
            std::snprintf(name, sizeof name, "frame-%06zu.png", pass - kTitlePasses + 1);
        }
        PngPixels png;
        std::string error;
        EXPECT_TRUE(ReadPng((dir / "frames" / name).string(), png, error)) << error;
        std::string rgb;
        for (uint32_t y = 0; y < png.height * static_cast<uint32_t>(scale); ++y) {
            for (uint32_t x = 0; x < png.width * static_cast<uint32_t>(scale); ++x) {
                const size_t at = (static_cast<size_t>(y / scale) * png.width + x / scale) * 4;
                rgb.append(reinterpret_cast<const char*>(png.rgba.data() + at), 3);
            }
        }
        return rgb;
    }

    // The pictures the passes show, in order.
    std::string ExpectedPictures(const std::vector<size_t>& passes, int32_t scale) {
        std::string pictures;
        for (const size_t pass : passes) pictures += ExpectedPicture(pass, scale);
        return pictures;
    }

    // The WAV's sound from the start of pass `first` to the end of `last`
    // (race passes: the WAV begins with race frame 1's pass).
    std::string WavSound(size_t first, size_t last) {
        const std::string wav = ReadText(dir / "ref.wav").substr(44);
        const uint64_t open = StartOf(script.dts, PassOfRaceFrame(1));
        const auto frames = [&](size_t pass) { return (StartOf(script.dts, pass) - open) * kSoundRate / 1000u; };
        return wav.substr(frames(first) * kSoundFrameBytes, (frames(last + 1) - frames(first)) * kSoundFrameBytes);
    }

    std::vector<std::string> NamesIn() {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    const RaceScript script = MakeRaceScript();
    TempFolder folder;
    fs::path dir;
    std::string err;
};

// Frame by frame, the pictures are those the replay writes as PNG and the
// sound is the WAV's, after the silent title; the trace and the WAV of the
// same run are those of a run without the video; the same run gives the
// same bytes.
TEST_F(VideoProcessTest, LosslessVideoHoldsTheScreenAndTheSound) {
    struct Case {
        int32_t scale;
        int32_t from;  // race frames; 0: not given
        int32_t to;
    };
    const Case cases[] = {{1, 0, 0}, {2, 0, 0}, {1, 0, 5}, {1, 10, 30}, {3, 40, 0}};
    const size_t lastPass = script.dts.size() - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", frames " << c.from << " to " << c.to);
        std::string clip = " --video-scale " + std::to_string(c.scale);
        if (c.from != 0) clip += " --from-frame " + std::to_string(c.from);
        if (c.to != 0) clip += " --to-frame " + std::to_string(c.to);
        ASSERT_EQ(Run("s.txt --video v.mkv --trace t.jsonl --audio-out a.wav" + clip), 0) << err;
        EXPECT_EQ(err, "");
        EXPECT_TRUE(ReadText(dir / "t.jsonl") == ReadText(dir / "ref.jsonl"));
        EXPECT_TRUE(ReadText(dir / "a.wav") == ReadText(dir / "ref.wav"));

        const size_t first = c.from == 0 ? 0 : PassOfRaceFrame(c.from);
        const size_t last = c.to == 0 ? lastPass : PassOfRaceFrame(c.to);
        const std::vector<size_t> shown = PassesShown(script.dts, first, last);
        const std::string width = std::to_string(320 * c.scale);
        const std::string height = std::to_string(240 * c.scale);
        const std::string streams = Streams("v.mkv");
        EXPECT_EQ(streams.substr(0, streams.find('\n')),
                  "codec_name=ffv1|width=" + width + "|height=" + height +
                      "|pix_fmt=bgr0|r_frame_rate=30/1|nb_read_frames=" + std::to_string(shown.size()));
        EXPECT_NE(streams.find("\ncodec_name=flac|sample_rate=22050|"), std::string::npos) << streams;
        const std::string pictures = DecodedPictures("v.mkv");
        const size_t pictureBytes = static_cast<size_t>(320 * 240 * 3) * c.scale * c.scale;
        ASSERT_EQ(pictures.size(), shown.size() * pictureBytes);
        for (size_t k = 0; k < shown.size(); ++k) {
            ASSERT_TRUE(pictures.compare(k * pictureBytes, pictureBytes, ExpectedPicture(shown[k], c.scale)) == 0)
                << "video frame " << k << ", pass " << shown[k] + 1;
        }

        const std::string sound = DecodedSound("v.mkv");
        const size_t titleStart = std::max(first, PassOfRaceFrame(1));
        const size_t silence =
            (StartOf(script.dts, titleStart) - StartOf(script.dts, first)) * kSoundRate / 1000u * kSoundFrameBytes;
        ASSERT_GE(sound.size(), silence);
        EXPECT_TRUE(sound.substr(0, silence) == std::string(silence, '\0')) << "silent until race frame 1";
        EXPECT_TRUE(sound.substr(silence) == WavSound(titleStart, last)) << sound.size() - silence;
    }
    const std::string before = ReadText(dir / "v.mkv");
    ASSERT_EQ(Run("s.txt --video v.mkv --video-scale 3 --from-frame 40"), 0) << err;
    EXPECT_TRUE(ReadText(dir / "v.mkv") == before) << "the same run, the same bytes";
}

// A recording holds the time before its race: here 30 s in its first pass
// (the run before and its result card, raced again) and 40 passes of the
// title. The video starts with the title's last second (30 passes), and is
// the video of a script of those passes alone, byte for byte: the same
// pictures and the same sound, in step.
TEST_F(VideoProcessTest, VideoStartsASecondBeforeTheRace) {
    std::string title;
    for (int32_t i = 0; i < 30; ++i) title += "33 -\n";
    std::string race = "33 - tap\n";
    for (int32_t i = 0; i < 60; ++i) race += i % 4 == 0 ? "33 LA\n" : "33 A\n";
    std::ofstream(dir / "long.txt") << "30000 -\n" + title + title.substr(0, 10 * 5) + race;
    std::ofstream(dir / "short.txt") << title + race;
    ASSERT_EQ(Run("long.txt --video long.mkv"), 0) << err;
    ASSERT_EQ(Run("short.txt --video short.mkv"), 0) << err;
    EXPECT_TRUE(ReadText(dir / "long.mkv") == ReadText(dir / "short.mkv"));
    // 30 title passes and 61 of the race, 3003 ms: 91 video frames.
    EXPECT_EQ(Ffmpeg("ffprobe -v error -count_frames -select_streams v -show_entries stream=nb_read_frames "
                     "-of csv=p=0 long.mkv"),
              "91\n");
    EXPECT_EQ(Ffmpeg("ffprobe -v error -show_entries format=duration -of csv=p=0 long.mkv"), "3.033000\n");
}

// --progress counts the video frames of the clip, which a run of the game
// works out first (the title before the last second, or the passes outside
// a clip, are not in it), and changes no byte of the video.
TEST_F(VideoProcessTest, ProgressCountsTheClipsFramesAndChangesNoByte) {
    std::string race = "33 - tap\n";
    for (int32_t i = 0; i < 60; ++i) race += "33 A\n";
    std::ofstream(dir / "long.txt") << "30000 -\n33 -\n" + race;
    for (const char* clip : {"", " --from-frame 10 --to-frame 40"}) {
        SCOPED_TRACE(clip);
        ASSERT_EQ(Run(std::string("long.txt --video plain.mkv") + clip), 0) << err;
        ASSERT_EQ(err, "");
        ASSERT_EQ(Run(std::string("long.txt --video shown.mkv --progress") + clip), 0) << err;
        EXPECT_TRUE(ReadText(dir / "plain.mkv") == ReadText(dir / "shown.mkv"));
        const std::string frames = Ffmpeg(
            "ffprobe -v error -count_frames -select_streams v -show_entries stream=nb_read_frames -of csv=p=0 "
            "shown.mkv");
        const std::string count = frames.substr(0, frames.find('\n'));
        const std::string last = err.substr(err.rfind('\n', err.size() - 2) + 1);
        EXPECT_EQ(last.rfind("kelvarin-replay: 'long.txt' 100% pass 63/63, race ", 0), 0u) << err;
        EXPECT_NE(last.find(", video frame " + count + "/" + count + ", done in "), std::string::npos) << err;
    }
}

// Close to the lossless pictures (colour sampled at half the resolution,
// then compressed), in the colours the stream says.
TEST_F(VideoProcessTest, Mp4AndWebmHoldTheirStreams) {
    struct Case {
        const char* file;
        std::string video;
        std::string sound;
    };
    const size_t frames = PassesShown(script.dts, 0, script.dts.size() - 1).size();
    const std::string picture = "|width=640|height=480|pix_fmt=yuv420p|r_frame_rate=30/1|nb_read_frames=";
    const Case cases[] = {
        {"v.mp4", "codec_name=h264" + picture + std::to_string(frames), "codec_name=aac|sample_rate=22050|"},
        {"v.webm", "codec_name=vp9" + picture + std::to_string(frames), "codec_name=opus|sample_rate=48000|"},
    };
    const std::string expected = ExpectedPictures(PassesShown(script.dts, 0, script.dts.size() - 1), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(Run(std::string("s.txt --video ") + c.file), 0) << err;
        const std::string streams = Streams(c.file);
        const size_t newline = streams.find('\n');
        ASSERT_NE(newline, std::string::npos) << streams;
        EXPECT_EQ(streams.substr(0, newline), c.video);
        EXPECT_EQ(streams.substr(newline + 1, c.sound.size()), c.sound);

        const std::string pictures = DecodedPictures(c.file);
        ASSERT_EQ(pictures.size(), expected.size());
        uint64_t difference = 0;
        for (size_t i = 0; i < pictures.size(); ++i) {
            difference +=
                static_cast<uint64_t>(std::abs(static_cast<uint8_t>(pictures[i]) - static_cast<uint8_t>(expected[i])));
        }
        EXPECT_LT(static_cast<double>(difference) / static_cast<double>(pictures.size()), 4.0);
        // The sound lasts as long as the pictures, give or take the encoder's frame.
        const double seconds = static_cast<double>(DecodedSound(c.file).size()) / kSoundFrameBytes /
                               (std::string(c.file) == "v.webm" ? 48000.0 : 22050.0);
        EXPECT_NEAR(seconds, static_cast<double>(StartOf(script.dts, script.dts.size())) / 1000.0, 0.05);
    }
}

// A video cut short (the file-size limit, a full disk) is reported in one
// line and the run ends with 3; the file that had the name keeps its bytes,
// no temporary file is left, and the trace and the WAV are written whole.
TEST_F(VideoProcessTest, VideoThatCannotBeWrittenIsLostAlone) {
    std::ofstream(dir / "old.mkv") << "an older video\n";
    const bool device = MakeFullDevice(dir / "full");
    if (device) fs::create_symlink("full", dir / "full.mkv");
    struct Case {
        const char* name;
        const char* video;
        const char* limits;
        const char* reason;
    };
    const Case cases[] = {
        {"a file-size limit", "old.mkv", "ulimit -f 1024", "File too large"},
        {"a full disk", "full.mkv", "", "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!device && std::string(c.video) == "full.mkv") continue;
        const std::vector<std::string> before = NamesIn();
        EXPECT_EQ(Run(std::string("s.txt --trace t.jsonl --audio-out a.wav --video ") + c.video, c.limits), 3);
        EXPECT_EQ(err, std::string("kelvarin-replay: ") + c.video + ": cannot be written: " + c.reason + "\n");
        EXPECT_TRUE(ReadText(dir / "t.jsonl") == ReadText(dir / "ref.jsonl"));
        EXPECT_TRUE(ReadText(dir / "a.wav") == ReadText(dir / "ref.wav"));
        EXPECT_EQ(ReadText(dir / "old.mkv"), "an older video\n");
        fs::remove(dir / "t.jsonl");
        fs::remove(dir / "a.wav");
        EXPECT_EQ(NamesIn(), before);
    }
}

// A run that draws no frame for the video (a failed start-up, a clip past
// the race) leaves no video and ends with 3.
TEST_F(VideoProcessTest, RunWithoutFramesForTheVideoWritesNone) {
    for (const std::string options : {"--fail createwindow", "--from-frame 1000"}) {
        SCOPED_TRACE(options);
        EXPECT_EQ(Run("s.txt --video v.mkv " + options), 3);
        EXPECT_EQ(err, "kelvarin-replay: v.mkv: the run drew no frame for the video; nothing is written\n");
        EXPECT_FALSE(fs::exists(dir / "v.mkv"));
    }
}

// A video longer than twelve hours is refused before anything is written,
// naming its length, whether the script's DTs say so at once or only a run
// of the game can tell (a clip that leaves the long pass out is made).
TEST_F(VideoProcessTest, AVideoOverTwelveHoursIsRefusedNamingItsLength) {
    std::ofstream(dir / "long.txt") << "33 -\n33 - tap\n33 A\n4294967295 A\n33 A\n";
    EXPECT_EQ(Run("long.txt --video v.mp4"), 2);
    EXPECT_EQ(err,
              "kelvarin-replay: v.mp4: the video would last 1193 hours 2 minutes, longer than the 12 hours a video "
              "may (--to-frame takes a part of it); nothing is written\n");
    EXPECT_FALSE(fs::exists(dir / "v.mp4"));
    EXPECT_EQ(Run("long.txt --video v.mp4 --to-frame 2"), 0) << err;
    EXPECT_TRUE(fs::exists(dir / "v.mp4"));
}

// Stopped while it writes, the program removes the video's temporary file
// before the signal ends it.
TEST_F(VideoProcessTest, EndingSignalRemovesTheTemporaryFile) {
    std::string text = "33 - tap\n";
    for (int32_t i = 0; i < 400000; ++i) text += "33 A\n";
    std::ofstream(dir / "long.txt") << text;
    const std::vector<std::string> before = NamesIn();
    const ProcessRun run =
        RunShell("cd " + ShellQuoted(dir.string()) + "; " + ShellQuoted(KELVARIN_REPLAY_PROGRAM) +
                     " long.txt --video v.mkv & while kill -0 $! && ! ls .kelvarin-* > /dev/null 2>&1; do "
                     "sleep 0.01; done; kill -TERM $!; wait $!; echo $?",
                 dir);
    EXPECT_EQ(run.out, "143\n");  // ended by SIGTERM
    EXPECT_EQ(NamesIn(), before);
}

// A second signal while the first one's handler removes the temporary
// files (the encoders' threads running meanwhile) cannot cut the removal
// short: at every gap between the two, nothing is left and the first
// signal ends the program.
TEST_F(VideoProcessTest, ASecondSignalDuringTheCleanupLeavesNothing) {
    std::string text = "33 - tap\n";
    for (int32_t i = 0; i < 400000; ++i) text += "33 A\n";
    std::ofstream(dir / "long.txt") << text;
    const std::vector<std::string> before = NamesIn();
    for (const char* gap : {"0", "0.0005", "0.001", "0.002", "0.005", "0.01", "0.02", "0.05"}) {
        SCOPED_TRACE(gap);
        const ProcessRun run =
            RunShell("cd " + ShellQuoted(dir.string()) + "; " + ShellQuoted(KELVARIN_REPLAY_PROGRAM) +
                         " long.txt --video v.mkv --audio-out a.wav & while kill -0 $! && ! ls "
                         ".kelvarin-* > /dev/null 2>&1; do sleep 0.01; done; kill -TERM $!; sleep " +
                         gap + "; kill -INT $! 2> /dev/null; wait $!; echo $?",
                     dir);
        EXPECT_EQ(run.out, "143\n");  // ended by the first signal, SIGTERM
        EXPECT_EQ(NamesIn(), before);
    }
}

}  // namespace
