// The tiles no screen of this game shows, built as a screen would hold them: the item shop's tile finds
// its labels and shows the cannon's model red with a green edge; the daily list's tile writes a day
// from 1 to 998 and shows the coin in the coin colours; both close their model.
#include <set>
#include <string>

#include "game/game_manager.h"
#include "gui/screens/daily_bonus_filler.h"
#include "gui/screens/layout_parts.h"
#include "gui/screens/shop_active_filler.h"
#include "main_menu_fixture.h"
#include "uikit/objects3d/ui_3d_object.h"

namespace gui_test {
namespace {

using namespace Helixor::ScreenParts;
using QORHelpers::ColorSet;

// Builds a tile by hand under one shared root, then calls its fill method directly and reads back
// its label text, its mesh flag and the colours of its 3D object. The tile's element is switched
// off while the component is added and its roots are assigned, then switched on and run for one
// frame, and only then are the label pointers read. That order matters, because the labels come
// from the roots. Both tests end by closing the panel and checking that the mesh is hidden.
class ScreenTilesTest : public MainMenuTest {
protected:
    engine::RectTransform& Root() {
        // Made on first use, so the object is created from the test body, after the base fixture's
        // set-up, and later calls return the same parent.
        if (!root_) root_ = engine::GameObject::CreateWith<engine::RectTransform>("Tiles");
        return static_cast<engine::RectTransform&>(root_->transform());
    }
    engine::RectTransform& LabelRoot(const std::string& name, engine::Transform& parent,
                                     const std::string& text) {
        engine::RectTransform& rect = Element(name, parent, {0.0f, 0.0f}, {200.0f, 50.0f});
        // The text sits on a child of the returned rect, so a tile given this rect has to look
        // below it for its label.
        MakeLabel("Label", rect, text, {0.0f, 0.0f}, {200.0f, 50.0f});
        return rect;
    }

private:
    engine::Handle<engine::GameObject> root_;
};

TEST_F(ScreenTilesTest, TheItemShopTileFindsItsLabelsAndShowsTheCannonRedWithAGreenEdge) {
    engine::RectTransform& tileRect = Element("Item", Root(), {0.0f, 0.0f}, {400.0f, 300.0f});
    // Off before the component is added, so the tile does not wake with null roots.
    tileRect.gameObject().SetActive(false);
    auto& tile = tileRect.gameObject().AddComponent<Helixor::ShopActiveFiller>();
    tile.rootWeaponName = &LabelRoot("Name", tileRect, "CANNON");
    tile.rootLine1 = &LabelRoot("Line1", tileRect, "a");
    tile.rootLine1b = &LabelRoot("Line1b", tileRect, "b");
    tile.rootLine2 = &LabelRoot("Line2", tileRect, "c");
    tile.rootLine2b = &LabelRoot("Line2b", tileRect, "d");
    tile.rootPrice = &LabelRoot("Price", tileRect, "e");
    tile.rootPriceValue = &LabelRoot("PriceValue", tileRect, "f");
    tile.object3D = &Make3DObject("Model", tileRect, {0.0f, 0.0f}, 100.0f);
    tileRect.gameObject().SetActive(true);
    Frames(1);
    // The price roots feed the third line: "e" is expected in labelLine3 and "f" in labelLine3b.
    const QORUI::Text* labels[] = {tile.labelWeaponName, tile.labelLine1, tile.labelLine1b, tile.labelLine2,
                                   tile.labelLine2b,     tile.labelLine3, tile.labelLine3b};
    const char* texts[] = {"CANNON", "a", "b", "c", "d", "e", "f"};
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(labels[i], nullptr) << i;
        EXPECT_EQ(labels[i]->text(), texts[i]);
    }
    tile.UpdateActiveItem();
    EXPECT_TRUE(tile.object3D->IsMeshVisible());
    EXPECT_EQ(tile.object3D->lastCreatedMeshRef, "cannona");
    EXPECT_EQ(tile.object3D->visSettings.mainColor, ColorSet::Red);
    EXPECT_EQ(tile.object3D->visSettings.laserEdgeColor, ColorSet::Green);
    tile.ClosePanel();
    EXPECT_FALSE(tile.object3D->IsMeshVisible());
}

TEST_F(ScreenTilesTest, TheDailyTileWritesADayFromOneTo998AndShowsTheCoin) {
    engine::RectTransform& tileRect = Element("Daily", Root(), {0.0f, 0.0f}, {400.0f, 120.0f});
    tileRect.gameObject().SetActive(false);
    auto& tile = tileRect.gameObject().AddComponent<Helixor::DailyBonusFiller>();
    tile.rootDailyTitle = &LabelRoot("Title", tileRect, "");
    tile.object3D = &Make3DObject("Coin3D", tileRect, {0.0f, 0.0f}, 100.0f);
    tileRect.gameObject().SetActive(true);
    Frames(1);
    ASSERT_NE(tile.labelDailyTitle, nullptr);
    std::set<int> days;
    for (int i = 0; i < 400; ++i) {
        tile.fillDailyInfo();
        const std::string text(tile.labelDailyTitle->text());
        ASSERT_EQ(text.rfind("DAY ", 0), 0u) << text;
        // Skips the four characters of "DAY ", so "DAY 37" gives 37; the assert above keeps stoi
        // away from text without that prefix.
        days.insert(std::stoi(text.substr(4)));
    }
    EXPECT_GE(*days.begin(), 1);
    EXPECT_LE(*days.rbegin(), 998);
    // An even draw over 998 days gives about 330 different days in 400 tries, so 200 leaves wide
    // room for chance, while a fixed day would give 1.
    EXPECT_GT(days.size(), 200u) << "drawn, not fixed";
    EXPECT_TRUE(tile.object3D->IsMeshVisible());
    EXPECT_EQ(tile.object3D->visSettings.mainColor, Helixor::GameManager::coinColor);
    EXPECT_EQ(tile.object3D->visSettings.laserEdgeColor, Helixor::GameManager::coinEdge);
    tile.OnClosePanel();
    EXPECT_FALSE(tile.object3D->IsMeshVisible());
}

}  // namespace
}  // namespace gui_test
