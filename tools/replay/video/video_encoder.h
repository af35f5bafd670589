#pragma once
// A video file through FFmpeg's libraries: a muxer writing into an
// OutputFile, a stream of pictures at 30 a second and one of 16-bit stereo
// sound, each encoded as it comes and interleaved by the muxer. The first
// failure stops it: nothing is encoded or written after it.
#include <cstdint>
#include <string>

#include "host/files/whole_file.h"
#include "tools/replay/video/video_request.h"

struct AVAudioFifo;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVStream;
struct SwrContext;
struct SwsContext;

class VideoEncoder {
public:
    VideoEncoder() = default;
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Opens the format's encoders for width x height pictures and sound at
    // `soundRate`, and writes the file's header into `file`, which stays
    // open as long as the encoder is used. False when it cannot (Error()).
    bool Open(const VideoFormat& format, OutputFile& file, int32_t width, int32_t height, int32_t soundRate);
    // The picture that the next AddPicture encodes, in screen_picture.h's
    // layout, rows `pitch` bytes apart; null after a failure.
    uint8_t* Picture(int32_t& pitch);
    // The picture as the next `count` frames.
    void AddPicture(int64_t count);
    // `count` frames of interleaved left/right samples.
    void AddSound(const int16_t* frames, int32_t count);
    // Encodes what the encoders still hold and writes the end of the file.
    void Finish();
    // What went wrong, in a few words; empty while all is well.
    const std::string& Error() const { return error_; }

private:
    bool OpenVideo(const VideoFormat& format, int32_t width, int32_t height);
    bool OpenAudio(const VideoFormat& format, int32_t soundRate);
    bool OpenStream(AVCodecContext* codec, const char* options, AVStream*& stream);
    // Hands `frame` (null: the end) to the encoder and writes the packets it gives.
    void Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame);
    // Encodes the sound waiting in the queue a whole frame at a time, and
    // with `last` the shorter rest too.
    void EncodeSound(bool last);
    // Keeps the first failure: `what` and FFmpeg's reason for `code`.
    bool Fail(const std::string& what, int code);

    std::string error_;
    AVFormatContext* muxer_ = nullptr;
    AVIOContext* io_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ = nullptr;
    AVStream* videoStream_ = nullptr;
    AVStream* audioStream_ = nullptr;
    AVFrame* picture_ = nullptr;    // bgr0, as drawn
    AVFrame* converted_ = nullptr;  // in the encoder's pixel format; null when that is bgr0
    SwsContext* converter_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVAudioFifo* soundQueue_ = nullptr;  // resampled sound not yet a whole encoder frame
    uint8_t** soundBuffer_ = nullptr;    // resampled sound on its way to the queue
    int32_t soundBufferFrames_ = 0;
    int32_t soundFrameSize_ = 0;  // samples per channel in each encoded sound frame
    int64_t videoPts_ = 0;
    int64_t audioPts_ = 0;
};
