#pragma once
// VPlayer: plays a video clip into an image on a screen (the promotion screen's), one second after
// StartVideo, fading in from black over half a second of unpaused time, looping until StopVideo;
// while nothing plays the image shows the black texture. The scene's player is the Instance.
//
// The image is a stand-in for the UI toolkit's raw image (a texture and a tint) until the screens
// land; its texture is the engine player's CPU picture, which the renderer will upload. Update phase
// of the frame loop; main thread.
#include <memory>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/color.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/media/video_texture.h"
#include "engine/scene/handle.h"

namespace QORCore::QORVideoPlayer {

class VPlayer : public LumoBehavior, public ILumoUpdate_UpdateSingle {
public:
    struct RawImage {
        const engine::VideoTexture* texture = nullptr;
        engine::Color color = engine::Color::white();
    };

    static constexpr float kStartDelaySeconds = 1.0f;

    RawImage image;
    // Shown while no video plays; a black texture of the player's own unless set.
    const engine::VideoTexture* blackImageWhenInactive = nullptr;
    engine::Handle<engine::VideoPlayer> videoPlayer;

    VPlayer();
    ~VPlayer() override;

    static VPlayer* Instance();

    void StartVideo(engine::VideoClipRef clip);
    void StopVideo();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnUpdate() override;

    float curAlpha() const { return curAlpha_; }

private:
    engine::Routine PlaybackRoutine();
    void EnsurePlayer();

    static inline VPlayer* _instance = nullptr;
    engine::VideoClipRef newVideo2Play;
    float waitTimer = 0.0f;
    engine::VideoClipRef switch2Video;
    float curAlpha_ = 0.0f;
    engine::VideoTexture ownBlack_;
};

}  // namespace QORCore::QORVideoPlayer
