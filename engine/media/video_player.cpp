/*
 * Drives one frame source through preparing, playing and stopping. Prepare opens the source, and
 * Update polls it until it is ready, sizes the texture and shows the first picture; later Updates
 * advance the time and present what is due. Play before that point only records the wish in
 * playWhenPrepared_, which Update honours once the source is ready.
 */
#include "engine/media/video_player.h"

#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {

// Copies the settings and shares the clip, but no playback state: the copy starts unprepared, with
// a texture of its own.
std::shared_ptr<Component> VideoPlayer::Clone() const {
    auto copy = std::make_shared<VideoPlayer>();
    copy->playOnAwake = playOnAwake;
    copy->isLooping = isLooping;
    copy->skipOnDrop = skipOnDrop;
    copy->audioOutputMode = audioOutputMode;
    copy->clip_ = clip_;
    return copy;
}

void VideoPlayer::SetClip(VideoClipRef clip) {
    if (clip == clip_) return;
    Release();
    clip_ = std::move(clip);
}

void VideoPlayer::Prepare() {
    // An existing source is kept, so repeated calls while preparing or playing do not restart it.
    if (!clip_ || source_) return;
    source_ = VideoFrameSource::Open(*clip_, isLooping);
    prepared_ = false;
}

void VideoPlayer::Play() {
    if (!clip_) return;
    if (!prepared_) {
        Prepare();
        playWhenPrepared_ = true;
        return;
    }
    // Calling Play during playback keeps the position; after a clip has ended it counts from zero
    // again.
    if (!playing_) time_ = 0.0;
    playing_ = true;
}

void VideoPlayer::Stop() {
    Release();
    playWhenPrepared_ = false;
}

void VideoPlayer::Release() {
    source_.reset();
    prepared_ = false;
    playing_ = false;
    time_ = 0.0;
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    if (!source_) return;
    if (!prepared_) {
        if (source_->failed()) {
            Log::Warning(LogChannel::Engine,
                         "video: cannot play '" + clip_->name() + "': " + source_->error());
            // Dropping the source stops the warning from repeating every frame and lets a later
            // Prepare try again.
            source_.reset();
            playWhenPrepared_ = false;
            return;
        }
        if (!source_->PollPrepared()) return;
        if (texture_.width() != source_->width() || texture_.height() != source_->height())
            texture_.Resize(source_->width(), source_->height());
        prepared_ = true;
        time_ = 0.0;
        source_->Present(0.0, true, texture_);
        if (playWhenPrepared_) {
            playWhenPrepared_ = false;
            playing_ = true;
        }
        // The frame that finishes preparing adds no time, so playback starts from exactly 0 in the
        // next Update.
        return;
    }
    if (!playing_) return;
    time_ += Time::unscaledDeltaTimeAsDouble();
    source_->Present(time_, skipOnDrop, texture_);
    if (!isLooping && source_->Ended(time_)) playing_ = false;
}

}  // namespace engine
