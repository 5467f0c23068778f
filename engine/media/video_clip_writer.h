#pragma once
// VideoClipWriter: encodes RGBA pictures into a video file with libavcodec and libavformat; the
// container follows the file's extension (".mkv", ".mp4", ".avi"). Tools and tests make their clips
// with it, so nothing outside engine/ needs FFmpeg. Lossless stores the pictures exactly (FFV1 in
// RGB); Compressed is MPEG-4 Part 2 in 4:2:0, as shipped promotion clips are.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class VideoClipWriter {
public:
    enum class Codec { Lossless, Compressed };

    VideoClipWriter();
    ~VideoClipWriter();
    VideoClipWriter(const VideoClipWriter&) = delete;
    VideoClipWriter& operator=(const VideoClipWriter&) = delete;

    bool Open(const std::string& path, int width, int height, int framesPerSecond,
              Codec codec = Codec::Lossless);
    // One picture of width * height RGBA pixels, rows from the top.
    bool WriteFrame(const std::uint8_t* rgba);
    // Flushes the encoder and closes the file; true when everything was written.
    bool Close();
    const std::string& error() const { return error_; }

private:
    struct State;
    bool Drain(bool flush);
    std::unique_ptr<State> state_;
    std::string error_;
};

}  // namespace engine
