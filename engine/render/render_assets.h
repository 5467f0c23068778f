#pragma once
// Textures and materials by resource path, and frames written out as PNG files.
//
// A texture path names a PNG under the assets folder ("Textures/Grid" is assets/Textures/Grid.png);
// it loads as an RGBA32 texture without mip chain, rows turned so that row 0 is the image's bottom.
// A material path names a JSON description ("Materials/Glow" is assets/Materials/Glow.json):
//     {"shader": "unlit_texture", "queue": 3000,
//      "floats": {"_SrcBlend": 5}, "vectors": {"_Color": [1, 1, 1, 1]}, "textures": {"_MainTex":
//      "Textures/Grid"}}
// Either is loaded once and kept until destroyed (the next load makes it again). A path with no file
// falls back to an asset registered under it (Resources::RegisterAsset); a missing or damaged one
// gives none and one log line.
#include <string>
#include <string_view>

#include "engine/render/gl_material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/handle.h"

namespace engine {

class RenderTexture;

class RenderAssets {
public:
    static Handle<Texture2D> LoadTexture(std::string_view path);
    static Handle<Material> LoadMaterial(std::string_view path);
    // The texture from a PNG file anywhere (rows turned as above); none with a log line.
    static Handle<Texture2D> TextureFromPng(const std::string& file);

    // The texture's pixels (its CPU copy, or its GPU copy when it keeps none) as a PNG file, the top
    // row first; `opaque` writes alpha 255 (a texture read back from a frame).
    static bool WritePng(const std::string& file, const Texture2D& texture, bool opaque = false);
    // What the screen (null) or a render texture holds now, as an opaque PNG file (a screenshot: the
    // alpha blending left behind is not part of the picture).
    static bool WriteFramePng(const std::string& file, RenderTexture* target = nullptr);
    // Forgets what was loaded (tests).
    static void Forget();
};

}  // namespace engine
