/*
 * Builds a strip that faces the camera from a list of world points and uploads it. Each update
 * projects the points to pixels, lets LineGenerator3D work out the corners there, and projects
 * those back into the vertex buffer. The result fits one camera view, so it has to be rebuilt when
 * the camera or the points move.
 */
#include "effects/lines/line_renderer_3d_cpu.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "game/decoration/texture_generator.h"
#include "game/decoration/visual_helpers.h"
#include "mesh/mesh_data.h"
#include "mesh/mesh_helper.h"

namespace Helixor {

using engine::Vector3;

engine::Texture* LineRenderer3D_CPU::lookupTexture() const {
    return QORRendering::TextureGenerator::GetTextureByColor4Type(color, laser).texture.Get();
}

void LineRenderer3D_CPU::UpdateMeshWithWorldPoints(engine::Camera* viewer,
                                                   const std::vector<Vector3>& points) {
    viewCam = viewer;
    initMesh();
    screenPoints.resize(points.size());
    // Without a camera the resized list holds no fresh projections, and process() returns before
    // reading it.
    if (viewCam != nullptr)
        for (std::size_t i = 0; i < points.size(); ++i)
            screenPoints[i] = viewCam->WorldToScreenPoint(points[i]);
    data->bounds.SetMinMax(Vector3(-1000.0f, -1000.0f, -1000.0f), Vector3(1000.0f, 1000.0f, 1000.0f));
    process();
}

void LineRenderer3D_CPU::process() {
    if (!enoughPoints(screenPoints.size()) || viewCam == nullptr) return;
    if (!lineMade_) {
        line = LineGenerator3D::NewLine(static_cast<int>(screenPoints.size()));
        lineMade_ = true;
    }
    line.SetNewPoints(screenPoints, screenLineThickness);
    int segments = static_cast<int>(line.segments.size());
    if (segments > maxQuadCount) {
        // The buffers hold maxQuadCount segments: the rest of the line is not drawn.
        engine::Log::WarningOnce(
            engine::LogChannel::Render,
            "LineRenderer3D_CPU: a line longer than its maxQuadCount segments is cut there");
        segments = std::max(maxQuadCount, 0);
    }
    const auto toWorld = [&](const Vector3& screen) { return viewCam->ScreenToWorldPoint(screen); };
    // Corners on the plus side of the offset take the first value and those on the minus side the
    // second, so the coordinate varies across the strip and not along it.
    const engine::Vector2 core = VisualHelpers::CalcLightingUV(1.0f);
    const engine::Vector2 edge = VisualHelpers::CalcLightingUV(0.0f);
    int j = 0;
    int k = 0;
    for (int s = 0; s < segments; ++s) {
        const LineGenerator3D::SegmentInfo& segment = line.segments[static_cast<std::size_t>(s)];
        const auto put = [&](int at, const Vector3& p, engine::Vector2 uv) {
            data->verts[static_cast<std::size_t>(at)] = toWorld(p);
            data->uv1_2[static_cast<std::size_t>(at)] = uv;
        };
        const auto tri = [&](int a, int b, int c) {
            data->indices[static_cast<std::size_t>(k++)] = a;
            data->indices[static_cast<std::size_t>(k++)] = b;
            data->indices[static_cast<std::size_t>(k++)] = c;
        };
        // A joined segment starts on the same mitred corners where the previous one ended, so it
        // adds two vertices and reaches back to j - 2 and j - 1. Segments must therefore be
        // written in order. The first segment is never joined, so these indices cannot go
        // negative. Three segments with both joints mitred use 4 + 2 + 2 = 8 vertices.
        if (segment.inConnected) {
            Vector3 p2, p3;
            segment.GetCornerEndPoints(p2, p3);
            put(j, p2, core);
            put(j + 1, p3, edge);
            tri(j - 2, j - 1, j);
            tri(j, j - 1, j + 1);
            j += 2;
        } else {
            Vector3 p0, p1, p2, p3;
            segment.GetCornerPoints(p0, p1, p2, p3);
            put(j, p0, core);
            put(j + 1, p1, edge);
            put(j + 2, p2, core);
            put(j + 3, p3, edge);
            tri(j, j + 1, j + 2);
            tri(j + 2, j + 1, j + 3);
            j += 4;
        }
    }
    // The index buffer may still hold triangles of a longer earlier line, which would go on being
    // drawn. After a line of 5 segments k is 30, so every slot from 30 on is cleared.
    std::fill(data->indices.begin() + k, data->indices.end(), 0);
    usedVertices_ = j;
    using Flags = QORMesh::MeshHelper::DataFlags;
    umesh->SetFrom(data.get(),
                   Flags::Indices | Flags::Verts | Flags::UVs | Flags::Bounds | Flags::UploadMesh);
}

}  // namespace Helixor
