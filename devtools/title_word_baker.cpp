/*
 * Bakes a fixed list of words into glowing textures and shows them on a test bench. Generate drops
 * the old list, has the text grabber render and crop the digits and then the titles, and passes
 * each crop through the effect graph, whose result replaces the crop in the same slot. A word's
 * index is therefore its place in the order of baking, which the enum relies on. The baker owns
 * the textures: pointers from GetWordTexture last until the next bake or CleanAll.
 */
#include "devtools/title_word_baker.h"

#include <algorithm>

#include "app/startup/game_runtime_setup.h"
#include "core/int_vectors.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "render/compositor_effects.h"

namespace Helixor {

using QORRendering::Compositing::CompositeHelpers;
using QORRendering::Compositing::Composition;
using QORRendering::Compositing::Compositor;
using QORRendering::Compositing::CompositorTextGrabber;
using QORRendering::Compositing::Effect;
using QORRendering::Compositing::EffectType;

// Baked first, so a digit's position here is its index in the list: "3" is entry 3, NUM_3.
const std::array<std::string, 10> CreateBakedLogos::textSet1 = {"0", "1", "2", "3", "4",
                                                                "5", "6", "7", "8", "9"};
// Baked after the ten digits, so entry i lands at 10 + i: "Insert", at position 2, becomes 12.
// Reordering or inserting a string means changing BakedTexts to match.
const std::array<std::string, 5> CreateBakedLogos::textSet2 = {"MENU_LABEL_START", "MENU_MODE_TUTORIAL",
                                                               "Insert", "Coins", "GAME_OBJECTIVE_GAMEOVER"};

// A copy starts without a graph or textures of its own.
CreateBakedLogos::CreateBakedLogos(const CreateBakedLogos& other)
    : engine::Component(other),
      grabScreenWidth(other.grabScreenWidth),
      extraPixelsWidth(other.extraPixelsWidth),
      extraPixelsHeight(other.extraPixelsHeight) {}

void CreateBakedLogos::Generate() {
    engine::Log::Error(engine::LogChannel::Game, "NOT IMPLEMENTED in RELEASE");
    // The previous bake's textures are this component's: a new list replaces them.
    forgetTextures();
    croppedTextures.emplace();
    // Room for all fifteen handles, so the two sets are appended without the vector growing.
    croppedTextures->reserve(Last);
    generateSet(textSet1.data(), static_cast<int>(textSet1.size()), 2);
    generateSet(textSet2.data(), static_cast<int>(textSet2.size()), 1);
    processCompositions();
}

// Renders one set of lines and appends its crops to croppedTextures, which must already hold a
// list. Calls add up, so the order in which Generate makes them decides the indices.
void CreateBakedLogos::generateSet(const std::string* lines, int lineCount, int columnCount) {
    if (!instGUIGrabber) {
        // The cached height of the large GUI font is cut to a whole number below, once for the
        // grid and once for each line, so both get the same value.
        const float h = QORPersistent::GameRuntimeSetup::cachedGUIFontRenderingLocalHeight(
            QORPersistent::FontSizeCode::Large);
        CompositorTextGrabber* grabber = CompositorTextGrabber::instanceCreate();
        if (grabber == nullptr) {
            engine::Log::Error(engine::LogChannel::Game, "CreateBakedLogos: no text renderer");
            return;
        }
        instGUIGrabber = engine::HandleOf(*grabber);
        grabber->Setup(grabScreenWidth);
        grabber->SetGridSize(columnCount, static_cast<int>(h));
        for (int i = 0; i < lineCount; ++i) grabber->AddText(lines[i], static_cast<int>(h));
    }
    // The extra width and height are passed on for the crops, 30 and 10 by default.
    std::vector<engine::Handle<engine::Texture2D>> crops =
        instGUIGrabber->RenderAndGrab(QORCore::Int2{extraPixelsWidth, extraPixelsHeight}, 0);
    engine::Log::Warning(engine::LogChannel::Game, "Crops GOT: " + std::to_string(crops.size()));
    if (static_cast<int>(crops.size()) != lineCount)
        engine::Log::Error(engine::LogChannel::Game, "MISMATCH size");
    for (engine::Handle<engine::Texture2D>& crop : crops) croppedTextures->push_back(std::move(crop));
    // The grabber serves one set only. The handle is emptied as well, so that the next call passes
    // the check at the top and sets up a grabber with its own lines and column count.
    instGUIGrabber->DestroyImmediate();
    instGUIGrabber = {};
}

void CreateBakedLogos::processCompositions() {
    // The output name is filled in only while the graph is built, so the two are kept together
    // across bakes and cleared together in CleanAll.
    if (!activeComp) activeComp = createComposite_Titles(compOutputName);
    renderAllCroppedTextures(compOutputName);
}

// Wires the effects by name: source0 is dilated, blurred and mixed with the gradient to make the
// glow, which is then screened with the untouched source0, so the sharp word stays on top of its
// own halo. The name of the last effect goes back through finalOutname, as the caller renders by
// name.
std::unique_ptr<Composition> CreateBakedLogos::createComposite_Titles(std::string& finalOutname) {
    ++graphsBuilt_;
    std::unique_ptr<Composition> comp = Compositor::CreateEffect("fonts");
    comp->AddEffect("source0");
    comp->AddEffect("gradient");
    Effect dilate(EffectType::Dilate);
    dilate.valueDilate(5.0f);
    comp->AddEffect("dilate", dilate);
    comp->AddEffect("blur", CompositeHelpers::Blur2D(25.0f, 9.0f));
    comp->AddEffect("mixscreen", Effect(EffectType::MixScreen));
    Effect gradient(EffectType::MixGradient);
    gradient.valueGradientScale(0.81f);
    gradient.valueMixer(1.0f);
    comp->AddEffect("mixgradient", gradient);
    comp->Link("dilate", {"source0"});
    comp->Link("blur", {"dilate"});
    comp->Link("mixgradient", {"blur", "gradient"});
    comp->Link("mixscreen", {"source0", "mixgradient"});
    finalOutname = "mixscreen";
    return comp;
}

void CreateBakedLogos::renderAllCroppedTextures(const std::string& passToRender) {
    if (!croppedTextures || !activeComp) return;
    for (engine::Handle<engine::Texture2D>& word : *croppedTextures) {
        // Only the source changes from word to word; the rest of the graph is reused.
        activeComp->Link("source0", word.Get());
        engine::Handle<engine::Texture2D> rendered = Compositor::Render(*activeComp, passToRender);
        // A failed render leaves the plain crop in its slot, so the words after it keep their
        // indices.
        if (!rendered) continue;
        // The crop has served: the glowing word takes its place.
        if (word) engine::World::Instance().Destroy(word.Get());
        word = rendered;
    }
    // The graph outlives this loop, and the last crop linked to it is destroyed once its render
    // succeeds; unlinking keeps the graph from holding on to that texture.
    activeComp->Link("source0", nullptr);
}

engine::Texture2D* CreateBakedLogos::GetWordTexture(int textType) const {
    // The bound is the list's real size, not Last, since a bake can end with fewer than fifteen
    // entries.
    if (!croppedTextures || textType < 0 || textType >= static_cast<int>(croppedTextures->size())) {
        engine::Log::Error(engine::LogChannel::Game,
                           "CreateBakedLogos: no word texture " + std::to_string(textType));
        return nullptr;
    }
    return (*croppedTextures)[static_cast<std::size_t>(textType)].Get();
}

// Destroys the textures and leaves the optional empty instead of holding an empty list, the same
// state as before the first bake.
void CreateBakedLogos::forgetTextures() {
    if (!croppedTextures) return;
    for (engine::Handle<engine::Texture2D>& word : *croppedTextures) {
        if (word) engine::World::Instance().Destroy(word.Get());
    }
    croppedTextures.reset();
}

// After this the next Generate builds the graph again, so graphsBuilt goes from 1 to 2. Calling it
// twice is harmless to the list and the graph, as both are then already empty.
void CreateBakedLogos::CleanAll() {
    activeComp.reset();
    compOutputName.clear();
    forgetTextures();
    CompositorTextGrabber::DestroyIfExists();
}

void CreateBakedLogos::OnDestroy() { CleanAll(); }

void debugUseCrops::OnButton() { onSliderChange(); }

// Every call is a full bake, which destroys the textures the images were given last time, so they
// are assigned anew below.
void debugUseCrops::onSliderChange() {
    CreateBakedLogos* titles = createTitles.Get();
    if (titles == nullptr) {
        engine::Log::Error(engine::LogChannel::Game, "debugUseCrops: no word baker");
        return;
    }
    titles->Generate();
    const int words = titles->croppedTextures ? static_cast<int>(titles->croppedTextures->size()) : 0;
    // The shorter list decides: 4 images and 15 words show the digits 0 to 3.
    const int n = std::min(static_cast<int>(rawImages.size()), words);
    for (int i = 0; i < n; ++i) {
        engine::Texture2D* word = titles->GetWordTexture(i);
        engine::RawImage* image = rawImages[static_cast<std::size_t>(i)].Get();
        // A gap skips this pair only; image i still shows word i.
        if (word == nullptr || image == nullptr) continue;
        image->SetTexture(word);
        image->rectTransform().SetSizeDelta(
            {static_cast<float>(word->width()), static_cast<float>(word->height())});
    }
    // The sentence needs the new pointers too, since those of the previous bake are gone.
    if (QORUI::UIFontGlowBakerCreator* sentence = glowSentence.Get()) {
        sentence->CreateSentence({titles->GetWordTexture(CreateBakedLogos::Insert),
                                  titles->GetWordTexture(CreateBakedLogos::NUM_3),
                                  titles->GetWordTexture(CreateBakedLogos::Coins)});
    }
}

}  // namespace Helixor
