#pragma once
// The seven warm-up components the company-logo intro loads one by one while it types the logo, so that
// play never stalls on first-time work: pools, curve stores, lookup textures, the material store, the
// object meshes (in four phases) and the rim presets with the rims' looks drawn once; and the main scene's
// warm-up draws that close the start-up's warm-up (ScreensDrawWarmer). They follow the start-up's warm-up
// protocol (app/startup/warmer.h: the "started" flag at start, the "done" flag after the work, one frame
// later with useCORoutine2, the work's time reported under the class name). A failure inside a mesh phase
// logs the phase and the error and the warmer still raises its done flag. The GUI shape store is not
// among them: the main scene builds it with its screens (MainPanels::BuildScreens). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/startup/warmer.h"
#include "core/plain_behavior.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace Helixor {

using QORCore::QORWarmer::Warmer;

class Warmer_Helixor_ShadersAndCurves final : public Warmer {
public:
    struct WarmerSizes {
        int EdgePoints, EdgeStripInfo, ListEdgeStripInfo, LoopIntersection, ListExtrudeInfo, Triangulate,
            ListTriangulate, EdgeMesh;
    };
    static const std::unordered_map<std::string, WarmerSizes>& warmerSizesPerGame();
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_Helixor_ShadersAndCurves"; }
    void doWarming() override;
};

class Warmer_Helixor_Tex1 final : public Warmer {
public:
    bool warmAllAtOnce = true;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_Helixor_Tex1"; }
    void doWarming() override;
};

class Warmer_Helixor_Meshes final : public Warmer {
public:
    std::vector<std::string> templateWarmup;
    static inline std::vector<std::string> _templateWarmup;
    // One mesh phase, 0 to 3; a failure ends the phase with one line naming it.
    static void WarmNow(int phase);
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    // Publishes templateWarmup for phase 0 on both paths, then starts as every warmer does.
    void Start() override {
        _templateWarmup = templateWarmup;
        Warmer::Start();
    }

protected:
    std::string_view warmerName() const override { return "Warmer_Helixor_Meshes"; }
    void doWarming() override;
};

class Warmer_Helixor_Meshes2 final : public Warmer {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_Helixor_Meshes2"; }
    void doWarming() override;
};

class Warmer_Helixor_Meshes3 final : public Warmer {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_Helixor_Meshes3"; }
    void doWarming() override;
};

class Warmer_Helixor_Meshes4 final : public Warmer {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_Helixor_Meshes4"; }
    void doWarming() override;
};

class Warmer_Helixor_Final final : public Warmer {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    std::string_view warmerName() const override { return "Warmer_Helixor_Final"; }
    void doWarming() override;
};

// Registers the seven warm-up templates ("Prefabs/Warmup/Helixor_<part>", each holding its warmer) and
// lists them for the logo intro at character places 4 to 10, in their order, each waited for: the
// texture warmer builds one family there and the final one the rest, spreading the work over the typing.
void RegisterWarmerTemplates();

// Runs the seven warm-ups in their order at once, as the logo intro does over its frames (tools,
// benchmarks and tests that start without the intro).
void RunAllWarmers();

// The main scene's warm-up draws, the last of the start-up's warm-up: what only exists once the scene is
// built (every screen's graphics under `screens`, shown or not, the HUD, the overlays under the view
// camera) is drawn once, folded (DrawWarmup), so the menu's first frame and a run's start compile no GPU
// driver variant. It waits one frame: the objects the scene's starters make in their first frame are
// there by then, and the work falls on the scene's black loading frame, not on the star field's last one.
// Then the warm-up is over (engine::DrawVariants::EndWarmUp) and the component removes its object.
class ScreensDrawWarmer final : public QORCore::PlainBehavior {
public:
    engine::Handle<engine::GameObject> screens;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void Start() override;

private:
    engine::Routine CoWarmNextFrame();
};

}  // namespace Helixor
