/*
 * Each stored box becomes triangles in ModifyMesh: four for the band, then a fan from AddCap at
 * either end, gathered in the scratch list of tempVertexList and handed over as one stream. The v
 * coordinate is 1 on the centre line and 0 on the outline, so the lookup texture fades from spine
 * to rim. The material copy and texture are put on the raw image separately, by createTexture,
 * createMaterials and setupGlowMaterialTextures, which reach it through Image().
 */
#include "uikit/effects/ui_glow_creator.h"

#include <numbers>

#include "app/startup/device_info.h"
#include "engine/scene/game_object.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/gui_manager.h"

namespace QORUI {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;

// Only the position and v differ between vertices; u stays 1, so the lookup texture is read along
// a single column.
engine::UIVertex GlowVertex(engine::Vector2 p, float v) {
    engine::UIVertex vertex;
    vertex.position = engine::Vector3(p.x, p.y, 0.0f);
    vertex.normal = engine::Vector3();
    vertex.tangent = engine::Vector4();
    vertex.color = engine::Color32(0, 0, 0, 0);
    vertex.uv0 = engine::Vector4(1.0f, v, 0.0f, 0.0f);
    vertex.uv1 = engine::Vector4();
    return vertex;
}

void Triangle(std::vector<engine::UIVertex>& list, engine::Vector2 a, float va, engine::Vector2 b, float vb,
              engine::Vector2 c, float vc) {
    list.push_back(GlowVertex(a, va));
    list.push_back(GlowVertex(b, vb));
    list.push_back(GlowVertex(c, vc));
}
}  // namespace

// Copies the look settings only. Regions, the raw image and the transform handles start empty, so
// a clone finds its own image through Image() and draws nothing until regions are written to it.
UIGlowCreator::UIGlowCreator(const UIGlowCreator& other)
    : UIEffectBase(other),
      bottomScale(other.bottomScale),
      glowColor(other.glowColor),
      glowExtraRadius(other.glowExtraRadius),
      glowExtraStretch(other.glowExtraStretch),
      glowWidthOffset(other.glowWidthOffset),
      glowEdgeSubdivision(other.glowEdgeSubdivision) {
    glowRegions.reserve(4);
}

// Searches again whenever the handle is empty and can still return null, which is why callers test
// the result.
engine::RawImage* UIGlowCreator::Image() {
    if (!rawImage) rawImage = engine::HandleOf(gameObject().GetComponent<engine::RawImage>());
    return rawImage.Get();
}

void UIGlowCreator::Awake() {
    UIEffectBase::Awake();
    if (engine::RawImage* image = Image()) image->CustomMeshUpdateOrder = engine::CanvasUpdate::LatePreRender;
}

void UIGlowCreator::OnEnable() {
    UIEffectBase::OnEnable();
    if (!myTform) myTform = engine::HandleOf(dynamic_cast<engine::RectTransform*>(&transform()));
    recalcGlowTransform();
    createTexture();
}

void UIGlowCreator::recalcGlowTransform() {
    if (!myTform) myTform = engine::HandleOf(dynamic_cast<engine::RectTransform*>(&transform()));
    if (!myTform) return;
    if (!parentTform) parentTform = engine::HandleOf(myTform->parentRectTransform());
    // With the pivot and both anchors at (0, 0), an anchored position of zero means the parent's
    // lower-left corner whatever the parent's size.
    myTform->SetPivot(engine::Vector2());
    myTform->SetAnchorMin(engine::Vector2());
    myTform->SetAnchorMax(engine::Vector2());
    myTform->SetAnchoredPosition(engine::Vector2());
}

void UIGlowCreator::createTexture() {
    engine::Material* copy = getOrCloneMaterials();
    engine::RawImage* image = Image();
    // Once the image carries the copy this returns before the texture step, so a later change of
    // glowColor needs setupGlowMaterialTextures to become visible.
    if (image == nullptr || copy == nullptr || image->material() == copy) return;
    image->SetMaterial(copy);
    engine::Texture* glow = GUIManager::GetGlowTexture(glowColor);
    if (image->texture() != glow) image->SetTexture(glow);
}

void UIGlowCreator::DirtyNow() {
    if (engine::RawImage* image = Image()) image->SetVerticesDirty();
}

void UIGlowCreator::Clear() {
    glowRegions.clear();
    DirtyNow();
}

// Enabling comes last because it can run OnEnable, whose createTexture already reads glowColor.
void UIGlowCreator::Init(float widthOffset, QORHelpers::ColorSet color, bool enable) {
    glowWidthOffset = widthOffset;
    glowColor = color;
    SetEnabled(enable);
}

bool UIGlowCreator::setGlowMeshParameters(const UIFontEffectSetup::GlowMeshSettings& settings) {
    setupGlowMaterialTextures();
    glowExtraRadius = settings.glowExtraRadius;
    glowExtraStretch = settings.glowExtraStretch;
    glowWidthOffset = settings.glowWidthOffset;
    glowEdgeSubdivision = settings.glowEdgeSubdivision;
    return true;
}

void UIGlowCreator::setupGlowMaterialTextures() {
    if (engine::RawImage* image = Image()) image->SetTexture(GUIManager::GetGlowTexture(glowColor));
}

void UIGlowCreator::GetLumoMaterial() {
    if (usedLumoMaterial == nullptr)
        usedLumoMaterial = UIMaterialNeighbours::Get().GetMaterialRef(LumoMaterialType::UIGlow);
}

void UIGlowCreator::createMaterials() {
    GetLumoMaterial();
    if (clonedMaterial_) return;
    engine::Material* copy = getOrCloneMaterials();
    if (engine::RawImage* image = Image(); image != nullptr && copy != nullptr) image->SetMaterial(copy);
    setupGlowMaterialTextures();
}

void UIGlowCreator::updateShaderValues() {
    createTexture();
    UIEffectBase::updateShaderValues();
}

// Adds a half-turn fan of glowEdgeSubdivision triangles around centre. Angles run clockwise from
// straight up, so 0 degrees gives the right cap (top, right, bottom) and 180 the left one (bottom,
// left, top). With 5 subdivisions each triangle spans 36 degrees; below 1 nothing is added, which
// also avoids a division by zero.
void UIGlowCreator::AddCap(float startDegrees, engine::Vector2 centre, float radius) {
    const int n = glowEdgeSubdivision;
    if (n < 1) return;
    std::vector<engine::UIVertex>& list = tempVertexList();
    const float a0 = startDegrees * kDegreesToRadians;
    const float step = std::numbers::pi_v<float> / static_cast<float>(n);
    // The stretch widens x only: the cap becomes half an ellipse, while its ends stay exactly one
    // radius above and below the centre, where the band's corners are.
    const auto rim = [&](float a) {
        return centre + engine::Vector2(radius * std::sin(a) * glowExtraStretch, radius * std::cos(a));
    };
    engine::Vector2 previous = rim(a0);
    float angle = a0;
    for (int i = 1; i <= n; ++i) {
        // The last angle is computed directly rather than summed, so rounding cannot open a gap
        // between the cap and the band.
        angle = i == n ? a0 + std::numbers::pi_v<float> : angle + step;
        const engine::Vector2 next = rim(angle);
        Triangle(list, centre, 1.0f, previous, 0.0f, next, 0.0f);
        previous = next;
    }
}

void UIGlowCreator::ModifyMesh(engine::VertexHelper& vh) {
    vh.Clear();
    if (!QORCore::DeviceInfo::isHighQualityGUI() || glowRegions.empty()) return;
    if (parentTForm) {
        const engine::Vector2 pivot = parentTForm->pivot();
        const engine::Vector2 size = parentTForm->sizeDelta();
        // Regions are measured from the owner's pivot, but this object's origin is the owner's
        // lower-left corner. A centred pivot on a 200 x 40 owner gives an offset of (100, 20).
        pivotOffset = engine::Vector2(pivot.x * size.x, pivot.y * size.y);
    }
    std::vector<engine::UIVertex>& list = tempVertexList();
    list.clear();
    // Four band triangles take 12 vertices and two caps 3 per subdivision each: 42 per region at 5
    // subdivisions. Keep this in step with the triangles added below.
    const std::size_t perRegion = 12 + 6 * static_cast<std::size_t>(std::max(glowEdgeSubdivision, 0));
    EnsureScratchCapacity(perRegion * glowRegions.size());
    for (const engine::Vector4& r : glowRegions) {
        const float minX = r.x, minY = r.y, maxX = r.z, maxY = r.w;
        // bottomScale keeps that fraction of the box's height, measured from its bottom. For y
        // from 0 to 40 at scale 1 and glowExtraRadius 1.62, mid is 20, upper 52.4 and lower -12.4,
        // so the radius of 32.4 fits both edges.
        const float top = minY + (maxY - minY) * bottomScale;
        const float mid = (minY + top) * 0.5f;
        float left = minX - glowWidthOffset;
        float right = maxX + glowWidthOffset;
        // A negative glowWidthOffset can make the sides cross. A box from 0 to 60 with -40.53
        // gives left 40.53 and right 19.47; both become 30, the band has no width and the two caps
        // meet.
        if (left > right) left = right = (left + right) * 0.5f;
        const float upper = mid + (top - mid) * glowExtraRadius;
        const float lower = mid - (mid - minY) * glowExtraRadius;
        const engine::Vector2 lm = engine::Vector2(left, mid) + pivotOffset;
        const engine::Vector2 lt = engine::Vector2(left, upper) + pivotOffset;
        const engine::Vector2 rt = engine::Vector2(right, upper) + pivotOffset;
        const engine::Vector2 rm = engine::Vector2(right, mid) + pivotOffset;
        const engine::Vector2 rb = engine::Vector2(right, lower) + pivotOffset;
        const engine::Vector2 lb = engine::Vector2(left, lower) + pivotOffset;
        Triangle(list, lm, 1.0f, lt, 0.0f, rt, 0.0f);
        Triangle(list, rt, 0.0f, rm, 1.0f, lm, 1.0f);
        Triangle(list, rb, 0.0f, lb, 0.0f, lm, 1.0f);
        Triangle(list, lm, 1.0f, rm, 1.0f, rb, 0.0f);
        const float radius = upper - mid;
        AddCap(180.0f, lm, radius);
        AddCap(0.0f, rm, radius);
    }
    vh.AddUIVertexTriangleStream(list);
}

}  // namespace QORUI
