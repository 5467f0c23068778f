// The logo's pictures and what the intro asks of its neighbours: the art file is read field by
// field; the letters are drawn one per character place; the typing reveals them (and their glow)
// by fill amount with the block and cursor following; the cursor blinks; the viewer material fades
// the logo in; the click is muted until the settings allow it; the clear-camera handler, the touch
// gate, the render texturer and the screen fader hear the intro's start, finish and end of life.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/persistent/config_persistent.h"
#include "app/startup/company_logo_art.h"
#include "app/startup/company_logo_scenes.h"
#include "app/startup/device_info.h"
#include "app/startup/logo_controller.h"
#include "app/startup/logo_neighbours.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCode::QORCompanyLogo::CompanyLogoArt;
using QORCode::QORCompanyLogo::LogoController;

// Appends one string per call, so a test can compare the whole sequence with a list: a missing,
// extra or reordered call fails the match.
class TracingNeighbours : public QORCode::QORCompanyLogo::LogoNeighbours {
public:
    void SetClearManagerActive(bool active) override { trace.push_back(active ? "clear on" : "clear off"); }
    void ForceUpdateClearCameraNow() override { trace.push_back("clear camera again"); }
    void StopRenderTexturer() override { trace.push_back("texturer stop"); }
    void SetGameInputActive(bool active) override { trace.push_back(active ? "input on" : "input off"); }
    void SetScreenFader(float value) override {
        // The cast drops the fraction, so 1.0 is traced as "fader 1" while 0.5 would read "fader
        // 0", the same as a full zero.
        trace.push_back("fader " + std::to_string(static_cast<int>(value)));
    }
    std::vector<std::string> trace;
};

class LogoPictures : public StartupTestFixture {
protected:
    // The recording backend and the neighbours are in place before a test builds its scene. The
    // earlier backend is remembered first, because TearDown has to put it back.
    void SetUp() override {
        StartupTestFixture::SetUp();
        LogoController::ResetForTests();
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend_);
        QORCode::QORCompanyLogo::LogoNeighbours::Install(&neighbours_);
    }
    // Both installed pointers refer to members of this fixture, so they are withdrawn here, before
    // the fixture is destroyed. The base tear-down runs first, with the recording objects still
    // installed.
    void TearDown() override {
        StartupTestFixture::TearDown();
        QORCode::QORCompanyLogo::LogoNeighbours::Install(nullptr);
        engine::MeshBackend::SetCurrent(previous_);
        LogoController::ResetForTests();
        engine::Resources::SetAssetsFolder("");
    }
    // Each call loads the shipped art and builds a scene, so a test calls this once and keeps the
    // reference.
    LogoController& Logo() { return QORCode::QORCompanyLogo::BuildCompanyLogoScene(CompanyLogoArt::Load()); }
    static float Fill(const LogoController& logo) { return logo.logoFillers.at(0)->fillAmount(); }
    static float CursorAlpha(const LogoController& logo) { return logo.cursorImage->color().a; }
    engine::RecordingMaterial& Viewer(const LogoController& logo) {
        // The downcast holds only for a material of the recording backend; under another backend
        // it would yield null, and this dereferences it unchecked.
        return *dynamic_cast<engine::RecordingMaterial*>(logo.viewerQuad);
    }

    engine::RecordingMeshBackend backend_;
    engine::MeshBackend* previous_ = nullptr;
    TracingNeighbours neighbours_;
};

TEST_F(LogoPictures, TheShippedArtIsReadWithoutComplaint) {
    const CompanyLogoArt art = CompanyLogoArt::Load();
    EXPECT_EQ(LogLinesContaining("CompanyLogo"), 0);
    EXPECT_EQ(art.text, "HELIXOR STUDIOS");
    EXPECT_EQ(art.glowRadius, 7);
    EXPECT_EQ(art.curveTube.length(), 4);
}

TEST_F(LogoPictures, ABadFieldIsNamedWithItsFileAndKeepsItsDefault) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const fs::path folder = fs::temp_directory_path() / ("helixor-logo-art-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Helixor");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load reads the file. The fields cover a good value, a number out of range, a wrong type and
    // two curve keys that both begin with 0; text is left out altogether.
    std::ofstream(folder / "Helixor" / "CompanyLogo.json")
        << R"({"font": "Fonts/Other.ttf", "glowRadius": 99, "cloudColor": "blue", "curveTube": [[0, 1, 0, 0], [0, 2, 0, 0]]})";
    engine::Resources::SetAssetsFolder(folder.string());
    const CompanyLogoArt art = CompanyLogoArt::Load();
    const CompanyLogoArt defaults;
    // The one valid field is still taken, so a bad neighbour in the same file does not discard it.
    EXPECT_EQ(art.font, "Fonts/Other.ttf");
    EXPECT_EQ(art.glowRadius, defaults.glowRadius);
    EXPECT_EQ(art.cloudColor, defaults.cloudColor);
    EXPECT_EQ(art.curveTube.length(), defaults.curveTube.length());
    EXPECT_EQ(art.text, defaults.text);
    EXPECT_EQ(LogLinesContaining("Helixor/CompanyLogo: field 'glowRadius' is out of range"), 1);
    EXPECT_EQ(LogLinesContaining("Helixor/CompanyLogo: field 'cloudColor'"), 1);
    EXPECT_EQ(LogLinesContaining("Helixor/CompanyLogo: field 'curveTube' has keys out of order"), 1);
    EXPECT_EQ(LogLinesContaining("Helixor/CompanyLogo: field 'text' is missing"), 1);
    // The error_code overload does not throw, so a failed clean-up cannot fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

TEST_F(LogoPictures, EachLetterLiesBetweenTheEdgesTheFillReachesAtItsTwoPlaces) {
    const LogoController defaults;
    const CompanyLogoArt art = CompanyLogoArt::Load();
    // Sixteen places bound the fifteen characters of the text: character k lies between place k
    // and place k + 1.
    const auto layout = QORCode::QORCompanyLogo::MakeLetterTexture(art, defaults.charPlaces);
    engine::Texture2D* letters = layout.texture.Get();
    ASSERT_NE(letters, nullptr);
    // The default span: 865 units from the first place, the picture 797 wide, the last letter 68.
    const auto& places = layout.charPlaces;
    EXPECT_EQ(places[0], 63.0f);
    EXPECT_EQ(places[15], 865.0f);
    EXPECT_EQ(places[14], 797.0f);
    ASSERT_EQ(letters->width(), 797);
    ASSERT_EQ(letters->height(), art.textureHeight);
    for (std::size_t p = 1; p < 16; ++p) EXPECT_GT(places[p], places[p - 1]) << p;
    // Turns a place into a pixel column by taking off the last letter's width, clamped at the left
    // border. Place 0 gives 63 - 68 = -5, so column 0; place 14 gives 729; place 15 gives 797, the
    // picture's width, so the last letter has columns 729 to 796.
    const auto edge = [&](int p) {
        return std::max(0, static_cast<int>(std::lround(places[static_cast<std::size_t>(p)] - 68.0f)));
    };
    for (int k = 0; k < 15; ++k) {
        int covered = 0;
        // The range is half open, so a column on a shared edge counts for one letter only. A pixel
        // counts when it is more than about half opaque.
        for (int x = edge(k); x < edge(k + 1); ++x)
            for (int y = 0; y < letters->height(); ++y) covered += letters->GetPixel32(x, y).a > 128 ? 1 : 0;
        // Index 7 is the gap after the seven letters of the first word; not one covered pixel may
        // spill into it from either side.
        if (k == 7) {
            EXPECT_EQ(covered, 0) << "the space";
        } else {
            EXPECT_GT(covered, 100) << "letter " << k;
        }
    }
}

TEST_F(LogoPictures, EachStepRevealsTheLettersAndGlowToTheCursorWhichTheBlockCarries) {
    LogoController& logo = Logo();
    logo.cursorAdvanceSpeed = 1000.0f;  // the test moves the cursor
    Frames(1);
    EXPECT_EQ(logo.logoFillers.at(0)->color().a, 0.0f);
    EXPECT_FLOAT_EQ(Fill(logo), 0.001f);
    EXPECT_FLOAT_EQ(logo.glowFiller->fillAmount(), 0.001f);
    // Taken before the first step, since the block's later positions are checked as offsets from
    // here.
    const engine::Vector3 start = logo.blockerSprite->localPosition();
    logo.stepCursor();
    const auto& places = logo.charPlaces;
    // The cursor stops 2 units short of the next place and the fill 3 units behind the cursor.
    // With places[0] at 63 and a places[1] of, say, 120, x is 55 and the fill is 52 / 797, about
    // 0.065.
    const float x = places[1] - places[0] - 2.0f;
    EXPECT_NEAR(Fill(logo), (x - 3.0f) / places[14], 1e-6f);
    EXPECT_NEAR(logo.glowFiller->fillAmount(), (x - 3.0f) / places[14], 1e-6f);
    EXPECT_EQ(logo.logoFillers.at(0)->color().a, 1.0f);
    EXPECT_EQ(logo.blockerSprite->localPosition(), start + engine::Vector3(x, 0.0f, 0.0f));
    EXPECT_EQ(CursorAlpha(logo), 1.0f);
    // The work is in the condition: stepCursor returns false once the typing is done. The last
    // step uses place 15, so x = 865 - 63 - 2 = 800 and the fill is (800 - 3) / 797 = 1.
    while (logo.stepCursor()) {
    }
    EXPECT_FLOAT_EQ(Fill(logo), 1.0f);
    EXPECT_EQ(logo.blockerSprite->localPosition(), start + engine::Vector3(800.0f, 0.0f, 0.0f));
}

TEST_F(LogoPictures, TheCursorBlinksEveryBlinkPhaseOnceTheTypingHasBegun) {
    LogoController& logo = Logo();
    logo.cursorAdvanceSpeed = 1000.0f;  // no letter steps: only the blinker changes the cursor
    std::vector<int> changes;
    Frames(1);
    float alpha = CursorAlpha(logo);
    for (int frame = 1; frame < 200; ++frame) {
        Frames(1);
        if (CursorAlpha(logo) != alpha) changes.push_back(frame);
        alpha = CursorAlpha(logo);
    }
    // The gaps below are taken between neighbouring changes, so too few changes would let that
    // loop pass without checking anything.
    ASSERT_GE(changes.size(), 4u);
    const float framesPerPhase = logo.blinkSpeed / QORCore::DeviceInfo::fFrameTimeForFPS;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // A phase need not be a whole number of frames: one of 7.5 frames shows up as gaps of 7 or
        // 8. The tolerance is therefore one frame plus a little for float error.
        EXPECT_NEAR(static_cast<float>(changes[i] - changes[i - 1]), framesPerPhase, 1.01f) << i;
    }
    // Not before the pause ahead of the first letter.
    EXPECT_GE(static_cast<float>(changes[0]) * QORCore::DeviceInfo::fFrameTimeForFPS, 0.7f);
}

TEST_F(LogoPictures, TheViewerMaterialFadesTheLogoInWithinAFewFrames) {
    LogoController& logo = Logo();
    Frames(1);
    engine::RecordingMaterial& viewer = Viewer(logo);
    EXPECT_EQ(viewer.vectors.at("_Color").w, 0.0f);
    EXPECT_FLOAT_EQ(viewer.vectors.at("_UVShift").x, 1.0f / 1920.0f);
    Frames(2);
    const float a = viewer.vectors.at("_Color").w;
    EXPECT_GT(a, 0.0f);
    EXPECT_LT(a, 1.0f);
    // The fade is carried by w alone; the colour part stays at full strength while the alpha is
    // still between 0 and 1.
    EXPECT_EQ(viewer.vectors.at("_Color").x, 1.0f);
    Frames(8);
    EXPECT_EQ(viewer.vectors.at("_Color").w, 1.0f);
    EXPECT_EQ(viewer.floats.at("_GammaPer1"), 1.0f);
    // The letters, glow and cursor share the viewer's material object, so one change of its _Color
    // fades all three together.
    for (const auto& picture :
         {logo.logoFillers.at(0)->material(), logo.glowFiller->material(), logo.cursorImage->material()}) {
        EXPECT_EQ(picture, logo.viewerQuad);
    }
}

TEST_F(LogoPictures, TheClickIsMutedUntilTheSettingsAllowItsVolume) {
    for (const float volume : {1.0f, 0.3f}) {
        // Both volumes run inside one test, with no SetUp or TearDown between them, so the world
        // and the controller's static state are reset by hand.
        engine::World::Instance().Reset();
        LogoController::ResetForTests();
        LogoController& logo = Logo();
        ASSERT_TRUE(logo.audioWriter);
        EXPECT_TRUE(logo.audioWriter->playable());
        Frames(1);
        EXPECT_TRUE(logo.audioSource->mute());
        QORPersistent::ConfigPersistent::saved().sfxVolume(volume);
        // The volume is stored before the listeners are called, because the logo decides on the
        // mute during this call: 1.0 unmutes the click, 0.3 is below 0.5 and leaves it muted.
        QORPersistent::ConfigPersistent::listenOnConfigLoaded.Call();
        EXPECT_EQ(logo.audioSource->mute(), volume < 0.5f) << volume;
    }
    // No listener may remain after the two passes, or a later call could reach a logo whose world
    // has been reset.
    EXPECT_TRUE(QORPersistent::ConfigPersistent::listenOnConfigLoaded.Empty());
}

TEST_F(LogoPictures, TheNeighboursHearTheStartTheFinishAndTheEndOfLife) {
    engine::SceneManager::Register("Game_Settings_Init", [](engine::Scene&) {});
    LogoController& logo = Logo();
    logo.sceneNameToUnload.clear();
    Frames(1);
    EXPECT_EQ(neighbours_.trace, (std::vector<std::string>{"clear off", "fader 0"}));
    neighbours_.trace.clear();
    // The frame limit ends the loop if the calls never come. It stops at six entries although
    // seven are expected, so the last fader call has to arrive in the same frame as the sixth.
    for (int frame = 0; frame < 2000 && neighbours_.trace.size() < 6; ++frame) Frames(1);
    // The finish, then the next scene's load after the fade-out (not additive: the fader covers).
    EXPECT_EQ(neighbours_.trace,
              (std::vector<std::string>{"clear on", "input off", "texturer stop", "texturer stop", "clear on",
                                        "input off", "fader 1"}));
}

TEST_F(LogoPictures, TheEndOfLifeHidesTheLogoAndHandsTheClearCameraBack) {
    LogoController& logo = Logo();
    Frames(10);
    // Drops the calls made at the start, so the final comparison sees the end of life alone.
    neighbours_.trace.clear();
    LogoController::DoFadeOutNow();
    // Checked before another frame runs: the root is switched off within the call itself, while
    // HasFinished may take some frames more.
    EXPECT_FALSE(logo.rootPos->activeSelf());
    for (int frame = 0; frame < 30 && !LogoController::HasFinished; ++frame) Frames(1);
    EXPECT_TRUE(LogoController::HasFinished);
    EXPECT_EQ(Viewer(logo).vectors.at("_Color").w, 0.0f);
    EXPECT_EQ(CursorAlpha(logo), 0.0f);
    EXPECT_EQ(neighbours_.trace, (std::vector<std::string>{"clear camera again"}));
}

TEST_F(LogoPictures, AMissingFontAndClickLeaveALogoThatStillTypesAndSaySoOnce) {
    CompanyLogoArt art = CompanyLogoArt::Load();
    art.font = "Fonts/Missing.ttf";
    art.typingClick = "Sounds/missing.wav";
    // Built directly, since Logo() would load the shipped art and lose the two changed names.
    LogoController& logo = QORCode::QORCompanyLogo::BuildCompanyLogoScene(art);
    EXPECT_EQ(LogLinesContaining("no font file 'Fonts/Missing.ttf'"), 1);
    EXPECT_EQ(LogLinesContaining("no sound file 'Sounds/missing.wav'"), 1);
    EXPECT_FALSE(logo.audioWriter);
    // Without a font there are no glyphs to measure, so the places remain those of a freshly
    // constructed controller and the typing can still step through them.
    EXPECT_EQ(logo.charPlaces, LogoController().charPlaces);
    Frames(1);
    while (logo.stepCursor()) {
    }
    EXPECT_FLOAT_EQ(Fill(logo), 1.0f);
}

}  // namespace
}  // namespace helixor::testing
