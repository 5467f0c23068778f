/*
 * Looks up the tile's text labels under their root transforms, and hands the model's set-up, ticks
 * and closing to object3D, doing nothing while that is null.
 */
#include "gui/screens/shop_active_filler.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "uikit/objects3d/ui_3d_object.h"
#include "uikit/text/text.h"

namespace Helixor {

namespace {

// A label that is already set is kept, and a null root leaves its label null.
void Find(engine::RectTransform* root, QORUI::Text*& label) {
    if (label == nullptr && root != nullptr)
        label = root->gameObject().GetComponentInChildren<QORUI::Text>(true);
}

}  // namespace

void ShopActiveFiller::initRefs() {
    Find(rootWeaponName, labelWeaponName);
    Find(rootLine1, labelLine1);
    Find(rootLine1b, labelLine1b);
    Find(rootLine2, labelLine2);
    Find(rootLine2b, labelLine2b);
    // The two price roots fill labelLine3 and labelLine3b.
    Find(rootPrice, labelLine3);
    Find(rootPriceValue, labelLine3b);
}

void ShopActiveFiller::UpdateActiveItem() {
    if (object3D != nullptr)
        object3D->SetupNewMesh("cannona", QORHelpers::ColorSet::Red, QORHelpers::ColorSet::Green, 0.0f);
}

void ShopActiveFiller::OnTick(float tick) {
    if (object3D != nullptr) object3D->OnTick(tick);
}

void ShopActiveFiller::ClosePanel() {
    if (object3D != nullptr) object3D->ClosingOwnerPanel();
}

}  // namespace Helixor
