// The app shell end to end, headless: fixed-step runs, quitting (events and signals), focus and
// pause notices, the data folder, the device profile, and allocation-free frames.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene_test_world.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::AppEvent;
using engine::Application;
using Trace = std::vector<std::string>;

// Does something in the frame numbered `atFrame` (1-based) and notes the notices it hears.
struct Probe : engine::Component {
    // The notice methods write through this without a null check, so whoever adds a Probe must set
    // it during setup. A run that ends unpaused sends pause(true) even when the test asks for no
    // notices.
    Trace* trace = nullptr;
    // Frames count from 1, so the default 0 matches no frame and the action never runs.
    std::int64_t atFrame = 0;
    std::function<void()> action;
    std::int64_t updates = 0;
    void Update() override {
        ++updates;
        // The empty check matters because calling an empty std::function throws; the warm-up run
        // of the allocation test passes nullptr as its action.
        if (engine::Time::frameCount() == atFrame && action) action();
    }
    void OnApplicationPause(bool paused) override {
        trace->push_back(paused ? "pause(true)" : "pause(false)");
    }
    void OnApplicationFocus(bool focus) override { trace->push_back(focus ? "focus(true)" : "focus(false)"); }
};

// Each test drives the real Application::Run and then compares one shared trace, in which the
// probe's notices and the shutdown hook land in the order they happened.
class PlatformAppTest : public scene_test::SceneTest {
protected:
    // With a fixed step, time depends only on the frame count, so results repeat exactly. The
    // frame count also bounds a run: tests that quit early pass a large number such as 1000, and
    // framesRun() then tells whether the quit ended the run.
    engine::AppConfig Headless(std::int64_t frames) {
        engine::AppConfig config;
        config.headless = true;
        config.fixedStep = 1.0 / 60.0;
        config.frames = frames;
        config.dataFolder = (std::filesystem::temp_directory_path() / "helixor_platform_test").string();
        return config;
    }
    // Runs the shell with one probe in the first scene; returns the exit code.
    int RunWithProbe(const engine::AppConfig& config, std::int64_t atFrame, std::function<void()> action) {
        // The hook writes into the same trace as the probe, which lets a test check that the pause
        // notice comes before shutdown. It captures the fixture, so it has to be removed again
        // before the fixture goes away.
        hookId_ = Application::AddShutdownHook([this] { trace.push_back("shutdown hook"); });
        const int code = Application::Run(config, [&] {
            auto object = engine::GameObject::Create("probe");
            probe = &object->AddComponent<Probe>();
            probe->trace = &trace;
            probe->atFrame = atFrame;
            // The move leaves the parameter empty, so this setup callback can hand the action over
            // only once. Captures by reference are fine here because the action runs inside
            // Application::Run, while the caller's locals still exist.
            probe->action = std::move(action);
        });
        Application::RemoveShutdownHook(hookId_);
        return code;
    }
    Trace trace;
    // Points into an object of the run. The run's objects are gone once Run returns, so don't
    // follow this pointer after RunWithProbe.
    Probe* probe = nullptr;

private:
    int hookId_ = 0;
};

TEST_F(PlatformAppTest, FixedStepRunEndsAfterTheFramesWithAPauseBeforeShutdown) {
    std::int64_t lastFrame = 0;
    double lastRealtime = 0.0;
    // The action fires in frame 600, the last one, so both readings show the clock as the final
    // frame sees it, with that frame's own step already counted.
    const int code = RunWithProbe(Headless(600), 600, [&] {
        lastFrame = engine::Time::frameCount();
        lastRealtime = engine::Time::realtimeSinceStartupAsDouble();
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Application::framesRun(), 600);
    EXPECT_EQ(lastFrame, 600);
    // Real time follows the frames exactly (sum of 600 equal steps, as double).
    double expected = 0.0;
    // Added up step by step, because each addition rounds. The product 600 * (1.0 / 60.0) rounds
    // only once and can differ in the last digits from a clock that accumulates.
    for (int i = 0; i < 600; ++i) expected += 1.0 / 60.0;
    EXPECT_DOUBLE_EQ(lastRealtime, expected);
    EXPECT_TRUE(Application::isHeadless());
    EXPECT_FALSE(Application::isRunning());
    // Comparing the whole trace also proves that the pause is sent once, that it precedes the
    // hook, and that no focus notice slips in.
    EXPECT_EQ(trace, (Trace{"pause(true)", "shutdown hook"}));
    // The run's objects are gone.
    EXPECT_EQ(engine::World::Instance().liveObjectCount(), 0u);
}

TEST_F(PlatformAppTest, SimulatedQuitReachesThePauseNoticeBeforeExit) {
    // The quit is pushed during the update of frame 5, after that frame's input phase has passed,
    // hence 6 frames in all. The limit of 1000 only stops the run if the quit is missed.
    const int code = RunWithProbe(Headless(1000), 5, [] { Application::PushEvent(AppEvent::Quit); });
    EXPECT_EQ(code, 0);
    // The event is delivered in the input phase of the next frame, which then runs to its end.
    EXPECT_EQ(Application::framesRun(), 6);
    EXPECT_EQ(trace, (Trace{"pause(true)", "shutdown hook"}));
}

// Sets one signal's disposition for the test's scope and puts the previous one back.
class SignalDisposition {
public:
    SignalDisposition(int signal, void (*handler)(int)) : signal_(signal) {
        // Zero-initialised, so no sa_flags are set; the mask is emptied explicitly because
        // sigset_t should be set up through its own functions.
        struct sigaction wanted {};
        wanted.sa_handler = handler;
        sigemptyset(&wanted.sa_mask);
        ::sigaction(signal_, &wanted, &before_);
    }
    // Runs at the end of the test's scope, also when a failed ASSERT returns early, so a changed
    // disposition does not leak into later tests.
    ~SignalDisposition() { ::sigaction(signal_, &before_, nullptr); }
    // A copy would restore the earlier disposition a second time, possibly over one set in
    // between.
    SignalDisposition(const SignalDisposition&) = delete;
    SignalDisposition& operator=(const SignalDisposition&) = delete;

private:
    int signal_;
    // Filled by the constructor's sigaction call and handed back unchanged by the destructor,
    // flags and mask included.
    struct sigaction before_ {};
};

// Returns the handler now installed for the signal. A null new action makes sigaction only report,
// so asking changes nothing.
void (*CurrentHandler(int signal))(int) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

class PlatformAppSignalTest : public PlatformAppTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlatformAppSignalTest, TerminationSignalTakesTheQuitPath) {
    const int signal = GetParam();
    // The process default, whatever this test binary was started with.
    const SignalDisposition fresh(signal, SIG_DFL);
    // The signal goes to the test process itself. Its default action is to terminate, so if the
    // run did not catch it, the whole test binary would die here instead of reporting a failure.
    const int code = RunWithProbe(Headless(1000), 5, [signal] { ::kill(::getpid(), signal); });
    EXPECT_EQ(code, 0);
    // Like a quit event: noticed in the next frame's input phase, which then runs to its end.
    EXPECT_EQ(Application::framesRun(), 6);
    EXPECT_EQ(trace, (Trace{"pause(true)", "shutdown hook"}));
    // Checked while `fresh` is still in scope: its destructor would put back the binary's own
    // disposition and hide what the run left behind.
    EXPECT_EQ(CurrentHandler(signal), SIG_DFL) << "the run gives the signal back as it found it";
}

// The generator names the cases INT, TERM and HUP rather than 0, 1 and 2. GoogleTest accepts only
// letters, digits and underscores in such names. sigabbrev_np is a GNU extension.
INSTANTIATE_TEST_SUITE_P(Signals, PlatformAppSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(PlatformAppTest, HangUpIgnoredBeforeTheRunStaysIgnored) {
    // An ignored hang-up is what a program started under nohup inherits, and the run must respect
    // it.
    const SignalDisposition ignored(SIGHUP, SIG_IGN);
    const int code = RunWithProbe(Headless(20), 5, [] { ::kill(::getpid(), SIGHUP); });
    EXPECT_EQ(code, 0);
    // All 20 frames run. Had the run put its own handler over the ignored signal, it would have
    // ended after frame 6, as in the signal test above.
    EXPECT_EQ(Application::framesRun(), 20);
    EXPECT_EQ(CurrentHandler(SIGHUP), SIG_IGN);
}

TEST_F(PlatformAppTest, FocusLossAndMinimiseArePausesAndOnlyChangesAreSent) {
    // The order of the pushes is the test: all seven events are queued in one frame, and each
    // changes the state that the next one is judged against.
    const int code = RunWithProbe(Headless(20), 3, [] {
        Application::PushEvent(AppEvent::FocusLost);
        Application::PushEvent(AppEvent::Minimized);
        Application::PushEvent(AppEvent::FocusGained);  // still minimised: stays paused
        Application::PushEvent(AppEvent::Restored);
        Application::PushEvent(AppEvent::EnteredBackground);
        Application::PushEvent(AppEvent::EnteredForeground);
        Application::PushEvent(AppEvent::Quit);
    });
    EXPECT_EQ(code, 0);
    // Focus loss gives focus(false) and pause(true); minimising adds nothing, being paused
    // already; regained focus gives only focus(true); restoring gives pause(false). Background and
    // foreground give one pause and one resume, and the quit gives the last pause(true).
    EXPECT_EQ(trace, (Trace{"focus(false)", "pause(true)", "focus(true)", "pause(false)", "pause(true)",
                            "pause(false)", "pause(true)", "shutdown hook"}));
}

TEST_F(PlatformAppTest, EndingWhilePausedSendsNoSecondPause) {
    // No event ends the pause, so the run reaches its frame limit still paused, and the usual
    // pause before shutdown is left out.
    RunWithProbe(Headless(10), 2, [] { Application::PushEvent(AppEvent::FocusLost); });
    EXPECT_EQ(trace, (Trace{"focus(false)", "pause(true)", "shutdown hook"}));
}

TEST_F(PlatformAppTest, FirstSceneLoadedAtStartupRunsAndScreenHasASize) {
    engine::SceneManager::Register("PlatformTestScene",
                                   [](engine::Scene&) { engine::GameObject::Create("marker"); });
    bool found = false;
    auto config = Headless(3);
    config.width = 540;
    config.height = 960;
    Application::Run(config, [&] {
        engine::SceneManager::LoadScene("PlatformTestScene");
        // Looked up straight after LoadScene, inside the setup callback, so the scene's builder
        // must already have run by the time that call returns.
        found = engine::World::Instance().Find("marker") != nullptr;
    });
    EXPECT_TRUE(found);
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 960);
    // 540 x 960 is taller than wide, hence portrait.
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_GT(engine::Screen::dpi(), 0.0f);
    // The registry outlives the run, so the name would otherwise stay registered for later tests
    // in this process.
    engine::SceneManager::ClearRegistry();
}

TEST_F(PlatformAppTest, SeedMakesTheEnginesRandomDrawsRepeat) {
    auto drawsWith = [&](std::int64_t seed) {
        auto config = Headless(3);
        config.seed = seed;
        std::vector<int> draws;
        RunWithProbe(config, 2, [&] {
            for (int i = 0; i < 8; ++i) draws.push_back(engine::Random::Range(0, 1000000));
        });
        return draws;
    };
    const auto first = drawsWith(7);
    // Guards the comparisons below: if the action never ran, two empty lists would compare equal
    // and prove nothing.
    ASSERT_EQ(first.size(), 8u);
    // The generator has already been used by the first run, so equal draws mean that each run
    // seeds it anew rather than carrying on from where it stood.
    EXPECT_EQ(drawsWith(7), first);
    EXPECT_NE(drawsWith(8), first);
}

TEST_F(PlatformAppTest, DataFolderComesFromTheConfigurationThenTheEnvironment) {
    const auto base = std::filesystem::temp_directory_path() / "helixor_data_test";
    // Cleared first, because a folder left by an aborted run would make the is_directory check
    // pass without the engine creating anything.
    std::filesystem::remove_all(base);
    // The trailing slash is deliberate: the path read back must come without it.
    Application::SetPersistentDataPath((base / "flag").string() + "/");
    EXPECT_EQ(Application::persistentDataPath(), (base / "flag").string());
    EXPECT_TRUE(std::filesystem::is_directory(base / "flag"));
    Application::SetPersistentDataPath("");
    ::setenv("HELIXOR_DATA_DIR", (base / "env").string().c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), (base / "env").string());
    ::unsetenv("HELIXOR_DATA_DIR");
    Application::SetPersistentDataPath("");
    std::filesystem::remove_all(base);
}

TEST_F(PlatformAppTest, DeviceProfileCanBeForcedWeakOrStrong) {
    auto config = Headless(1);
    config.device.model = "weakphone";
    config.device.graphicsMemoryMB = 999;
    config.device.processorCount = 1;
    // Run accepts a null setup callback; one frame is enough, since the profile can be read after
    // the run.
    Application::Run(config, nullptr);
    EXPECT_EQ(engine::SystemInfo::deviceModel(), "weakphone");
    EXPECT_EQ(engine::SystemInfo::graphicsMemorySize(), 999);
    EXPECT_EQ(engine::SystemInfo::processorCount(), 1);
    EXPECT_GT(engine::SystemInfo::systemMemorySize(), 0);
    // Initialising without an override drops the forced values: graphics memory goes from 999 back
    // to the 2048 used by default.
    engine::SystemInfo::Initialize();
    EXPECT_EQ(engine::SystemInfo::graphicsMemorySize(), 2048);
}

// Whether a network is reachable is the machine's reading unless the configuration (or a test) says
// otherwise, either way; the test leaves the device online for the tests after it.
TEST_F(PlatformAppTest, TheNetworkReadingCanBeForcedEitherWay) {
    engine::DeviceProfileOverride offline;
    offline.networkReachable = false;
    engine::SystemInfo::Initialize(offline);
    EXPECT_FALSE(engine::SystemInfo::networkReachable());
    engine::DeviceProfileOverride online;
    online.networkReachable = true;
    engine::SystemInfo::Apply(online);
    EXPECT_TRUE(engine::SystemInfo::networkReachable());
    // Offline is applied first so that the kept value differs from the online one just checked; an
    // empty override that reset the reading to online would then show.
    engine::SystemInfo::Apply(offline);
    engine::SystemInfo::Apply(engine::DeviceProfileOverride{});
    EXPECT_FALSE(engine::SystemInfo::networkReachable()) << "an override that says nothing keeps the value";
    engine::SystemInfo::Initialize();
    engine::SystemInfo::Apply(online);
}

TEST_F(PlatformAppTest, ShellFramesAllocateNothingInSteadyState) {
    std::uint64_t atStart = 0;
    std::uint64_t atEnd = 0;
    // Long enough to pass both sampling points, frames 10 and 1010, which leaves 1000 frames
    // measured between them and skips the start-up frames.
    auto config = Headless(1020);
    RunWithProbe(config, 0, nullptr);  // warm the platform once
    trace.clear();
    // Calls Run directly instead of RunWithProbe, because the setup must also register the
    // per-frame sampling.
    const int code = Application::Run(config, [&] {
        auto object = engine::GameObject::Create("counter");
        auto& counter = object->AddComponent<Probe>();
        counter.trace = &trace;
        // This callback outlives the setup lambda, so it may only touch locals of the test body
        // such as atStart and atEnd. The setup's own `object` is gone by the time frames run.
        engine::World::Instance().scheduler().EveryUpdate([&] {
            if (engine::Time::frameCount() == 10) atStart = helixor::testing::ThreadAllocationCount();
            if (engine::Time::frameCount() == 1010) atEnd = helixor::testing::ThreadAllocationCount();
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(atEnd - atStart, 0u);
}

}  // namespace
