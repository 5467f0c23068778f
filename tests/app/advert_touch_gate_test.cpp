// The advert gate in the program: while a rewarded advert covers the screen, the touch module's advert
// gate is closed and a tap on the main menu's rush button (through the desktop touch ring) starts
// nothing; once the advert has answered, the first tap on it starts the run.
#include <gtest/gtest.h>

#include <vector>

#include "app/services/ads_manager.h"
#include "game/logic/logic.h"
#include "input/lumo_touch_module.h"
#include "tests/app/program_play_fixture.h"

namespace helixor::testing {
namespace {

using Helixor::Logic;
using QORCore::QORAds::ADsManager;
using QORCore::QORInput::LumoTouchModule;

using AdvertTouchGate = ProgramPlayFixture;

TEST_F(AdvertTouchGate, ATapUnderAnAdvertDoesNothingAndTheFirstTapAfterItStartsTheRun) {
    RunChain();
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    std::vector<bool> answers;
    ASSERT_TRUE(ADsManager::ShowRewardVideo([&answers](bool ok) { answers.push_back(ok); }));
    EXPECT_FALSE(LumoTouchModule::adInputOpen());

    Tap("Button_StartGame_Rush");
    InputFrames(30);
    EXPECT_EQ(Logic::CurrentName(), Logic::LogicName_Mainmenu) << "the tap under the advert reached the menu";

    for (int f = 0; f < 1200 && answers.empty(); ++f) InputFrames(1);
    ASSERT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(LumoTouchModule::adInputOpen());
    // Reopening the gate dropped all input: the module ignores touches for a few frames after that.
    InputFrames(static_cast<int>(LumoTouchModule::FRAME_DELAY_AFTER_INPUT_ACCEPTED));
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
    Tap("Button_StartGame_Rush");
    EXPECT_EQ(Logic::CurrentName(), "level_rush");
}

}  // namespace
}  // namespace helixor::testing
