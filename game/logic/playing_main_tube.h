#pragma once
// The main tube of the two playing logics (the stage and the rush): one tube reserver that fires every
// rhythm-base sections. Its main event counts itself in the logic's mainTubeDecorations and draws the
// base colour of the logic's stage at the logic's MAIN_TUBE_BRIGHTNESS; its Secondary event answers with
// the base's side strips (Logic_Base::visualEvent_Decoration2nd).
#include "game/decoration/tunnel_gfx.h"
#include "game/logic/logic_base.h"

namespace Helixor {

// PlayingLogic: a Logic_Base with an `int mainTubeDecorations` and a `static constexpr float
// MAIN_TUBE_BRIGHTNESS`. The reserver's callback holds only the logic, so adding it allocates nothing.
template <class PlayingLogic>
void AddPlayingMainTube(PlayingLogic& logic) {
    logic.visualComposite_Recycle.AddVisual(
        VisualFactory::StepperIDs::Main_0, ReserveType::Tube, logic.LevelSettings.rhythmBase,
        [&logic](VisualFactory::StepperIDs id, VisualFactory::Reserver& r) {
            if (id == VisualFactory::StepperIDs::Secondary) {
                logic.visualEvent_Decoration2nd(logic.visualComposite_Recycle, r);
                return;
            }
            if (id != VisualFactory::StepperIDs::Main_0) return;
            ++logic.mainTubeDecorations;
            TunnelGFX_Tube::MainTubeEvent(
                logic, logic.visualComposite_Recycle, r,
                TunnelGFX_Extensions::ColorByIndex(TunnelGFX::Base_Colors_All(),
                                                   logic.LevelSettings.levelStageNum),
                PlayingLogic::MAIN_TUBE_BRIGHTNESS);
        });
}

}  // namespace Helixor
