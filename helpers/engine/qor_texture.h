#pragma once
// A lookup texture together with the colour set it was generated for. The texture is held by handle:
// a destroyed one reads as none.
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"
#include "helpers/engine/color_set.h"

namespace QORHelpers {

struct QorTexture {
    engine::Handle<engine::Texture2D> texture;
    ColorSet color = ColorSet::Gray;

    // No texture, Gray.
    static QorTexture Null() { return {}; }
    bool IsValid() const { return static_cast<bool>(texture); }
};

}  // namespace QORHelpers
