// Clips: made from bytes, files and samples; an undecodable or unreadable one is silent after one log
// line; the backend's copy of a clip goes with the clip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/ogg_vorbis_encoder.h"
#include "engine/audio/simulated_audio_backend.h"
#include "tests/engine/audio_test_files.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::AudioClip;

// Each test gets a fresh simulated backend behind the AudioSystem. Its clock is the fixture's own
// `now`, which stays at 0 here because no test advances it.
class AudioClipTest : public scene_test::SceneTest {
protected:
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. It is
    // good only as long as the AudioSystem keeps that backend.
    void SetUp() override {
        scene_test::SceneTest::SetUp();
        auto backend = std::make_unique<engine::SimulatedAudioBackend>([this] { return now; });
        simulated = backend.get();
        engine::AudioSystem::Use(std::move(backend));
    }
    // The scene goes first, while a backend is still in place for whatever the scene releases;
    // only then is the audio system shut down.
    void TearDown() override {
        scene_test::SceneTest::TearDown();
        engine::AudioSystem::Shutdown();
    }
    // Files stay in one shared folder after the test, so a later run overwrites them by name:
    // opening the stream truncates what was there.
    std::filesystem::path TempFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto folder = std::filesystem::temp_directory_path() / "helixor_audio_clip_test";
        std::filesystem::create_directories(folder);
        const auto path = folder / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    double now = 0.0;
    engine::SimulatedAudioBackend* simulated = nullptr;
};

TEST_F(AudioClipTest, ADecodedClipKnowsItsFramesChannelsRateAndLength) {
    const auto wav = audio_test::MakeWav({1, 16, 2, 44100}, audio_test::Tone(22050, 2, 44100));
    const auto clip = AudioClip::Decode("tone", wav);
    EXPECT_EQ(clip->name(), "tone");
    // samples() counts frames, not single values: the data holds 22,050 * 2 = 44,100 values, and
    // the length is 22,050 / 44,100 = 0.5 s.
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_TRUE(clip->playable());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(AudioClipTest, AnUndecodableClipIsSilentAfterOneLogLineNamingIt) {
    const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o', '!', '!', '!'};
    const auto clip = AudioClip::Decode("broken", junk);
    EXPECT_FALSE(clip->playable());
    EXPECT_EQ(clip->samples(), 0);
    EXPECT_EQ(clip->length(), 0.0);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("broken"), std::string::npos);
}

TEST_F(AudioClipTest, AFileLoadsNamedAfterItsStem) {
    const auto path =
        TempFile("jump.wav", audio_test::MakeWav({1, 8, 1, 11025}, audio_test::Tone(1100, 1, 11025)));
    const auto clip = AudioClip::Load(path.string());
    EXPECT_EQ(clip->name(), "jump");
    EXPECT_EQ(clip->samples(), 1100);
    // A stereo tone of 4,000 frames is 8,000 values, and the clip still reports 4,000.
    const auto ogg = TempFile("music.ogg", engine::EncodeOggVorbis(audio_test::Tone(4000, 2), 2, 22050));
    EXPECT_EQ(AudioClip::Load(ogg.string())->samples(), 4000);
}

TEST_F(AudioClipTest, AMissingFileOrAFolderGivesASilentClipAndOneLine) {
    // A folder with a sound's name is a case of its own: on Linux it can be opened like a file,
    // and only reading from it fails.
    const auto folder = std::filesystem::temp_directory_path() / "helixor_audio_clip_test" / "folder.wav";
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(AudioClip::Load("/nonexistent/nothing.ogg")->playable());
    EXPECT_FALSE(AudioClip::Load(folder.string())->playable());
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("nothing"), std::string::npos);
}

TEST_F(AudioClipTest, ADamagedOggUnderAWavNameIsSilentAfterOneLineNamingTheFile) {
    // The decoder goes by the bytes, not the name: this Ogg stream (its comment header claims
    // 1,869,762,621 comments) reaches the Ogg decoder as "logo_typing.wav" does in the game.
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(
        std::filesystem::path(source) / "fuzz/corpus/audio_decoder/regression-comment_count_overflow.ogg",
        std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // A corpus file that could not be opened would read as no bytes, which also makes a silent
    // clip. The size check keeps the test from passing for that reason.
    ASSERT_EQ(bytes.size(), 8070u);
    const auto path = TempFile("logo_typing.wav", bytes);
    const auto clip = AudioClip::Load(path.string());
    EXPECT_EQ(clip->name(), "logo_typing");
    EXPECT_FALSE(clip->playable());
    ASSERT_EQ(logLines.size(), 1u);
    // The log line carries the full path, though the clip itself is named only after the stem.
    EXPECT_NE(logLines[0].find(path.string()), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("silent"), std::string::npos) << logLines[0];
}

TEST_F(AudioClipTest, AFileLargerThanItsFormatNeedsForTheLengthCapIsRefusedUnread) {
    // A 16-bit stereo WAV header over 300 MB of holes: the cap's 57,600,000 frames of 4 bytes need
    // at most 231,449,600 bytes. The file is sparse, so making it costs nothing; reading it would.
    audio_test::WavLayout layout{1, 16, 2, 48000};
    // With no samples given, the data chunk claims 4,000,000 bytes that are not there yet:
    // 1,000,000 frames of 4 bytes, the count expected once the file is resized to match.
    layout.dataBytesClaimedExtra = 4'000'000;
    const auto header = audio_test::MakeWav(layout, {});
    const auto path = TempFile("huge.wav", header);
    std::filesystem::resize_file(path, 300'000'000);
    const auto clip = AudioClip::Load(path.string());
    EXPECT_FALSE(clip->playable());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(path.string()), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("300000000 bytes"), std::string::npos) << logLines[0];
    // The same header over as many bytes as its data chunk claims is read and decoded (silence).
    std::filesystem::resize_file(path, header.size() + 4'000'000);
    const auto readable = AudioClip::Load(path.string());
    EXPECT_EQ(readable->samples(), 1'000'000);
    // Still the one line from the refused size: a clip that decodes adds none.
    EXPECT_EQ(logLines.size(), 1u);
    const auto text = TempFile("notes.wav", std::vector<std::uint8_t>(5000, 'x'));
    EXPECT_FALSE(AudioClip::Load(text.string())->playable());
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[1].find("neither Ogg Vorbis nor WAV"), std::string::npos) << logLines[1];
}

TEST_F(AudioClipTest, SamplesMadeInCodeKeepWholeFramesOnly) {
    // Seven values in two channels make 7 / 2 = 3 whole frames, so 6 values are kept and the
    // seventh is dropped. This is not logged; the single line counted below comes from the
    // three-channel clip.
    const auto clip = AudioClip::FromSamples("odd", std::vector<std::int16_t>(7, 5), 2, 100);
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_EQ(clip->data().size(), 6u);
    const auto bad = AudioClip::FromSamples("bad", std::vector<std::int16_t>(8, 5), 3, 100);
    EXPECT_FALSE(bad->playable());
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(AudioClipTest, LoadAudioDataPreparesTheClipAndItsStorageGoesWithTheClip) {
    {
        // The inner scope ends the test's hold on the clip, so the backend's count must fall from
        // 1 back to 0.
        auto clip = audio_test::ClipOfFrames("warm", 100);
        clip->LoadAudioData();
        EXPECT_EQ(simulated->preparedClipCount(), 1);
    }
    EXPECT_EQ(simulated->preparedClipCount(), 0);
}

}  // namespace
