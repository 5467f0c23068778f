/*
 * Creates the dither texture on the first call, uploads the colour library's pixels once and hands
 * out the same object from then on.
 */
#include "render/dither_texture.h"

#include "maths/color/colors.h"

namespace QORRendering {

engine::Texture2D* DitherTexture::Get8x8DitheringTexture(int& side) {
    static engine::Handle<engine::Texture2D> texture;
    // Runs before the cache check because it also fills side, which a cached return needs too.
    const auto& pixels = QORMaths::QORColor::Colors::Get8x8DitheringPixels(side);
    if (texture) return texture.Get();
    texture = engine::Texture2D::Create(side, side, engine::TextureFormat::RGBA32, false);
    engine::Texture2D* made = texture.Get();
    if (made == nullptr) return nullptr;
    made->SetName("Dither8x8");
    made->SetFilterMode(engine::FilterMode::Point);
    made->SetWrapMode(engine::TextureWrapMode::Repeat);
    made->SetPixels(0, 0, side, side, pixels);
    made->Apply(false, false);
    return made;
}

}  // namespace QORRendering
