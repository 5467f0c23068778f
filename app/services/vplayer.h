#pragma once
// VPlayer: plays a video clip into a raw image on a screen (the promotion screen's), one second after
// StartVideo, fading in from black over half a second of unpaused time, looping until StopVideo;
// while nothing plays the image shows the black picture. The scene's player is the Instance.
//
// The picture shown (shownPicture) is the engine player's, or the black one; the image shows it
// through the picture's texture and is tinted with the fade (its red, green and blue; the image's
// opacity is left to the screen it lies on, which fades it in and out with the screen). Without an
// image set, nothing is drawn and the player still runs. Update phase of the frame loop; main thread.
#include <memory>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/color.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/media/video_texture.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"

namespace QORCore::QORVideoPlayer {

class VPlayer : public LumoBehavior, public ILumoUpdate_UpdateSingle {
public:
    static constexpr float kStartDelaySeconds = 1.0f;

    // The screen's image the video shows in; none: the video plays unseen.
    engine::Handle<engine::RawImage> image;
    // Shown while no video plays; a black picture of the player's own unless set.
    engine::VideoTexture* blackImageWhenInactive = nullptr;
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
    // The picture the image shows now and the fade's tint over it.
    const engine::VideoTexture* shownPicture() const { return shown_; }
    const engine::Color& tint() const { return tint_; }

private:
    engine::Routine PlaybackRoutine();
    void EnsurePlayer();
    // Shows the picture with the tint in the image (the picture's texture refreshed).
    void Show(engine::VideoTexture* picture, engine::Color tint);

    static inline VPlayer* _instance = nullptr;
    engine::VideoClipRef newVideo2Play;
    float waitTimer = 0.0f;
    engine::VideoClipRef switch2Video;
    float curAlpha_ = 0.0f;
    engine::VideoTexture* shown_ = nullptr;
    engine::Color tint_ = engine::Color::white();
    engine::VideoTexture ownBlack_;
};

}  // namespace QORCore::QORVideoPlayer
