#pragma once
// MainMenuPanel: the developer launcher. At start it fades the screen in from black (the global screen
// fader), then waits; choosing a game (OnLoadGame) fades out from wherever the fade is, removes the
// launcher's buttons and hands the game's name to the framework's game loader, which starts that game's
// chain. The catalogue names the games with their kinds; this build has one game, "helixor".
// Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/lumo_behavior.h"
#include "engine/math/color.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace QORxDebugging {

class MainMenuPanel : public QORCore::LumoBehavior {
public:
    enum GameTypeCode : int {
        SpaceFlight = 1,
        CharacterControl = 2,
        Driving = 4,
        Simulation = 8,
        PreRendered = 16,
        SideScroller = 32,
        ActionFight = 64,
        SplineTrack = 128,
        Unique = 256
    };
    static constexpr int kGameTypeCount = 9;

    engine::Handle<engine::GridLayoutGroup> rootButtons;
    // The template of one colour mark (it carries a UI image).
    engine::Handle<engine::GameObject> prefabTypeColor;
    int buttonEdgeSize = 10;
    engine::Handle<engine::Material> customUIMaterial;  // read by no operation
    std::array<engine::Color, kGameTypeCount> typeColors = DefaultTypeColors();
    std::map<std::string, int> gameTypeCodes;
    // The images under the button grid, cached once by OnUpdate.
    std::optional<std::vector<engine::Handle<engine::Image>>> images;
    int everyother = 0;  // read by no operation
    float currentFade = 1.0f;

    static MainMenuPanel* instance() { return _instance.Get(); }
    static inline std::string nextLevelNameToStart;
    static inline bool appJustStarted = true;  // read by no operation

    // The games the launcher offers, with their kinds: "helixor", a space flight along a spline track.
    static const std::vector<std::pair<std::string, int>>& Catalogue();
    static std::array<engine::Color, kGameTypeCount> DefaultTypeColors();

    // Starts the chosen game: remembered as nextLevelNameToStart, then the started panel fades out.
    static void OnLoadGame(const std::string& gameName);

    void Start() override;
    void DoFadeIn();
    void DoFadeOut();
    // Hands the name to the game loader at once: no fade, the buttons stay.
    void loadGameNow(const std::string& gameName);
    // A colour mark for the kind at enumIndex under tform, in a row along the top of a grid cell.
    engine::Image* createMaskAt(int enumIndex, engine::RectTransform& tform);
    engine::RectTransform& createHorizontalGroup(engine::RectTransform& at);
    // Caches the grid's images once (inactive ones too); no frame phase calls it.
    void OnUpdate();
    void CreateColorCodes() {}
    void stopAll();

    // Whether a fade routine runs (tests and the developer scene look).
    bool isFading() const { return static_cast<bool>(fadeIn_) || static_cast<bool>(fadeOut_); }

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    engine::Routine CoFadeIn();
    engine::Routine CoFadeOut();
    float fadeStep() const;

    engine::RoutineHandle fadeIn_;
    engine::RoutineHandle fadeOut_;
    static inline engine::Handle<MainMenuPanel> _instance;
};

}  // namespace QORxDebugging
