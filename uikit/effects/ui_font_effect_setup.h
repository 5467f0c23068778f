#pragma once
// The tuning of glowing, extruded text and icons, folded once with the device class (initData) and
// served from statics: the extrusion size per size code (scaled 0.8 on huge tablets and 0.2 on
// super-tiny screens, the tiny test last), the glow-mesh settings of texts and of icons (reduced and
// without caps on devices without high-quality fonts), and the per-code final scaling of the labels.
// Without an instance the extrusion sizes are (0, 0) and the glow settings keep their defaults.
#include <array>

#include "core/singleton.h"
#include "engine/math/vector2.h"
#include "uikit/text/text.h"

namespace QORUI {

class UIFontEffectSetup : public QORCore::Singleton<UIFontEffectSetup> {
public:
    enum class IconType { Default = 0, Social_3rd_Party = 1, Raw = 2 };

    struct GlowMeshSettings {
        float glowExtraRadius;
        float glowExtraStretch;
        float glowWidthOffset;
        int glowEdgeSubdivision;
    };
    struct GlowBoostSettings {
        float sourceScale;
        float glowScale;
        float finalScale;
    };

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    std::array<float, 5> fontFakeScale{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float sourceScale = 0.926f;
    float glowScale = 0.96f;
    float finalScale = 1.0f;
    float smallHorizontal = 3.0f, smallVertical = 5.0f;
    float mediumHorizontal = 7.0f, mediumVertical = 7.0f;
    float bigHorizontal = 7.0f, bigVertical = 7.0f;
    float largeHorizontal = 7.0f, largeVertical = 7.0f;
    float tinyScreenBlurScaler = 0.2f;
    float defaultScreenBlurScaler = 1.0f;
    float hugeScreenBlurScaler = 0.8f;
    float glowExtraRadius = 1.79f, glowExtraStretch = 1.66f, glowWidthOffset = -73.8f;
    int glowEdgeSubdivision = 5;
    float iconGlowExtraRadius = 1.81f, iconGlowExtraStretch = 1.33f, iconGlowWidthOffset = -37.3f;
    int iconGlowEdgeSubdivision = 7;

    static engine::Vector2 GetFontExtrudeSize(FontSizeCode fontSize);
    static GlowMeshSettings GetFontGlowSettings(FontSizeCode fontSize);
    static GlowMeshSettings GetIconGlowSettings(IconType iconType);
    static GlowBoostSettings getFontSettings(FontSizeCode fontSize);

    void Start() override;
    void initSingleton() override;
    // Once per run (the statics are fixed afterwards).
    void initData();
    // Back to the defaults of a new process (tests).
    static void ResetForTests();

private:
    struct Statics {
        bool cacheInitialized = false;
        std::array<engine::Vector2, 5> cachedBlurSizes{};
        std::array<float, 5> fontFakeScale{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
        float sourceScale = 0.926f, glowScale = 0.96f, finalScale = 1.0f;
        float smallHorizontal = 3.0f, smallVertical = 5.0f, mediumHorizontal = 7.0f, mediumVertical = 7.0f;
        float bigHorizontal = 7.0f, bigVertical = 7.0f, largeHorizontal = 7.0f, largeVertical = 7.0f;
        float glowExtraRadius = 1.79f, glowExtraStretch = 1.66f, glowWidthOffset = -73.8f;
        int glowEdgeSubdivision = 5;
        float iconGlowExtraRadius = 1.81f, iconGlowExtraStretch = 1.33f, iconGlowWidthOffset = -37.3f;
        int iconGlowEdgeSubdivision = 7;
    };
    static Statics& S();
};

}  // namespace QORUI
