#pragma once
// AdvertCard: what the screen shows while the local advert runs (the platform has no advertising
// service, so a show is a wait of a few seconds): a plate over everything, the black-out included, with
// "Advert", the placement and the seconds left in the game's font, so the wait is never a silent black
// screen. The card takes the local advert's card hook when it wakes and gives it back when it goes; the
// advert tells it when to appear and disappear, and the card counts its seconds down each frame while
// it shows. Main thread only.
#include <memory>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class LocalRewardedAds;
class Transform;
}  // namespace engine
namespace QORUI {
class Text;
}

namespace Helixor {

// Over the black-out (50).
inline constexpr int kAdvertCardSortOrder = 60;

class AdvertCard : public engine::Component {
public:
    // The advert it shows the card of (the start-up's local advert unless set before it wakes).
    engine::LocalRewardedAds* advert = nullptr;
    engine::GameObject* card = nullptr;  // the plate and its labels, active while shown
    QORUI::Text* placementLabel = nullptr;
    QORUI::Text* secondsLabel = nullptr;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetShown(bool shown);
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
    int shownSeconds_ = -1;
};

// The card's own screen-space canvas (sort order kAdvertCardSortOrder), hidden until an advert runs,
// for `advert` (null: the start-up's local advert).
engine::GameObject& BuildAdvertCardScreen(engine::Transform& parent,
                                          engine::LocalRewardedAds* advert = nullptr);

}  // namespace Helixor
