// The fog of the level objects' shader as the render hub writes it: full at the fog distance in the
// world, none for an object shown in the UI (whose camera sees it hundreds of units away), none for a
// material the hub never wrote. Drawn on the software GPU and read back.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/math/vector4.h"
#include "engine/render/texture_2d.h"
#include "tests/engine/render_test_scene.h"
#include "tests/support/render_fixture.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using helixor::testing::RenderTest;

class ObjectFog : public RenderTest {};

TEST_P(ObjectFog, FullAtItsDistanceNoneInTheUIOrWhenNeverWritten) {
    if (!started) GTEST_SKIP() << "no graphics device";
    render_test::MakeCamera("camera", engine::Color(0, 0, 0, 1));
    // The lookup texture's own colour, at full share (alpha 1): what an unfogged object shows.
    engine::Texture2D& lookup = *engine::Texture2D::Create(2, 2);
    const std::array<engine::Color32, 4> blue{
        {{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}}};
    lookup.SetPixels32(blue);
    lookup.Apply(false, false);
    engine::GLMaterial& material = *engine::GLMaterial::Create("level_object");
    material.SetTexture("_LaserTex", &lookup);
    material.SetVector("_fogColor", Vector4(1, 1, 1, 1));
    engine::GLMesh& quad = render_test::MakeQuadMesh(4.0f);
    const std::vector<Vector3> normals(4, Vector3(0, 0, -1));
    quad.SetNormals(normals);
    // 12 units in front of the camera.
    render_test::MakeQuad("object", quad, material, {0, 0, 2});

    struct Case {
        const char* what;
        Vector4 fogDistance;
        int red;  // white fog mixed in, on the red channel
        int tolerance;
    };
    const Case cases[] = {
        {"never written", Vector4(0, 0, 0, 0), 0, 1},
        {"in the UI", Vector4(10000, 1, 1, 1), 0, 1},
        {"world fog, 12 of 90 m", Vector4(90, 1.0f / 90, 180, 2.0f / 90), 34, 2},
        {"world fog, nearer than 12 m", Vector4(8, 1.0f / 8, 16, 2.0f / 8), 255, 1},
    };
    for (const Case& c : cases) {
        material.SetVector("_fogDistance", c.fogDistance);
        Frames(1);
        const std::vector<int> pixel = PixelAt(32, 32);
        EXPECT_NEAR(pixel[0], c.red, c.tolerance) << c.what;
        EXPECT_EQ(pixel[2], 255) << c.what;
    }
}

HELIXOR_RENDER_TEST_APIS(ObjectFog);

}  // namespace
