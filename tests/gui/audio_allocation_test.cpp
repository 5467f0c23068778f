// Steady play allocates nothing: frames of the real frame loop with the shipped sounds registered, the
// menu music looping, and sounds started every frame (from the first frame after warm-up on).
#include <gtest/gtest.h>

#include "tests/gui/audio_fixture.h"
#include "tests/support/allocation_counter.h"

namespace gui_test {
namespace {

TEST_F(AudioTest, AThousandFramesWithSoundsEveryFrameAllocateNothing) {
    MakeManager();
    Helixor::AudioStore::Warmup();
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    const auto frame = [](int i) {
        AudioManager::PlaySound(3);  // a pickup every frame
        AudioManager::PlaySound(3);  // asked twice: dropped
        if (i % 4 == 0) AudioManager::PlayUIClick();
        if (i % 30 == 0) AudioManager::PlaySound(2);   // a melody, refused while it plays
        AudioManager::Helixor_ChangeMusic_Mainmenu();  // the screens ask again and again
        engine::World::Instance().RunFrame(kFrame);
    };
    // Warm-up: the fades end and every pool source has made its voice.
    for (int i = 0; i < 600; ++i) frame(i);
    ASSERT_FALSE(AudioManager::IsMusicFading());
    ASSERT_GT(PlayingSources(), 3);

    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 1000; ++i) frame(i);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_TRUE(AudioManager::music()->isPlaying());
}

}  // namespace
}  // namespace gui_test
