// Answers of the service stand-ins: never inside the call, at the update step of a later frame,
// later still when asked, and never after their owner is gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/deferred_answers.h"
#include "tests/engine/scene_test_world.h"

namespace {

using DeferredAnswersTest = scene_test::SceneTest;

TEST_F(DeferredAnswersTest, AnAnswerRunsAtTheNextFramesUpdateStepOrLaterWhenAsked) {
    engine::DeferredAnswers answers;
    std::vector<std::int64_t> ranAt;
    answers.Post(0, [&] { ranAt.push_back(engine::Time::frameCount()); });
    answers.Post(3, [&] { ranAt.push_back(engine::Time::frameCount()); });
    EXPECT_TRUE(ranAt.empty()) << "never inside the call";
    EXPECT_EQ(answers.Pending(), 2);
    Frames(1);
    EXPECT_EQ(ranAt, (std::vector<std::int64_t>{1}));
    Frames(2);
    EXPECT_EQ(ranAt.size(), 1u);
    Frames(1);
    EXPECT_EQ(ranAt, (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(answers.Pending(), 0);
}

TEST_F(DeferredAnswersTest, AnswersPostedInsideAFrameWaitForTheNextOne) {
    engine::DeferredAnswers answers;
    int ran = 0;
    answers.Post(0, [&] { answers.Post(0, [&] { ++ran; }); });
    Frames(1);
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(DeferredAnswersTest, AnswersOfADestroyedOwnerOrCancelledOnesNeverRun) {
    int ran = 0;
    {
        engine::DeferredAnswers answers;
        answers.Post(0, [&] { ++ran; });
    }
    engine::DeferredAnswers kept;
    kept.Post(1, [&] { ++ran; });
    kept.CancelAll();
    Frames(5);
    EXPECT_EQ(ran, 0);
}

}  // namespace
