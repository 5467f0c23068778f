#pragma once
// FfmpegDecoder: reads the first video stream of a file with libavformat and libavcodec and
// converts each picture to RGBA at the stream's size with libswscale. Synchronous and single
// threaded: the video player runs it on its decode thread, the benchmark directly. Audio is never
// decoded. After Open no call allocates on our side (FFmpeg reuses its frames and packets).
#include <memory>
#include <string>

namespace engine {

class FfmpegDecoder {
public:
    FfmpegDecoder();
    ~FfmpegDecoder();
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    // False with error() set when the file is missing or holds no decodable video.
    bool Open(const std::string& path);
    const std::string& error() const { return error_; }
    int width() const;
    int height() const;
    // Pictures per second (the stream's average rate; 25 when the file does not say).
    double frameRate() const;

    // Decodes the next picture into rgba (width * height * 4 bytes) and its presentation time in
    // seconds from the stream's start. False at the end of the stream or on a decoding error.
    bool DecodeNext(std::uint8_t* rgba, double& seconds);
    // Back to the first picture.
    bool Rewind();

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string error_;
};

}  // namespace engine
