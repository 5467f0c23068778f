// The defaults of the narrow interfaces through which the framework, the start-up, the adverts, the
// input manager and the interface toolkit reach the layers above them: in the program's own run each
// one, when nothing is installed, logs once by its name however often it is reached, does nothing and
// answers the neutral value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/ads_neighbours.h"
#include "app/services/games_service_screen_neighbours.h"
#include "app/startup/font_warmer.h"
#include "app/startup/logo_neighbours.h"
#include "app/startup/runtime_neighbours.h"
#include "core/game_hooks.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/touch_input_module.h"
#include "helpers/text/name_generator_neighbours.h"
#include "input/input_neighbours.h"
#include "uikit/viewports/panel_neighbours.h"

namespace {

using QORCode::QORCompanyLogo::LogoNeighbours;
using QORCore::GameNeighbours;
using QORCore::QORAds::AdsNeighbours;
using QORCore::QORInput::InputNeighbours;
using QORCore::QORSocial::GamesServiceScreenNeighbours;
using QORPersistent::FontSizeCode;
using QORPersistent::RuntimeNeighbours;
using QORStrings::Names::NameGeneratorNeighbours;
using QORUI::PanelNeighbours;

// A named function, so that adding and removing a listener are both given the same pointer.
void NoListener() {}

// Each test starts with nothing installed behind the interfaces, inside a product run, and with
// all log lines captured in lines_. A test can therefore judge a default both by its answer and by
// what it logged.
class NeighboursDefaults : public ::testing::Test {
protected:
    void SetUp() override {
        GameNeighbours::Install(nullptr);
        RuntimeNeighbours::Install(nullptr);
        AdsNeighbours::Install(nullptr);
        InputNeighbours::Install(nullptr);
        PanelNeighbours::Install(nullptr);
        LogoNeighbours::Install(nullptr);
        GamesServiceScreenNeighbours::Install(nullptr);
        QORCore::Localization::FontAtlasNeighbours::Install(nullptr);
        NameGeneratorNeighbours::Install(nullptr);
        // The sink captures this fixture, so it must be replaced before the fixture is destroyed;
        // TearDown does that with the sink saved here. It is set before the run begins, so lines
        // logged from the beginning of the run are collected too.
        previous_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel, std::string_view line) {
            lines_.emplace_back(line);
        });
        // Which defaults have already reported is remembered across tests. Forgetting it here lets
        // each hook log again, otherwise a hook reached by an earlier test would be counted 0
        // times instead of once.
        QORCore::SeamDefault::ForgetAll();
        QORCore::ProductRun::Begin();
    }
    // The run is ended and the reports are forgotten while the capturing sink is still in place;
    // the earlier sink comes back last.
    void TearDown() override {
        QORCore::ProductRun::End();
        QORCore::SeamDefault::ForgetAll();
        engine::Log::SetSink(previous_);
    }
    // Counts log lines, not calls. The colon straight after the hook's name keeps a longer name
    // that starts the same way from being counted as this one.
    int Mentions(const std::string& hook) const {
        int count = 0;
        for (const std::string& line : lines_)
            if (line.find(hook + ": its default was reached") != std::string::npos) ++count;
        return count;
    }

    std::vector<std::string> lines_;

private:
    engine::Log::Sink previous_;
};

TEST_F(NeighboursDefaults, EachDefaultLogsOnceByNameAndAnswersNeutrally) {
    struct Case {
        // Must match the name the default logs, letter for letter, since Mentions searches for it
        // in the captured lines.
        const char* hook;
        // Reaches the default once; true when its answer is the neutral one.
        std::function<bool()> reach;
    };
    // Hooks that return a value are compared with their neutral answer. Those written with a comma
    // and true have no answer to compare, so for them the check rests on the log count alone. A
    // new default belongs in this table under its logged name.
    const Case cases[] = {
        {"FontAtlasNeighbours::RenderIntoAtlas",
         [] {
             return QORCore::Localization::FontAtlasNeighbours::Get().RenderIntoAtlas("Arial.ttf", "mA", 24),
                    true;
         }},
        {"GameNeighbours::CurrentFPS", [] { return GameNeighbours::Get().CurrentFPS() == 60; }},
        {"GameNeighbours::fFrameTimeForFPS",
         [] { return GameNeighbours::Get().fFrameTimeForFPS() == 1.0f / 60.0f; }},
        {"GameNeighbours::IsGameInitialized", [] { return !GameNeighbours::Get().IsGameInitialized(); }},
        {"GameNeighbours::IsADsCurrentlyShowing",
         [] { return !GameNeighbours::Get().IsADsCurrentlyShowing(); }},
        {"GameNeighbours::IsGameLogicRunningOrStarting",
         [] { return !GameNeighbours::Get().IsGameLogicRunningOrStarting(); }},
        {"GameNeighbours::OnReturnedToApp", [] { return GameNeighbours::Get().OnReturnedToApp(), true; }},
        {"GameNeighbours::AudioManagerExists", [] { return !GameNeighbours::Get().AudioManagerExists(); }},
        {"GameNeighbours::InitDeviceProfile", [] { return GameNeighbours::Get().InitDeviceProfile(), true; }},
        {"GameNeighbours::EnsureClearCamera", [] { return GameNeighbours::Get().EnsureClearCamera(), true; }},
        {"GameNeighbours::ClearDefaultFont", [] { return GameNeighbours::Get().ClearDefaultFont(), true; }},
        {"RuntimeNeighbours::ViewportCamera",
         [] {
             // The call stands to the left of &&, so the handle is tested after the default had
             // its chance to fill it. It must answer false and leave the handle empty.
             engine::Handle<engine::Camera> camera;
             return !RuntimeNeighbours::Get().ViewportCamera(0, camera) && !camera;
         }},
        {"RuntimeNeighbours::SetTextSize",
         [] { return RuntimeNeighbours::Get().SetTextSize(FontSizeCode::Medium, 36), true; }},
        {"AdsNeighbours::SetAdInputEnabled",
         [] { return AdsNeighbours::Get().SetAdInputEnabled(false), true; }},
        {"InputNeighbours::TransformInput",
         [] {
             // Two different non-zero values, so that a default which cleared, swapped or scaled
             // the vector would be noticed. The expected answer is false with (0.3, 0.7)
             // unchanged.
             engine::Vector2 vector(0.3f, 0.7f);
             return !InputNeighbours::Get().TransformInput(0, vector) &&
                    vector == engine::Vector2(0.3f, 0.7f);
         }},
        {"InputNeighbours::TutorialCounted", [] { return InputNeighbours::Get().TutorialCounted(), true; }},
        {"NameGeneratorNeighbours::SettingsLanguage",
         [] { return NameGeneratorNeighbours::Get().SettingsLanguage().empty(); }},
        {"NameGeneratorNeighbours::ReadTextResource",
         [] { return !NameGeneratorNeighbours::Get().ReadTextResource("Names/eng_Male").has_value(); }},
        {"PanelNeighbours::AddPanelChangeListener",
         [] { return PanelNeighbours::Get().AddPanelChangeListener(&NoListener), true; }},
        {"PanelNeighbours::RemovePanelChangeListener",
         [] { return PanelNeighbours::Get().RemovePanelChangeListener(&NoListener), true; }},
        {"PanelNeighbours::GoBackUser", [] { return PanelNeighbours::Get().GoBackUser(), true; }},
        {"LogoNeighbours::PlayerCameraFOV",
         [] {
             // The starting value 12 is there to show that the default writes nothing: it must
             // answer false and leave the caller's field of view as it was.
             float fov = 12.0f;
             return !LogoNeighbours::Get().PlayerCameraFOV(fov) && fov == 12.0f;
         }},
        {"LogoNeighbours::SetScreenFader", [] { return LogoNeighbours::Get().SetScreenFader(1.0f), true; }},
        {"GamesServiceScreenNeighbours::ShowAchievements",
         [] { return GamesServiceScreenNeighbours::Get().ShowAchievements({}), true; }},
    };
    for (const Case& c : cases) {
        // Reached twice on purpose. One mention after two calls proves the once-only rule: 2 would
        // mean a line for each call, and 0 a missing line or a different name.
        EXPECT_TRUE(c.reach()) << c.hook;
        EXPECT_TRUE(c.reach()) << c.hook;
        EXPECT_EQ(Mentions(c.hook), 1) << c.hook;
    }
    // The loop only looks for names it knows, so this total catches the rest: 24 cases reached 48
    // times must leave 24 reported hooks. One more would mean that some call also reached a
    // default not listed here.
    const std::vector<std::string> reported = QORCore::SeamDefault::ReportedHooks();
    EXPECT_EQ(reported.size(), std::size(cases)) << "a default reported under another name";
}

TEST_F(NeighboursDefaults, TheFrameworksOwnAnswersAreNoSeams) {
    // The platform clock and the device's core count bound are the framework's: reading them reports
    // nothing.
    EXPECT_GT(QORCore::SystemClock::NativeClock(), 0);
    // The nanosecond clock is read as well, because the final check that nothing was logged covers
    // only what this test has called.
    EXPECT_GT(QORCore::SystemClock::NativeClockNano(), 0);
    // The UI event system's default is the engine's own: an event system and a forced touch module.
    engine::World::Instance().Reset();
    // Created in a freshly reset world, so no event system left from elsewhere can make the first
    // call below find one already there.
    engine::Handle<engine::GameObject> framework = engine::GameObject::Create("framework");
    GameNeighbours::Get().AddEventSystemIfMissing(*framework, 40);
    const auto* system = framework->GetComponent<engine::EventSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->pixelDragThreshold, 40);
    ASSERT_NE(framework->GetComponent<engine::TouchInputModule>(), nullptr);
    EXPECT_TRUE(framework->GetComponent<engine::TouchInputModule>()->forceModuleActive);
    // The same call again must add nothing. Counting the components on the object, rather than
    // fetching one, is what would reveal a second event system.
    GameNeighbours::Get().AddEventSystemIfMissing(*framework, 40);
    std::vector<engine::EventSystem*> systems;
    framework->GetComponents(systems);
    EXPECT_EQ(systems.size(), 1u) << "one exists already";
    engine::World::Instance().Reset();
    // Any captured line fails this, not only a report from a default. Reading front() is fine here
    // because GoogleTest evaluates the streamed message only when the check fails, and then the
    // list has at least one line.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
}

}  // namespace
