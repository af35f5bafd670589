#pragma once
// What --video asks for: the file, the container and codecs its extension
// names, the magnification and the race frames of a clip. Read with the
// rest of the command line, in every build (one without FFmpeg's libraries
// refuses the video when it is opened: video_output.h).
#include <cstdint>
#include <string>

// The largest --video-scale: 2560 x 1920 pixels.
constexpr int32_t kMaxVideoScale = 8;

struct VideoRequest {
    std::string path;       // empty: no video
    int32_t scale = 2;      // whole-number magnification of the 320 x 240 frame
    int32_t fromFrame = 0;  // the clip's first race frame; 0: from the first pass, title included
    int32_t toFrame = 0;    // the clip's last race frame; 0: to the end of the run
    bool shaped = false;    // --video-scale, --from-frame or --to-frame was given
};

// A container and its codecs, by FFmpeg's names; the encoders' options are
// FFmpeg's "key=value:key=value" text.
struct VideoFormat {
    const char* extension;  // lower case, with its dot
    const char* muxer;
    const char* videoEncoder;
    const char* pixelFormat;
    const char* videoOptions;
    const char* audioEncoder;
    const char* audioOptions;
};

// The format a file name's extension (of any case) names: .mp4 (H.264 and
// AAC), .webm (VP9 and Opus) or .mkv (lossless: FFV1 and FLAC); null for
// any other name.
const VideoFormat* FindVideoFormat(const std::string& path);

// Whether the option is one of --video's, each of which takes a value.
bool IsVideoOption(const std::string& option);

// Reads one of --video's options and its value; false with a message.
bool TakeVideoOption(const std::string& option, const char* value, VideoRequest& request, std::string& error);

// Once every option is read: false with a message for a video file of no
// known extension, a clip that ends before it starts, or a video option
// without --video.
bool CheckVideoRequest(const VideoRequest& request, std::string& error);
