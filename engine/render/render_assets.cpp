/*
 * Loads textures and materials by path through a shared cache, and writes textures and frames to
 * PNG files. LoadTexture and LoadMaterial try the cache, then a file, then an asset known to
 * Resources; a material's description names its textures by path, so building one calls
 * LoadTexture again. Textures here have row 0 at the bottom while PNG rows start at the top, so
 * each path between the two turns the rows over. A failed load gives an empty handle and is not
 * cached, so the next call tries again.
 */
#include "engine/render/render_assets.h"

#include <map>

#include "engine/render/graphics_device.h"
#include "engine/render/png_file.h"
#include "engine/render/render_target.h"
#include "engine/render/render_texture.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/resources_json.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Loaded {
    // The transparent comparison std::less<> lets find take a string_view without building a
    // std::string, so a cache hit allocates no key.
    std::map<std::string, Handle<Texture2D>, std::less<>> textures;
    std::map<std::string, Handle<Material>, std::less<>> materials;
};

// Built on the first call and shared by both loaders and Forget.
Loaded& Cache() {
    static Loaded loaded;
    return loaded;
}

bool ReadNumbers(const nlohmann::ordered_json& value, float* out, int count) {
    if (value.is_number()) {
        out[0] = value.get<float>();
        return count == 1;
    }
    if (!value.is_array() || static_cast<int>(value.size()) != count) return false;
    for (int i = 0; i < count; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number()) return false;
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

// Only a missing shader name makes the whole material fail. A single value that cannot be read is
// left out and reported in one warning for the material, and the rest still applies.
Handle<Material> BuildMaterial(std::string_view path, const nlohmann::ordered_json& description) {
    const std::string where = "RenderAssets: the material '" + std::string(path) + "'";
    // The contains test has to come before the lookup: operator[] on a const JSON object is
    // undefined for a key that is not there.
    if (!description.is_object() || !description.contains("shader") || !description["shader"].is_string()) {
        Log::WarningOnce(LogChannel::Render, where + " names no shader");
        return {};
    }
    Handle<GLMaterial> material = GLMaterial::Create(description["shader"].get<std::string>());
    // The name is what follows the last slash: "Materials/Glow" gives "Glow". Without a slash
    // rfind returns npos, and npos + 1 wraps to 0, so the whole path is the name.
    material->SetName(std::string(path.substr(path.rfind('/') + 1)));
    if (description.contains("queue") && description["queue"].is_number_integer())
        material->SetRenderQueue(description["queue"].get<int>());
    bool skipped = false;
    if (description.contains("floats") && description["floats"].is_object()) {
        for (const auto& [name, value] : description["floats"].items()) {
            float number = 0.0f;
            if (ReadNumbers(value, &number, 1)) {
                material->SetFloat(name, number);
            } else {
                skipped = true;
            }
        }
    }
    // Both groups end up as vectors on the material. As "colors" is read second, its value wins
    // when a name appears in both.
    for (const char* group : {"vectors", "colors"}) {
        if (!description.contains(group) || !description[group].is_object()) continue;
        for (const auto& [name, value] : description[group].items()) {
            float v[4] = {0, 0, 0, 0};
            if (ReadNumbers(value, v, 4)) {
                material->SetVector(name, Vector4(v[0], v[1], v[2], v[3]));
            } else {
                skipped = true;
            }
        }
    }
    if (description.contains("textures") && description["textures"].is_object()) {
        for (const auto& [name, value] : description["textures"].items()) {
            // Goes through the cache, so materials naming the same texture file share one texture
            // while it lives.
            Handle<Texture2D> texture =
                value.is_string() ? RenderAssets::LoadTexture(value.get<std::string>()) : Handle<Texture2D>();
            if (texture) {
                material->SetTexture(name, texture.Get());
            } else {
                skipped = true;
            }
        }
    }
    if (skipped)
        Log::WarningOnce(LogChannel::Render, where + " has values that could not be read; they are left out");
    return material;
}

}  // namespace

Handle<Texture2D> RenderAssets::TextureFromPng(const std::string& file) {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    if (!PngFile::Read(file, width, height, rgba)) return {};
    Handle<Texture2D> texture = Texture2D::Create(width, height, TextureFormat::RGBA32, false);
    if (!texture) return texture;
    std::vector<Color32> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Row y of the texture comes from row height - 1 - y of the file: with a height of 4,
        // texture row 0 reads file row 3, the bottom of the picture.
        const std::uint8_t* row =
            &rgba[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4];
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x] =
                Color32(p[0], p[1], p[2], p[3]);
        }
    }
    texture->SetPixels32(texels);
    texture->Apply(false, false);
    return texture;
}

Handle<Texture2D> RenderAssets::LoadTexture(std::string_view path) {
    Loaded& cache = Cache();
    // Finding the key is not enough: the handle is tested too, because an entry stays in the map
    // after its texture was destroyed. Such a path is loaded again and the entry overwritten
    // below.
    if (auto found = cache.textures.find(path); found != cache.textures.end() && found->second)
        return found->second;
    const std::optional<std::string> file = Resources::ResolveFile(std::string(path) + ".png");
    // What Resources returns is not put into this cache, so a path without a file is looked up
    // there on each call.
    if (!file) return Resources::Load<Texture2D>(path);
    Handle<Texture2D> texture = TextureFromPng(*file);
    if (!texture) return texture;
    texture->SetName(std::string(path.substr(path.rfind('/') + 1)));
    cache.textures[std::string(path)] = texture;
    return texture;
}

Handle<Material> RenderAssets::LoadMaterial(std::string_view path) {
    Loaded& cache = Cache();
    if (auto found = cache.materials.find(path); found != cache.materials.end() && found->second)
        return found->second;
    // The registered asset is used only when there is no file. A file that exists but cannot be
    // read gives an empty handle instead of falling back.
    if (!Resources::ResolveFile(std::string(path) + ".json")) return Resources::Load<Material>(path);
    const std::optional<nlohmann::ordered_json> description = LoadJson(path);
    if (!description) return {};
    Handle<Material> material = BuildMaterial(path, *description);
    if (material) cache.materials[std::string(path)] = material;
    return material;
}

bool RenderAssets::WritePng(const std::string& file, const Texture2D& texture, bool opaque) {
    std::vector<Color32> texels;
    // The GPU is read only when the texture gives no CPU pixels, as the second call is skipped
    // once the first succeeds.
    if (!texture.GetPixels32(texels) && !texture.ReadBackFromGpu(texels)) {
        Log::Error(LogChannel::Render, "RenderAssets: the texture '" + texture.name() +
                                           "' has no pixels to write to '" + file + "'");
        return false;
    }
    const int width = texture.width();
    const int height = texture.height();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32& c = texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
            // The same turn as in TextureFromPng, so writing a texture and loading it again keeps
            // its rows in place.
            std::uint8_t* p =
                &rgba[(static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = opaque ? 255 : c.a;
        }
    }
    return PngFile::Write(file, width, height, rgba.data());
}

bool RenderAssets::WriteFramePng(const std::string& file, RenderTexture* target) {
    if (!GraphicsDevice::isRunning()) {
        Log::Error(LogChannel::Render,
                   "RenderAssets: no running graphics device to read '" + file + "' from");
        return false;
    }
    // The size is taken before reading and is used for the stride and the PNG header, so it must
    // describe the same target that ReadRGBA is given.
    const int width = target != nullptr ? target->width() : GraphicsDevice::screenWidth();
    const int height = target != nullptr ? target->height() : GraphicsDevice::screenHeight();
    std::vector<std::uint8_t> rows;
    if (!RenderTarget::ReadRGBA(target, 0, 0, width, height, rows)) {
        Log::Error(LogChannel::Render, "RenderAssets: nothing could be read back for '" + file + "'");
        return false;
    }
    // A frame's alpha is whatever blending left in the target (the logo's frames leave 0): a screenshot
    // is the picture as shown, opaque.
    for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    // GL's rows come from the bottom; PNG's from the top.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Swaps rows in place from the outside in, stopping at the middle. With a height of 5, rows 0
    // and 4 then 1 and 3 trade places and row 2 stays; running over the full height would swap
    // them back.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(
            rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride),
            rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y + 1) * stride),
            rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * stride));
    }
    return PngFile::Write(file, width, height, rows.data());
}

// Empties both maps, so the next load of a path reads its file again and makes a new object.
void RenderAssets::Forget() {
    Cache().textures.clear();
    Cache().materials.clear();
}

}  // namespace engine
