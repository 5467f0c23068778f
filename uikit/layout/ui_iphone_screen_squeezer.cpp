/*
 * Insets a rectangle equally on both sides in Awake, from its parent's overflow and the kind of
 * screen, and may then remove itself in Start.
 */
#include "uikit/layout/ui_iphone_screen_squeezer.h"

#include <cmath>
#include <string>

#include "core/screen_resizer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace QORUI {
namespace {
engine::RectTransform* ParentRect(engine::Transform& t) {
    return dynamic_cast<engine::RectTransform*>(t.parent());
}
}  // namespace

void UIiPhoneScreenSqueezer::Awake() {
    if (!myRTform) myRTform = engine::HandleOf(ParentRect(transform()));
    // Depends on the line above: the second default is the parent of myRTform, whether that was
    // assigned or just found.
    if (!parRTform && myRTform) parRTform = engine::HandleOf(ParentRect(*myRTform));
    if (!adjustWidthIfIPHONEX || !myRTform) return;
    const float overflow = parRTform ? std::fabs(parRTform->offsetMin().x) : 0.0f;
    float margin = overflow;
    if (QORCore::ScreenResizer::IsIPHONEX_MegaWide()) {
        const std::string& name = gameObject().name();
        // Leaving out the first letter matches both "Bottom" and "bottom". With a parent offset of
        // -20 the margin is 20 + 40 = 60 for such a name and 20 + 75 = 95 for others.
        const bool bottom = name.size() >= 5 && name.compare(name.size() - 5, 5, "ottom") == 0;
        margin = overflow + (bottom ? iPhoneXOffsetSizeBottom : iPhoneXOffsetSizeCenter);
    }
    myRTform->SetOffsetMin(engine::Vector2(margin, myRTform->offsetMin().y));
    // The maximum offset is negated because a negative value moves the right edge inwards; the
    // vertical offsets are kept.
    myRTform->SetOffsetMax(engine::Vector2(-margin, myRTform->offsetMax().y));
}

void UIiPhoneScreenSqueezer::Start() {
    if (destroyAfterAlign) engine::World::Instance().Destroy(*this);
}

}  // namespace QORUI
