// The title word baker: fifteen glowing words, digits first, the graph built once and reused, words by
// index, its test bench with fewer raw images than words, and the sentence "Insert 3 Coins" as seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/dev_scenes.h"
#include "devtools/title_word_baker.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "render/compositor_renderer.h"
#include "tests/devtools/dev_fixture.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using Helixor::CreateBakedLogos;
using Helixor::debugUseCrops;

// The fixture sets up what a bake needs, in order: a device, a default font and the compositor,
// then a baker on its own object. The tests call Generate, or let the bench's button do so, and
// pick results with GetWordTexture, whose indices run from 0 to 14. Words are told apart by their
// width, measured afresh with a text label, and the last test judges the whole scene by its
// picture on screen.
class TitleWords : public devtools_test::DevRenderTest {
protected:
    void SetUp() override {
        DevRenderTest::SetUp();
        StartDevice(64, 64);
        engine::Text::defaultFont = engine::Font::Load(ui_test::kFontPath);
        // A fatal failure in SetUp makes googletest skip the test's body, so a missing font is
        // reported here and not as a string of odd sizes. TearDown still runs.
        ASSERT_TRUE(engine::Text::defaultFont);
        QORRendering::Compositing::CompositorRenderer::Create();
        object = engine::GameObject::Create("Baker");
        baker = &object->AddComponent<CreateBakedLogos>();
    }
    void TearDown() override {
        // The default font is a static handle, so it is let go before the base fixture takes the
        // engine down and does not reach into the next test.
        engine::Text::defaultFont = {};
        DevRenderTest::TearDown();
    }
    // The width of a word's crop as the grabber cuts it: the label's width, its safe pixel each side
    // and the border.
    static float CropWidth(const std::string& word) {
        engine::Handle<engine::GameObject> probe =
            engine::GameObject::CreateWith<engine::RectTransform>("Probe");
        auto& label = probe->AddComponent<engine::Text>();
        // With overflow the word stays on one line whatever the probe's width.
        label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        // The cast cuts 70.1 to 70, so the probe is measured at a whole font size.
        label.SetFontSize(static_cast<int>(70.1f));
        label.SetText(word);
        // The 2 is one safe pixel on each side and the 30 is the border in total: a label 150 wide
        // gives a crop of 182.
        return label.preferredWidth() + 2.0f + 30.0f;
    }
    engine::Handle<engine::GameObject> object;
    CreateBakedLogos* baker = nullptr;
};

TEST_F(TitleWords, ABakeGivesFifteenGlowingWordsDigitsFirst) {
    baker->Generate();
    EXPECT_EQ(Mentions("NOT IMPLEMENTED in RELEASE"), 1) << "said, then done all the same";
    // The words are cropped in two batches, ten digits and five words, which together make the
    // fifteen.
    EXPECT_EQ(Mentions("Crops GOT: 10"), 1);
    EXPECT_EQ(Mentions("Crops GOT: 5"), 1);
    EXPECT_EQ(Mentions("MISMATCH size"), 0);
    ASSERT_TRUE(baker->croppedTextures.has_value());
    ASSERT_EQ(baker->croppedTextures->size(), 15u);
    EXPECT_EQ(baker->compOutputName, "mixscreen");
    // The assertion stops the test at the first missing word, because the lines below dereference
    // these pointers.
    for (int i = 0; i < 15; ++i) ASSERT_NE(baker->GetWordTexture(i), nullptr) << i;
    const engine::Texture2D* coins = baker->GetWordTexture(CreateBakedLogos::Coins);
    const engine::Texture2D* insert = baker->GetWordTexture(CreateBakedLogos::Insert);
    const engine::Texture2D* three = baker->GetWordTexture(CreateBakedLogos::NUM_3);
    // Width stands in for reading the letters: a word stored at the wrong index would have another
    // width. The three pixels allow for rounding between the label's measure and the crop's whole
    // pixels.
    EXPECT_NEAR(coins->width(), CropWidth("Coins"), 3.0f) << "word 13 is \"Coins\"";
    EXPECT_NEAR(insert->width(), CropWidth("Insert"), 3.0f);
    EXPECT_NEAR(three->width(), CropWidth("3"), 3.0f);
    EXPECT_LT(baker->GetWordTexture(CreateBakedLogos::NUM_9)->width(), insert->width()) << "digits first";
    // The glow: the middle of a letter stays white, and the border that was black around it is lit.
    // The glow: a halo, neither black nor the letters' white, around the letters.
    int halo = 0;
    for (int y = 0; y < coins->height(); ++y) {
        for (int x = 0; x < coins->width(); ++x) {
            const int r = coins->GetPixel32(x, y).r;
            // A pixel counts as halo when its red lies from 21 to 199, which leaves out both the
            // black ground and the white letters. More than a quarter of the crop must qualify, so
            // a thin smoothed edge on the letters is not enough.
            halo += r > 20 && r < 200 ? 1 : 0;
        }
    }
    printf("halo %d of %d\n", halo, coins->width() * coins->height());
    EXPECT_GT(halo, coins->width() * coins->height() / 4) << "the blur spread around the letters";
}

TEST_F(TitleWords, ASecondBakeMakesNewTexturesAndReusesTheGraph) {
    baker->Generate();
    // This is a copy of the handle, so it still refers to the old texture after the second bake
    // has replaced the list.
    const engine::Handle<engine::Texture2D> first = (*baker->croppedTextures)[CreateBakedLogos::Coins];
    const QORRendering::Compositing::Composition* graph = baker->activeComp.get();
    baker->Generate();
    EXPECT_EQ(baker->graphsBuilt(), 1);
    EXPECT_EQ(baker->activeComp.get(), graph);
    ASSERT_EQ(baker->croppedTextures->size(), 15u);
    // Compared before a frame is stepped, since the old texture is only sure to be gone after it.
    // The handle then tests false, which shows that the baker released the texture and did not
    // just drop it from its list.
    EXPECT_NE((*baker->croppedTextures)[CreateBakedLogos::Coins].Get(), first.Get());
    Frames(1);
    EXPECT_FALSE(first) << "the previous bake's textures are freed";
}

TEST_F(TitleWords, AWordOutsideTheListIsNoneWithALogLine) {
    // With no bake the list itself is absent, so even the valid index 0 gives null. Together with
    // 15 and -1 after the bake, that makes the three log lines counted below.
    EXPECT_EQ(baker->GetWordTexture(0), nullptr) << "before a bake";
    baker->Generate();
    EXPECT_EQ(baker->GetWordTexture(15), nullptr);
    EXPECT_EQ(baker->GetWordTexture(-1), nullptr);
    EXPECT_EQ(Mentions("CreateBakedLogos: no word texture"), 3);
    // Cleaning returns the baker to its state before a bake: no list of textures and no graph.
    baker->CleanAll();
    EXPECT_FALSE(baker->croppedTextures.has_value());
    EXPECT_EQ(baker->activeComp, nullptr);
}

TEST_F(TitleWords, TheBenchShowsAsManyWordsAsItHasImagesAndBuildsTheSentence) {
    engine::Handle<engine::GameObject> bench = engine::GameObject::CreateWith<engine::RectTransform>("Bench");
    auto& crops = bench->AddComponent<debugUseCrops>();
    crops.createTitles = engine::HandleOf(*baker);
    // Four images against fifteen words: the bench must stop at the smaller count, since going on
    // to word 4 would read past the end of rawImages.
    for (int i = 0; i < 4; ++i) {
        engine::Handle<engine::GameObject> image =
            engine::GameObject::CreateWith<engine::RectTransform>("Image");
        image->transform().SetParent(&bench->transform(), false);
        crops.rawImages.push_back(engine::HandleOf(image->AddComponent<engine::RawImage>()));
    }
    engine::Handle<engine::GameObject> sentenceObject =
        engine::GameObject::CreateWith<engine::RectTransform>("Sentence");
    auto& sentence = sentenceObject->AddComponent<QORUI::UIFontGlowBakerCreator>();
    engine::Handle<engine::GameObject> words = engine::GameObject::CreateWith<engine::RectTransform>("Words");
    words->transform().SetParent(&sentenceObject->transform(), false);
    // The sentence puts its word images under this transform as children, which is where they are
    // counted below. The cast holds because the object was created with a RectTransform.
    sentence.wordsRoot = engine::HandleOf(static_cast<engine::RectTransform&>(words->transform()));
    crops.glowSentence = engine::HandleOf(sentence);
    // The test never calls Generate itself, so the words found below come from a bake that the
    // button started.
    crops.OnButton();
    for (int i = 0; i < 4; ++i) {
        const engine::Texture2D* word = baker->GetWordTexture(i);
        EXPECT_EQ(crops.rawImages[i]->texture(), word);
        // Each image takes its texture's size, one unit to a pixel, so words of different widths
        // are not stretched to a common box.
        EXPECT_EQ(crops.rawImages[i]->rectTransform().sizeDelta(),
                  engine::Vector2(static_cast<float>(word->width()), static_cast<float>(word->height())));
    }
    // Fatal on purpose: the lookups below index children 0 to 2 and dereference what they find.
    ASSERT_EQ(words->transform().childCount(), 3);
    const auto shown = [&](int i) {
        return words->transform().GetChild(i)->gameObject().GetComponent<engine::RawImage>()->texture();
    };
    EXPECT_EQ(shown(0), baker->GetWordTexture(CreateBakedLogos::Insert));
    EXPECT_EQ(shown(1), baker->GetWordTexture(CreateBakedLogos::NUM_3));
    EXPECT_EQ(shown(2), baker->GetWordTexture(CreateBakedLogos::Coins));
}

// The developer scene's sentence as a player would see it.
using TitleSentencePicture = devtools_test::DevRenderTest;

TEST_F(TitleSentencePicture, InsertThreeCoinsGlowsAtTheBottomOfTheScene) {
    StartDevice(960, 540);
    // The scene is loaded by name, so the developer scenes have to be registered first.
    QORxDebugging::DevScenes::Register();
    engine::SceneManager::LoadScene("title_words");
    Frames(8);
    const helixor::testing::Image frame = ReadScreen();
    // The sentence's band: 160 units high around 380 below the centre of a 1080-unit screen.
    helixor::testing::Image band;
    band.width = 600;
    band.height = 96;
    const int left = (frame.width - band.width) / 2;
    // The centre lies 540 units from the top and the sentence 380 lower, so its 160-unit band
    // begins at 840. On a 540-pixel screen that is row 420, less 8 for a margin: rows 412 to 507.
    // The 80 pixels of the band plus 8 on each side make the height of 96.
    const int top = static_cast<int>((540.0f + 300.0f) / 1080.0f * frame.height) - 8;
    for (int y = 0; y < band.height; ++y) {
        const std::uint8_t* row = frame.At(left, top + y);
        band.rgba.insert(band.rgba.end(), row, row + band.width * 4);
    }
    int white = 0;
    // Pixels are four bytes, with red at i and blue at i + 2. Asking for both to be bright keeps
    // out strongly coloured pixels. This count needs no reference picture, so a blank band fails
    // here by itself.
    for (std::size_t i = 0; i < band.rgba.size(); i += 4)
        white += band.rgba[i] > 200 && band.rgba[i + 2] > 200 ? 1 : 0;
    EXPECT_GT(white, 1500) << "the letters";
    std::string report;
    EXPECT_TRUE(helixor::testing::MatchesReference(band, "dev_title_sentence", 8, 0.01, &report)) << report;
}

}  // namespace
