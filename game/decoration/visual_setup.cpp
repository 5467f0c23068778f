/*
 * Hands out pooled records that tie a shared rim to its textures and render settings.
 * NewVisualSetup takes a record from the pool and init fills it; Recycle returns it, and the
 * pool's recycle hook drops the rim and textures. Matches compares records between neighbouring
 * sections.
 */
#include "game/decoration/visual_setup.h"

#include "game/decoration/texture_generator.h"
#include "game/world/world_creator.h"

namespace Helixor {

QORCore::ObjectPool_SAFE<VisualSetup>& VisualSetup::pooled() {
    // The rim pool is built first, so it is destroyed after this one: records deleted at exit hand their
    // rims back to a live pool.
    static const int rimPoolFirst = RimSetup::PooledCount();
    (void)rimPoolFirst;
    static QORCore::ObjectPool_SAFE<VisualSetup> pool(nullptr, &VisualSetup::recycle);
    return pool;
}

VisualSetup* VisualSetup::NewVisualSetup(const Logic_Base* owner, RimSetup* stealRimSetup,
                                         const QORHelpers::QorTexture& texture,
                                         const QORHelpers::QorTexture& texture2) {
    VisualSetup* vs = pooled().Get();
    // A pooled record may have been used before, so init has to set each setting again; a new
    // field left out there would keep its old value.
    vs->init(owner, stealRimSetup, texture, texture2);
    return vs;
}

void VisualSetup::Warmup(int elementsCount) { pooled().Warmup(elementsCount); }
int VisualSetup::PooledCount() { return pooled().CountSpare(); }
void VisualSetup::Recycle() { pooled().Release(this); }

void VisualSetup::init(const Logic_Base* owner, RimSetup* stealRimSetup,
                       const QORHelpers::QorTexture& texture1, const QORHelpers::QorTexture& texture2) {
    vsTexture = texture1.IsValid() ? texture1 : QORHelpers::QorTexture::Null();
    vsTexture2 = texture2.IsValid() ? texture2 : QORRendering::TextureGenerator::GetBlackTexture();
    myLogic = owner;
    rimSetup_Shared(stealRimSetup);
    globalBrightness = 1.0f;
    isOpaqueMode = false;
    isGameTunnelRim = false;
    materialType = QORRendering::LumoMaterialType::RimOpaque;
    fadeIn = true;
    fadeOut = true;
    renderRange = {0.0f, 1.0f};
    fadeLengthInMeters = WorldCreator::DefaultBitFadeMeters();
    hackMapUVsHorizontally = false;
    // Stays 0 when the first texture is invalid or has no known lighting scale, and CalcBrightness
    // then gives 0 whatever the rim's fill area.
    textureLightingScale = 0.0f;
    float scale = 0.0f;
    if (texture1.IsValid() && QORRendering::TextureGenerator::GetLightingScale(texture1.texture.Get(), scale))
        textureLightingScale += scale;
}

void VisualSetup::rimSetup_Shared(RimSetup* value) { QORCore::SetSharedRecyclable(_rimSetup_Shared, value); }

void VisualSetup::recycle(VisualSetup* vs) {
    // Drops the rim now, so a spare record does not hold on to it while waiting in the pool.
    vs->rimSetup_Shared(nullptr);
    vs->vsTexture = QORHelpers::QorTexture::Null();
    vs->vsTexture2 = QORHelpers::QorTexture::Null();
    vs->ReferenceCount = 0;
    vs->myLogic = nullptr;
}

bool VisualSetup::Matches(const std::vector<VisualSetup*>& mss, CompareMode nextOrPrev) const {
    // A record that ends early has no successor: with renderRange (0, 0.5), Next is false at once.
    // The line below does the same for Prev and a late start.
    if (nextOrPrev == CompareMode::Next && renderRange.y < 1.0f) return false;
    if (nextOrPrev == CompareMode::Prev && renderRange.x > 0.0f) return false;
    for (const VisualSetup* m : mss) {
        if (m == nullptr) continue;
        if (!(m->vsTexture.texture == vsTexture.texture) || !(m->vsTexture2.texture == vsTexture2.texture))
            continue;
        if (m->globalBrightness != globalBrightness || m->_rimSetup_Shared != _rimSetup_Shared) continue;
        // The first record with equal textures, brightness and the very same rim object decides,
        // even if a later one would also fit. For Next it has to begin at 0, for Prev it has to
        // reach 1.
        return nextOrPrev == CompareMode::Next ? m->renderRange.x <= 0.0f : m->renderRange.y >= 1.0f;
    }
    return false;
}

float VisualSetup::CalcBrightness() const {
    return _rimSetup_Shared != nullptr ? _rimSetup_Shared->rimTotalFillArea * textureLightingScale : 0.0f;
}

}  // namespace Helixor
