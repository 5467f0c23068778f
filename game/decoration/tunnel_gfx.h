#pragma once
// The tunnel decoration generators: a logic's colour choice turned into rims. A generator collects edges
// in the firing reserver's currentRims, turns them into a RimSetup and adds one VisualSetup to the
// reserver's setups. Seeded values come from the logics' streams in exactly the listed order and number
// (a level looks the same from its seeds); decorative jitter comes from the engine's own generator.
// Main thread only (inside a reserver's event).
#include <functional>
#include <vector>

#include "core/int_vectors.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/slot_reserver.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/visual_factory.h"
#include "helpers/engine/color_set.h"
#include "helpers/engine/qor_texture.h"

namespace Helixor {

class Logic_Base;

class TunnelGFX {
public:
    using ColorSet = QORHelpers::ColorSet;
    using RimCurve = QORRendering::CurveRimStripesStore::CurveType;

    struct ColorStore {
        enum class ColorGroup : int { MainPair = 0, SecPair = 1 };
        struct ColorPair {
            RimCurve mainFalloff = RimCurve::CenterLaser;
            RimCurve secFalloff = RimCurve::DualLaser;
            ColorSet mainColor = ColorSet::Red;
            ColorSet secColor = ColorSet::Brown;
            float GetMinWidth(int texIndex) const;
        };
        ColorPair mainPair;
        ColorPair secPair;

        static ColorStore def() { return {}; }
        void SetPair_Main(ColorSet mainColor, RimCurve mainFalloff, ColorSet secColor, RimCurve secFalloff);
        const ColorPair& GetColorPair(ColorGroup group) const {
            return group == ColorGroup::MainPair ? mainPair : secPair;
        }
        QORHelpers::QorTexture GetTexture1(ColorGroup group) const;
        QORHelpers::QorTexture GetTexture2(ColorGroup group) const;
        RimCurve GetFalloff(ColorGroup group, int mainOrSec) const;
        float GetMinWidth(int pair, int texIndex) const;
    };

    struct Config {
        enum class SizeMode : int { RelativeToSlotSize = 0, Absolute = 1, RelativeToTunnelSize = 2 };
        Logic_Base* ownerLogic = nullptr;
        SizeMode sizeMode = SizeMode::RelativeToSlotSize;
        ColorStore Colors;
        ColorStore::ColorGroup usedColorGroup = ColorStore::ColorGroup::MainPair;

        static Config GetDefaultRimVisuals(Logic_Base* logic, const ColorStore& colorSet);
        void ResetRimWidth() { absoluteWidth = absoluteHeight = 0.8f; }
        void SetRimWidth(float w, float extra) {
            absoluteWidth = w;
            extraMult = extra;
        }
        void SetDepth(int depthOffset) { customDepth = depthOffset + 3; }
        int GetDepth() const { return customDepth < 1 ? 3 : customDepth; }
        // One Range01 draw on the owner's Visual_2nd.
        float RandomRimWidth(float minWidth) const;
        // One Range draw on the owner's Visual_2nd.
        float RandomRim(float minWidth, float maxWidth, float scale) const;

    private:
        float absoluteWidth = 0.8f;
        float absoluteHeight = 0.8f;
        float extraMult = 1.0f;
        int customDepth = 3;
    };

    using delegateEvaluatePoint =
        std::function<engine::Vector2(const SlotReserver::Indexer&, engine::Vector2)>;

    static const std::vector<RimCurve>& FallOff_Corners();
    static const std::vector<RimCurve>& FallOff_Walls();
    static const std::vector<ColorSet>& Base_Colors_Red();
    static const std::vector<ColorSet>& Base_Colors_Blue();
    static const std::vector<ColorSet>& Base_Colors_Lime();
    static const std::vector<ColorSet>& Base_Colors_Pink();
    static const std::vector<ColorSet>& Base_Colors_All();
    static const std::vector<ColorSet>& Base_Colors_NonRed();

    static void swapColors_0() {}
    static QORHelpers::QorTexture EmptyTexture();
    static void Empty(Logic_Base* owner, VisualFactory::VisualComposite& composite,
                      VisualFactory::Reserver& reserver, std::vector<QORMesh::RimVertex>& rims_pool);
    static void Filler(VisualFactory::VisualComposite& composite, VisualFactory::Reserver& stepper,
                       SlotReserver::Indexer si, float width, SlotReserver::HelperRangeMode cc,
                       const delegateEvaluatePoint& onEvaluate);
    static void Filler(VisualFactory::VisualComposite& composite, VisualFactory::Reserver& stepper,
                       SlotReserver::Indexer si, float width, QORCore::Int2 range,
                       const delegateEvaluatePoint& onEvaluate);
    // A fixed side, no slot test or reservation; onEvaluate is not used.
    static void Filler(VisualFactory::VisualComposite& composite, VisualFactory::Reserver& stepper,
                       SlotReserver::Indexer si, float width, QORCore::Int2 range,
                       SlotReserver::CustomMode side, const delegateEvaluatePoint& onEvaluate);
    // The finish of a generator: currentRims to the tunnel's size, into a new rim setup and visual setup
    // (appended to the stepper's setups, which it also returns).
    static VisualSetup* finish(Logic_Base* owner, VisualFactory::Reserver& stepper,
                               const QORHelpers::QorTexture& t1, const QORHelpers::QorTexture& t2);
    // The same without the scaling: for rims already in the tunnel's size (mirrored after scaling, or
    // copied from the rims made last).
    static VisualSetup* finishUnscaled(Logic_Base* owner, VisualFactory::Reserver& stepper,
                                       const QORHelpers::QorTexture& t1, const QORHelpers::QorTexture& t2);
};

class TunnelGFX_Extensions {
public:
    // One RangeInt1024 draw on Visual_2nd of the current logic's streams.
    static const QORRendering::TextureGenerator::ColorInfo* RandomColor(
        const std::vector<QORHelpers::ColorSet>& me);
    static const QORRendering::TextureGenerator::ColorInfo* ColorByIndex(
        const std::vector<QORHelpers::ColorSet>& me, int index);
};

class TunnelGFX_Tube {
public:
    // Rim vertices of one tube: two per edge.
    static constexpr int kTubeRimVertices = 64;
    // The main tube: 32 edges around the unit circle, the stripe's v running 0..1 across each quarter;
    // no slots, no seeded draws.
    static VisualSetup* CreateHelixorTube(VisualFactory::VisualComposite& composite,
                                          VisualFactory::Reserver& stepper, const TunnelGFX::Config& config);
    // A playing logic's main decoration event: colour c of `colorInfo`, one unused RandomTriad draw, the
    // main pair (c, HelixorGradient) and (Gray, HelixorWB), the tube, then the reserver's brightness.
    static VisualSetup* MainTubeEvent(Logic_Base& logic, VisualFactory::VisualComposite& composite,
                                      VisualFactory::Reserver& stepper,
                                      const QORRendering::TextureGenerator::ColorInfo* colorInfo,
                                      float brightness);
    // Gives `count` pooled outlines a tube-sized rim array, so that tubes made in play reuse arrays instead
    // of taking new ones (a pooled outline keeps its rim array when it is given back).
    static void WarmupOutlines(int count);
};

}  // namespace Helixor
