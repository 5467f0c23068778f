/*
 * Builds a sentence from word textures, fits a four-piece glow to it, and can render a camera's
 * view into a texture. The creator tears down and rebuilds the whole row on every change, then
 * hands the total width and the first word's height to the glow. The baker works separately and
 * holds at most one render texture, releasing the old one before making another. Scene objects and
 * textures are held through handles and tested before use, since they may have been destroyed in
 * the meantime.
 */
#include "uikit/effects/ui_font_glow_baker.h"

#include <string>

#include "engine/math/random.h"
#include "engine/render/mesh_backend.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "uikit/gui_manager.h"

namespace QORUI {
namespace {
engine::RawImage& Piece(engine::Transform& parent, const std::string& name) {
    auto object = engine::GameObject::CreateWith<engine::RectTransform>(name);
    // The parent's layer is taken over so that cameras which draw the parent draw the piece too.
    object->layer = parent.gameObject().layer;
    object->transform().SetParent(&parent, false);
    engine::RawImage& image = object->AddComponent<engine::RawImage>();
    image.SetRaycastTarget(false);
    return image;
}

engine::RectTransform& RectOf(engine::Component& c) {
    // The cast is unchecked, so the component must sit on an object created with a RectTransform,
    // as Piece does.
    return static_cast<engine::RectTransform&>(c.transform());
}
}  // namespace

void UIFontGlowBaker::Realign(int width, int height) {
    // The creator hides the glow at the start of each rebuild, so it has to be switched on again
    // here.
    gameObject().SetActive(true);
    alignNow(width, height);
}

void UIFontGlowBaker::alignNow(int width, int height) {
    // The four pieces are created on the first call only; later calls just resize them.
    if (!topLeft) {
        topLeft = engine::HandleOf(&RectOf(Piece(transform(), "topLeft")));
        topRight = engine::HandleOf(&RectOf(Piece(transform(), "topRight")));
        botLeft = engine::HandleOf(&RectOf(Piece(transform(), "botLeft")));
        botRight = engine::HandleOf(&RectOf(Piece(transform(), "botRight")));
    }
    // Each piece covers half the area plus a margin: a width of 200 with an extraExpand.x of 10
    // gives 110.
    const engine::Vector2 size(static_cast<float>(width) * 0.5f + static_cast<float>(extraExpand.x),
                               static_cast<float>(height) * 0.5f + static_cast<float>(extraExpand.y));
    for (auto* piece : {&topLeft, &topRight, &botLeft, &botRight}) {
        if (*piece) (*piece)->SetSizeDelta(size);
    }
}

void UIFontGlowBaker::createTextures() {
    std::vector<engine::RawImage*> images;
    gameObject().GetComponentsInChildren<engine::RawImage>(images, true);
    for (engine::RawImage* image : images) {
        // The colour is drawn separately for each image, so the pieces of one glow can differ.
        const auto color = static_cast<QORHelpers::ColorSet>(engine::Random::Range(0, 12));
        image->SetTexture(GUIManager::GetGlowTexture(color));
    }
}

void UIFontGlowBakerCreator::CreateSentence(const std::vector<engine::Texture*>& words) {
    sentence.clear();
    for (engine::Texture* word : words) sentence.push_back(engine::HandleOf(word));
    rebuild();
}

void UIFontGlowBakerCreator::AddWord(engine::Texture* word) {
    sentence.push_back(engine::HandleOf(word));
    rebuild();
}

void UIFontGlowBakerCreator::rebuild() {
    if (wordsRoot) {
        // Going from the last child to the first keeps the remaining indices valid while children
        // are removed.
        for (int i = wordsRoot->childCount() - 1; i >= 0; --i)
            engine::World::Instance().DestroyImmediate(wordsRoot->GetChild(i)->gameObject());
    }
    if (fontGlow) fontGlow->gameObject().SetActive(false);
    if (!wordsRoot) return;
    // Textures destroyed since they were added are dropped first, so the loops below can use every
    // handle and widths matches the sentence index by index.
    std::erase_if(sentence, [](const engine::Handle<engine::Texture>& t) { return !t; });
    widths.assign(sentence.size(), 0);
    int fullwidth = 0;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        widths[i] = sentence[i]->width();
        fullwidth += widths[i] + wordSpacing;
    }
    int x = 0;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        engine::RawImage& word = Piece(*wordsRoot, "word" + std::to_string(i));
        if (guiMaterial != nullptr) word.SetMaterial(guiMaterial);
        word.SetTexture(sentence[i].Get());
        engine::RectTransform& rect = RectOf(word);
        // With anchor and pivot at the left middle, the anchored position is the word's left edge.
        rect.SetAnchorMin(engine::Vector2(0.0f, 0.5f));
        rect.SetAnchorMax(engine::Vector2(0.0f, 0.5f));
        rect.SetPivot(engine::Vector2(0.0f, 0.5f));
        // Widths 100 and 50 with a spacing of 10 give a fullwidth of 170, so the words start at
        // -85 and 25.
        rect.SetAnchoredPosition(engine::Vector2(static_cast<float>(x - fullwidth / 2), 0.0f));
        rect.SetSizeDelta(engine::Vector2(static_cast<float>(sentence[i]->width()),
                                          static_cast<float>(sentence[i]->height())));
        x += widths[i] + wordSpacing;
    }
    // An empty sentence leaves the glow hidden.
    if (fontGlow && !sentence.empty()) fontGlow->Realign(fullwidth, sentence[0]->height());
}

void FontBaker::clean() {
    if (rt) engine::World::Instance().DestroyImmediate(*rt);
    rt = engine::Handle<engine::RenderTexture>();
}

void FontBaker::render() {
    clean();
    if (!uiCamera) return;
    const int w = uiCamera->pixelWidth();
    const int h = uiCamera->pixelHeight();
    engine::Log::Warning(engine::LogChannel::Ui, "RT: " + std::to_string(w) + ", " + std::to_string(h));
    // A zero height must not reach the division below.
    if (w <= 0 || h <= 0) return;
    // The x scale follows the camera's aspect ratio: 1920 by 1080 gives about 1.78.
    transform().SetLocalScale(engine::Vector3(static_cast<float>(w) / static_cast<float>(h), 1.0f, 1.0f));
    rt = engine::RenderTexture::Create(w, h, 0);
    if (!rt) return;
    rt->SetName("FontBaker");
    // The other GUIs are hidden only around the render, which keeps them out of the texture.
    if (hideRootOtherGUIs) hideRootOtherGUIs->SetActive(false);
    uiCamera->SetTargetTexture(rt.Get());
    uiCamera->Render();
    // The camera must be detached again, or it would go on drawing into the texture instead of the
    // screen.
    uiCamera->SetTargetTexture(nullptr);
    if (hideRootOtherGUIs) hideRootOtherGUIs->SetActive(true);
    if (matTextureViz != nullptr) matTextureViz->SetTexture("_MainTex", rt.Get());
    if (debugRawImage) debugRawImage->SetTexture(rt.Get());
}

}  // namespace QORUI
