/*
 * Gives one marker its own material copy and switches its renderer on and off. Setup caches the
 * component pointers first, since the material step needs the renderer, and ends with Reset so
 * that the marker starts hidden. The setters store the value before writing it to the clone; with
 * no clone the write is skipped, and a later first Setup picks up the stored value.
 */
#include "gui/hud/hud_item.h"

#include <algorithm>

#include "core/lerpers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/camera_controller.h"
#include "game/decoration/texture_generator.h"
#include "render/lumo_material.h"
#include "render/lumo_material_setups.h"

namespace Helixor {

using QORRendering::LumoMaterial;

float HUDItem::TARGETABLE_LIFETIME() { return TARGETABLE_LIFETIME(CameraController::CurSpeed()); }

float HUDItem::TARGETABLE_LIFETIME(float rawSpeed) {
    // Halfway through the speed range, at 85, the result is 0.575 s.
    return QORMaths::Lerpers::LinearRemap(rawSpeed, 20.0f, 150.0f, 1.0f, 0.15f);
}

float HUDItem::LifeLerp() const {
    // A limit of zero or less counts as fully elapsed, which also avoids the division by zero.
    if (maxLifetime <= 0.0f) return 1.0f;
    return std::clamp(lifeTime / maxLifetime, 0.0f, 1.0f);
}

void HUDItem::initCaches() {
    if (initialized) return;
    initialized = true;
    _myGO = &gameObject();
    _myTform = &transform();
    mr = gameObject().GetComponent<engine::MeshRenderer>();
}

void HUDItem::Setup() {
    initCaches();
    makeMaterials();
    Reset();
}

void HUDItem::makeMaterials() {
    if (materialRegistered) return;
    // Set before the lookup, so a missing source material is not looked up again by a later Setup.
    materialRegistered = true;
    origLumoMat = QORRendering::LumoMaterialSetups::GetMaterialRef(QORRendering::LumoMaterialType::UI_HUD);
    if (origLumoMat == nullptr) return;
    origLumoMat->CreateCloneMaterials(clonedMaterials);
    // Only the first clone is drawn, so the two write methods touch that one alone.
    if (mr != nullptr && !clonedMaterials.empty()) mr->SetSharedMaterial(clonedMaterials.front());
    writeLaserTexture();
    writeBrightness();
}

void HUDItem::writeLaserTexture() {
    if (clonedMaterials.empty() || clonedMaterials.front() == nullptr) return;
    clonedMaterials.front()->SetTexture(
        LumoMaterial::Property_LaserTexture,
        QORRendering::TextureGenerator::GetTextureByColor4Type(color, curve).texture.Get());
}

void HUDItem::writeBrightness() {
    if (clonedMaterials.empty() || clonedMaterials.front() == nullptr) return;
    clonedMaterials.front()->SetFloat(LumoMaterial::Property_LightingScale, brightness);
}

void HUDItem::SetColor(ColorSet newColor) {
    if (newColor == color) return;
    color = newColor;
    writeLaserTexture();
}

void HUDItem::SetBrightness(float newBrightness) {
    brightness = newBrightness;
    writeBrightness();
}

void HUDItem::Reset() {
    lifeTime = 0.0f;
    maxLifetime = INFINITE_LIFETIME;
    Hide();
}

void HUDItem::Show() {
    if (mr != nullptr && !mr->enabled()) mr->SetEnabled(true);
}

void HUDItem::Hide() {
    if (mr != nullptr && mr->enabled()) mr->SetEnabled(false);
}

bool HUDItem::IsShown() const { return mr != nullptr && mr->enabled(); }

void HUDItem::freeMaterials() {
    if (clonedMaterials.empty()) return;
    if (origLumoMat != nullptr)
        origLumoMat->FreeClonedMaterials(clonedMaterials);
    else
        clonedMaterials.clear();
}

void HUDItem::OnDestroy() { freeMaterials(); }

std::shared_ptr<engine::Component> HUDItem::Clone() const {
    // Pointers and clones stay behind: sharing them would tie the copy to the source's object and
    // free the same clones twice.
    auto copy = std::make_shared<HUDItem>();
    copy->color = color;
    copy->curve = curve;
    copy->brightness = brightness;
    return copy;
}

}  // namespace Helixor
