// The logic base's two decoration events. Their draws keep a fixed order: each SetPair_Main takes its
// four values as written, left to right, and a neighbour or triad drawn for a colour the engine's own
// random replaces is still drawn.
#include "app/startup/device_info.h"
#include "game/decoration/curve_stores.h"
#include "game/decoration/tunnel_gfx_generators.h"
#include "game/logic/logic_base.h"
#include "maths/random/qor_randoms.h"
#include "maths/random/random_current.h"

namespace Helixor {

namespace {

using QORHelpers::ColorSet;
using QORRendering::CurveRimStripesStore;
using Info = QORRendering::TextureGenerator::ColorInfo;
using Group = TunnelGFX::ColorStore::ColorGroup;
using Mode = CurveRimStripesStore::RandomMode;

// Takes the colour from the engine's random and not from the logic's streams, so it does not
// repeat with the level's seed and leaves the position of Visual_2nd alone.
ColorSet engineRandomColor() { return static_cast<ColorSet>(QORMaths::QORRandoms::RandomRange(0, 11)); }

// A colour information's neighbour or triad pick is one Bool(Visual_2nd, 50) draw; without the
// information the draw is still made.
ColorSet neighborOf(const Info* i) {
    if (i != nullptr) return i->RandomNeighbor();
    // The generator is set at a logic's first section and cleared when that logic lets go, so it
    // can be null here; then no draw is made and the colour is still Brown.
    if (QORMaths::RandomCurrent::generator != nullptr)
        QORMaths::RandomCurrent::generator->Bool(QORMaths::RandomGenerator::Visual_2nd, 50);
    return ColorSet::Brown;
}
// Same contract as neighborOf: one draw with or without the information, so later Visual_2nd
// values do not depend on which case was taken.
ColorSet triadOf(const Info* i) {
    if (i != nullptr) return i->RandomTriad();
    if (QORMaths::RandomCurrent::generator != nullptr)
        QORMaths::RandomCurrent::generator->Bool(QORMaths::RandomGenerator::Visual_2nd, 50);
    return ColorSet::Brown;
}

}  // namespace

void Logic_Base::visualEvent_Decoration(VisualFactory::VisualComposite& composite,
                                        VisualFactory::Reserver& stepper) {
    const Info* i = TunnelGFX_Extensions::RandomColor(TunnelGFX::Base_Colors_Blue());
    {
        // The first three values are held in locals because C++ does not fix the order in which
        // arguments are evaluated. Only the last falloff is drawn inside the call, after the
        // others.
        const ColorSet main = engineRandomColor();
        const auto mainFalloff = CurveRimStripesStore::Random(Mode::SymmetricSingleLines);
        // Called for its draw alone; the second colour comes from the engine's random on the next
        // line.
        neighborOf(i);
        const ColorSet sec = engineRandomColor();
        ColorsDecoration1.SetPair_Main(main, mainFalloff, sec,
                                       CurveRimStripesStore::Random(Mode::SymmetricSingleLines));
    }
    {
        const ColorSet main = engineRandomColor();
        const auto mainFalloff = CurveRimStripesStore::Random(Mode::AnySymmetric);
        // Again only the draw counts; removing it would shift the Visual_2nd values that follow.
        triadOf(i);
        const ColorSet sec = engineRandomColor();
        ColorsDecoration2.SetPair_Main(main, mainFalloff, sec,
                                       CurveRimStripesStore::Random(Mode::AnySymmetric));
    }
    TunnelGFX::Config config = TunnelGFX::Config::GetDefaultRimVisuals(this, ColorsDecoration1);
    config.SetRimWidth(0.4f, 4.0f);
    config.SetDepth(3);
    config.usedColorGroup = Group::MainPair;
    TunnelGFX_Spiral::CreateSpiral(composite, stepper, config);
    // The same config serves both calls: the spiral is created with the main pair, then the group
    // is switched so the duplicate gets the second pair.
    config.usedColorGroup = Group::SecPair;
    TunnelGFX_Duplicate::SpiralEffect(this, composite, stepper, config);
    stepper.SetGlobalBrightness(0.7f);
}

void Logic_Base::visualEvent_Decoration2nd(VisualFactory::VisualComposite& composite,
                                           VisualFactory::Reserver& stepper) {
    // Leaves before the first draw, so other devices keep their colour stores and stream positions
    // as they were.
    if (!QORCore::DeviceInfo::isHighQualityTunnel()) return;
    const Info* i = TunnelGFX_Extensions::RandomColor(TunnelGFX::Base_Colors_Lime());
    {
        const ColorSet main = i != nullptr ? i->me : ColorSet::Brown;
        const auto mainFalloff = CurveRimStripesStore::Random(Mode::SymmetricSingleLines);
        // Here the neighbour is really used as the second colour, unlike in
        // visualEvent_Decoration, and it must stay between the two falloff draws.
        const ColorSet sec = neighborOf(i);
        ColorsDecoration1.SetPair_Main(main, mainFalloff, sec,
                                       CurveRimStripesStore::Random(Mode::SymmetricSingleLines));
    }
    {
        // The second store starts from the opposite colour and takes a triad colour as its
        // partner; Brown stands in when there is no colour information.
        const ColorSet main = i != nullptr ? i->opposite : ColorSet::Brown;
        const auto mainFalloff = CurveRimStripesStore::Random(Mode::AnySymmetric);
        const ColorSet sec = triadOf(i);
        ColorsDecoration2.SetPair_Main(main, mainFalloff, sec,
                                       CurveRimStripesStore::Random(Mode::AnySymmetric));
    }
    TunnelGFX::Config config = TunnelGFX::Config::GetDefaultRimVisuals(this, ColorsDecoration2);
    config.usedColorGroup = Group::MainPair;
    config.SetRimWidth(0.4f, 1.2f);
    config.SetDepth(4);
    TunnelGFX_Centers::CreateSides(composite, stepper, config);
    // Switched only after the sides are created, so they keep the main pair and the duplicate
    // takes the second.
    config.usedColorGroup = Group::SecPair;
    TunnelGFX_Duplicate::SpiralEffect(this, composite, stepper, config);
    stepper.SetGlobalBrightness(0.5f);
}

}  // namespace Helixor
