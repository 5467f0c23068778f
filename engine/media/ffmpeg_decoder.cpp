/*
 * Pulls pictures out of a file's video stream and writes them as RGBA rows. Open builds a fresh
 * State and stores it only after its last check, so a non-null state_ means a decoder ready for
 * use. DecodeNext asks the codec for a picture first and feeds it packets only when it wants more;
 * when the input runs out it drains the pictures still held inside. Rewind returns the same State
 * to the start for another pass.
 */
#include "engine/media/ffmpeg_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdint>

#include "engine/media/ffmpeg_support.h"

namespace engine {

// Owns the FFmpeg objects. The release calls accept null, so a State abandoned halfway through
// Open is cleaned up as well.
struct FfmpegDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    // Seconds per timestamp tick.
    double timeBase = 0.0;
    std::int64_t startPts = 0;
    double frameRate = 25.0;
    // Set once the codec has been told the input is over; it takes no more packets until Rewind
    // flushes it.
    bool draining = false;

    ~State() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

FfmpegDecoder::FfmpegDecoder() = default;
// Defined here because the unique_ptr needs the complete State to destroy it.
FfmpegDecoder::~FfmpegDecoder() = default;

int FfmpegDecoder::width() const { return state_ ? state_->codec->width : 0; }
int FfmpegDecoder::height() const { return state_ ? state_->codec->height : 0; }
double FfmpegDecoder::frameRate() const { return state_ ? state_->frameRate : 0.0; }

bool FfmpegDecoder::Open(const std::string& path) {
    ffmpeg_support::QuietLogs();
    // The previous video is closed first, so after a failed Open nothing is open and the size
    // reads as 0.
    state_.reset();
    auto s = std::make_unique<State>();
    int result = avformat_open_input(&s->format, path.c_str(), nullptr, nullptr);
    if (result < 0) {
        error_ = ffmpeg_support::ErrorText(result);
        return false;
    }
    if ((result = avformat_find_stream_info(s->format, nullptr)) < 0) {
        error_ = ffmpeg_support::ErrorText(result);
        return false;
    }
    const AVCodec* decoder = nullptr;
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (s->stream < 0 || decoder == nullptr) {
        error_ = "no video stream";
        return false;
    }
    const AVStream* stream = s->format->streams[s->stream];
    s->codec = avcodec_alloc_context3(decoder);
    if (s->codec == nullptr || avcodec_parameters_to_context(s->codec, stream->codecpar) < 0) {
        error_ = "cannot set up the decoder";
        return false;
    }
    s->codec->thread_count = 1;
    if ((result = avcodec_open2(s->codec, decoder, nullptr)) < 0) {
        error_ = ffmpeg_support::ErrorText(result);
        return false;
    }
    if (s->codec->width <= 0 || s->codec->height <= 0) {
        error_ = "the video has no size";
        return false;
    }
    // Source and target sizes match, so this only converts the pixel format.
    s->scaler = sws_getContext(s->codec->width, s->codec->height, s->codec->pix_fmt, s->codec->width,
                               s->codec->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    s->packet = av_packet_alloc();
    s->frame = av_frame_alloc();
    if (s->scaler == nullptr || s->packet == nullptr || s->frame == nullptr) {
        error_ = "cannot set up the picture conversion";
        return false;
    }
    s->timeBase = av_q2d(stream->time_base);
    s->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // Falls back to r_frame_rate when there is no average, and to the default of 25 when neither
    // is usable. A rate of 30000/1001 gives about 29.97.
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) s->frameRate = av_q2d(rate);
    state_ = std::move(s);
    error_.clear();
    return true;
}

bool FfmpegDecoder::DecodeNext(std::uint8_t* rgba, double& seconds) {
    if (!state_) return false;
    State& s = *state_;
    for (;;) {
        const int received = avcodec_receive_frame(s.codec, s.frame);
        if (received == 0) {
            std::int64_t pts = s.frame->best_effort_timestamp;
            if (pts == AV_NOPTS_VALUE) pts = s.frame->pts;
            // With a time base of 1/90000 and a start of 3600, timestamp 93600 gives 1.0 second. A
            // picture without a timestamp reports 0.
            seconds = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts - s.startPts) * s.timeBase;
            std::uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
            // Rows are packed with four bytes per pixel and no padding: a width of 1920 gives 7680
            // bytes.
            int strides[4] = {s.codec->width * 4, 0, 0, 0};
            sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.codec->height, planes, strides);
            av_frame_unref(s.frame);
            return true;
        }
        if (received == AVERROR_EOF) return false;
        if (received != AVERROR(EAGAIN)) return false;
        // The input is already over, so there is nothing left to feed.
        if (s.draining) return false;
        // The decoder wants input: feed it the next packet of our stream, or start draining.
        for (;;) {
            const int read = av_read_frame(s.format, s.packet);
            if (read < 0) {
                s.draining = true;
                // A null packet starts draining: the codec hands out the pictures it still holds,
                // then reports the end.
                avcodec_send_packet(s.codec, nullptr);
                break;
            }
            if (s.packet->stream_index != s.stream) {
                av_packet_unref(s.packet);
                continue;
            }
            const int sent = avcodec_send_packet(s.codec, s.packet);
            // The codec keeps its own reference to the data; ours must be dropped before the next
            // read reuses the packet, or that data would leak.
            av_packet_unref(s.packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) return false;
            break;
        }
    }
}

bool FfmpegDecoder::Rewind() {
    if (!state_) return false;
    State& s = *state_;
    // The backward flag picks a seek point at or before the start, so decoding does not begin past
    // the first picture.
    if (av_seek_frame(s.format, s.stream, s.startPts, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Discards pictures left from the old position and lets a drained codec accept packets again.
    avcodec_flush_buffers(s.codec);
    s.draining = false;
    return true;
}

}  // namespace engine
