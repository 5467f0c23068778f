/*
 * Encodes RGBA pictures and muxes them into a file. Open builds the container, encoder and pixel
 * converter and writes the header; WriteFrame converts a picture, sends it to the encoder and lets
 * Drain move finished packets into the file; Close flushes what the encoder still holds and writes
 * the trailer. All FFmpeg objects live in one State, whose presence means that the writer is open.
 * The encoder may keep pictures back, so a successful WriteFrame does not mean that its picture
 * has reached the file.
 */
#include "engine/media/video_clip_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/media/ffmpeg_support.h"

namespace engine {

// Owns the FFmpeg objects of one clip. Pointers start null and the destructor accepts a partly
// built state, so an early return from Open frees whatever had been made.
struct VideoClipWriter::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::int64_t nextPts = 0;
    bool headerWritten = false;

    ~State() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format != nullptr) {
            // The file handle hangs off the format context, and freeing the context does not close
            // it, so it has to go first.
            if (format->pb != nullptr) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

VideoClipWriter::VideoClipWriter() = default;
VideoClipWriter::~VideoClipWriter() {
    // A failed flush or trailer goes unreported here; callers who need to know must call Close
    // themselves.
    if (state_) Close();
}

bool VideoClipWriter::Open(const std::string& path, int width, int height, int framesPerSecond, Codec codec) {
    ffmpeg_support::QuietLogs();
    state_.reset();
    // Built in a local and moved to state_ only after the last step succeeds, so WriteFrame and
    // Drain can rely on every pointer being set.
    auto s = std::make_unique<State>();
    if (width <= 0 || height <= 0 || framesPerSecond <= 0) {
        error_ = "bad clip size or rate";
        return false;
    }
    // The container is guessed from the file name, so an extension FFmpeg does not know ends here.
    if (avformat_alloc_output_context2(&s->format, nullptr, nullptr, path.c_str()) < 0 ||
        s->format == nullptr) {
        error_ = "unknown container for '" + path + "'";
        return false;
    }
    const AVCodecID id = codec == Codec::Lossless ? AV_CODEC_ID_FFV1 : AV_CODEC_ID_MPEG4;
    const AVCodec* encoder = avcodec_find_encoder(id);
    if (encoder == nullptr) {
        error_ = "encoder missing";
        return false;
    }
    s->stream = avformat_new_stream(s->format, nullptr);
    s->codec = avcodec_alloc_context3(encoder);
    if (s->stream == nullptr || s->codec == nullptr) {
        error_ = "cannot set up the encoder";
        return false;
    }
    s->codec->width = width;
    s->codec->height = height;
    // One tick is one picture, which lets WriteFrame use a plain counter as the timestamp.
    s->codec->time_base = AVRational{1, framesPerSecond};
    s->codec->framerate = AVRational{framesPerSecond, 1};
    s->codec->pix_fmt = codec == Codec::Lossless ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_YUV420P;
    s->codec->gop_size = 12;
    // Four bits per pixel for each second, whatever the frame rate: 640 x 360 gives 921,600 bits
    // per second.
    if (codec == Codec::Compressed) s->codec->bit_rate = static_cast<std::int64_t>(width) * height * 4;
    // Some containers keep the codec's setup data in their own header instead of in the stream.
    // The encoder has to know this before it is opened.
    if (s->format->oformat->flags & AVFMT_GLOBALHEADER) s->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int result = avcodec_open2(s->codec, encoder, nullptr);
    if (result < 0) {
        error_ = ffmpeg_support::ErrorText(result);
        return false;
    }
    // Copied after avcodec_open2, because opening fills in the setup data that the container
    // header needs.
    avcodec_parameters_from_context(s->stream->codecpar, s->codec);
    s->stream->time_base = s->codec->time_base;
    s->stream->avg_frame_rate = s->codec->framerate;
    if ((result = avio_open(&s->format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) {
        error_ = ffmpeg_support::ErrorText(result);
        return false;
    }
    if ((result = avformat_write_header(s->format, nullptr)) < 0) {
        error_ = ffmpeg_support::ErrorText(result);
        return false;
    }
    s->headerWritten = true;
    s->frame = av_frame_alloc();
    s->packet = av_packet_alloc();
    s->scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, s->codec->pix_fmt, SWS_BILINEAR,
                               nullptr, nullptr, nullptr);
    if (s->frame == nullptr || s->packet == nullptr || s->scaler == nullptr) {
        error_ = "cannot set up the picture conversion";
        return false;
    }
    s->frame->format = s->codec->pix_fmt;
    s->frame->width = width;
    s->frame->height = height;
    if (av_frame_get_buffer(s->frame, 0) < 0) {
        error_ = "cannot allocate a picture";
        return false;
    }
    state_ = std::move(s);
    return true;
}

bool VideoClipWriter::WriteFrame(const std::uint8_t* rgba) {
    if (!state_) return false;
    State& s = *state_;
    // The encoder may still hold a reference to the previous picture's buffer. This gives the
    // frame a buffer of its own in that case, so the conversion below cannot alter a picture
    // waiting to be encoded.
    if (av_frame_make_writable(s.frame) < 0) return false;
    const std::uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
    const int strides[4] = {s.codec->width * 4, 0, 0, 0};
    sws_scale(s.scaler, planes, strides, 0, s.codec->height, s.frame->data, s.frame->linesize);
    s.frame->pts = s.nextPts++;
    if (avcodec_send_frame(s.codec, s.frame) < 0) return false;
    return Drain(false);
}

bool VideoClipWriter::Drain(bool flush) {
    State& s = *state_;
    for (;;) {
        const int got = avcodec_receive_packet(s.codec, s.packet);
        // The encoder wants more input before it yields another packet, which is normal between
        // pictures. During a flush no input will follow, so there the same code counts as a
        // failure.
        if (got == AVERROR(EAGAIN) && !flush) return true;
        if (got == AVERROR_EOF) return true;
        if (got < 0) return false;
        // Writing the header may have changed the stream's time base. With 1/25 in the encoder and
        // 1/1000 in the stream, timestamp 3 becomes 120.
        av_packet_rescale_ts(s.packet, s.codec->time_base, s.stream->time_base);
        s.packet->stream_index = s.stream->index;
        const int written = av_interleaved_write_frame(s.format, s.packet);
        av_packet_unref(s.packet);
        if (written < 0) return false;
    }
}

bool VideoClipWriter::Close() {
    if (!state_) return false;
    // A null frame tells the encoder that no more input comes; Drain then collects the delayed
    // packets until end of file.
    bool ok = avcodec_send_frame(state_->codec, nullptr) >= 0 && Drain(true);
    // The trailer call stands before "&& ok", so it is also attempted after a failed flush.
    if (state_->headerWritten) ok = av_write_trailer(state_->format) >= 0 && ok;
    state_.reset();
    return ok;
}

}  // namespace engine
