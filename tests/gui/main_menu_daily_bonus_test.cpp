// The main menu's daily bonus by UTC calendar dates: none on the first launch (the date is stored), one
// on the next calendar day (consecutive) and on any later day (not consecutive), none again the same day;
// a due bonus opens the overlay's popup.
#include "main_menu_fixture.h"

namespace gui_test {
namespace {

using Helixor::GUI_MainMenu;
using Offer = GUI_MainMenu::DailyBonusOffer;

class MainMenuDailyBonusTest : public MainMenuTest {};

TEST_F(MainMenuDailyBonusTest, OffersFollowTheCalendarDatesNotTheHoursBetween) {
    struct Case {
        const char* what;
        QORPersistent::DateStamp last;
        QORPersistent::DateStamp now;
        Offer offer;
    };
    const Case cases[] = {
        {"never accepted", {}, Date(2026, 12, 28, 9), Offer::FirstDay},
        {"later the same day", Date(2026, 12, 28, 0, 5), Date(2026, 12, 28, 23, 59), Offer::NotYet},
        {"a clock set back", Date(2026, 12, 28, 9), Date(2026, 12, 27, 9), Offer::NotYet},
        {"ten minutes later, past midnight", Date(2026, 12, 28, 23, 55), Date(2026, 12, 29, 0, 5),
         Offer::ConsecutiveDay},
        {"almost two days later, the next date", Date(2026, 12, 28, 0, 0), Date(2026, 12, 29, 23, 59),
         Offer::ConsecutiveDay},
        {"over the end of a year", Date(2026, 12, 31, 22), Date(2027, 1, 1, 1), Offer::ConsecutiveDay},
        {"two dates later", Date(2026, 12, 28, 23, 55), Date(2026, 12, 30, 0, 5), Offer::LaterDay},
        {"a month later", Date(2026, 11, 28, 9), Date(2026, 12, 28, 9), Offer::LaterDay},
    };
    for (const Case& c : cases) EXPECT_EQ(GUI_MainMenu::DailyBonusFor(c.last, c.now), c.offer) << c.what;
}

TEST_F(MainMenuDailyBonusTest, TheFirstLaunchStoresTheDateAndTheNextDayOffersTheBonus) {
    BuildScreens();
    ASSERT_EQ(player->DailyStartBonusLastAcceptedDate().year, 0);
    player->DailyConsecutiveCount(4);
    ShowMenu();
    EXPECT_TRUE(player->DailyStartBonusLastAcceptedDate().IsSameDate(now));
    EXPECT_EQ(player->DailyStartBonusLastAcceptedDate().hour, 9);
    EXPECT_EQ(player->DailyConsecutiveCount(), 0);
    EXPECT_TRUE(player->GameStartLastDate().IsSameDate(now)) << "the first showing notes the game's start";
    EXPECT_FALSE(Helixor::GUI_Overlay::ImOpen()) << "no bonus on the first day";

    // Back from a run the next UTC day: the daily-bonus popup opens, a consecutive day.
    PanelManager::ShowView_Stacked("stageselection", PanelManager::TransitionType::Continuing);
    ASSERT_TRUE(FramesUntil([this] { return Shown("stageselection"); }));
    now = Date(2026, 12, 29, 7);
    PanelManager::GoBack_User();
    ASSERT_TRUE(FramesUntil([this] { return Shown("mainmenu"); }));
    EXPECT_TRUE(Helixor::GUI_Overlay::ImOpen());
    EXPECT_TRUE(Helixor::GUI_Overlay::thisConcecutiveDaily);
    ASSERT_NE(Helixor::GUI_Overlay::instance()->labelTitle, nullptr);
    EXPECT_EQ(Helixor::GUI_Overlay::instance()->labelTitle->text(), "Daily bonus!");
    EXPECT_TRUE(player->DailyStartBonusLastAcceptedDate().IsSameDate(Date(2026, 12, 28, 0)))
        << "the date moves only when the bonus is accepted";
}

}  // namespace
}  // namespace gui_test
