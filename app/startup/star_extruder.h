#pragma once
// StarExtruder: the content of the scene "StarExtruder", loaded beside the logo when its typing ends.
// When the intro logic asks for it (DoAnimateOutNow), the scene's camera accelerates forward until it
// reaches the star plane (local z = 0), the scene unloads itself and HasFinished is raised, so the
// game's flight begins where the logo's star field ends. The 100 streaks and their fade come with the
// logo's content; until then the fly-out moves only the camera (none: it ends in its first frame).
// One per scene; main thread only.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace QORCode::QORCompanyLogo {

class StarExtruder : public engine::Component {
public:
    // Metres per second squared of the camera's acceleration during the fly-out.
    float flyOutSpeedUp = 30.0f;
    std::string sceneNameToUnload;
    // The scene's camera, behind the star plane (negative local z).
    engine::Handle<engine::GameObject> camTForm;

    static inline bool isFadingOut = false;
    // The fly-out is done (read by the intro logic with the logo's flag).
    static inline bool HasFinished = false;

    static StarExtruder* instance() { return _instance.Get(); }
    // The first call with a live extruder starts the fly-out (once per process); any other call
    // raises HasFinished at once, so the intro never waits for a missing scene.
    static void DoAnimateOutNow();
    static void ResetForTests();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CoTimer();

    static inline engine::Handle<StarExtruder> _instance;
};

}  // namespace QORCode::QORCompanyLogo
