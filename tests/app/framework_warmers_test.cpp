// The start-up's own warmers: the game-settings warmer with no game name (both flags, nothing set up,
// its object gone), with a name matched without regard to case, and with none matching; the font-atlas
// warmer's canvas; the shader-variant warmer's collections in order; the font warmer's measured heights.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/services/services_setup.h"
#include "app/startup/font_warmer.h"
#include "app/startup/framework_warmers.h"
#include "app/startup/game_runtime_setup.h"
#include "app/startup/game_setup_and_start.h"
#include "app/startup/game_static_settings.h"
#include "app/startup/logo_controller.h"
#include "app/startup/warmup_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/app/startup_test_fixture.h"

namespace helixor::testing {
namespace {

using QORCode::QORCompanyLogo::LogoController;
using QORCore::Localization::FontWarmer;
using QORCore::QORWarmer::Warmer_FontAtlas;
using QORCore::QORWarmer::Warmer_GameSettings;
using QORCore::QORWarmer::Warmer_ShaderVariants;
using QORCore::QORWarmer::WarmupRegistry;
using QORGame::GameSetupAndStart;
using QORPersistent::FontSizeCode;
using QORPersistent::GameRuntimeSetup;
using QORPersistent::GameStaticSettings;

// Hands each render into the atlas to the test's function.
class AtlasDouble : public QORCore::Localization::FontAtlasNeighbours {
public:
    // An empty std::function throws when called, so tests that do not care about the atlas may
    // leave render unset.
    void RenderIntoAtlas(const std::string& font, std::string_view characters, int pixelSize) override {
        if (render) render(font, characters, pixelSize);
    }
    std::function<void(const std::string&, std::string_view, int)> render;
};

class FrameworkWarmers : public StartupTestFixture {
protected:
    void SetUp() override {
        StartupTestFixture::SetUp();
        LogoController::ResetForTests();
        WarmupRegistry::Clear();
        // The hook keeps a pointer to a member of this fixture, so TearDown must take it out
        // before the fixture is destroyed.
        QORCore::Localization::FontAtlasNeighbours::Install(&atlas_);
        // Both flags start false, so a test that finds them true knows the warmer raised them.
        LogoController::CanStartLoadingNextLevel = false;
        LogoController::CanAndroidLoadNextLevel = false;
        // One settings object per game; this one differs from the game's name in case only.
        engine::Resources::RegisterTemplate("Test/GameSettings", [](engine::GameObject& root) {
            for (const char* game : {"quarvel", "HeLiXoR"}) {
                auto child = engine::GameObject::Create(game);
                child->transform().SetParent(&root.transform(), false);
                // The two objects carry different player totals, 5 for "quarvel" and 2 for
                // "HeLiXoR", so a test can tell from maxPlayersTotal which one was applied.
                child->AddComponent<GameStaticSettings>().maxPlayersTotal = game[0] == 'q' ? 5 : 2;
            }
        });
    }
    void TearDown() override {
        // A name left here would make the next test's warmer look for settings, and the case with
        // no game name relies on it being empty.
        GameSetupAndStart::NextGameNameToLoad.clear();
        QORCore::Localization::FontAtlasNeighbours::Install(nullptr);
        LogoController::ResetForTests();
        StartupTestFixture::TearDown();
    }
    // Returns the warmer before any frame has run. Its work happens in the next Frames call, so a
    // test may still change the fields through the reference.
    Warmer_GameSettings& SettingsWarmer() {
        object_ = engine::GameObject::Create("Warmer");
        Warmer_GameSettings& warmer = object_->AddComponent<Warmer_GameSettings>();
        warmer.templateGameSettings = "Test/GameSettings";
        // Advertising is off by default, so the service is started just in the test that asks for
        // it.
        warmer.warmupADsHere = false;
        return warmer;
    }
    engine::Handle<engine::GameObject> object_;
    AtlasDouble atlas_;
};

// NextGameNameToLoad stays empty here. The warmer then skips the set-up, but still raises both
// flags so that whatever waits for them can go on.
TEST_F(FrameworkWarmers, WithNoGameNameTheSettingsWarmerSignalsAtOnceAndRemovesItself) {
    SettingsWarmer();
    Frames(1);
    EXPECT_TRUE(LogoController::CanStartLoadingNextLevel);
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
    EXPECT_FALSE(GameRuntimeSetup::IsGameInitialized());
    EXPECT_TRUE(object_.IsDestroyed());
    EXPECT_TRUE(WarmupRegistry::Times().empty()) << "no work was done";
}

// The requested name is "helixor" and the object is called "HeLiXoR". The match ignores case, and
// the game takes the object's spelling, not the requested one. The total of 2 instead of 5 shows
// that "quarvel" was passed over.
TEST_F(FrameworkWarmers, TheSettingsNamedLikeTheGameAreSetUpWhateverTheirCase) {
    GameSetupAndStart::NextGameNameToLoad = "helixor";
    SettingsWarmer();
    Frames(1);
    EXPECT_TRUE(GameRuntimeSetup::IsGameInitialized());
    EXPECT_EQ(GameRuntimeSetup::currentGameName(), "HeLiXoR");
    EXPECT_EQ(GameRuntimeSetup::maxPlayersTotal, 2);
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
    EXPECT_EQ(LogLinesContaining("warmup: Warmer_GameSettings cpu_ms="), 1);
}

// "solvane" matches neither child. The game stays uninitialised, yet both flags go up, so a
// missing settings object does not hold the start-up at the logo.
TEST_F(FrameworkWarmers, WithNoSettingsNamedLikeTheGameNothingIsSetUpButTheTypingGoesOn) {
    GameSetupAndStart::NextGameNameToLoad = "solvane";
    SettingsWarmer();
    Frames(1);
    EXPECT_FALSE(GameRuntimeSetup::IsGameInitialized());
    EXPECT_TRUE(LogoController::CanStartLoadingNextLevel);
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
}

TEST_F(FrameworkWarmers, TheSettingsWarmerStartsTheAdvertisingService) {
    QORCore::ServicesSetup::Install();
    GameSetupAndStart::NextGameNameToLoad = "helixor";
    // Set after the component exists but before its first frame, which is early enough for the
    // warmer to see it.
    SettingsWarmer().warmupADsHere = true;
    Frames(1);
    EXPECT_TRUE(QORCore::ServicesSetup::advertService().isInitialized());
}

TEST_F(FrameworkWarmers, TheFontAtlasWarmerMakesTheFontWarmUpCanvas) {
    int made = 0;
    // The template's builder runs once for each instance made, so the counter shows that the
    // warmer really instantiated the prefab.
    engine::Resources::RegisterTemplate("Prefabs/Canvas_FontWarmup", [&](engine::GameObject&) { ++made; });
    auto object = engine::GameObject::Create("Warmer");
    object->AddComponent<Warmer_FontAtlas>();
    Frames(1);
    EXPECT_GE(made, 1);
    EXPECT_NE(engine::World::Instance().Find("Canvas_FontWarmup"), nullptr);
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
}

TEST_F(FrameworkWarmers, TheShaderWarmerCompilesItsCollectionsInOrder) {
    std::vector<int> compiled;
    auto object = engine::GameObject::Create("Warmer");
    Warmer_ShaderVariants& warmer = object->AddComponent<Warmer_ShaderVariants>();
    // The null entry in the middle must be skipped, not called: an empty function would throw and
    // the second collection would never be compiled.
    warmer.shaderCollectionsToWarmup = {[&] { compiled.push_back(1); }, nullptr,
                                        [&] { compiled.push_back(2); }};
    Frames(1);
    EXPECT_EQ(compiled, (std::vector<int>{1, 2}));
    EXPECT_TRUE(LogoController::CanAndroidLoadNextLevel);
}

// Labels are matched to font codes by position: the first measures Small, the second Medium, the
// third Big. With three labels nothing measures Large, so its estimate of 70.1 remains.
TEST_F(FrameworkWarmers, AFontWarmerMeasuresOneCodePerLabelAndRemovesItselfTwoFramesLater) {
    std::vector<int> atlasSizes;
    atlas_.render = [&](const std::string& font, std::string_view characters, int size) {
        EXPECT_EQ(font, "Arial.ttf");
        EXPECT_FALSE(characters.empty());
        atlasSizes.push_back(size);
    };
    auto object = engine::GameObject::Create("Canvas_FontWarmup");
    FontWarmer& warmer = object->AddComponent<FontWarmer>();
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        // The setter and the height reader are separate callables that must see the same code, and
        // both outlive this loop pass, hence the shared pointer.
        auto code = std::make_shared<int>(0);
        // A label is three functions: set the size code, set the text, read the height. The fake
        // height is 10 times the code's number plus 0.5, so code 2 reads 20.5 and each result can
        // be traced to the code that produced it.
        warmer.labels.push_back({[code](FontSizeCode c) { *code = static_cast<int>(c); },
                                 [&texts](std::string_view text) { texts.emplace_back(text); },
                                 [code] { return 10.0f * static_cast<float>(*code) + 0.5f; }});
    }
    Frames(1);
    EXPECT_EQ(atlasSizes, (std::vector<int>{40, 32})) << "Big, then Medium";
    EXPECT_EQ(texts, (std::vector<std::string>{"mA", "mA", "mA"}));
    EXPECT_FLOAT_EQ(GameRuntimeSetup::cachedGUIFontRenderingLocalHeight(FontSizeCode::Small), 10.5f);
    EXPECT_FLOAT_EQ(GameRuntimeSetup::cachedGUIFontRenderingLocalHeight(FontSizeCode::Medium), 20.5f);
    EXPECT_FLOAT_EQ(GameRuntimeSetup::cachedGUIFontRenderingLocalHeight(FontSizeCode::Big), 30.5f);
    EXPECT_FLOAT_EQ(GameRuntimeSetup::cachedGUIFontRenderingLocalHeight(FontSizeCode::Large), 70.1f)
        << "no label: the estimate stays";
    // Measuring is done in the first frame, but the object must survive the second; by the end of
    // the fourth it is gone.
    Frames(1);
    EXPECT_FALSE(object.IsDestroyed());
    Frames(2);
    EXPECT_TRUE(object.IsDestroyed());
}

}  // namespace
}  // namespace helixor::testing
