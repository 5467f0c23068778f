// The file layer's textures and materials: resources by path and PNG files written from textures.
#include "app/persistent/file_io.h"

#include "engine/render/render_assets.h"
#include "engine/scene/world.h"

namespace QORCore::QORIO {

engine::Handle<engine::Material> FileIO::ReadMaterial_Resources(const std::string& resourcePath) {
    return engine::RenderAssets::LoadMaterial(resourcePath);
}

engine::Handle<engine::Texture2D> FileIO::ReadTexture2D_Resources(const std::string& resourcePath) {
    return engine::RenderAssets::LoadTexture(resourcePath);
}

bool FileIO::WritePNG(const std::string& filePath, const engine::Texture2D& texture) {
    return engine::RenderAssets::WritePng(filePath, texture);
}

bool FileIO::WritePNG(const std::string& filePath, engine::RenderTexture& texture) {
    engine::Handle<engine::Texture2D> copy =
        engine::Texture2D::Create(texture.width(), texture.height(), engine::TextureFormat::ARGB32, false);
    if (!copy) return false;
    engine::RenderTexture* active = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(&texture);
    const bool read = copy->ReadPixels(
        engine::Rect(0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height())),
        0, 0);
    engine::RenderTexture::SetActive(active);
    // What a render texture holds is a frame: written opaque, as a screenshot.
    const bool written = read && engine::RenderAssets::WritePng(filePath, *copy, true);
    engine::World::Instance().DestroyImmediate(*copy);
    return written;
}

}  // namespace QORCore::QORIO
