// The music mixer's channels and their loop table: a fade steps once a frame on unpaused time (a fade out
// from 1 at 0.4 ends after 2.5 s with the clip cleared); the table's lines name clips and tempos; requests
// go to the first channel without a clip while the others fade out, wait while every channel is busy,
// and collapse to the last one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/music_mixer.h"
#include "audio/music_setups.h"
#include "engine/scene/text_asset.h"
#include "tests/gui/audio_fixture.h"

namespace gui_test {
namespace {

using Helixor::MusicSetups;

// Plays clips through real audio sources one frame at a time and reads back volume, clip and fade
// state. Tests either call StartPlaying and StopPlaying on a single channel, or let a MusicSetups
// share out the work. There, NextRandomLoop only queues an entry in nextToPlay, and a later frame
// moves it to a channel, so a test has to run frames before it looks at the channels. Fade speeds
// are volume per second, and one frame is a sixtieth of a second.
class Mixer : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        MakeManager();  // the frame driver and the listener
    }
    // A channel on an object of its own, with its source.
    MusicMixer& Channel(const std::string& name) {
        auto object = engine::GameObject::Create(name);
        engine::AudioSource& source = object->AddComponent<engine::AudioSource>();
        // A looping source does not run out at the end of its clip, so when a channel stops in a
        // test, the mixer's fade has stopped it.
        source.SetLoop(true);
        MusicMixer& channel = object->AddComponent<MusicMixer>();
        // The mixer reaches its source through this handle, and VolumeOf follows it without a
        // check, so it is set before the channel is handed out.
        channel.asource = engine::HandleOf(source);
        objects_.push_back(object);
        return channel;
    }
    static float VolumeOf(const MusicMixer& channel) { return channel.asource->volume(); }
    // The handle is of the general Object type, as is the field it goes into, which is why a test
    // can also put an audio clip there and check how the wrong type is handled.
    static engine::Handle<engine::Object> Table(const std::string& text) {
        return engine::World::Instance().AdoptAsset(std::make_shared<engine::TextAsset>("loops", text));
    }
    // Clips are matched to the table's lines by name. The fields must be filled before the frame
    // below, because the table is built only once and a clip added afterwards never gets into it.
    MusicSetups& Setups(const std::string& text, std::vector<engine::Handle<engine::AudioClip>> clips,
                        std::vector<MusicMixer*> channels) {
        auto object = engine::GameObject::Create("MusicSetups");
        MusicSetups& setups = object->AddComponent<MusicSetups>();
        setups.textFileLoopsBPM = Table(text);
        setups.loopSounds = std::move(clips);
        // The order of the channels counts: a request takes the first one in this list that has no
        // clip.
        for (MusicMixer* c : channels) setups.audioMixers.push_back(engine::HandleOf(*c));
        objects_.push_back(object);
        Frames(1);  // it starts: the table is built
        return setups;
    }

private:
    std::vector<engine::Handle<engine::GameObject>> objects_;
};

TEST_F(Mixer, AFadeOutFromFullAt04ClearsItsClipAfterTwoAndAHalfSeconds) {
    MusicMixer& channel = Channel("ch0");
    const auto clip = Clip("Loop A", 20.0);
    // At 100 per second one frame would add about 1.67, more than the whole range, so a single
    // frame brings the channel to full volume.
    channel.StartPlaying(clip, 100.0f);
    Frames(1);
    ASSERT_EQ(VolumeOf(channel), 1.0f);
    ASSERT_EQ(channel.fadeDirection, 0.0f) << "a fade in stops at full volume";
    channel.StopPlaying(0.4f);
    int frames = 0;
    float lastVolume = 1.0f;
    // The cap of 400 frames makes a fade that never ends fail the checks below instead of hanging
    // the test. The volume is read before each step, so lastVolume is the value from which the
    // final step started.
    while (channel.IsPlaying() && frames < 400) {
        lastVolume = VolumeOf(channel);
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 150, 1) << "2.5 s at 60 frames a second";
    EXPECT_EQ(channel.asource->clip().Get(), nullptr);
    EXPECT_FALSE(channel.asource->isPlaying());
    EXPECT_EQ(channel.fadeDirection, 0.0f);
    EXPECT_EQ(VolumeOf(channel), lastVolume) << "the last step leaves the volume as it was";
    // One step is 0.4 / 60, about 0.0067. The step that would go below zero clears the clip
    // instead of writing a volume, so what remains is smaller than one step; the extra 1e-5 covers
    // float rounding.
    EXPECT_LT(lastVolume, 0.4f / 60.0f + 1e-5f);
}

TEST_F(Mixer, AFadeInRisesStraightFromSilenceAndStopsAtFullVolume) {
    MusicMixer& channel = Channel("ch0");
    channel.StartPlaying(Clip("Loop A", 20.0), 0.4f);
    // No frame has run yet: StartPlaying itself sets the volume to 0 and starts the source.
    EXPECT_EQ(VolumeOf(channel), 0.0f);
    EXPECT_TRUE(channel.asource->isPlaying());
    // 75 frames are 1.25 s, and 1.25 * 0.4 = 0.5. The 80 frames after that make 155, past the 150
    // that a full fade needs, so the volume has to stop at exactly 1.
    Frames(75);
    EXPECT_NEAR(VolumeOf(channel), 0.5f, 1e-4f);
    Frames(80);
    EXPECT_EQ(VolumeOf(channel), 1.0f);
    EXPECT_EQ(channel.fadeDirection, 0.0f);
    EXPECT_TRUE(channel.IsPlaying());
}

TEST_F(Mixer, FadesRunOnUnpausedTimeWhileTheGameIsPaused) {
    MusicMixer& channel = Channel("ch0");
    QORCore::Tick::SetPauseMode(QORCore::Tick::GamePaused);
    channel.StartPlaying(Clip("Loop A", 20.0), 0.4f);
    // The same 75 frames give the same 0.5 as in the running game, so the pause neither stops nor
    // slows the fade.
    Frames(75);
    EXPECT_NEAR(VolumeOf(channel), 0.5f, 1e-4f);
}

TEST_F(Mixer, TheLoopTableTakesTwoWordNamesOfClipsAndTheirTempos) {
    const auto drums = Clip("Drum Loop", 4.0);
    const auto bass = Clip("Bass Line", 4.0);
    const auto pads = Clip("Soft Pads", 4.0);
    // A line is cut at single spaces: words one and two make the clip's name, word three is the
    // tempo and the rest is ignored, the carriage return included. A line with fewer than three
    // words or without a matching clip is dropped, while an unreadable tempo keeps its row. Three
    // of the eight lines survive.
    MusicSetups& setups = Setups(
        "Drum Loop 120\n"
        "Bass Line fast and loud\n"  // a tempo that is not a number: 0
        "Soft Pads 90.5 ignored words\r\n"
        "Lonely\n"            // one word
        "Two Words\n"         // no tempo
        "Unknown Clip 100\n"  // no such clip
        "Drum  Loop 60\n"     // two spaces: an empty second word, no such clip
        "\n",
        {drums, bass, pads}, {});
    ASSERT_TRUE(setups.audioSettings.has_value());
    const auto& table = *setups.audioSettings;
    struct Row {
        const char* name;
        float bpm;
        const engine::AudioClip* clip;
    };
    const Row expected[] = {{"Drum Loop", 120.0f, drums.Get()},
                            {"Bass Line", 0.0f, bass.Get()},
                            {"Soft Pads", 90.5f, pads.Get()}};
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].refname, expected[i].name) << i;
        EXPECT_FLOAT_EQ(table[i].bpm, expected[i].bpm) << i;
        EXPECT_EQ(table[i].clip.Get(), expected[i].clip) << i;
    }
    // Building the table empties the clip list and reserves room in the queue for one request per
    // row.
    EXPECT_TRUE(setups.loopSounds.empty());
    EXPECT_EQ(setups.nextToPlay.capacity(), 3u);
    // Built once: starting again changes nothing.
    setups.loopSounds = {Clip("Late One", 1.0)};
    setups.BuildLoopTable();
    EXPECT_EQ(setups.audioSettings->size(), 3u);
}

TEST_F(Mixer, ATableThatIsNotTextGivesAnEmptyTableAndOneLogLine) {
    // The first round puts a clip where the text belongs, the second leaves the handle unset. Both
    // must end with a table that exists but has no rows, which also counts as built.
    for (bool unset : {false, true}) {
        logLines.clear();
        auto object = engine::GameObject::Create("MusicSetups");
        MusicSetups& setups = object->AddComponent<MusicSetups>();
        if (!unset) setups.textFileLoopsBPM = Clip("Drum Loop", 1.0);
        setups.loopSounds = {Clip("Drum Loop", 1.0)};
        Frames(1);
        ASSERT_TRUE(setups.audioSettings.has_value());
        EXPECT_TRUE(setups.audioSettings->empty());
        EXPECT_EQ(Mentions("not a text asset"), 1);
        // With no rows there is no entry to pick, so the call must return without queuing
        // anything, and the frame after it must cope with an empty queue.
        setups.NextRandomLoop();
        EXPECT_TRUE(setups.nextToPlay.empty());
        Frames(1);
    }
}

TEST_F(Mixer, NextRandomLoopRequestsTheEntriesInTurn) {
    MusicSetups& setups = Setups("Loop A 100\nLoop B 110\n", {Clip("Loop A", 4.0), Clip("Loop B", 4.0)}, {});
    // No channel is set and no frame runs in between, so the requests pile up and can be read in
    // order. Three requests over two entries wrap around once: A, B, A. That leaves curPos at 1,
    // the entry whose turn is next.
    for (int i = 0; i < 3; ++i) setups.NextRandomLoop();
    ASSERT_EQ(setups.nextToPlay.size(), 3u);
    EXPECT_EQ(setups.nextToPlay[0].refname, "Loop A");
    EXPECT_EQ(setups.nextToPlay[1].refname, "Loop B");
    EXPECT_EQ(setups.nextToPlay[2].refname, "Loop A");
    EXPECT_EQ(setups.curPos, 1);
}

TEST_F(Mixer, ARequestPlaysOnTheFirstFreeChannelWhileTheOthersFadeOut) {
    MusicMixer& a = Channel("ch0");
    MusicMixer& b = Channel("ch1");
    const auto loopA = Clip("Loop A", 30.0);
    const auto loopB = Clip("Loop B", 30.0);
    MusicSetups& setups = Setups("Loop A 100\nLoop B 110\n", {loopA, loopB}, {&a, &b});
    setups.NextRandomLoop();
    Frames(1);
    EXPECT_EQ(a.asource->clip().Get(), loopA.Get());
    EXPECT_EQ(a.fadeDirection, 1.0f);
    EXPECT_FLOAT_EQ(a.fadeSpeed, 0.2f);
    EXPECT_TRUE(setups.nextToPlay.empty());
    // From silence at 0.2 per second, full volume takes 300 frames, and one has already run.
    Frames(300);  // a reaches full volume after 5 s
    ASSERT_EQ(VolumeOf(a), 1.0f);
    setups.NextRandomLoop();
    Frames(1);
    // The first channel still holds its clip, so the second is the first free one. The first
    // channel starts to fade out in the same frame as the new loop starts.
    EXPECT_EQ(b.asource->clip().Get(), loopB.Get());
    EXPECT_EQ(a.fadeDirection, -1.0f);
    EXPECT_FLOAT_EQ(a.fadeSpeed, 0.2f);
}

TEST_F(Mixer, WhileEveryChannelIsBusyARequestWaitsForTheFadeOutToEndAndOnlyTheLastOneIsServed) {
    MusicMixer& a = Channel("ch0");
    MusicMixer& b = Channel("ch1");
    const auto loopA = Clip("Loop A", 30.0);
    const auto loopB = Clip("Loop B", 30.0);
    const auto loopC = Clip("Loop C", 30.0);
    MusicSetups& setups = Setups("Loop A 100\nLoop B 110\nLoop C 120\n", {loopA, loopB, loopC}, {&a, &b});
    setups.NextRandomLoop();
    Frames(300);
    setups.NextRandomLoop();  // B on channel 1; A fades out from 1 at 0.2: 5 s
    Frames(1);
    ASSERT_EQ(b.asource->clip().Get(), loopB.Get());
    setups.NextRandomLoop();  // C, then A again: both wait
    setups.NextRandomLoop();
    int waited = 0;
    while (a.IsPlaying() && waited < 600) {
        // Neither request may be dropped or served early: both stay queued for as long as the fade
        // out lasts.
        EXPECT_EQ(setups.nextToPlay.size(), 2u);
        Frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited, 300, 2);
    Frames(1);  // served in the next frame's Update phase
    EXPECT_TRUE(setups.nextToPlay.empty());
    // The end of the fade cleared this channel's clip, so finding Loop A here means that it was
    // started anew. Loop C, the older of the two waiting requests, is never played.
    EXPECT_EQ(a.asource->clip().Get(), loopA.Get()) << "the last request wins";
    EXPECT_EQ(b.fadeDirection, -1.0f);
}

}  // namespace
}  // namespace gui_test
