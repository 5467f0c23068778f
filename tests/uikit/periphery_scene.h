#pragma once
// A busy UI periphery for steady-play checks (the allocation test draws it, the benchmark times it):
// a DynamicPositions sprite layer of 500 sprites (plain, nine-slice, tiled and four-frame animated
// ones, a fifth of each but the plain, which are two fifths) that Animate moves every frame, every
// small animation component running (credits roll, tilt follower, gears, rotators, ping-pong scaler
// and mover, sideways swing), and a rounded glow (a shape graphic with glow corners of five-point
// arcs) that Animate pulses while its rect breathes, so the canvas rebuilds it every frame.
//
// Build needs the shape store to hold a shape named "square", a mesh backend, and a clean frame loop.
#include <cmath>
#include <string>

#include "engine/math/color.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "tests/engine/ui_test_scene.h"
#include "uikit/animations/anim_credits.h"
#include "uikit/animations/gui_gear_rotator.h"
#include "uikit/animations/gui_z_rotator.h"
#include "uikit/animations/gyro_tilter.h"
#include "uikit/animations/ping_pong.h"
#include "uikit/animations/ui_anchor_anim.h"
#include "uikit/animations/z_rotator.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/sprites/sprite_2d_renderer.h"
#include "uikit/sprites/sprite_updator.h"

namespace uikit_test {

struct PeripheryScene {
    static constexpr int kSprites = 500;
    // Quads of the layer: 100 nine-slices, 100 sprites of three tiles, 300 single quads.
    static constexpr int kQuads = 100 * 9 + 100 * 3 + 300;

    engine::Handle<engine::Texture2D> atlas;
    engine::Handle<engine::Sprite> sprite;  // 16 x 16 texels, 4-texel borders
    engine::Handle<engine::Sprite> strip;   // 48 x 12 texels, four frames side by side
    QORUI::SpriteUpdator::SpriteList sprites;
    QORUI::SpriteUpdator* updator = nullptr;
    QORUI::SpriteUpdator::SpriteLayer* layer = nullptr;
    QORAnimation::GUI_GearRotator* gears = nullptr;
    QORAnimation::GUI_ZRotator* guiRotator = nullptr;
    QORAnimation::ZRotator* zRotator = nullptr;
    QORAnimation::AnimCredits* credits = nullptr;
    engine::RectTransform* creditsRoot = nullptr;
    QORUI::Components::UIShapeSolid* glow = nullptr;
    int frame = 0;

    // Everything under root (a canvas's rect; the sprites hang off an object of their own).
    void Build(engine::RectTransform& root) {
        using QORUI::SpriteUpdator;
        atlas = engine::Texture2D::Create(64, 32, engine::TextureFormat::RGBA32, false);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                atlas->SetPixel(x, y, engine::Color(x / 63.0f, y / 31.0f, 0.5f, 1.0f));
        atlas->Apply(false);
        sprite = engine::Sprite::Create(atlas.Get(), engine::Rect(0, 0, 16, 16), engine::Vector2(0.5f, 0.5f),
                                        100.0f, engine::Vector4(4, 4, 4, 4));
        strip = engine::Sprite::Create(atlas.Get(), engine::Rect(16, 0, 48, 12));
        sprites.assign(kSprites, SpriteUpdator::SpriteBase());
        for (int i = 0; i < kSprites; ++i) {
            SpriteUpdator::SpriteBase& s = sprites[static_cast<std::size_t>(i)];
            switch (i % 5) {
                case 0:
                    s.Sprite(sprite.Get());
                    s.cached._spriteMode = SpriteUpdator::SpriteMode::Splitted3x3;
                    s.Size(engine::Vector2(40.0f, 24.0f));
                    break;
                case 1:
                    s.Sprite(sprite.Get());
                    s.cached._spriteMode = SpriteUpdator::SpriteMode::TiledHoriztontal;
                    s.Size(engine::Vector2(40.0f, 16.0f));
                    break;
                case 2:
                    s.Sprite(strip.Get());
                    s.SetupAnim(4, SpriteUpdator::AnimationDirection::Horizontal);
                    break;
                default:
                    s.Sprite(sprite.Get());
                    break;
            }
        }
        engine::Material* material = engine::MeshBackend::Current()->CreateMaterial("unlit_texture");
        auto updatorObject = engine::GameObject::Create("sprites");
        updatorObject->transform().SetLocalScale(engine::Vector3(10.0f, 10.0f, 10.0f));  // a texel a unit
        updator = &updatorObject->AddComponent<SpriteUpdator>();
        layer = updator->CreateLayer("moving", 1.0f, material, atlas.Get(), &sprites,
                                     SpriteUpdator::LayerUpdateMode::DynamicPositions);

        const auto rect = [&root](const std::string& name) -> engine::RectTransform& {
            return ui_test::Element(name, &root, engine::Vector2(40.0f, 10.0f),
                                    engine::Vector2(20.0f, 20.0f));
        };
        gears = &rect("gear").gameObject().AddComponent<QORAnimation::GUI_GearRotator>();
        gears->linkedGear = &rect("linked gear");
        gears->myTeethCount = 10;
        gears->linkedTeethCount = 20;
        guiRotator = &rect("gui rotator").gameObject().AddComponent<QORAnimation::GUI_ZRotator>();
        zRotator = &rect("z rotator").gameObject().AddComponent<QORAnimation::ZRotator>();
        rect("scaler").gameObject().AddComponent<QORAnimation::PiingPongScaler>();
        rect("mover").gameObject().AddComponent<QORAnimation::PingPongMover>().endPosition =
            engine::Vector3(30.0f, 10.0f, 0.0f);
        rect("swing").gameObject().AddComponent<QORUI::Components::UIAnchorAnim>().quantizedPositions = 3;
        rect("tilt").gameObject().AddComponent<QORAnimation::GyroTilter>().forceGyroAlways = true;
        QORAnimation::GyroTilter::rotationSpeedReading = engine::Vector3(3.0f, -1.0f, 0.0f);
        QORAnimation::GyroTilter::accelerationReading = engine::Vector3(0.2f, 0.5f, 0.0f);
        creditsRoot = static_cast<engine::RectTransform*>(
            &engine::GameObject::CreateWith<engine::RectTransform>("credits root")->transform());
        credits = &engine::GameObject::Create("credits")->AddComponent<QORAnimation::AnimCredits>();
        credits->rootText = creditsRoot;
        credits->Init();

        using QORUI::Components::UIShapeSolid;
        glow = &ui_test::AddGraphic<UIShapeSolid>("glow", root, engine::Vector2(0.0f, 20.0f),
                                                  engine::Vector2(60.0f, 60.0f));
        glow->refNameGUI = "square";
        glow->shapeMode = UIShapeSolid::ShapeSolidMode::ShapeMesh;
        glow->glowSegmentCount = 6;
        glow->glowInnerRadius = 20.0f;
        glow->glowOuterRadius = 50.0f;
        glow->glowCornerSmoothing = 7;  // arcs of five points at each corner
    }

    // What the game does before a frame: moves every sprite, steps the animated ones' frames (their
    // texture coordinates rewritten), pulses the glow and resizes its rect.
    void Animate() {
        using QORUI::SpriteUpdator;
        const float t = static_cast<float>(frame) / 60.0f;
        for (int i = 0; i < kSprites; ++i) {
            SpriteUpdator::SpriteBase& s = sprites[static_cast<std::size_t>(i)];
            const float a = 0.0127f * static_cast<float>(i) + t;
            s.SetX(140.0f * std::sin(a * 1.3f), SpriteUpdator::SpriteAlignment::Middle);
            s.SetY(80.0f * std::cos(a * 0.7f), SpriteUpdator::SpriteAlignment::Bot);
            if (i % 5 == 2) s.SetFrame(frame / 4 + i);
        }
        layer->SetDirty(SpriteUpdator::DirtyMode::UVs);
        // The glow's radii are rect units, so it follows its own fields, not the rect; the rect's change
        // is what makes the canvas rebuild the graphic.
        const float breath = std::sin(t * 3.0f);
        glow->glowInnerRadius = 20.0f + 4.0f * breath;
        glow->glowOuterRadius = glow->glowInnerRadius + 30.0f;
        glow->rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                        60.0f + 10.0f * breath);
        glow->rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                        60.0f + 10.0f * breath);
        ++frame;
    }
};

}  // namespace uikit_test
