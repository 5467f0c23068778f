// The playing logics' main tube: a new tube every 8 sections in the menu, every 4 in a stage and every
// 3 in a rush (restarting at each rush stage), its colour from the logic's choice, a stage's at 0.4 of a
// rush's brightness, and the Visual_2nd draws each event makes.
#include <gtest/gtest.h>

#include <vector>

#include "game/decoration/texture_generator.h"
#include "game/decoration/tunnel_gfx.h"
#include "game/decoration/visual_setup.h"
#include "game/logic/logic.h"
#include "game/logic/logic_base.h"
#include "game/logic/logic_menus.h"
#include "tests/game/flow_test_support.h"
#include "tests/render/render_test_support.h"

namespace Helixor {
namespace {

class LogicTubes : public flow_test::FlowFixture {
protected:
    void SetUp() override {
        render_test::ResetRendering();
        render_test::RegisterFixtureCurves();
        FlowFixture::SetUp();
    }
    void TearDown() override {
        FlowFixture::TearDown();
        render_test::ResetRendering();
    }
    struct Tube {
        int request;
        QORHelpers::ColorSet color;
        float brightness;
    };
    // Flies `frames` frames of the current logic and notes each new tube with the request that got it.
    std::vector<Tube> Watch(int frames) {
        std::vector<Tube> tubes;
        const SectionVisual* last = nullptr;
        for (int f = 0; f < frames; ++f) {
            Frame();
            Logic_Base* logic = Logic::CurrentLogic->logic;
            if (logic->visualSetups.empty() || logic->visualSetups.front() == last) continue;
            last = logic->visualSetups.front();
            const auto* tube = static_cast<const VisualSetup*>(last);
            tubes.push_back({logic->bitsRequestedCounter, tube->vsTexture.color, tube->globalBrightness});
        }
        return tubes;
    }
    static void ExpectPeriod(const std::vector<Tube>& tubes, int period) {
        ASSERT_GE(tubes.size(), 3u);
        for (std::size_t i = 1; i < tubes.size(); ++i)
            EXPECT_EQ(tubes[i].request - tubes[i - 1].request, period) << i;
    }
};

TEST_F(LogicTubes, TheMenuMakesATubeEveryEighthSectionWithTwoDrawsEach) {
    StartTunnel();
    ASSERT_TRUE(FlyUntil("mainmenu", 1200));
    auto* menu = static_cast<Logic_Mainmenu*>(Logic::CurrentLogic->logic);
    QORMaths::RecyclableRandomStates replay = menu->randomGenerators;
    const int before = menu->mainTubeDecorations;
    const std::vector<Tube> tubes = Watch(60 * 40);
    ExpectPeriod(tubes, 8);
    for (const Tube& t : tubes) {
        EXPECT_TRUE(t.color == QORHelpers::ColorSet::Lime || t.color == QORHelpers::ColorSet::Green ||
                    t.color == QORHelpers::ColorSet::Yellow);
        EXPECT_EQ(t.request % 8, 1);
    }
    const int events = menu->mainTubeDecorations - before;
    for (int i = 0; i < 2 * events; ++i) replay.nextUInt32(QORMaths::RandomGenerator::Visual_2nd);
    EXPECT_EQ(menu->randomGenerators.nextUInt32(QORMaths::RandomGenerator::Visual_2nd),
              replay.nextUInt32(QORMaths::RandomGenerator::Visual_2nd));
}

TEST_F(LogicTubes, AStageMakesATubeEveryFourthSectionInItsStagesColour) {
    StartTunnel();
    ASSERT_TRUE(FlyUntil("mainmenu", 1200));
    StartLevel("level_stage", 2);
    const std::vector<Tube> tubes = Watch(60 * 20);
    ExpectPeriod(tubes, 4);
    for (const Tube& t : tubes) {
        EXPECT_EQ(t.color, QORHelpers::ColorSet::Green);
        EXPECT_FLOAT_EQ(t.brightness, 0.4f) << "a stage's tube is dimmer than a rush's";
    }
}

TEST_F(LogicTubes, ARushMakesATubeEveryThirdSectionAndRepeatsFromItsSeed) {
    std::vector<std::vector<Tube>> runs;
    for (int run = 0; run < 2; ++run) {
        StartTunnel();
        ASSERT_TRUE(FlyUntil("mainmenu", 1200));
        StartLevel("level_rush", 0);
        runs.push_back(Watch(60 * 30));
        TearDown();
        SetUp();
    }
    // Every third section within a stage; each stage start brings its own reserver, which fires at once in
    // the next stage's colour.
    const std::vector<Tube>& tubes = runs[0];
    ASSERT_GE(tubes.size(), 8u);
    int stage = 0;
    for (std::size_t i = 1; i < tubes.size(); ++i) {
        if (tubes[i].color == tubes[i - 1].color) {
            EXPECT_EQ(tubes[i].request - tubes[i - 1].request, 3) << i;
        } else {
            ++stage;
            EXPECT_EQ(tubes[i].color, TunnelGFX::Base_Colors_All()[static_cast<std::size_t>(stage % 10)])
                << i;
        }
    }
    EXPECT_GE(stage, 2);
    for (const Tube& t : tubes) EXPECT_FLOAT_EQ(t.brightness, 1.0f);
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) EXPECT_EQ(runs[0][i].color, runs[1][i].color) << i;
    // Stage 0 first: the first colour of the list.
    EXPECT_EQ(runs[0].front().color, QORHelpers::ColorSet::Brown);
}

}  // namespace
}  // namespace Helixor
