// Lines and caps of the UI shape graphic: every strip point becomes four vertices across the
// line (a full-power core and a fringe fading to black on each side), joints are mitred, open
// strips get a half-octagon cap at each end.
#include <cmath>
#include <string>

#include "core/qor_mathf.h"
#include "core/screen_resizer.h"
#include "engine/scene/log.h"
#include "helpers/engine/extensions_rect_transforms.h"
#include "uikit/shapes/ui_shape_solid.h"

namespace QORUI::Components {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using QORMaths::OOBB_2D_Thin;

namespace {

// The lighting lookup coordinate (1, power); the half-texel form keeps full power one texel of
// the 64-texel lookup below its top.
Vector4 LightingUV(float power) { return Vector4(1.0f, power, 0.0f, 0.0f); }
// Factor 63/64: power 1 gives v 0.984375 and power 0 still gives v 0.
Vector4 LightingUV_HalfTexelFix(float power) { return Vector4(1.0f, 0.984375f * power, 0.0f, 0.0f); }

UIVertex LineVertex(Vector2 p, float z, Vector4 uv) {
    UIVertex v = UIVertex::simpleVert();
    v.position = Vector3(p.x, p.y, z);
    v.uv0 = uv;
    return v;
}

// Gives the next multiple of 20 strictly above n: 0 becomes 20, 39 becomes 40, and an exact 40
// still moves on to 60.
int RoundUpTo20(int n) { return (n / 20 + 1) * 20; }

}  // namespace

// SingleLine and Every2ndLine cut two-point pieces out of the outlines and draw them as open
// strips with caps; the other modes pass the whole outlines on as closed loops. Either way the
// result is built once as the line and, when both powers are positive, once more as its glow.
void UIShapeSolid::doLine_gloop(const Strips& strips, const OOBB_2D_Thin& box) {
    if (strips.empty()) return;
    std::vector<Strip>& segments = tempStrips_recycled();
    int segmentCount = 0;
    // Strips left from earlier rebuilds are overwritten before new ones are appended, so the list
    // can hold more strips than this call uses; segmentCount, not segments.size(), tells how many
    // are valid.
    const auto addSegment = [&segments, &segmentCount](Vector2 a, Vector2 b) {
        if (segmentCount == static_cast<int>(segments.size())) segments.emplace_back().reserve(2);
        Strip& s = segments[static_cast<std::size_t>(segmentCount++)];
        s.clear();
        s.push_back(a);
        s.push_back(b);
    };
    const bool twoPoint = lineMode == ShapeLineMode::SingleLine || lineMode == ShapeLineMode::Every2ndLine;
    int outlinePoints = 0;
    for (const Strip& strip : strips) {
        const int n = static_cast<int>(strip.size());
        outlinePoints += n;
        if (!twoPoint || n == 0) continue;
        if (lineMode == ShapeLineMode::SingleLine) {
            // The value wraps around the outline: with 4 points, 5 picks the edge from point 1 to
            // point 2, and 3 the closing edge from point 3 back to point 0. A negative remainder
            // picks nothing.
            const int v = lineModeValue % n;
            if (v < 0) continue;
            addSegment(strip[static_cast<std::size_t>(v)], strip[static_cast<std::size_t>((v + 1) % n)]);
        } else {
            // Starts at edge 0 or 1 by the parity of lineModeValue; 5 points from 0 give the edges
            // 0-1, 2-3 and 4-0. A negative odd value leaves -1, which fails the i >= 0 test.
            for (int i = lineModeValue % 2; i >= 0 && i < n; i += 2)
                addSegment(strip[static_cast<std::size_t>(i)], strip[static_cast<std::size_t>((i + 1) % n)]);
        }
    }
    // Capacity for the whole outline, reserved once before the passes.
    const int wantVerts = RoundUpTo20(outlinePoints * POINTS_IN_LINE_SEGMENT);
    // 24 indices per point, against the 18 that one pass writes per segment. This is only a
    // reservation: caps and a glow pass may exceed it, and the vector then grows by itself.
    const int wantIndices = RoundUpTo20(outlinePoints * TRIS_PER_SEGMENT * 4);
    if (static_cast<int>(cachedVerts.capacity()) < wantVerts)
        cachedVerts.reserve(static_cast<std::size_t>(wantVerts));
    if (static_cast<int>(cachedTriangles.capacity()) < wantIndices)
        cachedTriangles.reserve(static_cast<std::size_t>(wantIndices));

    const Strip* list = twoPoint ? segments.data() : strips.data();
    const int count = twoPoint ? segmentCount : static_cast<int>(strips.size());
    // One vector carries three scales: x is half the core's width, y the fringe width, z the
    // power.
    rebuildLine(list, count, box, Vector3(lineWidth, lineAntialiasWidth, linePower), twoPoint);
    // The glow is the same line with almost no core, so its power fades from the centre line
    // outwards over lineGlowWidth.
    if (linePower > 0.0f && lineGlowPower > 0.0f)
        rebuildLine(list, count, box, Vector3(0.01f, lineGlowWidth, lineGlowPower), twoPoint);
    for (int i = 0; i < segmentCount; ++i) segments[static_cast<std::size_t>(i)].clear();
}

// Builds each strip alone in the shared scratch lists, with indices from 0, then appends it to the
// cached mesh. lineScales is a copy, so the pixel conversion does not carry over from the line
// pass to the glow pass.
void UIShapeSolid::rebuildLine(const Strip* strips, int stripCount, const OOBB_2D_Thin& box,
                               Vector3 lineScales, bool disconnected) {
    if (lineWidthMode == LineWidthMode::InPixels) {
        const float f = QORCore::ScreenResizer::GUIPixelSize().y;
        const Vector2 r = QORHelpers::ExtensionsRectTransforms::GetRealScale(*this);
        lineScales.x *= f / r.x;
        lineScales.y *= f / r.y;
    }
    std::vector<UIVertex>& verts = tempVerts();
    std::vector<int>& tris = tempTriangles();
    for (int s = 0; s < stripCount; ++s) {
        verts.clear();
        tris.clear();
        rebuildOneStrip(strips[s], box, disconnected, lineScales, verts, tris);
        // Must be read before the insert: with 12 vertices already cached, the strip's index 1 has
        // to become 13.
        const int base = static_cast<int>(cachedVerts.size());
        cachedVerts.insert(cachedVerts.end(), verts.begin(), verts.end());
        for (int index : tris) cachedTriangles.push_back(index + base);
    }
}

// Needs two passes, because a joint depends on the segments on both sides of its point. Points are
// mapped into the rect before directions are taken, so the line's width is not stretched along
// with the shape.
void UIShapeSolid::rebuildOneStrip(const Strip& strip, const OOBB_2D_Thin& box, bool disconnected,
                                   Vector3 lineScales, std::vector<UIVertex>& verts, std::vector<int>& tris) {
    const int n = static_cast<int>(strip.size());
    if (n == 0) return;
    if (disconnected && n < 2) {
        engine::Log::WarningOnce(engine::LogChannel::Ui, "UI shape lines: an open strip needs two points");
        return;
    }
    std::vector<SegmentInfo>& cache = segmentDirectionCache();
    // The cache grows but is not cut back here, so entries from n up belong to earlier strips.
    if (static_cast<int>(cache.size()) < n) cache.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        Vector2 p = transformPoint_gloop(strip[static_cast<std::size_t>(i)], box);
        // The modulo joins the last point to the first. An open strip gets this entry too, but its
        // mesh uses only the point in it, not the direction.
        Vector2 q = transformPoint_gloop(strip[static_cast<std::size_t>((i + 1) % n)], box);
        // Points can coincide after the mapping. Moving them 0.0001 apart each way along y gives
        // the direction (0, 1), where a zero vector would have none to normalise.
        if (Vector2::Distance(p, q) == 0.0f) {
            q.y = p.y + 0.0001f;
            p.y = p.y - 0.0001f;
        }
        const Vector2 d = q - p;
        SegmentInfo& info = cache[static_cast<std::size_t>(i)];
        info.segmentLength = d.magnitude();
        info.segmentDirectionNormalized = d.normalized();
        info.rightNormal = Vector2(info.segmentDirectionNormalized.y, -info.segmentDirectionNormalized.x);
        info.point = p;
    }
    const Vector4 full = LightingUV_HalfTexelFix(lineScales.z);
    const Vector4 none = LightingUV(0.0f);
    for (int i = 0; i < n; ++i) {
        const SegmentInfo& cur = cache[static_cast<std::size_t>(i)];
        // At the first point i - 1 is -1, where plain % would stay negative; a closed strip needs
        // its last segment there.
        const SegmentInfo& prev = cache[static_cast<std::size_t>(QORCore::QORMathf::Mod(i - 1, n))];
        Vector2 curDir = cur.segmentDirectionNormalized;
        Vector2 curRight = cur.rightNormal;
        Vector2 prevDir = prev.segmentDirectionNormalized;
        // An open strip has no segment before its first point or after its last, so the one
        // existing neighbour serves for both sides and the end is cut square.
        if (disconnected && i == 0) prevDir = curDir;
        if (disconnected && i == n - 1) {
            curDir = prev.segmentDirectionNormalized;
            curRight = prev.rightNormal;
        }
        const Vector2 sum = curDir + prevDir;
        const Vector2 m0 = Vector2(sum.y, -sum.x).normalized();
        // Dividing by this cosine keeps the width constant through a bend. Turning from (1, 0) to
        // (0, 1) gives m0 (0.707, -0.707) and square 0.707, so m is (1, -1), exactly 1 along
        // either segment's normal.
        const float square = Vector2::Dot(m0, curRight);
        // Where the outline turns straight back the two directions cancel and the mitre has no
        // width: the joint takes the current segment's plain right normal instead.
        const Vector2 m = (sum.magnitude() <= 1e-5f || std::abs(square) <= 1e-6f) ? curRight : m0 / square;
        const Vector2 o1 = m * lineScales.x;
        const Vector2 o2 = m * lineScales.y;
        const Vector2 P = cur.point;
        // The order is fixed: right core, left core, left fringe, right fringe. The index table
        // and the caps rely on it. Going straight up with scales 0.5 and 1, the x offsets are 0.5,
        // -0.5, -1.5 and 1.5.
        verts.push_back(LineVertex(P + o1, zOffset, full));
        verts.push_back(LineVertex(P - o1, zOffset, full));
        verts.push_back(LineVertex(P - o1 - o2, zOffset, none));
        verts.push_back(LineVertex(P + o1 + o2, zOffset, none));
    }
    const int segments = disconnected ? n - 1 : n;
    for (int s = 0; s < segments; ++s) {
        const int b = POINTS_IN_LINE_SEGMENT * s;
        // Wraps only for closed strips: with 4 points the last segment joins vertices 12..15 to
        // 0..3.
        const int c = POINTS_IN_LINE_SEGMENT * ((s + 1) % n);
        // Two triangles each for the core, the left fringe and the right fringe.
        const int t[TRIS_PER_SEGMENT * 3] = {b,     b + 1, c + 1, b, c + 1, c,     b + 1, b + 2, c + 2,
                                             b + 1, c + 2, c + 1, b, c,     c + 3, b + 3, b,     c + 3};
        tris.insert(tris.end(), std::begin(t), std::end(t));
    }
    // Passes the index of the last point, not the number of points.
    if (disconnected) doHeadsTails(verts, tris, lineScales, n - 1);
}

// Expects verts to hold this strip alone, since the head refers to vertices 0..3 directly, and the
// segment cache to be still that of this strip. Each cap has one full-power vertex and three black
// ones at radius b, 45 degrees apart.
void UIShapeSolid::doHeadsTails(std::vector<UIVertex>& verts, std::vector<int>& tris, Vector3 lineScales,
                                int pointCount) {
    const int c = static_cast<int>(verts.size());
    const float sx = lineScales.x;
    const float b = lineScales.x + lineScales.y;
    constexpr float k = 0.707f;
    const Vector4 full = LightingUV_HalfTexelFix(lineScales.z);
    const Vector4 none = LightingUV(0.0f);
    const std::vector<SegmentInfo>& cache = segmentDirectionCache();
    const auto add = [&verts, this](Vector2 p, Vector4 uv) {
        verts.push_back(LineVertex(p, zOffset, uv));
        return static_cast<int>(verts.size()) - 1;
    };
    const auto tri = [&tris](int a, int b2, int c2) {
        tris.push_back(a);
        tris.push_back(b2);
        tris.push_back(c2);
    };
    {
        const SegmentInfo& head = cache[0];
        const Vector2 P = head.point, D = head.segmentDirectionNormalized, R = head.rightNormal;
        const int HC = add(P - D * sx, full);
        tri(HC, 0, 1);
        // With scales 0.5 and 1, b is 1.5, so these two lie about 1.06 back and 1.06 to either
        // side.
        const int H1 = add(P - D * (k * b) - R * (k * b), none);
        const int H2 = add(P - D * (k * b) + R * (k * b), none);
        tri(HC, H1, 1);
        tri(H1, 2, 1);
        tri(3, H2, 0);
        tri(HC, 0, H2);
        const int H3 = add(P - D * b, none);
        tri(HC, H3, H1);
        tri(HC, H2, H3);
    }
    {
        const Vector2 Q = cache[static_cast<std::size_t>(pointCount)].point;
        // The direction comes from the entry before the last, because the last one points back to
        // the strip's start.
        const SegmentInfo& last = cache[static_cast<std::size_t>(pointCount - 1)];
        const Vector2 D = last.segmentDirectionNormalized, R = last.rightNormal;
        // c was taken before the head added its vertices. For two points c is 8, so these are
        // 4..7, while the head holds 8..11 and the tail 12..15.
        const int L0 = c - 4, L1 = c - 3, L2 = c - 2, L3 = c - 1;
        const int TC = add(Q + D * sx, full);
        tri(TC, L0, L1);
        const int T1 = add(Q + D * (k * b) - R * (k * b), none);
        const int T2 = add(Q + D * (k * b) + R * (k * b), none);
        tri(L1, L2, T1);
        tri(T1, TC, L1);
        tri(L0, TC, T2);
        tri(T2, L3, L0);
        const int T3 = add(Q + D * b, none);
        tri(TC, T1, T3);
        tri(TC, T3, T2);
    }
}

// Reads the segment cache as the last built strip left it. The counter is raised, not reset, so
// the caller sets its start value.
void UIShapeSolid::doSubdivision(std::vector<UIVertex>& verts, int laserIndex, Vector3 lineScales,
                                 int& finalStripPointsAdded) {
    const std::vector<SegmentInfo>& cache = segmentDirectionCache();
    if (laserIndex < 0 || static_cast<std::size_t>(laserIndex) >= cache.size() || lineSubdivision <= 0) {
        engine::Log::Warning(engine::LogChannel::Ui, "UI shape subdivision: no segment " +
                                                         std::to_string(laserIndex) + " or no step length");
        return;
    }
    const SegmentInfo& segment = cache[static_cast<std::size_t>(laserIndex)];
    // Rounds down: a length of 1700 with a step of 500 gives 3, and a segment shorter than one
    // step adds nothing.
    const int k = QORCore::QORMathf::FloorToInt(segment.segmentLength / static_cast<float>(lineSubdivision));
    engine::Log::Info(engine::LogChannel::Ui, "UI shape subdivision: " + std::to_string(k));
    if (k < 1) return;
    const Vector2 D = segment.segmentDirectionNormalized;
    const Vector2 R = segment.rightNormal;
    Vector2 c = segment.point + D * (k == 1 ? 0.5f : 0.25f);
    const float s = lineScales.x;
    const Vector4 none = LightingUV(0.0f);
    for (int step = 0; step < k; ++step) {
        const Vector2 first = c - R * s;
        // The power runs from gradientMinMaxValues x at the rect's middle to its y at the sides.
        const float side =
            std::abs(engine::Mathf::InverseLerp(LocalLeft(), LocalRight(), first.x) - 0.5f) * 2.0f;
        // With x 0 and y 1, a point three quarters across the rect has side 0.5 and so power 0.5.
        const float w = gradientMinMaxValues.x + (gradientMinMaxValues.y - gradientMinMaxValues.x) * side;
        const Vector4 full = LightingUV(w);
        verts.push_back(LineVertex(first, zOffset, full));
        verts.push_back(LineVertex(c - R * (s + lineAntialiasWidth), zOffset, none));
        verts.push_back(LineVertex(c + R * (s + lineAntialiasWidth), zOffset, none));
        verts.push_back(LineVertex(c + R * s, zOffset, full));
        ++finalStripPointsAdded;
        c = c + D * 0.5f;
    }
}

}  // namespace QORUI::Components
