// The image-effect compositor: the blur chain, the effect table and accessors, the pass graph (depth
// first, twice when reached twice, results handed out), drawn effects on the software GPU (a dilated
// pixel, a squeeze over a cleared target, a mix of two inputs with an offset), and its bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/render/gl_material.h"
#include "engine/render/graphics_device.h"
#include "engine/render/render_assets.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "render/compositor.h"
#include "render/compositor_renderer.h"
#include "tests/render/frame_loop_fixture.h"

namespace {

using namespace QORRendering::Compositing;
using engine::Vector2;
using engine::Vector4;

// Checks effect values without a device, then draws small images and reads pixels back. The
// drawing tests share the CompositorDrawn fixture, which starts a device, empties the static
// material store and creates the renderer that Compositor::Render looks for in the scene. A
// typical test paints a texture with Image, adds named passes, joins them with Link, renders one
// by name and checks the result through WhitePixels or the captured log through Mentions. Links
// must be in place before Render, though their order among themselves is free. The store also
// remembers failed loads, so tests that switch the assets folder depend on its flush.
TEST(CompositorEffects, ABlurOfManyPixelsRunsOnAHalvedImage) {
    struct Step {
        EffectType type;
        float x, y;
    };
    // The vertical blur comes first: 9 is halved once to 4.5, blurred, then scaled back by 2. The
    // horizontal 25 is halved twice, 25 to 12.5 to 6.25, and one scale by 4 undoes both steps.
    const std::vector<Step> want = {
        {EffectType::Scale, 1.0f, 0.5f}, {EffectType::BlurVertical, 4.5f, 1.0f},
        {EffectType::Scale, 1.0f, 2.0f}, {EffectType::Scale, 0.5f, 1.0f},
        {EffectType::Scale, 0.5f, 1.0f}, {EffectType::BlurHorizontal, 6.25f, 1.0f},
        {EffectType::Scale, 4.0f, 1.0f},
    };
    const std::vector<Effect> chain = CompositeHelpers::Blur2D(25.0f, 9.0f);
    ASSERT_EQ(chain.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(chain[i].effectType, want[i].type) << i;
        EXPECT_FLOAT_EQ(chain[i].effectParameters.x, want[i].x) << i;
        EXPECT_FLOAT_EQ(chain[i].effectParameters.y, want[i].y) << i;
    }
    // The limit itself counts as large: 8 becomes 4 between a scale by 0.5 and one by 2. The
    // horizontal 1 needs no scaling, which makes four effects in all.
    const std::vector<Effect> eight = CompositeHelpers::Blur2D(1.0f, 8.0f);  // 8 is already halved
    ASSERT_EQ(eight.size(), 4u);
    EXPECT_EQ(eight[0].valueScale(), Vector2(1.0f, 0.5f));
    EXPECT_FLOAT_EQ(eight[1].valueBlur(), 4.0f);
    // Both values lie under 8, so the chain is the two blurs alone, with their sizes unchanged.
    const std::vector<Effect> small = CompositeHelpers::Blur2D(5.0f, 7.9f);
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0].effectType, EffectType::BlurVertical);
    EXPECT_FLOAT_EQ(small[0].valueBlur(), 7.9f);
    EXPECT_EQ(small[1].effectType, EffectType::BlurHorizontal);
    EXPECT_FLOAT_EQ(small[1].valueBlur(), 5.0f);
}

TEST(CompositorEffects, TheTableAndTheAccessors) {
    EXPECT_EQ(Mask(EffectType::Dilate), 9);
    EXPECT_EQ(Mask(EffectType::Scale), 3);
    EXPECT_EQ(Mask(EffectType::Invert), 0);
    EXPECT_EQ(Limits(EffectType::BlurVertical), Vector4(100.0f, 100.0f, 100.0f, 1.0f));
    EXPECT_EQ(Limits(EffectType::MixGradient), Vector4(2.0f, 1.0f, 1.0f, 1.0f));
    Effect e(EffectType::Dilate);
    // One dilation value fills both x and y, while z and w keep their default of 1. The mixer
    // value below goes into w, so the two setters do not disturb each other.
    e.valueDilate(3.0f);
    EXPECT_EQ(e.effectParameters, Vector4(3.0f, 3.0f, 1.0f, 1.0f));
    e.valueMixer(0.25f);
    e.input1Offset(Vector2(2.0f, -1.0f));
    EXPECT_FLOAT_EQ(e.effectParameters.w, 0.25f);
    // The second input's offset sits in z and w; x and y stay zero because nothing has set them.
    EXPECT_EQ(e.inputPixelOffsets, Vector4(0.0f, 0.0f, 2.0f, -1.0f));
    EXPECT_EQ(CompositorEffectStore::effectNamesCache().size(), 32u);
    EXPECT_EQ(CompositorEffectStore::effectNamesCache()[31], "Compositing/Materials/Comp_MixGradient");
}

class CompositorDrawn : public render_test::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        engine::GraphicsSettings settings;
        settings.width = 64;
        settings.height = 64;
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(engine::GraphicsDevice::Start(settings));
        // The store is static, so materials or remembered failures from an earlier test would
        // otherwise carry over into this one.
        CompositorEffectStore::flushAllMaterials();
        renderer = &CompositorRenderer::Create();
    }
    void TearDown() override {
        // Materials are dropped while the device still runs; the device stops last, after the base
        // fixture has cleaned up.
        CompositorEffectStore::flushAllMaterials();
        FrameLoopTest::TearDown();
        engine::GraphicsDevice::Stop();
    }
    // A black image of that size with white pixels at the given places.
    static engine::Handle<engine::Texture2D> Image(int w, int h, std::vector<std::pair<int, int>> white) {
        // The places in the list are not checked against the size, so callers must keep them
        // inside the image.
        engine::Handle<engine::Texture2D> t =
            engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        for (auto [x, y] : white) t->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        // Painted pixels need an Apply before they are drawn. A caller may paint again afterwards,
        // as the squeeze test does, and must then apply again.
        t->Apply(false, false);
        return t;
    }
    // Counts pixels whose red is at least 250 and gives their inclusive bounding box. Green, blue
    // and alpha are not looked at. Without a match it returns 0 and leaves the minimums at 1 << 20
    // and the maximums at -1.
    static int WhitePixels(const engine::Texture2D& t, int& minX, int& maxX, int& minY, int& maxY) {
        int count = 0;
        minX = minY = 1 << 20;
        maxX = maxY = -1;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x) {
                if (t.GetPixel32(x, y).r < 250) continue;
                ++count;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        return count;
    }
    // Counts matching lines, not occurrences within a line, over the log captured so far. Totals
    // therefore grow during a test, and repeated runs compare with a running number or an earlier
    // count.
    int Mentions(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logs.Lines()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // A plain pointer to an object in the scene: once its game object is destroyed it must not be
    // used again.
    CompositorRenderer* renderer = nullptr;
};

TEST_F(CompositorDrawn, AWhitePixelDilatedByRBecomesASquareOfSide2RPlus1) {
    engine::Handle<engine::Texture2D> dot = Image(32, 32, {{16, 16}});
    // Radius 0 must leave the single pixel alone, 1 gives 3 by 3 = 9 pixels over 15 to 17, and 3
    // gives 49 over 13 to 19. The square stays clear of the image's edges, so nothing is cut off.
    for (int r : {0, 1, 3}) {
        auto comp = Compositor::CreateEffect("dilate");
        comp->AddEffect("source0");
        Effect dilate(EffectType::Dilate);
        dilate.valueDilate(static_cast<float>(r));
        comp->AddEffect("grown", dilate);
        // A list of names links passes as inputs, while a texture gives a source pass its image.
        // The source may receive its image after others have linked to it.
        comp->Link("grown", {"source0"});
        comp->Link("source0", dot.Get());
        engine::Handle<engine::Texture2D> out = Compositor::Render(*comp, "grown");
        ASSERT_TRUE(out);
        EXPECT_EQ(out->width(), 32);
        int x0, x1, y0, y1;
        EXPECT_EQ(WhitePixels(*out, x0, x1, y0, y1), (2 * r + 1) * (2 * r + 1)) << r;
        EXPECT_EQ(x0, 16 - r);
        EXPECT_EQ(x1, 16 + r);
        EXPECT_EQ(y0, 16 - r);
        EXPECT_EQ(y1, 16 + r);
        // Render hands its result over, so the caller destroys it.
        engine::World::Instance().Destroy(out.Get());
    }
}

TEST_F(CompositorDrawn, InputsRenderDepthFirstAndEachRenderHandsOutANewTexture) {
    engine::Handle<engine::Texture2D> dot = Image(8, 8, {{2, 2}});
    auto comp = Compositor::CreateEffect("graph");
    comp->AddEffect("src");
    comp->AddEffect("copy", EffectType::Copy);
    comp->AddEffect("both", EffectType::MixAdd);
    comp->Link("src", dot.Get());
    comp->Link("copy", {"src"});
    // An input name without a pass does not stop the render, and naming "copy" twice renders it
    // twice, since results are not shared between inputs.
    comp->Link("both", {"copy", "missing", "copy"});
    engine::Handle<engine::Texture2D> first = Compositor::Render(*comp, "both");
    EXPECT_EQ(comp->Find("copy")->renders, 2);  // reached twice
    EXPECT_EQ(comp->Find("both")->renders, 1);
    EXPECT_EQ(comp->Find("both")->lastRendered(), nullptr);  // handed out
    engine::Handle<engine::Texture2D> second = Compositor::Render(*comp, "both");
    // Checked only after the second render, which shows that rendering again does not destroy a
    // texture already handed out.
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_FALSE(Compositor::Render(*comp, "nowhere"));
    // The duplicate keeps the first; a link to an unknown pass does nothing.
    EXPECT_EQ(comp->AddEffect("copy", EffectType::Invert), nullptr);
    EXPECT_EQ(comp->Find("copy")->eff[0].effectType, EffectType::Copy);
    comp->Link("nowhere", dot.Get());
    EXPECT_EQ(comp->passes().size(), 3u);
    EXPECT_EQ(Mentions("already has a pass 'copy'"), 1);
}

TEST_F(CompositorDrawn, ASqueezeClearsTheTargetAroundTheShrunkImage) {
    engine::Handle<engine::Texture2D> white = Image(16, 8, {});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) white->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    white->Apply(false, false);
    auto comp = Compositor::CreateEffect("squeeze");
    comp->AddEffect("src");
    Effect half(EffectType::Scale);
    // Halving the width of 16 leaves 8 columns, centred at 4 to 11, with the height of 8
    // untouched: 64 white pixels.
    half.valueScale(Vector2(0.5f, 1.0f));
    comp->AddEffect("half", half);
    comp->Link("half", {"src"});
    comp->Link("src", white.Get());
    engine::Handle<engine::Texture2D> out = Compositor::Render(*comp, "half");
    ASSERT_TRUE(out);
    int x0, x1, y0, y1;
    EXPECT_EQ(WhitePixels(*out, x0, x1, y0, y1), 8 * 8);
    EXPECT_EQ(x0, 4);
    EXPECT_EQ(x1, 11);
    // The shrunk image does not cover these columns, so they are black only if the target was
    // cleared before the draw.
    EXPECT_EQ(out->GetPixel32(0, 4).r, 0);
    EXPECT_EQ(out->GetPixel32(15, 4).r, 0);
}

TEST_F(CompositorDrawn, AMixReadsTheSecondInputAtItsPixelOffset) {
    engine::Handle<engine::Texture2D> left = Image(8, 8, {{1, 1}});
    engine::Handle<engine::Texture2D> right = Image(8, 8, {{5, 5}});
    auto comp = Compositor::CreateEffect("mix");
    comp->AddEffect("a");
    comp->AddEffect("b");
    Effect add(EffectType::MixAdd);
    add.input1Offset(Vector2(-2.0f, 0.0f));  // the second image drawn two pixels to the left
    comp->AddEffect("sum", add);
    comp->Link("a", left.Get());
    comp->Link("b", right.Get());
    // The order of the list decides which image is the second input: "b" stands second, so the
    // offset moves it and leaves "a" in place.
    comp->Link("sum", {"a", "b"});
    engine::Handle<engine::Texture2D> out = Compositor::Render(*comp, "sum");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->GetPixel32(1, 1).r, 255);
    // The white pixel at column 5 lands at 5 - 2 = 3. Column 5 must then be black, or the image
    // would have been added at its old place as well.
    EXPECT_EQ(out->GetPixel32(3, 5).r, 255);
    EXPECT_EQ(out->GetPixel32(5, 5).r, 0);
    int x0, x1, y0, y1;
    EXPECT_EQ(WhitePixels(*out, x0, x1, y0, y1), 2);
}

TEST_F(CompositorDrawn, EveryEffectHasItsMaterialOfTheCompositorShader) {
    // Last is the end marker and has no material of its own.
    for (int t = 0; t < static_cast<int>(EffectType::Last); ++t) {
        engine::Material* material = CompositorEffectStore::GetMaterial(static_cast<EffectType>(t));
        ASSERT_NE(material, nullptr) << EffectTypeName(static_cast<EffectType>(t));
        auto* gl = dynamic_cast<engine::GLMaterial*>(material);
        ASSERT_NE(gl, nullptr);
        EXPECT_EQ(gl->shader()->name(), "compositor");
        // The material's number must equal the enum value. Inserting an effect in the middle of
        // EffectType shifts those after it, and their materials have to follow.
        EXPECT_FLOAT_EQ(material->GetFloat("_Effect"), static_cast<float>(t))
            << EffectTypeName(static_cast<EffectType>(t));
    }
}

TEST_F(CompositorDrawn, FailedMaterialLoadsAreKeptUntilFlushed) {
    const std::string assets = engine::Resources::assetsFolder();
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "helixor_no_assets";
    std::filesystem::create_directories(empty);
    engine::Resources::SetAssetsFolder(empty.string());
    // Goes with each change of folder, so that the next load is not answered from what the asset
    // cache already holds.
    engine::RenderAssets::Forget();
    // An expectation rather than an assertion: the test goes on when it fails, and the real folder
    // is restored below.
    EXPECT_EQ(CompositorEffectStore::GetMaterial(EffectType::Invert), nullptr);
    engine::Resources::SetAssetsFolder(assets);
    engine::RenderAssets::Forget();
    // The folder is good again and the asset cache is empty, so this null comes from the store's
    // own memory of the failure.
    EXPECT_EQ(CompositorEffectStore::GetMaterial(EffectType::Invert), nullptr);  // not tried again
    EXPECT_EQ(Mentions("no material for the effect Invert"), 1);
    CompositorEffectStore::flushAllMaterials();
    EXPECT_NE(CompositorEffectStore::GetMaterial(EffectType::Invert), nullptr);
    EXPECT_EQ(CompositorEffectStore::GetMaterial(EffectType::Last), nullptr);
}

TEST_F(CompositorDrawn, AMissingMaterialFailsEveryRunWithOneErrorLineAndNoResult) {
    engine::Handle<engine::Texture2D> dot = Image(8, 8, {{2, 2}});
    // Loads the materials for the base image's copy and the first effect while the folder is good.
    // They stay cached, so the invert is the only one left to fail.
    ASSERT_NE(CompositorEffectStore::GetMaterial(EffectType::Copy), nullptr);
    ASSERT_NE(CompositorEffectStore::GetMaterial(EffectType::Dilate), nullptr);
    auto comp = Compositor::CreateEffect("broken");
    comp->AddEffect("src");
    comp->AddEffect("chain", std::vector<Effect>{Effect(EffectType::Dilate), Effect(EffectType::Invert)});
    comp->Link("src", dot.Get());
    comp->Link("chain", {"src"});

    // The invert's material cannot be loaded on its first request; later runs meet the cached failure.
    const std::string assets = engine::Resources::assetsFolder();
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "helixor_no_assets";
    std::filesystem::create_directories(empty);
    engine::Resources::SetAssetsFolder(empty.string());
    engine::RenderAssets::Forget();
    // Only the first run sees the empty folder, which is put back at the end of its pass. The
    // second and third fail although the file could be loaded by then.
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        const int before = Mentions("compositor:");
        EXPECT_FALSE(Compositor::Render(*comp, "chain")) << "a chain cut short is no result";
        EXPECT_EQ(Mentions("compositor:"), before + 1) << "one line of its own (the loader logs the file)";
        // Effects are numbered from 1 in the message, so the invert at index 1 is effect 2. The
        // count equals the run number because earlier lines stay in the log.
        EXPECT_EQ(Mentions("effect 2 (Invert) has no material; the run fails"), run);
        engine::Resources::SetAssetsFolder(assets);
        engine::RenderAssets::Forget();
    }
    engine::Handle<engine::Texture2D> result;
    engine::Texture* inputs[] = {dot.Get()};
    // Calls the renderer directly, without the pass graph. This is the fourth failure after the
    // three runs above.
    EXPECT_FALSE(renderer->Render(result, comp->Find("chain")->eff, inputs));
    EXPECT_FALSE(result) << "the caller's texture stays as it was";
    EXPECT_EQ(Mentions("effect 2 (Invert) has no material"), 4);
}

TEST_F(CompositorDrawn, ADrawThatCannotBeMadeFailsTheRunAndDropsTheEarlierResult) {
    engine::Handle<engine::Texture2D> dot = Image(8, 8, {{2, 2}});
    auto comp = Compositor::CreateEffect("graph");
    comp->AddEffect("src");
    comp->AddEffect("grown", std::vector<Effect>{Effect(EffectType::Dilate), Effect(EffectType::Dilate)});
    comp->Link("src", dot.Get());
    comp->Link("grown", {"src"});
    // RenderPass keeps its result in the pass instead of handing it out, which provides the
    // earlier result that the failing run must drop.
    ASSERT_TRUE(comp->RenderPass("grown"));
    ASSERT_NE(comp->Find("grown")->lastRendered(), nullptr);

    // The quad goes once the base image is copied: the first effect's draw cannot be made.
    engine::Camera& camera = *renderer->compCamera.Get();
    // Declared before the lambda, which captures it by reference and reads it only when a frame is
    // drawn, after Add has stored the id.
    int hook = 0;
    hook = camera.onPostRender.Add([&](engine::Camera& drawn) {
        engine::World::Instance().DestroyImmediate(renderer->quadRenderer.Get());
        // The hook removes itself, so it fires once and does not outlive the local variables it
        // refers to.
        drawn.onPostRender.Remove(hook);
    });
    std::size_t before = logs.Lines().size();
    EXPECT_FALSE(Compositor::Render(*comp, "grown")) << "neither this run's part nor the earlier result";
    EXPECT_EQ(logs.Lines().size(), before + 1);
    EXPECT_EQ(Mentions("effect 1 (Dilate) failed: its camera or quad is gone; the run fails"), 1);
    EXPECT_EQ(comp->Find("grown")->lastRendered(), nullptr);

    before = logs.Lines().size();
    // The quad is still missing, so this run already stops at the base image's copy, one step
    // earlier than the run before, and logs a different message.
    EXPECT_FALSE(Compositor::Render(*comp, "grown"));
    EXPECT_EQ(logs.Lines().size(), before + 1) << "logged again on the next run";
    EXPECT_EQ(Mentions("the copy of the base image failed: its camera or quad is gone"), 1);
}

TEST_F(CompositorDrawn, WithoutABaseImageOrARendererNothingIsRendered) {
    auto comp = Compositor::CreateEffect("bad");
    comp->AddEffect("lonely", EffectType::Invert);
    // The pass has an effect but no linked input, so there is nothing to start the chain from.
    EXPECT_FALSE(Compositor::Render(*comp, "lonely"));
    EXPECT_EQ(Mentions("has no base image"), 1);
    engine::Handle<engine::Texture2D> result;
    EXPECT_FALSE(renderer->Render(result, {}, {}));

    engine::Handle<engine::Texture2D> dot = Image(4, 4, {{1, 1}});
    comp->AddEffect("src");
    comp->Link("src", dot.Get());
    // Gives the pass a valid input, so that the missing renderer is the only reason left for the
    // next failure.
    comp->Link("lonely", {"src"});
    // Destroys the renderer together with its game object; the fixture's pointer is not used after
    // this.
    engine::World::Instance().DestroyImmediate(&renderer->gameObject());
    EXPECT_FALSE(Compositor::Render(*comp, "lonely"));
    EXPECT_EQ(Mentions("no CompositorRenderer in the scene"), 1);
}

}  // namespace
