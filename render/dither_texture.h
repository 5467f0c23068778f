#pragma once
// The 8 x 8 ordered-dither texture the dithering materials tile over the screen: the colour library's
// pattern (QORMaths::QORColor::Colors::Get8x8DitheringPixels, values pattern / 63 in every channel),
// point filtered and wrapped round, made once and kept for the run (made again if destroyed).
// Main thread only.
#include "engine/render/texture_2d.h"

namespace QORRendering {

class DitherTexture {
public:
    // The texture, and its side length (8) through `side`.
    static engine::Texture2D* Get8x8DitheringTexture(int& side);
};

}  // namespace QORRendering
