// "title_words": the title word baker's test bench. After two frames it bakes the fifteen words
// (digits, then "MENU_LABEL_START", "MENU_MODE_TUTORIAL", "Insert", "Coins", "GAME_OBJECTIVE_GAMEOVER":
// the keys themselves, as localisation is off for the grabber's labels), shows each in its own raw image,
// and lays out "Insert", "3", "Coins" as one glowing sentence at the bottom. The scene checks the fifteen
// textures, the graph built once, and the sentence's three words.
#include <vector>

#include "devtools/dev_scene_builders.h"
#include "devtools/dev_scene_parts.h"
#include "devtools/title_word_baker.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "gui/screens/layout_parts.h"
#include "render/compositor_renderer.h"
#include "uikit/effects/ui_font_glow_baker.h"

namespace QORxDebugging::DevSceneBuilders {
namespace {

using namespace DevSceneParts;
using Helixor::ScreenParts::kCentre;

constexpr int kBakeFrame = 2;

}  // namespace

void TitleWords(engine::Scene&) {
    PrepareScene();
    QORRendering::Compositing::CompositorRenderer::Create();
    MakeBackdropCamera();
    QORUI::BuildGuiCamera();
    engine::Canvas& canvas = MakeCanvas("TitleWords");
    Caption(canvas, "Title words: the fifteen baked words, and a sentence of three");
    engine::Transform& root = canvas.transform();

    engine::Handle<engine::GameObject> benchObject = engine::GameObject::Create("debugUseCrops");
    Helixor::CreateBakedLogos& baker = benchObject->AddComponent<Helixor::CreateBakedLogos>();
    Helixor::debugUseCrops& bench = benchObject->AddComponent<Helixor::debugUseCrops>();
    bench.createTitles = engine::HandleOf(baker);
    for (int i = 0; i < Helixor::CreateBakedLogos::Last; ++i) {
        // The digits in a row at the top, the words in a column below them.
        const bool digit = i < 10;
        const engine::Vector2 at = digit
                                       ? engine::Vector2(-630.0f + static_cast<float>(i) * 140.0f, 330.0f)
                                       : engine::Vector2(0.0f, 200.0f - static_cast<float>(i - 10) * 100.0f);
        engine::RectTransform& rect = Element("Word" + std::to_string(i), root, at, {10.0f, 10.0f}, kCentre);
        auto& image = rect.gameObject().AddComponent<engine::RawImage>();
        image.SetRaycastTarget(false);
        bench.rawImages.push_back(engine::HandleOf(image));
    }
    engine::RectTransform& sentenceRect =
        Element("Sentence", root, {0.0f, -380.0f}, {1200.0f, 160.0f}, kCentre);
    auto& sentence = sentenceRect.gameObject().AddComponent<QORUI::UIFontGlowBakerCreator>();
    engine::RectTransform& words = Element("Words", sentenceRect, {0.0f, 0.0f}, {0.0f, 0.0f}, kCentre);
    sentence.wordsRoot = engine::HandleOf(words);
    bench.glowSentence = engine::HandleOf(sentence);

    engine::Handle<Helixor::CreateBakedLogos> bakerHeld = engine::HandleOf(baker);
    engine::Handle<Helixor::debugUseCrops> benchHeld = engine::HandleOf(bench);
    engine::Handle<engine::RectTransform> wordsHeld = engine::HandleOf(words);
    AddCheck(
        20,
        [=](DevSceneCheck& check) {
            if (!check.Expect(bakerHeld && benchHeld && wordsHeld, "the word baker and its bench")) return;
            check.Expect(bakerHeld->croppedTextures && bakerHeld->croppedTextures->size() == 15,
                         "fifteen word textures");
            const engine::Texture2D* three = bakerHeld->GetWordTexture(Helixor::CreateBakedLogos::NUM_3);
            const engine::Texture2D* coins = bakerHeld->GetWordTexture(Helixor::CreateBakedLogos::Coins);
            check.Expect(three != nullptr && coins != nullptr && coins->width() > three->width(),
                         "digits first: \"Coins\" wider than \"3\"");
            check.Expect(bakerHeld->graphsBuilt() == 1, "the effect graph built once");
            check.Expect(wordsHeld->childCount() == 3, "the sentence of three words");
            check.Expect(benchHeld->rawImages[13]->texture() == coins, "raw image 13 showing \"Coins\"");
        },
        [=](int frame) {
            if (frame == kBakeFrame && benchHeld) benchHeld->OnButton();
        });
}

}  // namespace QORxDebugging::DevSceneBuilders
