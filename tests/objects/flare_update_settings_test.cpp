// The flare request's camera helpers: the fading factor of a light that has a direction and the
// light's viewport point, both with the camera their caller gives, and their neutral answers without one.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "objects/behaviours/flare_update_settings.h"

namespace {

using engine::Vector3;
using Helixor::Flares::FlareUpdateSettings;

// A camera 4 m behind the origin, looking along +z.
class FlareCameraHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        eye = engine::GameObject::Create("Eye");
        eye->transform().SetPosition({0.0f, 0.0f, -4.0f});
        camera = &eye->AddComponent<engine::Camera>();
    }
    void TearDown() override { engine::World::Instance().Reset(); }

    engine::Handle<engine::GameObject> eye;
    engine::Camera* camera = nullptr;
};

TEST_F(FlareCameraHelpers, TheFadingFactorIsHowSquarelyTheLightFacesTheCamera) {
    struct Case {
        Vector3 pos;
        Vector3 dir;
        float dot;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 1.0f},   // straight at the camera
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, -1.0f},   // straight away
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f},    // across
        {{4.0f, 0.0f, -4.0f}, {-1.0f, 0.0f, 0.0f}, 1.0f},  // beside the camera, facing it
        {{3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 0.8f},   // the camera at (-3, 0, -4) / 5 from it
        {{0.0f, -3.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.6f},   // the camera at (0, 3, -4) / 5 from it
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FlareUpdateSettings::CalcDot(c.pos, c.dir, camera), c.dot, 1e-6f)
            << c.pos.x << ", " << c.pos.y << ", " << c.pos.z;
}

TEST_F(FlareCameraHelpers, TheViewportPointIsWhereTheCameraSeesTheLight) {
    FlareUpdateSettings s;
    s.wpos = {0.0f, 0.0f, 6.0f};  // 10 m straight ahead
    const Vector3 ahead = s.CalcVPos(camera);
    EXPECT_NEAR(ahead.x, 0.5f, 1e-6f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-6f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    s.wpos = {1.0f, 2.0f, 3.0f};
    const Vector3 off = s.CalcVPos(camera);
    EXPECT_GT(off.x, 0.5f);
    EXPECT_GT(off.y, 0.5f);
    EXPECT_EQ(off, camera->WorldToViewportPoint(s.wpos));
}

TEST_F(FlareCameraHelpers, WithoutACameraNothingFadesAndTheLightIsAtTheViewportCentre) {
    EXPECT_EQ(FlareUpdateSettings::CalcDot({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 1.0f}, nullptr), 1.0f);
    FlareUpdateSettings s;
    s.wpos = {1.0f, 2.0f, 3.0f};
    EXPECT_EQ(s.CalcVPos(nullptr), Vector3(0.5f, 0.5f, 0.0f));
}

}  // namespace
