#pragma once
// DevSceneCheck: a developer scene's own check of what it shows, for the runs that start the scene by
// name (--dev). The scene's builder adds one check object: after `afterFrames` of its own updates it
// runs `check` once, which states its expectations with Expect; each one that fails is logged as an
// error naming it. The program reads the verdict when the run ends and exits with 1 unless the check
// ran and passed (a run that ends before the check cannot vouch for the scene).
// Main thread only.
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace QORxDebugging {

class DevSceneCheck : public engine::Component {
public:
    enum class Verdict { NotRun, Passed, Failed };

    int afterFrames = 100;
    std::function<void(int frame)> script;
    std::function<void(DevSceneCheck&)> check;

    // Records one expectation of the check; false (logged) when it does not hold.
    bool Expect(bool holds, const std::string& what);

    void Update() override;

    // The same for a check that runs on past its scene (a walk through the game's own scenes): Report
    // records one expectation, Conclude gives the verdict (passed unless a report failed).
    static bool Report(bool holds, const std::string& what);
    static void Conclude();

    // The verdict of the run so far, and the scene it belongs to.
    static Verdict verdict() { return verdict_; }
    static const std::string& sceneName() { return scene_; }
    // A new run of the named scene: no verdict yet.
    static void Begin(std::string scene);

private:
    int framesSeen_ = 0;
    bool ran_ = false;
    static inline Verdict verdict_ = Verdict::NotRun;
    static inline std::string scene_;
};

}  // namespace QORxDebugging
