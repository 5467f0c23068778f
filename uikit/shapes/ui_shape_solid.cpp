/*
 * Fits a stored shape into the graphic's rect and hands the resulting mesh to the UI. A rebuild
 * first measures the rect and the source box into class-wide scratch, then sends fill and outline
 * points through one shared mapping that reads this scratch, so measuring has to come first. The
 * fill is written before the lines because its indices are taken over unshifted. Enabling the
 * graphic settles its material and size beforehand, and colour reaches the screen through the
 * lookup texture instead of the vertices.
 */
#include "uikit/shapes/ui_shape_solid.h"

#include <utility>

#include "core/screen_resizer.h"
#include "helpers/engine/extensions_materials.h"
#include "uikit/effects/ui_materials.h"
#include "uikit/setups/gui_setups.h"
#include "uikit/setups/ui_shape_effect.h"

namespace QORUI::Components {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMaths::OOBB_2D_Thin;

// The list is created on first use and shared by every graphic, as are the scratch lists below.
// Callers get a reference to whatever the last user left in it.
std::vector<UIShapeSolid::GlowPoint>& UIShapeSolid::cornerPoints() {
    static std::vector<GlowPoint> list = [] {
        std::vector<GlowPoint> v;
        v.reserve(32);
        return v;
    }();
    return list;
}

std::vector<UIShapeSolid::SegmentInfo>& UIShapeSolid::segmentDirectionCache() {
    static std::vector<SegmentInfo> list = [] {
        std::vector<SegmentInfo> v;
        v.reserve(100);
        return v;
    }();
    return list;
}

// Its size is not the number of strips in use; doLine_gloop counts those itself.
std::vector<UIShapeSolid::Strip>& UIShapeSolid::tempStrips_recycled() {
    static std::vector<Strip> list = [] {
        std::vector<Strip> v;
        v.reserve(5);
        return v;
    }();
    return list;
}

std::vector<UIVertex>& UIShapeSolid::tempVerts() {
    static std::vector<UIVertex> list = [] {
        std::vector<UIVertex> v;
        v.reserve(200);
        return v;
    }();
    return list;
}

std::vector<int>& UIShapeSolid::tempTriangles() {
    static std::vector<int> list = [] {
        std::vector<int> v;
        v.reserve(200);
        return v;
    }();
    return list;
}

// Material and size are set first, so the base class finds both in place when it is enabled.
void UIShapeSolid::OnEnable() {
    forceUpdateMaterial();
    alignRectTransform2FitPixels();
    MaskableGraphic::OnEnable();
}

// Acts only while the material is still the default one, so an assigned material is kept. Without
// a UIShapeEffect on the same object nothing changes.
void UIShapeSolid::forceUpdateMaterial() {
    if (!QORHelpers::ExtensionsMaterials::isDefault(material())) return;
    Helixor::UIShapeEffect* effect = gameObject().GetComponent<Helixor::UIShapeEffect>();
    if (effect == nullptr) return;
    // Linked before createMaterials runs; a shape that is already linked is left alone.
    if (effect->uiShape == nullptr) effect->uiShape = this;
    effect->createMaterials();
}

void UIShapeSolid::alignRectTransform2FitPixels() {
    if (!initialAlign2FitPixelsByWidthOrHeight) return;
    // With a GUI pixel size of 0.5 and alignPixelSize 50 the side becomes 25. The two plain fit
    // modes set the side they scale by; other modes leave the rect as it is.
    const float size = QORCore::ScreenResizer::GUIPixelSize().y * static_cast<float>(alignPixelSize);
    engine::RectTransform& rt = rectTransform();
    const Vector2 delta = rt.sizeDelta();
    if (fitMode == FitMode::FitWidth)
        rt.SetSizeDelta(Vector2(size, delta.y));
    else if (fitMode == FitMode::Default_FitHeight)
        rt.SetSizeDelta(Vector2(delta.x, size));
}

engine::Texture* UIShapeSolid::mainTexture() const {
    // The colour and the curve choose the texture; the base texture serves when the lookup returns
    // none.
    if (engine::Texture* texture =
            QORUI::UIMaterialNeighbours::Get().GetShapeLightingTexture(guiColor, guiCurve))
        return texture;
    return MaskableGraphic::mainTexture();
}

bool UIShapeSolid::IsRaycastLocationValid(const Vector2& /*screenPoint*/,
                                          const engine::Camera* /*eventCamera*/) {
    return false;
}

void UIShapeSolid::SetBrightness(float brightness) {
    QORHelpers::ExtensionsMaterials::TrySetValue(material(), "_Power", brightness);
}

void UIShapeSolid::ForceChangeColor(QORHelpers::ColorSet color) {
    guiColor = color;
    // Only the material needs renewing, since the new colour selects another lookup texture and
    // the cached mesh stays valid.
    SetMaterialDirty();
}

// Copies the cached mesh out on every call, because the helper is cleared first. An empty
// refNameGUI therefore draws nothing, in the gradient modes too, although they do not look the
// name up.
void UIShapeSolid::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    if (refNameGUI.empty()) return;
    if (!cacheCreated) {
        cacheCreated = true;
        cachedVerts.reserve(1);
        cachedTriangles.reserve(400);
        forceRebuild_allMesh();
        if (glowSegmentCount > 2) doGlow();
    } else if (static_cast<int>(lineMode) >= 50 || rectTransform().rect() != lastRect) {
        forceRebuild_allMesh();
        // The glow surrounds what has been drawn, so it has to follow the rebuild.
        if (glowSegmentCount > 2) doGlow();
    }
    for (const UIVertex& v : cachedVerts) vh.AddVert(v);
    for (std::size_t i = 0; i + 2 < cachedTriangles.size(); i += 3)
        vh.AddTriangle(cachedTriangles[i], cachedTriangles[i + 1], cachedTriangles[i + 2]);
}

// Stores the rect it builds for, which is what the next population compares against. Clearing the
// two lists keeps their capacity.
void UIShapeSolid::forceRebuild_allMesh() {
    engine::RectTransform& rt = rectTransform();
    lastRect = rt.rect();
    cachedVerts.clear();
    cachedTriangles.clear();
    rt.GetLocalCorners(localCorners);
    // The corners run bottom left, top left, top right, so 1 to 2 spans the width and 0 to 1 the
    // height.
    rectWidth = localCorners[2].x - localCorners[1].x;
    rectHeight = localCorners[1].y - localCorners[0].y;
    rectAspect = rectHeight != 0.0f ? rectWidth / rectHeight : 0.0f;
    // Leaves before the store lookup, so a gradient panel gets no outlines either, whatever
    // lineMode says.
    if (shapeMode == ShapeSolidMode::GradientVertical || shapeMode == ShapeSolidMode::GradientHorizontal) {
        doGradient_gloop();
        return;
    }
    const Helixor::GUISetups::Strips* strips = nullptr;
    QORMaths::OOBB_3D_Thin meshBox;
    OOBB_2D_Thin stripBox;
    const QORMesh::FastMeshData* mesh =
        Helixor::GUISetups::GetOriginal(refNameGUI, strips, meshBox, stripBox);
    // An unknown shape leaves the cache empty, and its lines are skipped as well.
    if (mesh == nullptr) return;
    sourceWidth = stripBox.Width();
    sourceHeight = stripBox.Height();
    sourceAspect = sourceHeight != 0.0f ? sourceWidth / sourceHeight : 0.0f;
    // Rect units per source unit: a rect 200 wide over a source 50 wide gives 4.
    rect2SourceScaleW = rectWidth / sourceWidth;
    rect2SourceScaleH = rectHeight / sourceHeight;
    if (shapeMode == ShapeSolidMode::ShapeMesh) doMesh(*mesh, stripBox);
    switch (lineMode) {
        case ShapeLineMode::None:
            break;
        case ShapeLineMode::HelixorTunnelRed:
            doTunnelDistanceLeftEffect_Left2Right(stripBox);
            break;
        case ShapeLineMode::HelixorTunnelAnim:
            doTunnelMeter_Area(stripBox);
            break;
        default:
            if (strips != nullptr) doLine_gloop(*strips, stripBox);
            break;
    }
}

// Applies the set bits in a fixed order, each to the result of the one before, and moves the
// slicing centre along with the point. The mirrors work within the box, the turns around the
// origin of the source coordinates.
void UIShapeSolid::pointFlip(Vector2& p, Vector2& sc, const OOBB_2D_Thin& box) const {
    if ((flipMode & Vertical) != 0) {
        // The Vertical bit mirrors left and right: in a box from 0 to 10, x 3 becomes 7 and a
        // separation of 0.25 becomes 0.75.
        p.x = box.Max.x - (p.x - box.Min.x);
        sc.x = 1.0f - sc.x;
    }
    if ((flipMode & Horizontal) != 0) {
        p.y = box.Max.y - (p.y - box.Min.y);
        sc.y = 1.0f - sc.y;
    }
    if ((flipMode & Degrees_CCW_90) != 0) {
        std::swap(p.x, p.y);
        std::swap(sc.x, sc.y);
    }
    if ((flipMode & Degrees_CW_90) != 0) {
        p = Vector2(p.y, -p.x);
        sc = Vector2(sc.y, -sc.x);
    }
    if ((flipMode & Degrees_180) != 0) {
        p = Vector2(-p.x, -p.y);
        sc = Vector2(-sc.x, -sc.y);
    }
}

// Flips the point, then scales it by fitMode. It reads the corners and scales of the latest
// rebuild of any graphic, so a result belongs to that graphic's rect.
Vector2 UIShapeSolid::transformPoint_gloop(Vector2 p, const OOBB_2D_Thin& box) const {
    const Vector2 bl(localCorners[0].x, localCorners[0].y);
    const Vector2 tr(localCorners[2].x, localCorners[2].y);
    const Vector2& Min = box.Min;
    const Vector2& Max = box.Max;
    Vector2 sc = slicingSeparationCenter;
    pointFlip(p, sc, box);
    const Vector2 split(Min.x + (Max.x - Min.x) * sc.x, Min.y + (Max.y - Min.y) * sc.y);
    float s = slicingValue;
    // A relative value of 0.1 in a rect 400 high gives a scale of 40.
    if (slicingValueMode == SlicingValueMode::HeightRelative) s *= rectHeight;
    // Each point keeps its scaled distance from the rect corner on its side of the split, so only
    // the middle stretches. With box 0..10, rect 0..400, split 5 and scale 10, x 2 lands at 20 and
    // x 9 at 390. A point on the split counts as right or top.
    if (fitMode == FitMode::SlicedFitCorners) {
        const float x = p.x < split.x ? bl.x + s * (p.x - Min.x) : tr.x + s * (p.x - Max.x);
        const float y = p.y < split.y ? bl.y + s * (p.y - Min.y) : tr.y + s * (p.y - Max.y);
        return Vector2(x, y);
    }
    // The two Keep modes borrow the plain mode for one axis; the other axis is replaced at the
    // end.
    FitMode m = fitMode;
    if (m == FitMode::FitWidth_KeepTopBot) m = FitMode::FitWidth;
    if (m == FitMode::FitHeight_KeepLeftRight) m = FitMode::Default_FitHeight;
    // Modes not named below keep this separate stretch per axis.
    Vector2 scale(rect2SourceScaleW, rect2SourceScaleH);
    Vector2 half(0.0f, 0.0f);
    Vector2 centre(0.0f, 0.0f);
    if (m == FitMode::Default_FitHeight) {
        // One scale for both axes keeps the proportions, and x is centred. A 10 by 20 box in a 100
        // by 40 rect has scale 2 and covers 40 to 60 from the left.
        scale = Vector2(rect2SourceScaleH, rect2SourceScaleH);
        half.x = box.Width() / 2.0f;
        centre.x = rectWidth / 2.0f;
    } else if (m == FitMode::FitWidth) {
        scale = Vector2(rect2SourceScaleW, rect2SourceScaleW);
        half.y = box.Height() / 2.0f;
        centre.y = rectHeight / 2.0f;
    }
    Vector2 out((p.x - Min.x - half.x) * scale.x + bl.x + centre.x,
                (p.y - Min.y - half.y) * scale.y + bl.y + centre.y);
    if (fitMode == FitMode::FitWidth_KeepTopBot)
        out.y = p.y < split.y ? bl.y + (p.y - Min.y) * rect2SourceScaleW
                              : tr.y + (p.y - Max.y) * rect2SourceScaleW;
    else if (fitMode == FitMode::FitHeight_KeepLeftRight)
        out.x = p.x < split.x ? bl.x + (p.x - Min.x) * rect2SourceScaleH
                              : tr.x + (p.x - Max.x) * rect2SourceScaleH;
    return out;
}

// All vertices are added, even those whose triangles are skipped below, because the source indices
// must keep matching them.
void UIShapeSolid::doMesh(const QORMesh::FastMeshData& mesh, const OOBB_2D_Thin& box) {
    doGeneric_gloop(mesh, box);
    const int indexCount = mesh.IndexCount();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int i0 = mesh.finalIndices[i], i1 = mesh.finalIndices[i + 1], i2 = mesh.finalIndices[i + 2];
        if (removeExtrudedTriangles) {
            // A vertex without a UV counts as lit. One black corner is enough to drop a triangle,
            // which removes the fading rim.
            const auto black = [&mesh](int k) {
                return k < mesh.finalUVs.Count() && mesh.finalUVs[k].y <= 0.0f;
            };
            if (black(i0) || black(i1) || black(i2)) continue;
        }
        // No offset: the fill is always the first content of a rebuild.
        cachedTriangles.push_back(i0);
        cachedTriangles.push_back(i1);
        cachedTriangles.push_back(i2);
    }
}

void UIShapeSolid::doGeneric_gloop(const QORMesh::FastMeshData& mesh, const OOBB_2D_Thin& box) {
    const int count = mesh.VertexCount();
    cachedVerts.reserve(cachedVerts.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vector3 source = mesh.finalVerts[i];
        UIVertex v = UIVertex::simpleVert();
        const Vector2 p = transformPoint_gloop(Vector2(source.x, source.y), box);
        v.position = Vector3(p.x, p.y, zOffset);
        // The UV lists may be shorter than the vertex list; vertices beyond them keep the values
        // of simpleVert.
        if (i < mesh.finalUVs.Count()) v.uv0 = Vector4(mesh.finalUVs[i].x, mesh.finalUVs[i].y, 0.0f, 0.0f);
        if (static_cast<std::size_t>(i) < mesh.finalUV2s.size())
            v.uv1 = Vector4(mesh.finalUV2s[static_cast<std::size_t>(i)].x,
                            mesh.finalUV2s[static_cast<std::size_t>(i)].y, 0.0f, 0.0f);
        addVertex(v);
    }
}

void UIShapeSolid::addVertex(UIVertex v) {
    v.position.z = zOffset;
    cachedVerts.push_back(v);
}

// Indices are absolute in the cached mesh, with no base added. flip reverses the winding: 0, 1, 2
// is stored as 2, 1, 0.
void UIShapeSolid::addTri(int a, int b, int c, bool flip) {
    if (flip) std::swap(a, c);
    cachedTriangles.push_back(a);
    cachedTriangles.push_back(b);
    cachedTriangles.push_back(c);
}

// Takes the corners in order around the quad. edgeRotate cuts along b-d instead of a-c, which
// changes how unequal corner powers blend across the quad but not its winding.
void UIShapeSolid::addQuad(int a, int b, int c, int d, bool edgeRotate, bool flip) {
    if (edgeRotate) {
        addTri(a, b, d, flip);
        addTri(d, b, c, flip);
    } else {
        addTri(a, b, c, flip);
        addTri(a, c, d, flip);
    }
}

}  // namespace QORUI::Components
