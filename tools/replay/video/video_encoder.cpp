// The video encoder over libavformat, libavcodec, libswscale and
// libswresample. FFmpeg's own log is silenced: the tool says what failed in
// one line of its own.
#include "tools/replay/video/video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "tools/replay/video/video_timeline.h"

namespace {

constexpr int32_t kIoBufferBytes = 65536;
constexpr int32_t kStereo = 2;
// The sound frame size of an encoder that takes frames of any size.
constexpr int32_t kAnySizeSoundFrame = 1024;

std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_make_error_string(text, sizeof text, code);
    return text;
}

// The muxer's writes and seeks, into the OutputFile.
int WritePacket(void* opaque, uint8_t* bytes, int size) {
    OutputFile& file = *static_cast<OutputFile*>(opaque);
    WriteOutputBytes(file, bytes, static_cast<size_t>(size));
    // The file keeps an errno value; AVERROR makes it the negative code that libavformat expects
    // from a callback.
    return file.error != 0 ? AVERROR(file.error) : size;
}

int64_t Seek(void* opaque, int64_t offset, int whence) {
    OutputFile& file = *static_cast<OutputFile*>(opaque);
    // AVSEEK_SIZE asks for the size of the file instead of a move, which this callback declines.
    if ((whence & AVSEEK_SIZE) != 0) return AVERROR(ENOSYS);
    if (file.error != 0) return AVERROR(file.error);
    // AVSEEK_FORCE is a flag that may be added to `whence`; without it the plain SEEK_ value is
    // left.
    const int64_t place = SeekOutputFile(file, offset, whence & ~AVSEEK_FORCE);
    return place < 0 ? AVERROR(file.error) : place;
}

// The rate the encoder takes nearest above `rate` (Opus has no 22050 Hz),
// or its highest; `rate` itself for an encoder that takes any.
int32_t EncoderRate(const AVCodec& codec, int32_t rate) {
    if (codec.supported_samplerates == nullptr) return rate;
    int32_t above = 0;
    int32_t highest = 0;
    for (const int* supported = codec.supported_samplerates; *supported != 0; ++supported) {
        // For a rate of 22050 and a list of 48000, 24000, 16000, `above` becomes 48000, then
        // 24000, and 16000 is passed over. The list ends with a 0.
        if (*supported >= rate && (above == 0 || *supported < above)) above = *supported;
        highest = std::max(highest, *supported);
    }
    return above != 0 ? above : highest;
}

}  // namespace

// Open may have stopped at any step, so members can still be null here. The two streams are not
// freed by themselves: they belong to the muxer and go with it.
VideoEncoder::~VideoEncoder() {
    avcodec_free_context(&video_);
    avcodec_free_context(&audio_);
    if (muxer_ != nullptr) avformat_free_context(muxer_);
    // libavformat may have replaced the buffer it was given, so the current one is freed through
    // the context, and before the context itself.
    if (io_ != nullptr) av_freep(&io_->buffer);
    avio_context_free(&io_);
    av_frame_free(&picture_);
    av_frame_free(&converted_);
    sws_freeContext(converter_);
    swr_free(&resampler_);
    if (soundQueue_ != nullptr) av_audio_fifo_free(soundQueue_);
    // The samples and the array of channel pointers are two allocations; the first starts at
    // element 0.
    if (soundBuffer_ != nullptr) av_freep(&soundBuffer_[0]);
    av_freep(&soundBuffer_);
}

// Keeps the first failure only, since later ones tend to follow from it. A non-empty error_ also
// turns Picture, AddPicture, AddSound and Finish into calls that do nothing. It returns false so
// that a bool method can end with it; a code of 0 means FFmpeg gave no reason.
bool VideoEncoder::Fail(const std::string& what, int code) {
    if (error_.empty()) error_ = code == 0 ? what : what + ": " + Reason(code);
    return false;
}

// Sets up both encoders and their streams before the header is written, because the muxer builds
// the header from the streams' parameters. The context keeps the address of `file`, which must
// therefore stay in place until Finish has run.
bool VideoEncoder::Open(const VideoFormat& format, OutputFile& file, int32_t width, int32_t height, int32_t soundRate) {
    av_log_set_level(AV_LOG_QUIET);
    int code = avformat_alloc_output_context2(&muxer_, nullptr, format.muxer, nullptr);
    if (code < 0) return Fail(std::string("no ") + format.muxer + " muxer", code);
    // No version of the libraries in the file: the same run gives the same bytes.
    muxer_->flags |= AVFMT_FLAG_BITEXACT;
    if (!OpenVideo(format, width, height) || !OpenAudio(format, soundRate)) return false;

    // Must come from av_malloc, as libavformat may free or replace it.
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
    if (buffer == nullptr) return Fail("out of memory", AVERROR(ENOMEM));
    // Without a seek callback the context counts as not seekable, and the muxer has to write front
    // to back.
    io_ = avio_alloc_context(buffer, kIoBufferBytes, 1, &file, nullptr, WritePacket, file.seekable ? Seek : nullptr);
    if (io_ == nullptr) {
        // The context never came to be, so the buffer still has to be freed here.
        av_free(buffer);
        return Fail("out of memory", AVERROR(ENOMEM));
    }
    muxer_->pb = io_;
    code = avformat_write_header(muxer_, nullptr);
    if (code < 0) return Fail(std::string("the ") + format.muxer + " muxer cannot begin the file", code);
    return true;
}

// Opens the encoder first and makes its stream afterwards, since opening fills in the parameters,
// such as codec headers, that are copied to the stream. The flags have to be set before the
// opening to have an effect.
bool VideoEncoder::OpenStream(AVCodecContext* codec, const char* options, AVStream*& stream) {
    // Such formats hold the codec's headers once in the file's header instead of in the packets.
    if ((muxer_->oformat->flags & AVFMT_GLOBALHEADER) != 0) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    codec->flags |= AV_CODEC_FLAG_BITEXACT;
    AVDictionary* dictionary = nullptr;
    // Options are written `key=value:key=value`.
    int code = av_dict_parse_string(&dictionary, options, "=", ":", 0);
    if (code >= 0) code = avcodec_open2(codec, codec->codec, &dictionary);
    av_dict_free(&dictionary);
    if (code < 0) return Fail(std::string("the ") + codec->codec->name + " encoder cannot start", code);
    stream = avformat_new_stream(muxer_, nullptr);
    if (stream == nullptr) return Fail("out of memory", AVERROR(ENOMEM));
    // Only a proposal: the muxer may choose another time base when it writes the header, which is
    // why Encode rescales every packet.
    stream->time_base = codec->time_base;
    // The frame rate in the file's header (Matroska's frame duration), not
    // guessed by players from timestamps rounded to the millisecond.
    stream->avg_frame_rate = codec->framerate;
    code = avcodec_parameters_from_context(stream->codecpar, codec);
    return code >= 0 || Fail("out of memory", code);
}

bool VideoEncoder::OpenVideo(const VideoFormat& format, int32_t width, int32_t height) {
    const AVCodec* codec = avcodec_find_encoder_by_name(format.videoEncoder);
    if (codec == nullptr) return Fail(std::string("this FFmpeg has no ") + format.videoEncoder + " encoder", 0);
    video_ = avcodec_alloc_context3(codec);
    picture_ = av_frame_alloc();
    if (video_ == nullptr || picture_ == nullptr) return Fail("out of memory", AVERROR(ENOMEM));
    const AVPixelFormat pixels = av_get_pix_fmt(format.pixelFormat);
    video_->width = width;
    video_->height = height;
    video_->pix_fmt = pixels;
    // One tick is one frame, so a picture's timestamp is simply its number.
    video_->time_base = AVRational{1, kVideoFramesPerSecond};
    video_->framerate = AVRational{kVideoFramesPerSecond, 1};
    video_->sample_aspect_ratio = AVRational{1, 1};
    const bool rgb = pixels == AV_PIX_FMT_BGR0;
    video_->colorspace = rgb ? AVCOL_SPC_RGB : AVCOL_SPC_BT709;
    video_->color_range = rgb ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    video_->color_primaries = AVCOL_PRI_BT709;
    video_->color_trc = AVCOL_TRC_IEC61966_2_1;
    if (!OpenStream(video_, format.videoOptions, videoStream_)) return false;

    picture_->format = AV_PIX_FMT_BGR0;
    picture_->width = width;
    picture_->height = height;
    // With alignment 0 FFmpeg picks one for the processor, so a row can be longer than width * 4
    // bytes; Picture hands out the real pitch.
    int code = av_frame_get_buffer(picture_, 0);
    if (code < 0) return Fail("out of memory", code);
    // An encoder that takes BGR0 needs no conversion; converted_ stays null, and AddPicture then
    // encodes picture_ itself.
    if (rgb) return true;
    converted_ = av_frame_alloc();
    if (converted_ == nullptr) return Fail("out of memory", AVERROR(ENOMEM));
    converted_->format = pixels;
    converted_->width = width;
    converted_->height = height;
    code = av_frame_get_buffer(converted_, 0);
    if (code < 0) return Fail("out of memory", code);
    converter_ = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, pixels, SWS_BILINEAR | SWS_ACCURATE_RND,
                                nullptr, nullptr, nullptr);
    if (converter_ == nullptr) return Fail(std::string("no conversion to ") + format.pixelFormat, 0);
    // Full-range RGB in, BT.709 limited-range YUV out, as the stream says.
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // After the ranges come brightness 0, then contrast and saturation of 65536, which is 1.0 in
    // 16.16 fixed point.
    sws_setColorspaceDetails(converter_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    return true;
}

bool VideoEncoder::OpenAudio(const VideoFormat& format, int32_t soundRate) {
    const AVCodec* codec = avcodec_find_encoder_by_name(format.audioEncoder);
    if (codec == nullptr) return Fail(std::string("this FFmpeg has no ") + format.audioEncoder + " encoder", 0);
    audio_ = avcodec_alloc_context3(codec);
    if (audio_ == nullptr) return Fail("out of memory", AVERROR(ENOMEM));
    // Takes the first format the encoder lists; the resampler below converts to it.
    const AVSampleFormat samples = codec->sample_fmts != nullptr ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    const int32_t rate = EncoderRate(*codec, soundRate);
    audio_->sample_fmt = samples;
    audio_->sample_rate = rate;
    audio_->time_base = AVRational{1, rate};
    av_channel_layout_default(&audio_->ch_layout, kStereo);
    if (!OpenStream(audio_, format.audioOptions, audioStream_)) return false;
    // The encoder sets frame_size while it is being opened, so this can only be asked after
    // OpenStream.
    const bool anySize = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) != 0 || audio_->frame_size == 0;
    soundFrameSize_ = anySize ? kAnySizeSoundFrame : audio_->frame_size;

    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, kStereo);
    // One resampler changes both the sample format and the rate, from interleaved 16-bit at
    // soundRate to what the encoder takes.
    int code =
        swr_alloc_set_opts2(&resampler_, &stereo, samples, rate, &stereo, AV_SAMPLE_FMT_S16, soundRate, 0, nullptr);
    if (code >= 0) code = swr_init(resampler_);
    if (code < 0) return Fail("the sound cannot be converted", code);
    // The size is only a beginning: the queue grows when more is written to it.
    soundQueue_ = av_audio_fifo_alloc(samples, kStereo, soundFrameSize_);
    return soundQueue_ != nullptr || Fail("out of memory", AVERROR(ENOMEM));
}

// Gives the memory to draw the next picture in, to be followed by AddPicture. After a failure it
// returns null and leaves `pitch` unset.
uint8_t* VideoEncoder::Picture(int32_t& pitch) {
    if (!error_.empty()) return nullptr;
    // The encoder may still hold the last picture; it then keeps that one.
    const int code = av_frame_make_writable(picture_);
    if (code < 0) {
        Fail("out of memory", code);
        return nullptr;
    }
    pitch = picture_->linesize[0];
    return picture_->data[0];
}

// Encodes the drawn picture `count` times, converting it once. With videoPts_ at 10 and a count of
// 3 the frames get timestamps 10, 11 and 12; a count of 0 adds nothing.
void VideoEncoder::AddPicture(int64_t count) {
    if (!error_.empty() || count == 0) return;
    AVFrame* frame = picture_;
    if (converted_ != nullptr) {
        const int code = av_frame_make_writable(converted_);
        if (code < 0) {
            Fail("out of memory", code);
            return;
        }
        sws_scale(converter_, picture_->data, picture_->linesize, 0, picture_->height, converted_->data,
                  converted_->linesize);
        frame = converted_;
    }
    for (int64_t i = 0; i < count && error_.empty(); ++i) {
        frame->pts = videoPts_++;
        Encode(video_, videoStream_, frame);
    }
}

// Converts a block of sound, queues it and encodes the whole frames that are ready. Null with a
// count of 0, as Finish passes it, draws out what the resampler still holds.
void VideoEncoder::AddSound(const int16_t* frames, int32_t count) {
    if (!error_.empty()) return;
    // An upper bound that includes samples held back from earlier calls, so the conversion below
    // fits in the buffer.
    const int32_t most = swr_get_out_samples(resampler_, count);
    // The buffer only grows. If the allocation fails, soundBufferFrames_ is out of date, but
    // error_ keeps later calls from getting here.
    if (most > soundBufferFrames_) {
        if (soundBuffer_ != nullptr) av_freep(&soundBuffer_[0]);
        av_freep(&soundBuffer_);
        const int code =
            av_samples_alloc_array_and_samples(&soundBuffer_, nullptr, kStereo, most, audio_->sample_fmt, 0);
        if (code < 0) {
            Fail("out of memory", code);
            return;
        }
        soundBufferFrames_ = most;
    }
    const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(frames)};
    const int converted = swr_convert(resampler_, soundBuffer_, most, frames != nullptr ? in : nullptr, count);
    if (converted < 0) {
        Fail("the sound cannot be converted", converted);
        return;
    }
    if (converted > 0 &&
        av_audio_fifo_write(soundQueue_, reinterpret_cast<void**>(soundBuffer_), converted) < converted) {
        Fail("out of memory", AVERROR(ENOMEM));
        return;
    }
    EncodeSound(false);
}

// Cuts the queue into encoder frames. With a frame size of 1024 and 2500 waiting, two frames are
// encoded and 452 samples per channel wait for the next call; when `last` is set, those go out
// too, in a short or a padded frame.
void VideoEncoder::EncodeSound(bool last) {
    while (error_.empty()) {
        const int32_t waiting = av_audio_fifo_size(soundQueue_);
        if (waiting == 0 || (waiting < soundFrameSize_ && !last)) return;
        const bool shortAllowed =
            (audio_->codec->capabilities & (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE)) != 0;
        const int32_t taken = std::min(waiting, soundFrameSize_);
        AVFrame* frame = av_frame_alloc();
        int code = frame != nullptr ? 0 : AVERROR(ENOMEM);
        if (code == 0) {
            frame->format = audio_->sample_fmt;
            frame->sample_rate = audio_->sample_rate;
            frame->nb_samples = shortAllowed ? taken : soundFrameSize_;
            code = av_channel_layout_copy(&frame->ch_layout, &audio_->ch_layout);
        }
        if (code >= 0) code = av_frame_get_buffer(frame, 0);
        if (code < 0) {
            av_frame_free(&frame);
            Fail("out of memory", code);
            return;
        }
        // An encoder that takes only whole frames gets the last one filled with silence.
        av_samples_set_silence(frame->extended_data, 0, frame->nb_samples, kStereo, audio_->sample_fmt);
        av_audio_fifo_read(soundQueue_, reinterpret_cast<void**>(frame->extended_data), taken);
        // Counted in samples per channel, matching the time base of 1 / rate.
        frame->pts = audioPts_;
        audioPts_ += frame->nb_samples;
        Encode(audio_, audioStream_, frame);
        av_frame_free(&frame);
    }
}

// Sends one frame and writes every packet the encoder has ready, which may be none or several. A
// null frame tells the encoder that no more will come, and the loop then empties it.
void VideoEncoder::Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame) {
    int code = avcodec_send_frame(codec, frame);
    if (code < 0) {
        Fail(std::string("the ") + codec->codec->name + " encoder failed", code);
        return;
    }
    AVPacket* packet = av_packet_alloc();
    if (packet == nullptr) {
        Fail("out of memory", AVERROR(ENOMEM));
        return;
    }
    int written = 0;
    while (written >= 0 && (code = avcodec_receive_packet(codec, packet)) >= 0) {
        // A sound packet at 24000 in units of 1/48000 second becomes 500 in a stream timed in
        // milliseconds.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank for the next round. The muxer
        // may hold it back to put sound and video in order of time.
        written = av_interleaved_write_frame(muxer_, packet);
    }
    av_packet_free(&packet);
    // Checked first, because after a failed write `code` still holds the success of the last
    // receive. Otherwise EAGAIN (more input wanted) and EOF (emptied) are the normal ways out of
    // the loop.
    if (written < 0) {
        Fail(std::string("the ") + muxer_->oformat->name + " muxer failed", written);
    } else if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) {
        Fail(std::string("the ") + codec->codec->name + " encoder failed", code);
    }
}

// Empties each stage into the next: resampler, queue, encoders, then the muxer's trailer. To be
// called once, after the last picture and sound, as an encoder that has been sent a null frame
// takes no more.
void VideoEncoder::Finish() {
    if (!error_.empty()) return;
    // What the resampler holds back, then the rest of the queue.
    AddSound(nullptr, 0);
    EncodeSound(true);
    if (error_.empty()) Encode(audio_, audioStream_, nullptr);
    if (error_.empty()) Encode(video_, videoStream_, nullptr);
    if (!error_.empty()) return;
    const int code = av_write_trailer(muxer_);
    if (code < 0) Fail(std::string("the ") + muxer_->oformat->name + " muxer cannot end the file", code);
    // Pushes the last buffered bytes through WritePacket. avio_flush returns nothing, so a failed
    // write shows only in io_->error.
    avio_flush(io_);
    if (io_->error < 0) Fail("the file cannot be written", io_->error);
}
