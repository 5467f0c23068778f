// Material copies through the recycler, value setters, the default-material test, texture
// reallocation, block writes, pixel reads by texture coordinates, rectangle flips, sub-mesh counts
// and the colour fade of a raw image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/builtin_materials.h"
#include "engine/render/recording_mesh.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "helpers/engine/engine_material_recycler.h"
#include "helpers/engine/extensions_materials.h"
#include "helpers/engine/extensions_texture.h"
#include "helpers/engine/extensions_tween.h"
#include "helpers/engine/texture_helpers.h"
#include "tests/helpers/scene_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

namespace EM = QORHelpers::ExtensionsMaterials;
namespace TH = QORHelpers::TextureHelpers;
using engine::Color;
using engine::Color32;
using engine::Handle;
using engine::RenderTexture;
using engine::Texture2D;
using engine::TextureFormat;
using QORHelpers::EngineMaterialRecycler;

class MaterialTextureHelpers : public helpers_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        previous_ = engine::MeshBackend::Current();
        engine::MeshBackend::SetCurrent(&backend);
        EngineMaterialRecycler::ResetForTests();
        previousSink_ = engine::Log::SetSink(
            [this](engine::LogLevel level, engine::LogChannel channel, std::string_view line) {
                if (channel == engine::LogChannel::Helpers)
                    helperLines.emplace_back(line);
                else if (previousSink_)
                    previousSink_(level, channel, line);
            });
    }
    void TearDown() override {
        engine::Log::SetSink(previousSink_);
        EngineMaterialRecycler::ResetForTests();
        engine::MeshBackend::SetCurrent(previous_);
        SceneFixture::TearDown();
    }
    engine::RecordingMaterial& Source(const std::string& name) {
        return *static_cast<engine::RecordingMaterial*>(backend.CreateMaterial(name));
    }
    engine::RecordingMeshBackend backend;
    std::vector<std::string> helperLines;
    engine::Log::Sink previousSink_;

private:
    engine::MeshBackend* previous_ = nullptr;
};

TEST_F(MaterialTextureHelpers, CopiesAreReusedLastFreedFirstPerSource) {
    engine::RecordingMaterial& rim = Source("rim");
    engine::RecordingMaterial& laser = Source("laser");
    engine::Material* a = EM::LumoAlloc(&rim);
    engine::Material* b = EM::LumoAlloc(&rim);
    engine::Material* c = EM::LumoAlloc(&laser);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, &rim);
    EXPECT_TRUE(EngineMaterialRecycler::IsHandedOut(*a));
    a->SetFloat("_Power", 3.0f);
    EM::LumoFree(a);
    EM::LumoFree(b);
    EM::LumoFree(a);     // freed twice: kept once
    EM::LumoFree(&rim);  // not a copy the recycler made: ignored
    EXPECT_EQ(EngineMaterialRecycler::FreeCount(rim), 2);
    EXPECT_EQ(EngineMaterialRecycler::FreeCount(laser), 0);
    // The last freed comes back first, then the one before, with its previous user's values.
    EXPECT_EQ(EM::LumoAlloc(&rim), b);
    engine::Material* again = EM::LumoAlloc(&rim);
    EXPECT_EQ(again, a);
    EXPECT_EQ(static_cast<engine::RecordingMaterial*>(again)->floats.at("_Power"), 3.0f);
    // None left: a new copy, made from its source.
    engine::Material* fresh = EM::LumoAlloc(&rim);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_EQ(static_cast<engine::RecordingMaterial*>(fresh)->clonedFrom, &rim);
    // Each source keeps its own copies.
    EM::LumoFree(c);
    EXPECT_NE(EM::LumoAlloc(&rim), c);
    EXPECT_EQ(EM::LumoAlloc(&laser), c);
}

TEST_F(MaterialTextureHelpers, AFreedCopyDestroyedWhileItWaitedIsReplaced) {
    engine::RecordingMaterial& rim = Source("rim");
    engine::Material* copy = EM::LumoAlloc(&rim);
    EM::LumoFree(copy);
    backend.DestroyMaterial(copy);
    engine::Material* next = EM::LumoAlloc(&rim);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(engine::IsAlive(next));
    EXPECT_EQ(EngineMaterialRecycler::FreeCount(rim), 0);
    EXPECT_TRUE(EngineMaterialRecycler::IsHandedOut(*next));
    EXPECT_EQ(EM::LumoAlloc(nullptr), nullptr);
    EXPECT_EQ(helperLines.size(), 1u);
}

TEST_F(MaterialTextureHelpers, TakingAndReturningCopiesAllocatesNothingOnceWarm) {
    engine::RecordingMaterial& rim = Source("rim");
    std::vector<engine::Material*> held(8, nullptr);
    for (auto& slot : held) slot = EM::LumoAlloc(&rim);
    for (auto* copy : held) EM::LumoFree(copy);
    helixor::testing::AllocationScope scope;
    for (int round = 0; round < 50; ++round) {
        for (auto& slot : held) slot = EM::LumoAlloc(&rim);
        for (auto* copy : held) EM::LumoFree(copy);
    }
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(MaterialTextureHelpers, SettersDoNothingOnAMissingMaterial) {
    engine::RecordingMaterial& rim = Source("rim");
    engine::Material* copy = EM::LumoAlloc(&rim);
    Handle<Texture2D> texture = Texture2D::Create(2, 2);
    const QORHelpers::QorTexture lookup{texture, QORHelpers::ColorSet::Blue};
    EXPECT_TRUE(EM::TrySetValue(copy, "_LaserTex", lookup));
    EXPECT_EQ(static_cast<engine::RecordingMaterial*>(copy)->textures.at("_LaserTex"), texture.Get());
    EM::TrySetValue(copy, "_Power", 2.0f);
    EM::TrySetValue(copy, "_AmbUV", engine::Vector4(1, 2, 3, 4));
    EM::TrySetValue(copy, "_Frame", engine::Matrix4x4::identity());
    EXPECT_EQ(static_cast<engine::RecordingMaterial*>(copy)->floats.at("_Power"), 2.0f);
    backend.DestroyMaterial(copy);
    engine::Material* gone = nullptr;
    EXPECT_FALSE(EM::TrySetValue(gone, "_LaserTex", lookup));
    EM::TrySetValue(gone, "_Power", 1.0f);
    EM::TrySetValue(gone, "_AmbUV", engine::Vector4());
    EM::TrySetValue(gone, "_Frame", engine::Matrix4x4());
    EM::LumoFree(gone);
    // A material destroyed during a frame counts as missing at once (it is still in memory until
    // the frame ends); one whose destroy is only pending is still there.
    struct Destroys : engine::Component {
        engine::RecordingMaterial* pending = nullptr;
        engine::RecordingMaterial* destroyed = nullptr;
        bool setOnPending = false;
        bool setOnDestroyed = true;
        bool floatWritten = true;
        void Update() override {
            engine::World::Instance().Destroy(*pending);
            setOnPending = EM::TrySetValue(pending, "_LaserTex", QORHelpers::QorTexture::Null());
            engine::World::Instance().DestroyImmediate(*destroyed);
            setOnDestroyed = EM::TrySetValue(destroyed, "_LaserTex", QORHelpers::QorTexture::Null());
            EM::TrySetValue(destroyed, "_Power", 1.0f);
            EM::TrySetValue(destroyed, "_AmbUV", engine::Vector4(1, 1, 1, 1));
            floatWritten = destroyed->floats.count("_Power") != 0 || destroyed->vectors.count("_AmbUV") != 0;
        }
    };
    auto pending =
        engine::World::Instance().AdoptAsset(std::make_shared<engine::RecordingMaterial>("pending"));
    auto destroyed =
        engine::World::Instance().AdoptAsset(std::make_shared<engine::RecordingMaterial>("destroyed"));
    auto& destroys = Make("destroys").AddComponent<Destroys>();
    destroys.pending = pending.Get();
    destroys.destroyed = destroyed.Get();
    Frames(1);
    EXPECT_TRUE(destroys.setOnPending);
    EXPECT_FALSE(destroys.setOnDestroyed);
    EXPECT_FALSE(destroys.floatWritten);
    EXPECT_TRUE(pending.IsDestroyed());
    EXPECT_TRUE(destroyed.IsDestroyed());
    EXPECT_FALSE(EM::TrySetValue(pending.Get(), "_LaserTex", QORHelpers::QorTexture::Null()));
}

TEST_F(MaterialTextureHelpers, TheDefaultUIMaterialAndMissingOnesCountAsNull) {
    engine::RecordingMaterial& rim = Source("rim");
    struct Case {
        const engine::Material* material;
        bool expected;
    };
    const Case cases[] = {
        {nullptr, true},
        {engine::BuiltinMaterials::UIDefault(), true},
        {&rim, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EM::isNull(c.material), c.expected);
        EXPECT_EQ(EM::isDefault(c.material), c.expected);
    }
}

TEST_F(MaterialTextureHelpers, RenderTexturesAreMadeAgainOnlyForAnotherSize) {
    Handle<RenderTexture> target;
    TH::ReAllocate(target, 256, 128);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->depth(), 0);
    EXPECT_EQ(target->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(target->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(target->filterMode(), engine::FilterMode::Bilinear);
    Handle<RenderTexture> deep = RenderTexture::Create(256, 128, 24);
    deep->SetWrapMode(engine::TextureWrapMode::Repeat);
    deep->SetFilterMode(engine::FilterMode::Point);
    const Handle<RenderTexture> before = deep;
    struct Case {
        int width, height;
        bool remade;
    };
    const Case cases[] = {
        {256, 128, false}, {512, 128, true}, {512, 128, false}, {0, 128, false}, {512, 20000, false}};
    for (const Case& c : cases) {
        const Handle<RenderTexture> was = deep;
        TH::ReAllocate(deep, c.width, c.height);
        EXPECT_EQ(!(deep == was), c.remade) << c.width << " x " << c.height;
        if (c.remade) {
            EXPECT_TRUE(was.IsDestroyed());
        }
        ASSERT_TRUE(deep);
        EXPECT_EQ(deep->depth(), 24);
        EXPECT_EQ(deep->wrapMode(), engine::TextureWrapMode::Repeat);
        EXPECT_EQ(deep->filterMode(), engine::FilterMode::Point);
    }
    EXPECT_EQ(deep->width(), 512);
    EXPECT_TRUE(before.IsDestroyed());
}

TEST_F(MaterialTextureHelpers, TexturesKeepTheirOwnFormatWhenMadeAgain) {
    struct Case {
        bool existing;
        TextureFormat existingFormat;
        bool cpu;
        TextureFormat expected;
    };
    const Case cases[] = {
        {false, TextureFormat::RGBA32, true, TextureFormat::RGBA32},
        {false, TextureFormat::RGBA32, false, TextureFormat::ARGB32},
        {true, TextureFormat::ARGB32, true, TextureFormat::ARGB32},
        {true, TextureFormat::Alpha8, false, TextureFormat::Alpha8},
    };
    for (const Case& c : cases) {
        Handle<Texture2D> texture;
        if (c.existing) {
            texture = Texture2D::Create(8, 8, c.existingFormat, true);
            texture->SetWrapMode(engine::TextureWrapMode::Repeat);
        }
        if (c.cpu) {
            TH::ReAllocateCPU(texture, 16, 4);
        } else {
            TH::ReAllocateCopy(texture, 16, 4);
        }
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->format(), c.expected);
        EXPECT_EQ(texture->width(), 16);
        EXPECT_EQ(texture->mipmapCount() > 1, c.existing);
        EXPECT_EQ(texture->wrapMode(),
                  c.existing ? engine::TextureWrapMode::Repeat : engine::TextureWrapMode::Clamp);
    }
}

TEST_F(MaterialTextureHelpers, BlocksCoverTheirColumnsAndRowsAndBadEndsAreRefused) {
    struct Case {
        int x, y, x2, y2;
        int written;  // texels set in a 6 x 6 texture
        bool logged;
    };
    const Case cases[] = {
        {2, 0, 5, 4, 12, false},                         // columns 2..4, rows 0..3
        {0, 0, 0, 0, 0, false},  {4, 4, 8, 8, 4, true},  // reaches outside: clipped
        {3, 0, 1, 2, 0, true},                           // x2 before x
        {0, 3, 2, 1, 0, true},                           // y2 before y
    };
    for (const Case& c : cases) {
        Texture2D& texture = *Texture2D::Create(6, 6, TextureFormat::RGBA32, false);
        const std::size_t helperBefore = helperLines.size();
        const std::size_t engineBefore = log.size();
        TH::SetPixelBlock(texture, c.x, c.y, c.x2, c.y2, Color(1, 0, 0, 1));
        int written = 0;
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool inBlock = x >= c.x && x < c.x2 && y >= c.y && y < c.y2;
                const bool red = texture.GetPixel32(x, y) == Color32(255, 0, 0, 255);
                EXPECT_EQ(red, inBlock) << x << ", " << y;
                written += red;
            }
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(helperLines.size() - helperBefore + log.size() - engineBefore, c.logged ? 1u : 0u)
            << "block (" << c.x << ", " << c.y << ") to (" << c.x2 << ", " << c.y2 << ")";
    }
}

TEST_F(MaterialTextureHelpers, APixelColourTextureIsOneAppliedTexel) {
    Handle<Texture2D> black = TH::CreatePixelColor(Color(0, 0, 0, 1));
    ASSERT_TRUE(black);
    EXPECT_EQ(black->width(), 1);
    EXPECT_EQ(black->height(), 1);
    EXPECT_FALSE(black->isReadable());
    EXPECT_EQ(black->format(), TextureFormat::RGBA32);
}

TEST_F(MaterialTextureHelpers, SwapYFlipsInsideTheImageAndKeepsTheHeight) {
    struct Case {
        engine::Rect rect;
        int height;
        engine::Rect expected;
    };
    const Case cases[] = {
        {{5, 10, 30, 10}, 100, {5, 79, 30, 10}},
        {{0, 0, 4, 1}, 1, {0, -1, 4, 1}},
        {{2, 0, 3, 0}, 8, {2, 7, 3, 0}},
    };
    for (const Case& c : cases) {
        const engine::Rect flipped = TH::SwapY(c.rect, c.height);
        EXPECT_EQ(flipped.x, c.expected.x);
        EXPECT_EQ(flipped.y, c.expected.y);
        EXPECT_EQ(flipped.width, c.expected.width);
        EXPECT_EQ(flipped.height, c.expected.height);
    }
}

TEST_F(MaterialTextureHelpers, PixelsByTextureCoordinatesFloorTheirColumnAndRow) {
    Texture2D& texture = *Texture2D::Create(4, 4, TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture.SetPixel(x, y, Color(x * 0.25f, y * 0.25f, 0, 1));
    }
    struct Case {
        engine::Vector2 uv;
        int x, y;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, 2, 2}, {{0.0f, 0.99f}, 0, 3}, {{0.26f, 0.24f}, 1, 0}, {{1.2f, -0.3f}, 3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(QORHelpers::ExtensionsTexture::GetPixel(texture, c.uv), texture.GetPixel(c.x, c.y))
            << c.uv.x << ", " << c.uv.y;
    }
}

TEST_F(MaterialTextureHelpers, SubMeshCountOfAHolderWithoutAMeshIsZero) {
    engine::RecordingMeshHolder holder;
    EXPECT_EQ(QORHelpers::ExtensionsMeshFilter::SubMeshCount(holder), 0);
    engine::Mesh* mesh = backend.CreateMesh();
    mesh->SetSubMeshCount(3);
    holder.SetSharedMesh(mesh);
    EXPECT_EQ(QORHelpers::ExtensionsMeshFilter::SubMeshCount(holder), 3);
}

// Stands in for the UI's raw image until the UI toolkit has one: a component with a colour.
struct StandInRawImage : engine::Component {
    Color current{1, 1, 1, 1};
    Color color() const { return current; }
    void SetColor(const Color& value) { current = value; }
};

TEST_F(MaterialTextureHelpers, TweenRGBAFadesTheImagesColourAndCallsBackAtTheEnd) {
    auto& image = Make("image").AddComponent<StandInRawImage>();
    image.current = Color(1, 0, 0, 1);
    int finished = 0;
    engine::TweenHandle tween =
        QORHelpers::ExtensionsTween::TweenRGBA(&image, Color(0, 0, 1, 0), 0.5f, [&] { ++finished; });
    EXPECT_TRUE(tween);
    Frames(15);  // a quarter second at 60 frames per second: half way
    EXPECT_NEAR(image.current.r, 0.5f, 0.05f);
    EXPECT_NEAR(image.current.b, 0.5f, 0.05f);
    EXPECT_EQ(finished, 0);
    Frames(20);
    EXPECT_EQ(image.current, Color(0, 0, 1, 0));
    EXPECT_EQ(finished, 1);
    // The form without a callback, stopped early by its caller.
    engine::TweenHandle second = QORHelpers::ExtensionsTween::TweenRGBA(&image, Color(1, 1, 1, 1), 1.0f);
    Frames(6);
    engine::World::Instance().tweens().Kill(second);
    const Color stopped = image.current;
    Frames(6);
    EXPECT_EQ(image.current, stopped);
}

TEST_F(MaterialTextureHelpers, TweenRGBAWithoutAnImageLogsAndStartsNothing) {
    StandInRawImage* none = nullptr;
    EXPECT_FALSE(QORHelpers::ExtensionsTween::TweenRGBA(none, Color(0, 0, 0, 1), 1.0f, [] {}));
    EXPECT_EQ(helperLines.size(), 1u);
    EXPECT_EQ(engine::World::Instance().tweens().runningCount(), 0u);
}

}  // namespace
