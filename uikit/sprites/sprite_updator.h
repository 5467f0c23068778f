#pragma once
// Many 2D sprites of one texture atlas in few draw calls: sprites are grouped into named layers, each
// layer one dynamic quad mesh (a Sprite2DRenderer on a child object at depth z), and every sprite gives
// one quad (mode None) or several: three or nine for the split modes (borders kept at their texel
// size, the middle stretched) and one per tile for the tiled modes (the last tile cut at the far edge).
// Lengths are atlas texels; the meshes hold texels × 0.1.
//
// Once per frame, in the Last phase, each layer whose sprites changed rewrites its mesh in place:
//   Static            only when its dirty bits are set or its list changed length;
//   DynamicPositions  positions every frame (texture coordinates when asked or when the quads changed);
//   DynamicAll        everything every frame, the quad count recounted.
// The caller owns the sprite lists and sets a layer's dirty bits after changing sprites. Copy layers
// follow another layer: a mesh copy shows its arrays with another material, a render copy draws its
// mesh once more. Layers live until ClearAllLayers or the updator's end. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/lumo_behavior.h"
#include "core/lumo_update_interfaces.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/ui/sprite.h"

namespace QORUI {

class Sprite2DRenderer;

class SpriteUpdator : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_LastSingle {
public:
    enum class SpriteMode : std::uint8_t {
        None = 0,
        SplittedHorizontal = 1,
        SplittedVertical = 2,
        Splitted3x3 = 3,
        TiledHoriztontal = 4,
        TiledVertical = 5,
        Tiled3x3 = 6
    };
    enum class LayerUpdateMode : std::int32_t { Static = 0, DynamicPositions = 1, DynamicAll = 2 };
    // Bits.
    enum class DirtyMode : std::int32_t { None = 0, Position = 1, UVs = 2, Count = 4 };
    // Grid is read as Vertical.
    enum class AnimationDirection : std::uint8_t { Horizontal = 0, Vertical = 1, Grid = 2 };
    enum class SpriteAlignment : std::int32_t { Middle = 0, Left = 1, Right = 2, Bot = 1, Top = 2 };

    // One sprite's drawing data, in atlas texels; the position is the centre.
    struct SpriteCachedData {
        engine::Vector2 _position;
        engine::Vector2 _size;
        engine::Vector2 _sizeHalf;
        engine::Handle<engine::Sprite> _sprite;
        std::uint8_t _animFrame = 0;
        std::uint8_t _animMaxFrame = 0;  // 0: not animated
        AnimationDirection _animDir = AnimationDirection::Horizontal;
        SpriteMode _spriteMode = SpriteMode::None;

        // The texture rectangle's size; zero without a sprite.
        engine::Vector2 spriteSize() const;
        // (left, bottom, right, top).
        engine::Vector4 spriteBorders() const;
        // (u min, u max, v min, v max) of the rectangle, or of the animation frame: frames run left to
        // right, or top to bottom (frame 0 at the top).
        engine::Vector4 spriteUVs() const;
    };

    class SpriteBase {
    public:
        SpriteCachedData cached;

        // Mode None, frame 0, no animation, the size of the texture rectangle.
        void Sprite(engine::Sprite* sprite);
        void Size(engine::Vector2 size);
        void SetWidth(float width);
        void SetHeight(float height);
        void SetupAnim(int maxFrames, AnimationDirection direction);
        // When animated: the frame modulo the frame count, and the size along the animation one frame.
        void SetFrame(int frame);
        // The centre placed so that the given side (or the middle) lands on x / y.
        void SetX(float x, SpriteAlignment alignment);
        void SetY(float y, SpriteAlignment alignment);
    };
    using SpriteList = std::vector<SpriteBase>;

    class SpriteLayer {
    public:
        DirtyMode dirty = DirtyMode::None;
        LayerUpdateMode layerMode = LayerUpdateMode::Static;
        SpriteLayer* copyLayerFrom = nullptr;
        std::string layerName;
        float depth = 0.0f;
        std::uint8_t _animMaxFrame = 0;
        AnimationDirection _animDir = AnimationDirection::Horizontal;
        SpriteList* refToGameSpriteData = nullptr;
        std::int32_t lastRefSpriteCountChecked = 0;
        std::int32_t currentNeededSpriteCount = 0;
        Sprite2DRenderer* renderer = nullptr;

        bool IsDirty(DirtyMode mode) const;
        void SetDirty(DirtyMode mode);
        void SetupAnim(int maxFrames, AnimationDirection direction);
        // Animates the whole layer through its material's "_uvOffset" (no mesh rewrite).
        void SetFrame(int frame);

    private:
        friend class SpriteUpdator;
        // The renderer this copy follows (told apart from a destroyed one).
        engine::Handle<Sprite2DRenderer> source;
    };

    std::map<std::string, std::unique_ptr<SpriteLayer>, std::less<>> layers;

    SpriteUpdator() = default;
    SpriteUpdator(const SpriteUpdator&) = delete;
    SpriteUpdator& operator=(const SpriteUpdator&) = delete;
    ~SpriteUpdator() override;

    // None (with a log line) without a sprite list or for a name already in use.
    SpriteLayer* CreateLayer(const std::string& layerName, float depth, engine::Material* mat,
                             engine::Texture* atlas, SpriteList* refSpriteData, LayerUpdateMode mode);
    // None (with a log line) when fromLayerName names no layer, or for a name already in use.
    SpriteLayer* CreateMeshCopyLayer(const std::string& layerName, std::string_view fromLayerName,
                                     float depth, engine::Material* mat);
    // A render copy of the layer fromLayerName of instFrom (this updator or another).
    SpriteLayer* CreateRenderCopyLayer(SpriteUpdator& instFrom, const std::string& layerName,
                                       std::string_view fromLayerName, float depth, engine::Material* mat);
    void ClearAllLayers();
    SpriteLayer* GetLayer(std::string_view layerName) const;

    void OnLastUpdate() override;
    void OnDestroy() override;

    // The quads one sprite needs in its mode (0 for a tiled sprite with a tile of no size).
    static int QuadCount(const SpriteCachedData& sprite);

private:
    SpriteLayer* newLayer(const std::string& layerName, float depth);
    void updateLayer(SpriteLayer& layer);

    using Filler = void (*)(Sprite2DRenderer& renderer, const SpriteCachedData& sprite);
    static void create_SplittedHorizontal_UVs(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_SplittedVertical_UVs(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_Splitted3x3_UVs(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_TilingHorizontal_UVs(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_TilingVertical_UVs(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_Tiling3x3_UVs(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_SplittedHorizontal_Verts(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_SplittedVertical_Verts(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_Splitted3x3_Verts(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_TilingHorizontal_Verts(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_TilingVertical_Verts(Sprite2DRenderer& r, const SpriteCachedData& s);
    static void create_Tiling3x3_Verts(Sprite2DRenderer& r, const SpriteCachedData& s);
    static const Filler uvFillers[6];
    static const Filler positionFillers[6];
};

constexpr SpriteUpdator::DirtyMode operator|(SpriteUpdator::DirtyMode a, SpriteUpdator::DirtyMode b) {
    return static_cast<SpriteUpdator::DirtyMode>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace QORUI
