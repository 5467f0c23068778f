#pragma once
// FillerBase: the base of the small components that fill one tile of a screen with data (a stage
// icon, a coin offer, a daily bonus, a kill list entry). At creation it runs initRefs, keeps its rect
// transform and finds its page among its parents when none is set.
#include "core/plain_behavior.h"

namespace engine {
class RectTransform;
}

namespace Helixor {

class PageLayoutBase;

class FillerBase : public QORCore::PlainBehavior {
public:
    PageLayoutBase* myPage = nullptr;
    engine::RectTransform* rtform = nullptr;

    void Awake() override;
    virtual void initRefs() {}
    virtual void OnTick(float /*tick*/) {}
};

}  // namespace Helixor
