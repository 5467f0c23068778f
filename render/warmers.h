#pragma once
// The seven warm-up components the company-logo intro loads one by one while it types the logo, so that
// play never stalls on first-time work: pools, curve stores, lookup textures, the material store, the
// object meshes (in four phases) and the rim presets. Each raises the intro's "started" flag at its start
// and its "done" flag when its work is over (one frame later with useCORoutine2). A failure inside a mesh
// phase logs the phase and the error and the warmer still raises its done flag. Steps whose owners are not
// part of the program yet (sound store, GUI and HUD shape stores, lasers, flares, skybox, the random rim
// presets) do nothing. Main thread only.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/plain_behavior.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace Helixor {

// The two flags of the logo intro: it lowers them when it loads a warm-up template and waits for each.
struct LogoIntroFlags {
    static inline bool CanStartLoadingNextLevel = false;
    static inline bool CanAndroidLoadNextLevel = false;
};

class WarmerBase : public QORCore::PlainBehavior {
public:
    bool useCORoutine2 = false;
    void Start() override;
    virtual void doWarming() = 0;

protected:
    virtual void beforeStart() {}

private:
    engine::Routine CoLazyWarm();
};

class Warmer_Helixor_ShadersAndCurves final : public WarmerBase {
public:
    struct WarmerSizes {
        int EdgePoints, EdgeStripInfo, ListEdgeStripInfo, LoopIntersection, ListExtrudeInfo, Triangulate,
            ListTriangulate, EdgeMesh;
    };
    static const std::unordered_map<std::string, WarmerSizes>& warmerSizesPerGame();
    void doWarming() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class Warmer_Helixor_Tex1 final : public WarmerBase {
public:
    bool warmAllAtOnce = true;
    void doWarming() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class Warmer_Helixor_Meshes final : public WarmerBase {
public:
    std::vector<std::string> templateWarmup;
    static inline std::vector<std::string> _templateWarmup;
    // One mesh phase, 0 to 3; a failure ends the phase with one line naming it.
    static void WarmNow(int phase);
    void doWarming() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    void beforeStart() override { _templateWarmup = templateWarmup; }
};

class Warmer_Helixor_Meshes2 final : public WarmerBase {
public:
    void doWarming() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class Warmer_Helixor_Meshes3 final : public WarmerBase {
public:
    void doWarming() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class Warmer_Helixor_Meshes4 final : public WarmerBase {
public:
    void doWarming() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class Warmer_Helixor_Final final : public WarmerBase {
public:
    void doWarming() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

// Runs the seven warm-ups in their order at once, as the logo intro does over its frames (tools,
// benchmarks and tests that start without the intro).
void RunAllWarmers();

}  // namespace Helixor
