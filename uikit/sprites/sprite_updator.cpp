/*
 * Manages named sprite layers, each a child game object with its own renderer, and refreshes their
 * meshes in OnLastUpdate. Ordinary layers read a sprite list owned by the caller; updateLayer
 * counts the quads, then refills texture coordinates and positions only where the layer's mode,
 * dirty flags or a changed quad count ask for it. Copy layers have no list and follow another
 * layer's renderer after the ordinary ones are done. Layers live in a map that owns them, so the
 * pointers handed out end with ClearAllLayers, which OnDestroy also calls.
 */
#include "uikit/sprites/sprite_updator.h"

#include <algorithm>

#include "core/qor_mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "uikit/sprites/sprite_2d_renderer.h"

namespace QORUI {

using engine::Vector2;
using engine::Vector4;
using Data = SpriteUpdator::SpriteCachedData;

namespace {

// True only if all the asked bits are set. Asking for no bits is therefore always true, so a test
// for a clean layer must compare with DirtyMode::None directly.
bool HasBits(SpriteUpdator::DirtyMode value, SpriteUpdator::DirtyMode bits) {
    const auto b = static_cast<std::int32_t>(bits);
    return (static_cast<std::int32_t>(value) & b) == b;
}

}  // namespace

// ---- layers ----

bool SpriteUpdator::SpriteLayer::IsDirty(DirtyMode mode) const { return HasBits(dirty, mode); }

// Flags add up until updateLayer has rewritten the mesh and clears them.
void SpriteUpdator::SpriteLayer::SetDirty(DirtyMode mode) { dirty = dirty | mode; }

// Puts each sprite back to frame 0 and one frame's size, but marks nothing dirty; a Static layer
// needs SetDirty for the change to reach its mesh.
void SpriteUpdator::SpriteLayer::SetupAnim(int maxFrames, AnimationDirection direction) {
    if (refToGameSpriteData != nullptr)
        for (SpriteBase& sprite : *refToGameSpriteData) sprite.SetupAnim(maxFrames, direction);
    _animMaxFrame = static_cast<std::uint8_t>(std::clamp(maxFrames, 0, 255));
    _animDir = direction;
}

// Animates the whole layer through one vector on its own material copy, leaving sprites and mesh
// as they are. An empty list gives no rectangle to measure, so nothing is set.
void SpriteUpdator::SpriteLayer::SetFrame(int frame) {
    if (_animMaxFrame == 0 || renderer == nullptr || renderer->materialInstance() == nullptr) return;
    if (refToGameSpriteData == nullptr || refToGameSpriteData->empty()) return;
    const int a = QORCore::QORMathf::Mod(frame, _animMaxFrame);
    // The first sprite's rectangle sets the step for the layer, so its sprites should share one
    // frame size. For a horizontal strip 400 texels wide with 4 frames in an atlas 1000 wide,
    // frame 2 moves by 2 × 400 / 1000 / 4 = 0.2.
    const Vector2 rect = refToGameSpriteData->front().cached.spriteSize();
    const Vector2 scale = renderer->atlasScale();
    const float frames = static_cast<float>(_animMaxFrame);
    Vector4 offset;
    if (_animDir == AnimationDirection::Horizontal)
        offset = Vector4(static_cast<float>(a) * rect.x * scale.x / frames, 0.0f, 0.0f, 0.0f);
    else
        offset =
            Vector4(0.0f, -static_cast<float>(_animMaxFrame - 1 - a) * rect.y * scale.y / frames, 0.0f, 0.0f);
    renderer->materialInstance()->SetVector("_uvOffset", offset);
}

// ---- the updator ----

SpriteUpdator::~SpriteUpdator() = default;

void SpriteUpdator::OnDestroy() { ClearAllLayers(); }

// Returns null for an unknown name. The map still owns the layer.
SpriteUpdator::SpriteLayer* SpriteUpdator::GetLayer(std::string_view layerName) const {
    auto found = layers.find(layerName);
    return found != layers.end() ? found->second.get() : nullptr;
}

// Names are unique within one updator; a duplicate logs an error and creates no object.
SpriteUpdator::SpriteLayer* SpriteUpdator::newLayer(const std::string& layerName, float depth) {
    if (GetLayer(layerName) != nullptr) {
        engine::Log::Error(engine::LogChannel::Ui,
                           "SpriteUpdator: a layer named '" + layerName + "' exists already");
        return nullptr;
    }
    auto layer = std::make_unique<SpriteLayer>();
    layer->layerName = layerName;
    layer->depth = depth;
    engine::Handle<engine::GameObject> object = engine::GameObject::Create(layerName);
    object->layer = gameObject().layer;
    object->transform().SetParent(&transform(), false);
    // Sprite positions are thus relative to the updator's own object, and depth is the layer's
    // local z.
    object->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, depth));
    layer->renderer = &object->AddComponent<Sprite2DRenderer>();
    // Taken before the move below, which empties the unique_ptr.
    SpriteLayer* made = layer.get();
    layers.emplace(layerName, std::move(layer));
    return made;
}

SpriteUpdator::SpriteLayer* SpriteUpdator::CreateLayer(const std::string& layerName, float depth,
                                                       engine::Material* mat, engine::Texture* atlas,
                                                       SpriteList* refSpriteData, LayerUpdateMode mode) {
    // Checked before newLayer, so a failed call leaves no child object behind.
    if (refSpriteData == nullptr) {
        engine::Log::Error(engine::LogChannel::Ui,
                           "refSpriteData NULL when creating layer '" + layerName + "'");
        return nullptr;
    }
    SpriteLayer* layer = newLayer(layerName, depth);
    if (layer == nullptr) return nullptr;
    // Only the pointer is kept: the list must outlive the layer, and later changes to it are seen
    // by updateLayer.
    layer->refToGameSpriteData = refSpriteData;
    layer->renderer->Init(mat, atlas);
    layer->layerMode = mode;
    return layer;
}

SpriteUpdator::SpriteLayer* SpriteUpdator::CreateMeshCopyLayer(const std::string& layerName,
                                                               std::string_view fromLayerName, float depth,
                                                               engine::Material* mat) {
    SpriteLayer* from = GetLayer(fromLayerName);
    if (from == nullptr) {
        engine::Log::Error(engine::LogChannel::Ui, "SpriteUpdator: no layer '" + std::string(fromLayerName) +
                                                       "' to copy into '" + layerName + "'");
        return nullptr;
    }
    SpriteLayer* layer = newLayer(layerName, depth);
    if (layer == nullptr) return nullptr;
    // Marks the layer as a copy, so OnLastUpdate skips updateLayer for it. The data itself is read
    // through the source handle.
    layer->copyLayerFrom = from;
    layer->source = engine::HandleOf(*from->renderer);
    layer->renderer->Init(mat, from->renderer->atlas());
    return layer;
}

SpriteUpdator::SpriteLayer* SpriteUpdator::CreateRenderCopyLayer(SpriteUpdator& instFrom,
                                                                 const std::string& layerName,
                                                                 std::string_view fromLayerName, float depth,
                                                                 engine::Material* mat) {
    SpriteLayer* from = instFrom.GetLayer(fromLayerName);
    if (from == nullptr) {
        engine::Log::Error(engine::LogChannel::Ui, "SpriteUpdator: no layer '" + std::string(fromLayerName) +
                                                       "' to draw again as '" + layerName + "'");
        return nullptr;
    }
    SpriteLayer* layer = newLayer(layerName, depth);
    if (layer == nullptr) return nullptr;
    layer->copyLayerFrom = from;
    layer->source = engine::HandleOf(*from->renderer);
    // Unlike a mesh copy, this layer makes no mesh of its own and points its filter at the
    // source's. The source layer may belong to another updator.
    layer->renderer->InitInstance(*from->renderer, mat);
    return layer;
}

// Destroys the child objects before dropping the records that lead to them. Copies in other
// updators reach these renderers by handle, not through the layer pointer.
void SpriteUpdator::ClearAllLayers() {
    for (auto& [name, layer] : layers)
        if (layer->renderer != nullptr) engine::World::Instance().Destroy(&layer->renderer->gameObject());
    layers.clear();
}

void SpriteUpdator::OnLastUpdate() {
    // Two passes are needed because the map's order says nothing about who copies whom: a copy
    // visited before its source would take over the previous update's data.
    for (auto& [name, layer] : layers)
        if (layer->copyLayerFrom == nullptr) updateLayer(*layer);
    for (auto& [name, layer] : layers) {
        if (layer->copyLayerFrom == nullptr) continue;
        // The source is read through its renderer, which may belong to another updator.
        if (Sprite2DRenderer* source = layer->source.Get()) layer->renderer->ProcessCopy(*source);
    }
}

void SpriteUpdator::updateLayer(SpriteLayer& layer) {
    SpriteList* sprites = layer.refToGameSpriteData;
    Sprite2DRenderer* r = layer.renderer;
    if (sprites == nullptr || r == nullptr) return;
    const auto count = static_cast<std::int32_t>(sprites->size());
    // A Static layer is left alone until it is marked or its list changes length. Moving a sprite
    // or swapping one for another goes unnoticed without SetDirty.
    if (layer.layerMode == LayerUpdateMode::Static && layer.dirty == DirtyMode::None &&
        count == layer.lastRefSpriteCountChecked)
        return;
    // The total is otherwise kept, so a tiled sprite whose new size changes its tile count needs
    // the Count flag unless the layer is DynamicAll.
    const bool recount = layer.layerMode == LayerUpdateMode::DynamicAll || layer.IsDirty(DirtyMode::Count);
    if (recount || count != layer.lastRefSpriteCountChecked) {
        layer.lastRefSpriteCountChecked = count;
        // Counts quads, not sprites: one plain, one split horizontally and one split both ways
        // need 1 + 3 + 9 = 13.
        int needed = 0;
        for (const SpriteBase& sprite : *sprites) needed += QuadCount(sprite.cached);
        layer.currentNeededSpriteCount = needed;
    }
    r->StartFillingData();
    // True for fewer quads as well as more. Both arrays must then be rewritten, as the quads may
    // now belong to other sprites or sit in new, zeroed storage.
    const bool resized = r->CheckAndUpdateMeshSize(layer.currentNeededSpriteCount);
    if (recount || layer.IsDirty(DirtyMode::UVs) || resized) {
        r->MarkUVsDirty();
        for (const SpriteBase& sprite : *sprites) {
            const Data& d = sprite.cached;
            // Mode 0 writes one quad directly and 1 to 6 go through the table. Higher values write
            // nothing, which matches the 0 that QuadCount gives them.
            const int mode = static_cast<int>(d._spriteMode);
            if (mode == 0)
                r->SetSpriteUV(d.spriteUVs());
            else if (mode <= 6)
                uvFillers[mode - 1](*r, d);
        }
    }
    if (layer.IsDirty(DirtyMode::Position) || layer.layerMode == LayerUpdateMode::DynamicPositions ||
        recount || resized) {
        r->MarkPositionsDirty();
        // Walks the list in the same order as the texture pass, so both cursors stay on the same
        // sprite.
        for (const SpriteBase& sprite : *sprites) {
            const Data& d = sprite.cached;
            const int mode = static_cast<int>(d._spriteMode);
            if (mode == 0)
                r->SetSpritePos(d._position, d._sizeHalf.x, d._sizeHalf.y);
            else if (mode <= 6)
                positionFillers[mode - 1](*r, d);
        }
    }
    // Must follow both passes, as the position cursor now tells which old quads to collapse. If
    // neither pass ran, nothing is uploaded.
    r->FinishUpdateAndApply();
    layer.dirty = DirtyMode::None;
}

}  // namespace QORUI
