/*
 * Copies an instance's tuning fields into statics, scaled for the device, so that text and icon
 * effects can read them without holding the instance. The fold happens once, either when the
 * singleton starts or when an extrusion size is asked for earlier. The getters for glow and boost
 * settings don't trigger it and return whatever the statics hold at that moment.
 */
#include "uikit/effects/ui_font_effect_setup.h"

#include "app/startup/device_info.h"

namespace QORUI {

UIFontEffectSetup::Statics& UIFontEffectSetup::S() {
    // Built on first use, so the getters work before any instance exists.
    static Statics statics;
    return statics;
}

engine::Vector2 UIFontEffectSetup::GetFontExtrudeSize(FontSizeCode fontSize) {
    // Without an instance the flag stays false, so a later call tries again.
    if (!S().cacheInitialized) {
        if (UIFontEffectSetup* setup = instance()) setup->initData();
    }
    const auto index = static_cast<std::size_t>(fontSize);
    // A code outside the table gives a zero size instead of reading past the array.
    return index < S().cachedBlurSizes.size() ? S().cachedBlurSizes[index] : engine::Vector2();
}

UIFontEffectSetup::GlowMeshSettings UIFontEffectSetup::GetFontGlowSettings(FontSizeCode) {
    return {S().glowExtraRadius, S().glowExtraStretch, S().glowWidthOffset, S().glowEdgeSubdivision};
}

UIFontEffectSetup::GlowMeshSettings UIFontEffectSetup::GetIconGlowSettings(IconType) {
    return {S().iconGlowExtraRadius, S().iconGlowExtraStretch, S().iconGlowWidthOffset,
            S().iconGlowEdgeSubdivision};
}

UIFontEffectSetup::GlowBoostSettings UIFontEffectSetup::getFontSettings(FontSizeCode) {
    return {S().sourceScale, S().glowScale, S().finalScale};
}

void UIFontEffectSetup::Start() {
    CheckDoubleStartAndDestroyDuplicates();
    initSingleton();
}

void UIFontEffectSetup::initSingleton() {
    if (IsInitialized()) return;
    // If a getter has already folded the data, this call returns at once and only the singleton
    // step below is left.
    initData();
    initDone_CallThisLast(this);
}

void UIFontEffectSetup::initData() {
    if (S().cacheInitialized) return;
    S().cacheInitialized = true;
    // The label table has one entry per size code, Ignore included: exactly this length.
    Text::overrideFinalScaling = fontFakeScale;
    S().fontFakeScale = fontFakeScale;
    S().sourceScale = sourceScale;
    S().glowScale = glowScale;
    S().finalScale = finalScale;

    float f = defaultScreenBlurScaler;
    if (QORCore::DeviceInfo::IsHugeTabletScreen()) f = hugeScreenBlurScaler;
    if (QORCore::DeviceInfo::IsSuperTinyScreen()) f = tinyScreenBlurScaler;
    // On a super-tiny screen the small size 3 by 5 becomes 0.6 by 1; on a huge tablet it becomes
    // 2.4 by 4.
    S().smallHorizontal = f * smallHorizontal;
    S().smallVertical = f * smallVertical;
    S().mediumHorizontal = f * mediumHorizontal;
    S().mediumVertical = f * mediumVertical;
    S().bigHorizontal = f * bigHorizontal;
    S().bigVertical = f * bigVertical;
    S().largeHorizontal = f * largeHorizontal;
    S().largeVertical = f * largeVertical;
    S().cachedBlurSizes[1] = engine::Vector2(S().smallHorizontal, S().smallVertical);
    S().cachedBlurSizes[2] = engine::Vector2(S().mediumHorizontal, S().mediumVertical);
    S().cachedBlurSizes[3] = engine::Vector2(S().bigHorizontal, S().bigVertical);
    S().cachedBlurSizes[4] = engine::Vector2(S().largeHorizontal, S().largeVertical);
    // Code 0 shares the small size, so this has to follow the filling of entry 1.
    S().cachedBlurSizes[0] = S().cachedBlurSizes[1];

    S().glowExtraRadius = glowExtraRadius;
    S().glowExtraStretch = glowExtraStretch;
    S().glowWidthOffset = glowWidthOffset;
    S().glowEdgeSubdivision = glowEdgeSubdivision;
    S().iconGlowExtraRadius = iconGlowExtraRadius;
    S().iconGlowExtraStretch = iconGlowExtraStretch;
    S().iconGlowWidthOffset = iconGlowWidthOffset;
    S().iconGlowEdgeSubdivision = iconGlowEdgeSubdivision;
    // The reduction works on the statics just copied, so it must come after them; the instance's
    // own fields keep their full values. The text radius goes from 1.79 to 0.895.
    if (!QORCore::DeviceInfo::isHighQualityFonts()) {
        S().glowExtraRadius *= 0.5f;
        S().glowExtraStretch *= 0.5f;
        S().glowEdgeSubdivision = 0;
        S().iconGlowExtraRadius *= 0.5f;
        S().iconGlowEdgeSubdivision = 0;
    }
}

void UIFontEffectSetup::ResetForTests() {
    // Replacing the whole struct also lowers cacheInitialized, so the next initData folds again.
    S() = Statics{};
    ResetSingleton();
}

}  // namespace QORUI
