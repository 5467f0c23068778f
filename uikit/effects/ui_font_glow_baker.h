#pragma once
// Glow pictures composed at run time rather than per frame, for the developer tools:
//   UIFontGlowBaker         a four-piece glow frame sized around a picture (pieces made on demand);
//   UIFontGlowBakerCreator  lays out a sentence of word textures, centred, and sizes the frame around
//                           it;
//   FontBaker               renders the UI camera once into a render texture named "FontBaker".
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Material;
}

namespace QORUI {

class UIFontGlowBaker : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    struct Int2 {
        int x;
        int y;
    };
    Int2 extraExpand{30, 80};
    engine::Handle<engine::RectTransform> topLeft, topRight, botLeft, botRight;

    // Shows the frame, sized for a picture of width x height.
    void Realign(int width, int height);
    // Every raw image below gets the glow texture of a random colour set.
    void createTextures();

private:
    void alignNow(int width, int height);
};

class UIFontGlowBakerCreator : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::Handle<UIFontGlowBaker> fontGlow;
    engine::Handle<engine::RectTransform> wordsRoot;
    engine::Material* guiMaterial = nullptr;
    int wordSpacing = 10;

    void CreateSentence(const std::vector<engine::Texture*>& words);
    void AddWord(engine::Texture* word);

private:
    void rebuild();

    std::vector<engine::Handle<engine::Texture>> sentence;
    std::vector<int> widths;
};

class FontBaker : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::Material* matTextureViz = nullptr;
    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<engine::GameObject> hideRootOtherGUIs;
    engine::Handle<engine::RawImage> debugRawImage;

    void render();
    void clean();
    engine::RenderTexture* result() const { return rt.Get(); }

    void OnDestroy() override { clean(); }

private:
    engine::Handle<engine::RenderTexture> rt;
};

}  // namespace QORUI
