// The advert card: while the local advert runs, a plate over the black-out shows "Advert", the placement
// and the seconds left, counting down; it goes when the advert answers, and the card gives the advert's
// hook back when it goes itself.
#include <string>

#include "engine/platform/local_rewarded_ads.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/advert_card.h"
#include "gui/screens/layout_parts.h"
#include "panel_fixture.h"
#include "uikit/text/text.h"

namespace gui_test {
namespace {

class AdvertCardTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        advert.lengthSeconds = 3.0f;
        sceneRoot = engine::GameObject::CreateWith<engine::RectTransform>("Main_Panels");
        screen = &Helixor::BuildAdvertCardScreen(sceneRoot->transform(), &advert);
        card = screen->GetComponent<Helixor::AdvertCard>();
        Frames(1);
    }
    std::string Shown(const char* name) const {
        engine::GameObject* object = Helixor::ScreenParts::FindUnder(*screen, name);
        if (object == nullptr || !object->activeInHierarchy()) return "<hidden>";
        const auto* label = object->GetComponent<QORUI::Text>();
        return label != nullptr ? std::string(label->text()) : "<no label>";
    }

    engine::LocalRewardedAds advert;
    engine::Handle<engine::GameObject> sceneRoot;
    engine::GameObject* screen = nullptr;
    Helixor::AdvertCard* card = nullptr;
};

TEST_F(AdvertCardTest, WhileTheAdvertRunsTheCardShowsItsPlacementAndCountsDown) {
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Shown("Title"), "<hidden>");
    bool answered = false;
    advert.Show("rewardedVideo", [&](engine::ShowResult) { answered = true; });
    EXPECT_TRUE(card->shown());
    EXPECT_EQ(Shown("Title"), "Advert");
    EXPECT_EQ(Shown("Placement"), "rewardedVideo");
    EXPECT_EQ(Shown("Seconds"), "3 s");
    Frames(61);  // a little over a second of real time
    EXPECT_EQ(Shown("Seconds"), "2 s");
    Frames(60);
    EXPECT_EQ(Shown("Seconds"), "1 s");
    Frames(60);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(card->shown());
    EXPECT_EQ(Shown("Title"), "<hidden>");
    // Over the black-out, which lies over every screen.
    EXPECT_GT(screen->GetComponent<engine::Canvas>()->sortingOrder, Helixor::kBlackOutSortOrder);
}

TEST_F(AdvertCardTest, TheCardGivesTheAdvertsHookBackWhenItGoes) {
    EXPECT_TRUE(static_cast<bool>(advert.card));
    engine::World::Instance().DestroyImmediate(*screen);
    EXPECT_FALSE(static_cast<bool>(advert.card));
    advert.Show("rewardedVideo", nullptr);  // shown with no card: logged, nothing else
    Frames(200);
    EXPECT_FALSE(advert.isShowing());
}

}  // namespace
}  // namespace gui_test
