#pragma once
// The slot and duplicate decoration generators (beside the main tube of tunnel_gfx.h). A slot generator
// places rim pieces in the firing reserver's slot grid (centres of sides, corners, full sides, a radial
// spiral, horizon planes) through the fillers of TunnelGFX; a duplicate generator copies the rims the
// generator before it made (EdgeMesh::tempPreviousCreatedRims) with a twist, a wave or a scale. Each
// ends with one VisualSetup appended to the stepper's setups, with an empty rim when its slots are taken.
//
// Seeded draws, in order (all on Visual_2nd; a discarded draw still counts): every slot generator first
// W = Config::RandomRimWidth(the used pair's main falloff's minimum width); CreateSides one more Range01,
// discarded; the horizon and plasma planes RandomRim instead of W; SpiralEffect one RangeInt1024 on the
// owner's streams, discarded, then the curve pick on the current streams. Everything else (the spiral's
// turn, the side shift, the duplicates' scales and colours) is engine random and does not repeat.
// None of them runs in play: they are there for logics that add reservers for them. Main thread only.
#include <vector>

#include "game/decoration/tunnel_gfx.h"
#include "mesh/rim_vertex.h"

namespace Helixor {

class TunnelGFX_Centers {
public:
    // Rim slots at the top and bottom centres, W x 2.5 wide.
    static VisualSetup* CreateTopBottom(VisualFactory::VisualComposite& composite,
                                        VisualFactory::Reserver& stepper, const TunnelGFX::Config& config);
    // The left centre, W x 2.5 wide, mirrored to the right; its rim's lighting recomputed unshadowed.
    static VisualSetup* CreateSides(VisualFactory::VisualComposite& composite,
                                    VisualFactory::Reserver& stepper, const TunnelGFX::Config& config);
};

class TunnelGFX_Corners {
public:
    // The four corners' rim slots (left-bottom, left-top, right-top, right-bottom), W wide.
    static VisualSetup* CreateCorners_A(VisualFactory::VisualComposite& composite,
                                        VisualFactory::Reserver& stepper, const TunnelGFX::Config& config);
};

class TunnelGFX_Sides {
public:
    // The left half's rim slots (arcs -9 .. -1), the left side shifted up or down by one engine-random
    // amount, W x 2.5 wide, mirrored; brightness 0.8.
    static VisualSetup* CreateAllSidesFull(VisualFactory::VisualComposite& composite,
                                           VisualFactory::Reserver& stepper, const TunnelGFX::Config& config);
};

class TunnelGFX_Spiral {
public:
    // Radial slots of the even range modes -10 .. 8, turned by one engine-random angle in -1 .. 1
    // degrees, W wide, with the Splines effect.
    static VisualSetup* CreateSpiral(VisualFactory::VisualComposite& composite,
                                     VisualFactory::Reserver& stepper, const TunnelGFX::Config& config);
};

class TunnelGFX_Horizon {
public:
    // Eleven plane edges above the tunnel and eleven below at the configured depth, on the far-plane
    // material, textured with the second pair's main colour and falloff.
    static VisualSetup* _eventTunnel_4_Horizon(VisualFactory::VisualComposite& composite,
                                               VisualFactory::Reserver& stepper,
                                               const TunnelGFX::Config& config);
};

class TunnelGFX_Plasma {
public:
    // As the horizon planes, at depth 5 whatever the configuration says.
    static VisualSetup* _eventTunnel_5_Plasma(VisualFactory::VisualComposite& composite,
                                              VisualFactory::Reserver& stepper,
                                              const TunnelGFX::Config& config);
};

class TunnelGFX_Duplicate {
public:
    // The last rims, each edge scaled about its middle by one engine-random factor 0.58 .. 1.22.
    static VisualSetup* Duplicate2WavyEffect(Logic_Base* owner, VisualFactory::VisualComposite& composite,
                                             VisualFactory::Reserver& stepper,
                                             const TunnelGFX::Config& config);
    // The last rims turned 45 degrees counter-clockwise and pushed out by 1.02, Splines effect; the
    // configuration is not read.
    static VisualSetup* SpiralEffect(Logic_Base* owner, VisualFactory::VisualComposite& composite,
                                     VisualFactory::Reserver& stepper, const TunnelGFX::Config& config);
    // A copy of the given edges, each scaled about its middle by one engine-random factor 0.9 .. 1.1,
    // Width effect 0.15 (the plasma one 0.32 with the black second texture). An odd last vertex is not
    // an edge: it is left out (logged once).
    static VisualSetup* _clone_4_horizon(Logic_Base* owner, VisualFactory::VisualComposite& composite,
                                         VisualFactory::Reserver& stepper,
                                         const std::vector<QORMesh::RimVertex>& copy);
    static VisualSetup* _clone_5_plasma(Logic_Base* owner, VisualFactory::VisualComposite& composite,
                                        VisualFactory::Reserver& stepper,
                                        const std::vector<QORMesh::RimVertex>& copy);
};

}  // namespace Helixor
