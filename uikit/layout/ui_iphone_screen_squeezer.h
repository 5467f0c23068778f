#pragma once
// Gives its rectangle symmetric side margins at creation: the parent's overflow past the left edge
// (its minimum offset X), plus 75 (40 for an object whose name ends with "ottom") on extra-wide
// screens. Missing references default to the parent of this object and its parent. Removes itself at
// start when destroyAfterAlign.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"

namespace QORUI {

class UIiPhoneScreenSqueezer : public engine::Component {
public:
    static constexpr float iPhoneXOffsetSizeCenter = 75.0f;
    static constexpr float iPhoneXOffsetSizeBottom = 40.0f;

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    bool adjustWidthIfIPHONEX = true;
    bool destroyAfterAlign = true;
    engine::Handle<engine::RectTransform> myRTform;
    engine::Handle<engine::RectTransform> parRTform;

    void Awake() override;
    void Start() override;
};

}  // namespace QORUI
