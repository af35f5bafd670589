// --video's options and the formats by extension.
#include "tools/replay/video/video_request.h"

#include <cctype>
#include <cstdint>

#include "host/common/shown_token.h"

namespace {

// clang-format off
constexpr VideoFormat kFormats[] = {
    // 4:2:0 colour at the default scale of 2 or more keeps a whole game pixel per colour sample.
    {".mp4",  "mp4",      "libx264",    "yuv420p", "preset=medium:tune=animation:crf=18",           "aac",     "b=128k"},
    // VP9 on every core: threads, two tile columns where the width allows, rows in parallel.
    {".webm", "webm",     "libvpx-vp9", "yuv420p", "crf=30:b=0:deadline=good:cpu-used=4:row-mt=1:threads=0:tile-columns=2",
     "libopus", "b=96k"},
    // Every pixel and sample as the game made it: for tests and for editing; FFV1 version 3 in slices, on every core.
    {".mkv",  "matroska", "ffv1",       "bgr0",    "level=3:slices=16:threads=0",                  "flac",    ""},
};
// clang-format on

constexpr const char* kOptions[] = {"--video", "--video-scale", "--from-frame", "--to-frame"};

// std::tolower is undefined for negative values other than EOF, which a plain char above 127 can
// be; the cast to unsigned char avoids that.
std::string Lowered(const std::string& text) {
    std::string lowered = text;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// A whole number from 1 to `limit`, digits only.
bool ParseCount(const char* text, int32_t limit, int32_t& value) {
    // `value` is written only on success, so a refused text leaves the request's earlier number in
    // place. Leading zeros are accepted: "007" is 7.
    if (*text == '\0') return false;
    int64_t total = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return false;
        total = total * 10 + (*p - '0');
        // Tested after each digit, so the 64-bit total cannot overflow however long the text is.
        // With a limit of 8, "12" passes at 1 and is refused at 12.
        if (total > limit) return false;
    }
    // Zero is refused because in the request's frame fields it means that no bound was given.
    if (total == 0) return false;
    value = static_cast<int32_t>(total);
    return true;
}

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and is not to be
// freed.
const VideoFormat* FindVideoFormat(const std::string& path) {
    const std::string lowered = Lowered(path);
    const size_t slash = lowered.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    for (const VideoFormat& format : kFormats) {
        // For "clips/a.mkv" the name starts at 6 and 11 > 6 + 4, so the ending is compared;
        // "clips/.mkv" has length 10 and fails. The length test also keeps the subtraction after
        // it from wrapping below zero.
        const std::string extension = format.extension;
        // A name of its own before the extension: ".mkv" alone is a hidden file's name.
        if (lowered.size() > nameStart + extension.size() &&
            lowered.compare(lowered.size() - extension.size(), extension.size(), extension) == 0) {
            return &format;
        }
    }
    return nullptr;
}

bool IsVideoOption(const std::string& option) {
    for (const char* known : kOptions) {
        if (option == known) return true;
    }
    return false;
}

// Expects an option that IsVideoOption accepts: whatever is not matched by name here is taken as
// --to-frame. When an option is repeated, the later value replaces the earlier one.
bool TakeVideoOption(const std::string& option, const char* value, VideoRequest& request, std::string& error) {
    if (option == "--video") {
        request.path = value;
        return true;
    }
    // Noted apart from the values, since --video-scale 2 leaves the same scale as the default and
    // CheckVideoRequest could not otherwise tell that it was given.
    request.shaped = true;
    if (option == "--video-scale") {
        if (ParseCount(value, kMaxVideoScale, request.scale)) return true;
        error = "--video-scale needs a whole number from 1 to " + std::to_string(kMaxVideoScale) + ", not " +
                ShownToken(value);
        return false;
    }
    int32_t& frame = option == "--from-frame" ? request.fromFrame : request.toFrame;
    if (ParseCount(value, INT32_MAX, frame)) return true;
    error = option + " needs a race frame number from 1, not " + ShownToken(value);
    return false;
}

// These tests wait until all options are read because they compare options that may come in either
// order.
bool CheckVideoRequest(const VideoRequest& request, std::string& error) {
    if (request.path.empty()) {
        if (!request.shaped) return true;
        error = "--video-scale, --from-frame and --to-frame need --video FILE";
        return false;
    }
    if (FindVideoFormat(request.path) == nullptr) {
        error = "--video " + ShownToken(request.path) + ": the name must end in .mp4, .webm or .mkv";
        return false;
    }
    // A toFrame of 0 sets no end and is not compared. Equal bounds pass as a clip of one race
    // frame: 5 to 5 is accepted, 5 to 4 is not.
    if (request.toFrame != 0 && request.toFrame < request.fromFrame) {
        error = "--to-frame " + std::to_string(request.toFrame) + " comes before --from-frame " +
                std::to_string(request.fromFrame);
        return false;
    }
    return true;
}
