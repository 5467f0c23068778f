#pragma once
// AISetups: the catalogue of ready-made behaviours. Each kind is a pair: a settings builder whose
// name ends in _S makes an AICreationSettings record from a few readable arguments (starting from
// AICreationSettings::empty(), so it carries the open structure's id), and the attach function of
// the same name without the ending puts the kind's actions into the object's behaviour (creating
// one when the object has none) and attaches it. Several kinds on one object share one behaviour;
// a kind attached twice adds its actions twice. The lerper argument is not consulted.
// The actions are plain function pointers: attaching creates no callback object.
#include "engine/math/vector2.h"
#include "objects/behaviours/ai_creation_settings.h"
#include "objects/behaviours/ai_setup.h"

namespace Helixor {

class IAIObject;
class Lerper;

class AISetups {
public:
    // ---- Settings builders -----------------------------------------------------------------------
    static AICreationSettings init_RotateWallZ_S(float rollSpeed);
    static AICreationSettings init_Rotator_VorH_S(int difficulty, bool rotateAroundY, float frequency,
                                                  float offset);
    static AICreationSettings init_AngleAlign_S(float angleZOffset);
    static AICreationSettings init_Rotator_Free_S(int difficulty, float frequency);
    // Flip window near .. near + 10 m, near easing from nearFarMeters.x to 0.53 of it by difficulty 30.
    static AICreationSettings init_Rotator_VH_FlipOnce_S(int difficulty, bool imVertHorz,
                                                         engine::Vector2 nearFarMeters);
    static AICreationSettings init_Rotate_FlipVH_Looping_S(int difficulty, float freq, float offset);
    static AICreationSettings init_RollerBar_VH_Looping_S(int difficulty, bool vertOrHoriz, float frequency,
                                                          float offset);
    static AICreationSettings init_Bounce_S(int difficulty, bool vertOrHoriz, float frequency, float offset);
    static AICreationSettings init_VH_PingPong_S(int difficulty, engine::Vector2 range, bool vertOrHorz,
                                                 float freq, float offset);
    static AICreationSettings init_Spiral_S(int difficulty, float smallestRadius, float biggestRadius);
    // The caller sets PosOpen.
    static AICreationSettings init_Guillotine_S(int difficulty, float freq, bool secondary,
                                                bool openAtPlayer);
    static AICreationSettings init_OpenDoorWhenChildsDestroyed_S(int difficulty, float offset, bool flipped);
    static AICreationSettings init_LaserPort_S(int difficulty, float freq, bool fireAtPlayer);
    static AICreationSettings init_Turret_S(int difficulty);
    static AICreationSettings init_LaserBeam_S(int difficulty);

    // ---- Attach functions (return the object's behaviour) ----------------------------------------
    static AISetup* init_RotateWallZ(IAIObject* levelObject, Lerper* lerper,
                                     const AICreationSettings& settings);
    static AISetup* init_Rotator_VorH(IAIObject* levelObject, Lerper* lerper,
                                      const AICreationSettings& settings);
    static AISetup* init_AngleAlign_Free(IAIObject* levelObject, Lerper* lerper,
                                         const AICreationSettings& settings);
    static AISetup* init_Rotator_Free(IAIObject* levelObject, Lerper* lerper,
                                      const AICreationSettings& settings);
    static AISetup* init_Rotator_VH_FlipOnce(IAIObject* levelObject, Lerper* lerper,
                                             const AICreationSettings& settings);
    static AISetup* init_RollerBar_VH_Looping(IAIObject* levelObject, Lerper* lerper,
                                              const AICreationSettings& settings);
    static AISetup* init_Bounce(IAIObject* levelObject, Lerper* lerper, const AICreationSettings& settings);
    static AISetup* init_VH_PingPong(IAIObject* levelObject, Lerper* lerper,
                                     const AICreationSettings& settings);
    static AISetup* init_Spiral(IAIObject* levelObject, Lerper* lerper, const AICreationSettings& settings);
    static AISetup* init_OOBB2Tunnel(IAIObject* levelObject, Lerper* lerper,
                                     const AICreationSettings& settings);
    static AISetup* init_Guillotine(IAIObject* levelObject, Lerper* lerper,
                                    const AICreationSettings& settings);
    static AISetup* init_LaserPort(IAIObject* levelObject, Lerper* lerper,
                                   const AICreationSettings& settings);
    static AISetup* init_Turret(IAIObject* levelObject, Lerper* lerper, const AICreationSettings& settings);
    static AISetup* init_PracticeTarget(IAIObject* levelObject, Lerper* lerper,
                                        const AICreationSettings& settings);
    // The turret's three actions, then the short-range upward sight.
    static AISetup* init_LaserBeamUp(IAIObject* levelObject, Lerper* lerper,
                                     const AICreationSettings& settings);
    // Only makes sure the object has a behaviour.
    static AISetup* init_NULL(IAIObject* levelObject, Lerper* lerper, const AICreationSettings& settings);
    // Without an event id nothing is created and the answer is null.
    static AISetup* init_BossKillEvent(IAIObject* levelObject, const AICreationSettings& settings);
    static void init_BossKillEvent(AISetup* ai, const AICreationSettings& settings);
    static AISetup* init_OpenDoorWhenChildsDestroyedOrMe(IAIObject* levelObject, Lerper* lerper,
                                                         const AICreationSettings& settings);
    static AISetup* init_OpenDoorWhenChildsDestroyed(IAIObject* levelObject, Lerper* lerper,
                                                     bool justMyChildrenOrCousin, bool debugFlipFlop,
                                                     AICreationSettings settings);

private:
    // The object's behaviour, or a new one (ResetOnEachUpdate) when it has none.
    static AISetup* behaviourOf(IAIObject* levelObject);
    static AISetup* attach(IAIObject* levelObject, AISetup* b);
};

}  // namespace Helixor
