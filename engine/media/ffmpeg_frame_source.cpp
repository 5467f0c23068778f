/*
 * Decodes a file on a worker thread into a ring of pictures that the presenting thread consumes by
 * time. The worker fills the slot just after the ready range and then extends the range; Present
 * copies from inside the range and then shrinks it. Pixels are therefore decoded and copied
 * without holding the mutex, which covers only the bookkeeping. wake_ tells the worker that a slot
 * is free or that it must stop.
 */
#include "engine/media/ffmpeg_frame_source.h"

#include <algorithm>

#include "engine/media/ffmpeg_decoder.h"

namespace engine {

FfmpegFrameSource::FfmpegFrameSource(std::string path, bool looping)
    : path_(std::move(path)), looping_(looping) {
    worker_ = std::thread([this] { DecodeLoop(); });
}

FfmpegFrameSource::~FfmpegFrameSource() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot miss the wake-up between testing stop_ and
        // going to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool FfmpegFrameSource::PollPrepared() {
    std::lock_guard lock(mutex_);
    return opened_ && ready_ > 0;
}

bool FfmpegFrameSource::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

// With pictures at 0.00, 0.04 and 0.08 and time 0.05, skipOnDrop shows 0.04 and takes two; without
// it, 0.00 is shown and one is taken.
bool FfmpegFrameSource::Present(double time, bool skipOnDrop, VideoTexture& texture) {
    int chosen = -1;
    int taken = 0;
    {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < ready_; ++i) {
            const Slot& slot = ring_[(head_ + i) % kRingSize];
            // The small tolerance keeps rounding from delaying a picture that is due exactly now.
            if (slot.time > time + 1e-9) break;
            chosen = (head_ + i) % kRingSize;
            taken = i + 1;
            if (!skipOnDrop) break;
        }
    }
    if (chosen < 0) return false;
    // The chosen slot stays in the ready range while it is copied, so the decoder leaves it alone.
    if (texture.width() == width_ && texture.height() == height_)
        texture.CopyFrom(ring_[chosen].pixels.data());
    {
        std::lock_guard lock(mutex_);
        head_ = (head_ + taken) % kRingSize;
        ready_ -= taken;
    }
    wake_.notify_one();
    return true;
}

bool FfmpegFrameSource::Ended(double time) const {
    std::lock_guard lock(mutex_);
    // The last picture stays up for its full duration before playback counts as ended.
    return ended_ && ready_ == 0 && time >= lastTime_ + frameDuration_;
}

void FfmpegFrameSource::DecodeLoop() {
    FfmpegDecoder decoder;
    if (!decoder.Open(path_)) {
        std::lock_guard lock(mutex_);
        error_ = decoder.error();
        failed_ = true;
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(decoder.width()) * decoder.height() * 4;
    for (Slot& slot : ring_) slot.pixels.resize(bytes);
    {
        std::lock_guard lock(mutex_);
        width_ = decoder.width();
        height_ = decoder.height();
        frameDuration_ = 1.0 / decoder.frameRate();
    }

    double loopOffset = 0.0;
    double passEnd = 0.0;  // end of the pictures decoded in this pass, from the stream's start
    // Prevents endless rewinding when a whole pass yields no picture.
    bool anyInPass = false;
    for (;;) {
        int slotIndex = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || ready_ < kRingSize; });
            if (stop_) return;
            // Stays valid after unlocking, because Present moves head_ and ready_ by opposite
            // amounts: head 3 with 2 ready gives slot 1, and so does head 0 with 1 ready.
            slotIndex = (head_ + ready_) % kRingSize;
        }
        Slot& slot = ring_[slotIndex];
        double seconds = 0.0;
        if (decoder.DecodeNext(slot.pixels.data(), seconds)) {
            anyInPass = true;
            passEnd = std::max(passEnd, seconds + frameDuration_);
            std::lock_guard lock(mutex_);
            slot.time = loopOffset + seconds;
            lastTime_ = slot.time;
            ++ready_;
            opened_ = true;
            continue;
        }
        // End of the stream (or a picture that cannot be decoded): loop, or stop here.
        if (looping_ && anyInPass && decoder.Rewind()) {
            // If a pass ends at 10.0 seconds, a next picture at 0 is stamped 10.0, so times keep
            // rising across loops.
            loopOffset += passEnd;
            passEnd = 0.0;
            anyInPass = false;
            continue;
        }
        std::lock_guard lock(mutex_);
        // A file that opened but never gave a picture counts as failed, not merely finished.
        if (!opened_) {
            error_ = "no picture could be decoded";
            failed_ = true;
        }
        ended_ = true;
        return;
    }
}

}  // namespace engine
