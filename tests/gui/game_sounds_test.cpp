// The game's road to the audio manager: a run's start fades the music out, and the level objects'
// sounds (a coin, a star) reach the audio manager through the objects' service bridge.
#include <gtest/gtest.h>

#include <memory>

#include "game/game_manager.h"
#include "game/player/player_neighbours.h"
#include "objects/level_object_neighbours.h"
#include "scenes/play_level_objects.h"
#include "tests/game/flow_test_support.h"
#include "tests/game/player_test_support.h"
#include "tests/gui/audio_fixture.h"

namespace gui_test {
namespace {

using namespace Helixor;

class GameSounds : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        QORCore::QORThreading2::TaskQueue::PreWarmup();
        // The tunnel system and the logic outlive a single test, so both are shut down before the
        // logic is installed again and does not build on what an earlier test left.
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        Logic::InstallIntoTunnel();
        PlayerNeighbours::Install(&craftNeighbours);
        rig = std::make_unique<player_test::Rig>();
        gm = std::make_unique<GameManager>(*rig->player, &flow);
        // The manager reads the fixture's own record through this pointer, which lets StartRun
        // choose the level by writing to the record.
        gm->defaultPlayer = &record;
        FlowNeighbours::Install(gm.get());
        MakeManager();
        AudioStore::Warmup();
    }
    void TearDown() override {
        // The tunnel goes first, while the manager and the rig it ran with still exist. It is null
        // in a test that never calls StartRun, and the reset then does nothing.
        tunnel.reset();
        TunnelManager::StopTheTunnelSystem();
        Logic::Shutdown();
        TunnelLogicNeighbours::Install(nullptr);
        // Cleared before gm is destroyed, so the installed pointer never refers to a dead manager.
        FlowNeighbours::Install(nullptr);
        TunnelPlayer::Get().ResetLevelMeters();
        gm.reset();
        rig.reset();
        PlayerNeighbours::Install(nullptr);
        TunnelPlayer::Install(nullptr);
        AudioTest::TearDown();
    }
    // From the menu into a run of the stage level, as the menu's start button does.
    void StartRun() {
        tunnel = std::make_unique<TunnelManager>();
        TunnelManager::set_instance(tunnel.get());
        tunnel->Init();
        // Tunnel and manager are stepped together until the menu level is current. The limit of
        // 1200 frames turns a menu that never comes into a failed assertion instead of an endless
        // loop.
        for (int f = 0; f < 1200 && Logic::CurrentName() != "mainmenu"; ++f) {
            tunnel->StepFrame(kFrame);
            gm->OnLastUpdate(static_cast<float>(kFrame), static_cast<float>(kFrame));
        }
        ASSERT_EQ(Logic::CurrentName(), "mainmenu");
        // InitNewGame takes the level to start from this name, so it has to be written first.
        record.Games().Helixor().LastPlayedLevelRefName("level_stage");
        gm->InitNewGame();
        ASSERT_EQ(Logic::CurrentName(), "level_stage");
    }

    flow_test::RecordingFlow flow;
    player_test::RecordingPlayerNeighbours craftNeighbours;
    QORPersistent::PlayerDataPersistent::PlayerBase record;
    std::unique_ptr<player_test::Rig> rig;
    std::unique_ptr<GameManager> gm;
    std::unique_ptr<TunnelManager> tunnel;
};

TEST_F(GameSounds, ARunsStartFadesTheMenuMusicOut) {
    AudioManager::Helixor_ChangeMusic_Mainmenu();
    Frames(16, 0.25);
    ASSERT_FLOAT_EQ(AudioManager::music()->volume(), 0.42f);
    StartRun();
    EXPECT_TRUE(AudioManager::IsMusicFading());
    EXPECT_EQ(flow.sounds.front(), 0);  // the start melody goes its own way, through the screens' hook
    // Eight steps of 0.25, 2.0 in all, are enough for the fade to end, after which the source has
    // let go of its clip as well as stopped.
    Frames(8, 0.25);
    EXPECT_EQ(AudioManager::music()->clip().Get(), nullptr);
    EXPECT_FALSE(AudioManager::music()->isPlaying());
}

TEST_F(GameSounds, ALevelObjectsSoundPlaysOnTheAudioManager) {
    helixor_scenes::PlayLevelObjects objects(*gm, *rig->player);
    LevelObjectNeighbours::Get().PlaySound(LevelObjectNeighbours::getPoint);
    const AudioManager::ClipConf* point = AudioManager::RegisteredConf(3);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(PlayingVoices(point->clip.Get()).size(), 1u);
    // The empty list shows that the sound took the objects' bridge and not the flow's hook, which
    // records its sounds here.
    EXPECT_TRUE(flow.sounds.empty());
}

TEST_F(GameSounds, TheFlowsOwnSoundsPlayOnTheAudioManagerThroughTheProgramsFlow) {
    helixor_scenes::PlayFlow program;
    program.PlaySound(3);
    const AudioManager::ClipConf* point = AudioManager::RegisteredConf(3);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(PlayingVoices(point->clip.Get()).size(), 1u);
    program.PlaySound(-1);  // outside the id range: nothing, and no crash
    // 0x10000 is 65536, one above the largest unsigned 16-bit value; cut to 16 bits it would turn
    // into id 0.
    program.PlaySound(0x10000);
    // Counts across all the sources, not just the voices of clip 3. The single one left is from
    // PlaySound(3), so neither id outside the range started another.
    int playing = 0;
    for (int i = 0; i < AudioManager::sfxSourceCount(); ++i)
        if (AudioManager::sfxSource(i) != nullptr && AudioManager::sfxSource(i)->isPlaying()) ++playing;
    EXPECT_EQ(playing, 1);
}

}  // namespace
}  // namespace gui_test
