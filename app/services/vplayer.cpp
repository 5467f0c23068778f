#include "app/services/vplayer.h"

#include <algorithm>

#include "core/tick.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace QORCore::QORVideoPlayer {

VPlayer::VPlayer() {
    ownBlack_.Resize(4, 4);
    blackImageWhenInactive = &ownBlack_;
    shown_ = blackImageWhenInactive;
}

VPlayer::~VPlayer() {
    if (_instance == this) _instance = nullptr;
}

VPlayer* VPlayer::Instance() {
    if (_instance == nullptr) _instance = engine::FindObjectOfType<VPlayer>();
    return _instance;
}

void VPlayer::Awake() { _instance = this; }

void VPlayer::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void VPlayer::EnsurePlayer() {
    if (videoPlayer) return;
    engine::VideoPlayer* player = gameObject().GetComponent<engine::VideoPlayer>();
    if (player == nullptr) player = &gameObject().AddComponent<engine::VideoPlayer>();
    player->playOnAwake = false;
    player->isLooping = true;
    player->skipOnDrop = true;
    videoPlayer = engine::HandleOf(player);
}

void VPlayer::Show(engine::VideoTexture* picture, engine::Color tint) {
    shown_ = picture;
    tint_ = tint;
    engine::RawImage* target = image.Get();
    if (target == nullptr) return;
    target->SetTexture(picture != nullptr ? picture->gpuTexture() : nullptr);
    // The tint is the video's fade from black, a grey level; the image's opacity is its screen's (the
    // screen fades the image with its page), so it is kept.
    engine::Color shown = tint;
    shown.a = target->color().a;
    if (target->color() != shown) target->SetColor(shown);
}

void VPlayer::Start() {
    EnsurePlayer();
    Show(blackImageWhenInactive, tint_);
}

void VPlayer::StopVideo() {
    if (videoPlayer) videoPlayer->Stop();
    newVideo2Play = nullptr;
    StopAllRoutines();
    Show(blackImageWhenInactive, tint_);
}

void VPlayer::StartVideo(engine::VideoClipRef clip) {
    EnsurePlayer();
    StopVideo();
    curAlpha_ = 0.0f;
    newVideo2Play = std::move(clip);
    waitTimer = kStartDelaySeconds;
    // This first run takes no clip (switch2Video is empty now); it waits on the same player as the
    // run started after the delay, and both raise the fade: it takes 0.5 s, not 1 s.
    if (newVideo2Play) StartRoutine(PlaybackRoutine());
}

void VPlayer::OnUpdate() {
    if (!newVideo2Play) return;
    if (waitTimer > 0.0f) {
        waitTimer -= Tick::fDeltaUnpausedTick();
        if (waitTimer > 0.0f) return;
    }
    switch2Video = std::move(newVideo2Play);
    newVideo2Play = nullptr;
    StartRoutine(PlaybackRoutine());
}

engine::Routine VPlayer::PlaybackRoutine() {
    engine::VideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) co_return;
    player->audioOutputMode = engine::VideoPlayer::AudioOutputMode::AudioSource;
    player->EnableAudioTrack(0, false);
    player->SetClip(std::move(switch2Video));
    switch2Video = nullptr;
    player->Prepare();
    while (videoPlayer && !videoPlayer->isPrepared()) co_yield engine::NextFrame();
    if (!videoPlayer) co_return;
    videoPlayer->Play();
    while (videoPlayer && videoPlayer->isPlaying()) {
        curAlpha_ += Tick::fDeltaUnpausedTick();
        const float c = std::clamp(curAlpha_, 0.0f, 1.0f);
        Show(&videoPlayer->texture(), engine::Color(c, c, c, 1.0f));
        co_yield engine::NextFrame();
    }
}

}  // namespace QORCore::QORVideoPlayer
