// The fade animator: fade times, blinks, the raycast rule, an inactive fader and the start state.
#include "uikit/animators/ui_fade_animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/tick.h"
#include "engine/ui/image.h"
#include "tests/uikit/shape_graphic_support.h"
#include "tests/uikit/uikit_fixture.h"
#include "uikit/animators/find_button_data.h"
#include "uikit/setups/ui_shape_effect.h"

namespace {

using QORUI::Components::UIFadeAnimator;
using FadeMode = QORUI::Components::UIAnimatorBase::FadeMode;

// One frame at 60 per second; the tick counts expected below hold for this step.
constexpr float kTick = 1.0f / 60.0f;

// Fixture with one square shape, the effect that lights it and the animator that drives the
// effect. Tests either call OnUpdateTick by hand, for an exact number of steps, or run whole
// frames when the animator's start has to happen.
class UIFadeAnimatorTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        QORCore::Tick::Reset();
        BuildSquareStore();
        shape = &uikit_test::MakeShape("square");
        effect = &shape->gameObject().AddComponent<Helixor::UIShapeEffect>();
        effect->uiShape = shape;
        auto object = engine::GameObject::Create("animator");
        animator = &object->AddComponent<UIFadeAnimator>();
        // With script control the animator's start leaves its state alone; the tests of the start
        // rule depend on this choice.
        animator->autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
        animator->uiEffects.push_back(effect);
    }
    // Ticks until the power reaches the value; the number of ticks, or -1 after 200.
    int TicksUntil(float power) {
        // Ticks before it compares, so the answer is at least 1 even when the power is already
        // there. The comparison is exact: a fade that stopped just beside its target would give
        // -1.
        for (int i = 1; i <= 200; ++i) {
            animator->OnUpdateTick(kTick);
            if (animator->curLerpPower == power) return i;
        }
        return -1;
    }
    uikit_test::ShapeUnderTest* shape = nullptr;
    Helixor::UIShapeEffect* effect = nullptr;
    UIFadeAnimator* animator = nullptr;
};

// 18 ticks are 0.3 s and 8 ticks about 0.13 s, the same in both directions. Each fade starts where
// the one before landed, so all four cross the full range from 0 to 1 or back.
TEST_F(UIFadeAnimatorTest, APanelFadeLandsOnFullPowerAtTheEighteenthTickAndAnInteractionFadeAtTheEighth) {
    animator->OnPanelShow(FadeMode::PanelChange);
    EXPECT_EQ(TicksUntil(1.0f), 18);
    EXPECT_EQ(effect->CurVisualPower(), 1.0f);
    animator->OnPanelHide(FadeMode::PanelChange);
    EXPECT_EQ(TicksUntil(0.0f), 18);
    animator->OnPanelShow(FadeMode::Interaction);
    EXPECT_EQ(TicksUntil(1.0f), 8);
    animator->OnPanelHide(FadeMode::Interaction);
    EXPECT_EQ(TicksUntil(0.0f), 8);
}

// No tick is run: Force writes the power to the animator and to its effects within the call
// itself.
TEST_F(UIFadeAnimatorTest, ForceJumpsAtOnce) {
    animator->OnPanelShow(FadeMode::Force);
    EXPECT_EQ(animator->curLerpPower, 1.0f);
    EXPECT_EQ(effect->CurVisualPower(), 1.0f);
    animator->OnPanelHide(FadeMode::Force);
    EXPECT_EQ(animator->curLerpPower, 0.0f);
}

// A blink lifts the current power by 0.5 and leaves the target alone: after ForceSetPower(0.4)
// both are 0.4, the blink makes the power 0.9, and later ticks bring it back to 0.4. At power 0 it
// does nothing, so a hidden item does not flash up.
TEST_F(UIFadeAnimatorTest, AnActiveBlinkRaisesAHalfShownItemAndFadesBack) {
    animator->OnActiveBlink();
    EXPECT_EQ(animator->curLerpPower, 0.0f) << "a hidden item does not blink";
    animator->ForceSetPower(0.4f);
    animator->OnActiveBlink();
    EXPECT_FLOAT_EQ(animator->curLerpPower, 0.9f);
    EXPECT_FLOAT_EQ(animator->visualPowerLerpTarget(), 0.4f);
    EXPECT_GT(TicksUntil(0.4f), 0) << "fades back to its target";
}

// The 1.5 goes to the effect and lasts until the next tick, which writes 1 again. The blink also
// turns the target to 0, so an item that was fully shown ends up hidden without a call to
// OnPanelHide.
TEST_F(UIFadeAnimatorTest, BlinkOnceWritesOneAndAHalfForOneFrameThenFadesOut) {
    animator->OnPanelShow(FadeMode::Force);
    animator->DoBlinkOnce();
    EXPECT_EQ(effect->CurVisualPower(), 1.5f);
    animator->OnUpdateTick(kTick);
    EXPECT_EQ(effect->CurVisualPower(), 1.0f) << "the effects see at most 1 again";
    EXPECT_EQ(animator->curLerpPower, 1.0f);
    EXPECT_GT(TicksUntil(0.0f), 0);
}

TEST_F(UIFadeAnimatorTest, TheCatcherTakesTapsAsItsRuleSays) {
    auto catcherObject = engine::GameObject::CreateWith<engine::RectTransform>("catcher");
    engine::Image& catcher = catcherObject->AddComponent<engine::Image>();
    animator->myRaycastCatcher = &catcher;
    struct Case {
        UIFadeAnimator::ShowMode mode;
        float power;
        bool hittable;
    };
    // The pairs sit on both sides of each limit: 0.99 is not yet 1, and 0.01 is already over 0.
    // Never and Always are tried at the power where the other rules would answer the opposite.
    const Case cases[] = {{UIFadeAnimator::ShowMode::RaycastAt1, 0.99f, false},
                          {UIFadeAnimator::ShowMode::RaycastAt1, 1.0f, true},
                          {UIFadeAnimator::ShowMode::RaycastOver0, 0.0f, false},
                          {UIFadeAnimator::ShowMode::RaycastOver0, 0.01f, true},
                          {UIFadeAnimator::ShowMode::Never, 1.0f, false},
                          {UIFadeAnimator::ShowMode::Always, 0.0f, true}};
    for (const Case& c : cases) {
        // The rule is set before the power, so that the power written next is judged by it.
        animator->clickableMode = c.mode;
        animator->ForceSetPower(c.power);
        EXPECT_EQ(catcher.raycastTarget(), c.hittable) << static_cast<int>(c.mode) << " at " << c.power;
    }
}

// The fader is shown first, so that the hide has something to change. While inactive it still goes
// to 0 on hide, and a later show moves neither the power nor the target, so no fade is left
// waiting.
TEST_F(UIFadeAnimatorTest, AnInactiveFaderIgnoresShowAndObeysHide) {
    animator->OnPanelShow(FadeMode::Force);
    animator->isFaderActive = false;
    animator->OnPanelShow(FadeMode::Force);
    animator->OnPanelHide(FadeMode::Force);
    EXPECT_EQ(animator->curLerpPower, 0.0f);
    animator->OnPanelShow(FadeMode::Force);
    EXPECT_EQ(animator->curLerpPower, 0.0f);
    EXPECT_EQ(animator->visualPowerLerpTarget(), 0.0f);
}

TEST_F(UIFadeAnimatorTest, ThePulseIsAddedOnlyWhileShown) {
    animator->OnUpdateTick(kTick);
    EXPECT_EQ(effect->CurVisualPowerOffset(), 0.0f);
    animator->OnPanelShow(FadeMode::Force);
    animator->OnUpdateTick(kTick);
    // Two ticks are in the phase although the first ran while hidden: the phase moves on in both
    // states, and only the offset is held at 0.
    EXPECT_NEAR(effect->CurVisualPowerOffset(),
                std::cos(2.0f * kTick / animator->pulseSpeed2) * animator->pulsePower2, 1e-5f);
}

// The result must equal fmod's to the last bit, not just nearly. With pulseSpeed2 at 0.5652161, a
// tick of 9 from 0.3 adds about 15.92, and 16.22 less two turns is about 3.66. A tick of -0.2 from
// 0.1 gives about -0.25, which becomes about 6.03.
TEST_F(UIFadeAnimatorTest, ThePulsePhaseWrapsIntoOneTurnAsFmodWould) {
    constexpr float kTurn = 6.2831853f;
    struct Case {
        float start, tick;
    };
    // Inside a turn, across one, exactly onto one, more than one turn at once, backwards below zero.
    const Case cases[] = {{1.0f, kTick}, {6.28f, kTick}, {kTurn - 0.5f, 0.5f * 0.5652161f},
                          {0.3f, 9.0f},  {0.1f, -0.2f},  {3.0f, -20.0f}};
    for (const Case& c : cases) {
        animator->curPulsePhase = c.start;
        float expected = std::fmod(c.start + c.tick / animator->pulseSpeed2, kTurn);
        // fmod keeps the sign of its first argument, so a phase that ran backwards needs one turn
        // added to lie in 0 to kTurn.
        if (expected < 0.0f) expected += kTurn;
        animator->OnUpdateTick(c.tick);
        EXPECT_EQ(animator->curPulsePhase, expected) << c.start << " + " << c.tick;
        EXPECT_GE(animator->curPulsePhase, 0.0f);
        EXPECT_LT(animator->curPulsePhase, kTurn);
    }
}

TEST_F(UIFadeAnimatorTest, AtStartAnAnimatorNotScriptControlledHidesAndReleasesItsMaterials) {
    // The material is taken first, so that None at the end shows a release and not a material that
    // was missing all along.
    effect->createMaterials();
    ASSERT_NE(effect->usedLumoMaterial, Helixor::UIShapeMaterialKind::None);
    animator->autoShowMode = UIFadeAnimator::AutoShowMode::AutoShowWithPanel;
    animator->OnPanelShow(FadeMode::Force);
    // The animator's start runs in this frame and overrides the forced show above.
    Frames(1);
    EXPECT_EQ(animator->curLerpPower, 0.0f);
    EXPECT_EQ(effect->usedLumoMaterial, Helixor::UIShapeMaterialKind::None);
}

// The counterpart of the test above: the same forced show and the same frame, but script control
// leaves the power at 1.
TEST_F(UIFadeAnimatorTest, AScriptControlledAnimatorKeepsItsStateAtStart) {
    animator->OnPanelShow(FadeMode::Force);
    Frames(1);
    EXPECT_EQ(animator->curLerpPower, 1.0f);
}

TEST_F(UIFadeAnimatorTest, AnEmptyEffectEntryIsSkippedWithOneLogLine) {
    animator->uiEffects.insert(animator->uiEffects.begin(), nullptr);
    // Forgets which once-only messages were already written; otherwise an earlier test could have
    // used up the line counted here. The show and the hide both meet the empty entry, yet one line
    // is logged, and the effect behind the entry still gets its power.
    engine::Log::ResetOnce();
    log.clear();
    animator->OnPanelShow(FadeMode::Force);
    animator->OnPanelHide(FadeMode::Force);
    EXPECT_EQ(log.size(), 1u);
    animator->OnPanelShow(FadeMode::Force);
    EXPECT_EQ(effect->CurVisualPower(), 1.0f);
}

// The colour travels from the animator through its effect to the effect's uiShape.
TEST_F(UIFadeAnimatorTest, ASliderColourChangeRecoloursTheShapes) {
    animator->sliderSetNewColor(QORHelpers::ColorSet::Lime);
    EXPECT_EQ(shape->guiColor, QORHelpers::ColorSet::Lime);
}

}  // namespace

namespace {

TEST_F(UIFadeAnimatorTest, FindButtonDataCollectsTheShapeEffectsBehindAFader) {
    std::vector<engine::Handle<Helixor::UIShapeEffect>> found;
    QORUI::Components::FindButtonData(animator, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().Get(), effect);
    auto other = engine::GameObject::Create("not a fader");
    auto& base = other->AddComponent<QORUI::Components::UIAnimatorBase>();
    // Starts with two empty handles, so the size shows that an animator which is not a fader
    // leaves the list as it was, neither cleared nor added to.
    std::vector<engine::Handle<Helixor::UIShapeEffect>> untouched(2);
    QORUI::Components::FindButtonData(&base, untouched);
    EXPECT_EQ(untouched.size(), 2u);
}

}  // namespace
