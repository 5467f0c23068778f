// The warm-up protocol between the logo's typing and the warmers: a warmer raises "started" at its
// start and "done" after its work (one frame later when lazy, also when the work throws) and reports
// its time once; the typing loads the templates due at each character place by their modes, the last
// one always as a wait, skips missing ones, and waits at most 100 frames for each flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup/logo_controller.h"
#include "app/startup/warmer.h"
#include "app/startup/warmup_registry.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCode::QORCompanyLogo::LogoController;
using QORCore::QORWarmer::Warmer;
using QORCore::QORWarmer::WarmupRegistry;
using LoadMode = LogoController::LoadMode;

// A warmer whose work notes the frame it ran in, and can fail.
class FakeWarmer : public Warmer {
public:
    // The copy has to carry the name and the lazy setting made in the template: Copies finds the
    // instances by that name.
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    std::string name = "FakeWarmer";
    bool fails = false;
    // Static, so one list collects from all warmers and outlives a test; SetUp empties it.
    static inline std::vector<std::pair<std::string, std::int64_t>> worked;

protected:
    std::string_view warmerName() const override { return name; }
    void doWarming() override {
        worked.emplace_back(name, engine::Time::frameCount());
        if (fails) throw std::runtime_error("no memory for the pools");
    }
};

// A template whose component never signals.
class Silent : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

class WarmupProtocol : public StartupTestFixture {
protected:
    // The flags, the loading index and the registry are static and would carry over into the next
    // test, so they are reset both before and after each one.
    void SetUp() override {
        StartupTestFixture::SetUp();
        LogoController::ResetForTests();
        WarmupRegistry::Clear();
        FakeWarmer::worked.clear();
    }
    void TearDown() override {
        LogoController::ResetForTests();
        WarmupRegistry::Clear();
        StartupTestFixture::TearDown();
    }
    static void WarmerTemplate(const std::string& path, bool lazy = false) {
        // The path doubles as the warmer's name, which ties log lines, worked and Copies to the
        // template. The lambda holds the path by value because it may run after this call has
        // returned.
        engine::Resources::RegisterTemplate(path, [path, lazy](engine::GameObject& root) {
            FakeWarmer& warmer = root.AddComponent<FakeWarmer>();
            warmer.name = path;
            warmer.useCORoutine2 = lazy;
        });
    }
    // Counts the live instances in the world. A template that is registered but not yet loaded
    // gives 0, which is how the tests tell a pending load from a finished one.
    static int Copies(const std::string& name) {
        std::vector<FakeWarmer*> all;
        engine::World::Instance().FindObjectsOfType(all);
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](FakeWarmer* w) { return w->name == name; }));
    }
    // A logo that is not started: the test moves its cursor.
    LogoController& IdleLogo() {
        // The logo stays idle just until a frame runs; from then on it types by itself. A second
        // call makes a further logo, and the handle follows the newest.
        logoObject_ = engine::GameObject::Create("Logo");
        return logoObject_->AddComponent<LogoController>();
    }
    std::vector<std::string> Logged() const { return log_; }
    engine::Handle<engine::GameObject> logoObject_;
};

TEST_F(WarmupProtocol, AWarmerRaisesBothFlagsInItsFirstFrameOrTheDoneFlagOneFrameLaterWhenLazy) {
    for (const bool lazy : {false, true}) {
        // Lowered by hand, so that a flag found up after the frame was raised in this round.
        LogoController::CanStartLoadingNextLevel = false;
        LogoController::CanAndroidLoadNextLevel = false;
        FakeWarmer::worked.clear();
        auto object = engine::GameObject::Create("Warmer");
        object->AddComponent<FakeWarmer>().useCORoutine2 = lazy;
        Frames(1);
        EXPECT_TRUE(LogoController::CanStartLoadingNextLevel) << "lazy " << lazy;
        // After one frame a plain warmer has raised both flags; a lazy one has raised the started
        // flag alone, and its done flag follows in the second frame.
        EXPECT_EQ(LogoController::CanAndroidLoadNextLevel, !lazy) << "lazy " << lazy;
        Frames(1);
        EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel) << "lazy " << lazy;
        EXPECT_EQ(FakeWarmer::worked.size(), 1u);
    }
}

TEST_F(WarmupProtocol, AFailingWarmUpIsLoggedByNameAndStillRaisesTheDoneFlag) {
    LogoController::CanAndroidLoadNextLevel = false;
    auto object = engine::GameObject::Create("Warmer");
    FakeWarmer& warmer = object->AddComponent<FakeWarmer>();
    warmer.name = "Warmer_Pools";
    warmer.fails = true;
    Frames(1);
    // A throw must not keep the flag down, or the typing would sit out its whole wait for a warmer
    // that has already ended.
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
    EXPECT_EQ(LogLinesContaining("Warmer_Pools: the warm-up failed: no memory for the pools"), 1);
}

TEST_F(WarmupProtocol, EachWarmerReportsItsTimeOnceByName) {
    for (int i = 0; i < 2; ++i) {
        auto object = engine::GameObject::Create("Warmer");
        object->AddComponent<FakeWarmer>().name = "Warmer_Meshes";
    }
    Frames(1);
    // Both warmers work, yet the second one of the same name adds neither a log line nor an entry
    // to Times.
    EXPECT_EQ(FakeWarmer::worked.size(), 2u);
    EXPECT_EQ(LogLinesContaining("warmup: Warmer_Meshes cpu_ms="), 1);
    ASSERT_EQ(WarmupRegistry::Times().size(), 1u);
    EXPECT_EQ(WarmupRegistry::Times()[0].warmer, "Warmer_Meshes");
    EXPECT_GE(WarmupRegistry::Times()[0].cpuMilliseconds, 0.0);
}

TEST_F(WarmupProtocol, TheRegistryKeepsEntriesByPlaceAndInTheOrderAddedWithinOne) {
    // The places arrive as 9, 1, 4, 4, 2. The second "Game/First" is refused by its path although
    // its place differs, so 2 does not appear below and the entry keeps place 4.
    WarmupRegistry::Add("Game/Late", 9, LoadMode::AsyncWait);
    WarmupRegistry::Add("Start/Settings", 1, LoadMode::AsyncWait);
    WarmupRegistry::Add("Game/First", 4, LoadMode::AsyncDontWait);
    WarmupRegistry::Add("Game/Second", 4, LoadMode::Wait);
    WarmupRegistry::Add("Game/First", 2, LoadMode::Wait);
    LogoController& logo = IdleLogo();
    WarmupRegistry::FillLogo(logo);
    std::vector<std::string> paths;
    for (const auto& e : logo.warmupLevelSettings) paths.push_back(e.levelNameToCache);
    EXPECT_EQ(paths, (std::vector<std::string>{"Start/Settings", "Game/First", "Game/Second", "Game/Late"}));
    // cacheAtCharPos runs parallel to warmupLevelSettings: index i in both describes one entry,
    // and the mode has to move along with its path when the entries are ordered.
    EXPECT_EQ(logo.cacheAtCharPos, (std::vector<int>{1, 4, 4, 9}));
    EXPECT_EQ(logo.warmupLevelSettings[2].loadMode, LoadMode::Wait);
    EXPECT_EQ(LogLinesContaining("'Game/First' is already registered"), 1);
}

TEST_F(WarmupProtocol, TemplatesAreLoadedAtTheirPlacesByModeAndTheLastAlwaysAsAWait) {
    for (const char* path : {"W/A", "W/B", "W/C"}) WarmerTemplate(path);
    LogoController& logo = IdleLogo();
    logo.warmupLevelSettings = {
        {"W/A", LoadMode::AsyncDontWait}, {"W/B", LoadMode::Wait}, {"W/C", LoadMode::Wait}};
    logo.cacheAtCharPos = {2, 2, 5};

    ASSERT_TRUE(logo.stepCursor());  // place 1: nothing due
    EXPECT_EQ(LogoController::levelLoadingIndex, 0);
    ASSERT_TRUE(logo.stepCursor());  // place 2: A in the background, B at once
    // The index counts the entries dealt with, not the loads finished: A is included although no
    // copy of it exists yet.
    EXPECT_EQ(LogoController::levelLoadingIndex, 2);
    EXPECT_EQ(Copies("W/B"), 1) << "a synchronous load is there at once";
    EXPECT_EQ(Copies("W/A"), 0);
    // A's mode by itself would leave the done flag down. B's synchronous load comes after it and
    // leaves both flags up, without a frame having run.
    EXPECT_TRUE(LogoController::CanStartLoadingNextLevel);
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
    logo.stepCursor();
    logo.stepCursor();
    EXPECT_EQ(LogoController::levelLoadingIndex, 2);
    ASSERT_TRUE(logo.stepCursor());  // place 5: C, the last, waits whatever its mode
    // C asks for Wait, which gave B its copy at once. As the last entry it is loaded in the
    // background instead: there is no copy yet and both flags are down, so the typing has
    // something to wait for.
    EXPECT_EQ(LogoController::levelLoadingIndex, 3);
    EXPECT_FALSE(LogoController::CanStartLoadingNextLevel);
    EXPECT_FALSE(LogoController::CanAndroidLoadNextLevel);
    EXPECT_EQ(Copies("W/C"), 0);

    // The logo's frame takes the completed loads up; the warmers start the frame after.
    Frames(3);
    EXPECT_EQ(Copies("W/A"), 1);
    EXPECT_EQ(Copies("W/C"), 1);
    EXPECT_TRUE(LogoController::CanStartLoadingNextLevel);
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
}

TEST_F(WarmupProtocol, TheAsyncModesLowerTheFlagsTheTypingThenWaitsFor) {
    struct Case {
        LoadMode mode;
        bool started, done;
    };
    // The state expected right after the step. Wait has finished loading and leaves nothing to
    // wait for, AsyncWait lowers both flags, AsyncDontWait lowers the done flag alone, and
    // AsyncForcedDontWait lowers neither.
    const Case cases[] = {{LoadMode::Wait, true, true},
                          {LoadMode::AsyncWait, false, false},
                          {LoadMode::AsyncDontWait, true, false},
                          {LoadMode::AsyncForcedDontWait, true, true}};
    WarmerTemplate("W/Mode");
    for (const Case& c : cases) {
        LogoController::ResetForTests();
        LogoController& logo = IdleLogo();
        // The second entry, at place 15, keeps the one under test from being the last, which would
        // be loaded as a wait whatever its mode.
        logo.warmupLevelSettings = {{"W/Mode", c.mode}, {"W/Mode", LoadMode::Wait}};
        logo.cacheAtCharPos = {1, 15};
        logo.stepCursor();
        EXPECT_EQ(LogoController::CanStartLoadingNextLevel, c.started) << static_cast<int>(c.mode);
        EXPECT_EQ(LogoController::CanAndroidLoadNextLevel, c.done) << static_cast<int>(c.mode);
    }
}

TEST_F(WarmupProtocol, AMissingTemplateIsSkippedWithoutLoweringAFlag) {
    WarmerTemplate("W/Real");
    LogoController& logo = IdleLogo();
    logo.warmupLevelSettings = {{"W/Missing", LoadMode::AsyncWait}, {"W/Real", LoadMode::Wait}};
    logo.cacheAtCharPos = {1, 1};
    logo.stepCursor();
    // Both entries fall due in the same step, and the skipped one moves the index on as well, so
    // it does not block the entry behind it.
    EXPECT_EQ(LogoController::levelLoadingIndex, 2);
    EXPECT_FALSE(LogoController::CanStartLoadingNextLevel) << "the real one, the last, is waited for";
    EXPECT_EQ(LogLinesContaining("no warm-up template 'W/Missing'"), 1);

    // Now the missing template is also the last entry. Lowering the flags for it would make the
    // typing wait for a warmer that will not come.
    LogoController::ResetForTests();
    LogoController& only = IdleLogo();
    only.warmupLevelSettings = {{"W/Missing", LoadMode::AsyncWait}};
    only.cacheAtCharPos = {1};
    only.stepCursor();
    EXPECT_TRUE(LogoController::CanStartLoadingNextLevel);
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
}

TEST_F(WarmupProtocol, AnEntryBeyondTheLastPlaceIsNeverLoaded) {
    WarmerTemplate("W/Late");
    LogoController& logo = IdleLogo();
    logo.warmupLevelSettings = {{"W/Late", LoadMode::Wait}};
    // The cursor starts at 0 and stops at 15, where stepCursor returns false, so place 16 is not
    // reached.
    logo.cacheAtCharPos = {16};
    int steps = 0;
    while (logo.stepCursor()) ++steps;
    EXPECT_EQ(steps, 15) << "16 places: 15 visible steps";
    EXPECT_EQ(LogoController::levelLoadingIndex, 0);
    Frames(2);
    EXPECT_EQ(Copies("W/Late"), 0);
}

TEST_F(WarmupProtocol, TheFillFollowsTheCursorToTheWholeLogo) {
    LogoController& logo = IdleLogo();
    logo.stepCursor();
    // After the first step this is 62 / 797, about 0.078.
    EXPECT_NEAR(logo.FillAmount(), (130.0f - 63.0f - 2.0f - 3.0f) / 797.0f, 1e-6f);
    while (logo.cursorPrintingPos < 15) logo.stepCursor();
    EXPECT_FLOAT_EQ(logo.FillAmount(), 1.0f);
}

// The frames the typing spends at the place where one template is loaded (the last of its list, so a
// wait): with a warmer that signals, and with a template that never does.
class TypingWaits : public WarmupProtocol {
protected:
    int FramesSpentAtPlace(const std::string& path, int place) {
        engine::SceneManager::Register("Game_Settings_Init", [](engine::Scene&) {});
        // A fixed seed keeps the step lengths the same from run to run, so the limits on the frame
        // count hold each time.
        engine::Random::InitState(7);  // the step lengths
        LogoController& logo = IdleLogo();
        logo.waitSecondsBeforePrintingStarts = 0.0f;
        logo.warmupLevelSettings = {{path, LoadMode::AsyncWait}};
        logo.cacheAtCharPos = {place};
        int arrived = -1;
        for (int frame = 0; frame < 3000; ++frame) {
            Frames(1);
            // Counting starts at the first frame that finds the cursor on the place and ends once
            // it has moved past, so the result includes the ordinary step of 8 to 28 frames. If
            // the cursor does not leave within 3000 frames the result is -1.
            if (arrived < 0 && logo.cursorPrintingPos == place) arrived = frame;
            if (arrived >= 0 && logo.cursorPrintingPos > place) return frame - arrived;
        }
        return -1;
    }
};

TEST_F(TypingWaits, ASignallingWarmerHoldsTheTypingOnlyWhileItLoadsAndWorks) {
    WarmerTemplate("W/Quick");
    const int frames = FramesSpentAtPlace("W/Quick", 3);
    EXPECT_GT(frames, 0);
    // Up to 28 frames for the step itself plus a few for loading and working; a wait that ran to
    // its limit would add 100.
    EXPECT_LT(frames, 40);
    EXPECT_EQ(FakeWarmer::worked.size(), 1u);
}

TEST_F(TypingWaits, ATemplateThatNeverSignalsHoldsTheTypingAtMostTwoWaitsOf100Frames) {
    engine::Resources::RegisterTemplate("W/Silent",
                                        [](engine::GameObject& root) { root.AddComponent<Silent>(); });
    const int frames = FramesSpentAtPlace("W/Silent", 3);
    // Neither flag comes, so both waits run their full 100 frames; a step of up to 28 on top makes
    // about 228, which the upper limit of 240 covers.
    EXPECT_GE(frames, 200);
    EXPECT_LT(frames, 240);
}

TEST_F(TypingWaits, EachCursorStepTakes8To28FramesWithNothingToWaitFor) {
    engine::SceneManager::Register("Game_Settings_Init", [](engine::Scene&) {});
    engine::Random::InitState(11);
    LogoController& logo = IdleLogo();
    logo.waitSecondsBeforePrintingStarts = 0.0f;
    int lastPlace = 0;
    int lastStep = -1;
    int shortest = 1000;
    int longest = 0;
    for (int frame = 0; frame < 2000 && logo.cursorPrintingPos < 15; ++frame) {
        Frames(1);
        if (logo.cursorPrintingPos == lastPlace) continue;
        // The first arrival has no earlier one to measure from, so it just sets lastStep.
        if (lastStep >= 0) {
            shortest = std::min(shortest, frame - lastStep);
            longest = std::max(longest, frame - lastStep);
        }
        lastPlace = logo.cursorPrintingPos;
        lastStep = frame;
    }
    // Reaching the end proves that steps were measured; the starting values of shortest and
    // longest would pass the two limits by themselves.
    EXPECT_EQ(logo.cursorPrintingPos, 15);
    EXPECT_GE(shortest, 8);
    EXPECT_LE(longest, 28);
}

TEST_F(WarmupProtocol, ASecondFadeOutRequestFinishesAtOnceWhileTheFadeGoesOn) {
    engine::SceneManager::Register("Game_Settings_Init", [](engine::Scene&) {});
    LogoController& logo = IdleLogo();
    Frames(1);  // started
    // Set by hand to give the fade its full way to go. No frame runs between the two requests, so
    // the value is still above 0 when the second one reports the finish.
    logo.viewerQuadAlphaFade = 1.0f;
    LogoController::DoFadeOutNow();
    EXPECT_TRUE(LogoController::isFadeOutStarted);
    EXPECT_FALSE(LogoController::HasFinished);
    LogoController::DoFadeOutNow();
    EXPECT_TRUE(LogoController::HasFinished);
    EXPECT_GT(logo.viewerQuadAlphaFade, 0.0f);
}

TEST_F(WarmupProtocol, WithoutALiveLogoAFadeOutRequestFinishesAtOnce) {
    // Code that waits for HasFinished must not hang when there is no logo to run the fade, so the
    // finish is reported without a fade being marked as started.
    LogoController::DoFadeOutNow();
    EXPECT_TRUE(LogoController::HasFinished);
    EXPECT_FALSE(LogoController::isFadeOutStarted);
}

}  // namespace
}  // namespace helixor::testing
