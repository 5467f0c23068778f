// The craft's own sounds in the program: in a flown run, the HUD's rush and shield buttons start the
// rush and the shield, and their sounds (6 and 5) reach a source of the audio manager's effect pool
// through the program's craft neighbours; an id past the sound store's 16-bit range plays nothing
// (it must not wrap round onto a real sound).
#include <gtest/gtest.h>

#include <cstdint>

#include "audio/audio_manager.h"
#include "game/logic/logic.h"
#include "game/player/player.h"
#include "scenes/play_neighbours.h"
#include "tests/app/program_play_fixture.h"

namespace helixor::testing {
namespace {

using QORAudio::AudioManager;

class CraftSounds : public ProgramPlayFixture {
protected:
    // A run of "rush" started from the menu and flown until the craft's controls are on.
    void FlyARush() {
        RunChain();
        ASSERT_TRUE(UntilButtonShows(PanelManager::common_MainMenu, "Button_StartGame_Rush"));
        Tap("Button_StartGame_Rush");
        for (int f = 0; f < 1200 && !Alive(); ++f) InputFrames(1);
        ASSERT_TRUE(Alive());
    }
    static bool Alive() {
        return Helixor::Player::instance() != nullptr &&
               Helixor::Player::instance()->IsPlayerAliveAndActive();
    }
    // Whether a source of the effect pool was given the sound's clip to play.
    static bool PoolSourceHoldsSound(std::uint16_t id) {
        const AudioManager::ClipConf* conf = AudioManager::RegisteredConf(id);
        if (conf == nullptr || conf->clip.Get() == nullptr) return false;
        for (int i = 0; i < AudioManager::sfxSourceCount(); ++i) {
            const engine::AudioSource* source = AudioManager::sfxSource(i);
            if (source != nullptr && source->clip().Get() == conf->clip.Get()) return true;
        }
        return false;
    }
};

TEST_F(CraftSounds, TheHudsRushAndShieldButtonsPlayTheirSoundsOnTheAudioManager) {
    FlyARush();
    Helixor::Player& craft = *Helixor::Player::instance();
    ASSERT_NE(AudioManager::RegisteredConf(Helixor::Player::SOUND_RUSH), nullptr)
        << "the sound store is loaded";
    ASSERT_NE(AudioManager::RegisteredConf(Helixor::Player::SOUND_SHIELD), nullptr);
    EXPECT_FALSE(PoolSourceHoldsSound(Helixor::Player::SOUND_RUSH));
    EXPECT_FALSE(PoolSourceHoldsSound(Helixor::Player::SOUND_SHIELD));

    ASSERT_TRUE(UntilButtonShows(PanelManager::common_GameHUD, "Button_Rush"));
    Tap("Button_Rush");
    EXPECT_TRUE(craft.IsRushingActive());
    EXPECT_TRUE(PoolSourceHoldsSound(Helixor::Player::SOUND_RUSH));
    EXPECT_FALSE(PoolSourceHoldsSound(Helixor::Player::SOUND_SHIELD));

    // A first run holds the three gift shields.
    ASSERT_TRUE(UntilButtonShows(PanelManager::common_GameHUD, "Button_Shield_Rush"));
    Tap("Button_Shield_Rush");
    EXPECT_TRUE(craft.IsShieldActive());
    EXPECT_TRUE(PoolSourceHoldsSound(Helixor::Player::SOUND_SHIELD));
}

TEST_F(CraftSounds, AnIdPastTheSoundStoresRangeDoesNotWrapOntoARealSound) {
    FlyARush();
    ASSERT_NE(AudioManager::RegisteredConf(Helixor::Player::SOUND_RUSH), nullptr);
    helixor_scenes::PlayNeighbours neighbours;
    neighbours.PlaySound(0x10000 + Helixor::Player::SOUND_RUSH);
    neighbours.PlaySound(-0x10000 + Helixor::Player::SOUND_RUSH);
    EXPECT_FALSE(PoolSourceHoldsSound(Helixor::Player::SOUND_RUSH));
    neighbours.PlaySound(Helixor::Player::SOUND_RUSH);
    EXPECT_TRUE(PoolSourceHoldsSound(Helixor::Player::SOUND_RUSH));
}

}  // namespace
}  // namespace helixor::testing
