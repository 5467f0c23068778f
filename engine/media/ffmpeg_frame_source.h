#pragma once
// FfmpegFrameSource: plays a file through FfmpegDecoder on a decode thread of its own. The thread
// opens the file (so preparing never blocks the main thread), then keeps a small ring of decoded
// RGBA pictures filled ahead of playback; the main thread takes the due picture out of the ring
// and copies it into the texture. The ring's buffers are made once, when the file is open, and
// reused for the whole playback. A looping source rewinds at the end of the stream and stamps the
// next pass's pictures after the last one. Stopping (the destructor) wakes and joins the thread.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/video_frame_source.h"

namespace engine {

class FfmpegFrameSource : public VideoFrameSource {
public:
    static constexpr int kRingSize = 4;

    FfmpegFrameSource(std::string path, bool looping);
    ~FfmpegFrameSource() override;

    bool PollPrepared() override;
    bool failed() const override;
    const std::string& error() const override { return error_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool Present(double time, bool skipOnDrop, VideoTexture& texture) override;
    bool Ended(double time) const override;

private:
    struct Slot {
        std::vector<std::uint8_t> pixels;
        double time = 0.0;
    };

    void DecodeLoop();

    const std::string path_;
    const bool looping_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_ (the slots in the ready range belong to the main thread; the one after it
    // to the decode thread).
    std::array<Slot, kRingSize> ring_;
    int head_ = 0;   // oldest ready picture
    int ready_ = 0;  // pictures decoded and not yet taken
    bool stop_ = false;
    bool opened_ = false;
    bool failed_ = false;
    bool ended_ = false;     // the stream is over and will not loop
    double lastTime_ = 0.0;  // of the last picture decoded
    double frameDuration_ = 0.04;
    int width_ = 0;
    int height_ = 0;
    std::string error_;  // written by the decode thread before failed_ is raised
    // Last: the thread starts once every member it touches exists.
    std::thread worker_;
};

}  // namespace engine
