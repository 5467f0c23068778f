// The canvas update's graphic rebuilds: once per dirtied graphic, stage 3 before stage 4, other stages
// never; the boolean-group hook after the mesh modifiers; the raycast registry following the flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/graphic_registry.h"
#include "engine/ui/mesh_modifier.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using engine::CanvasUpdate;
using engine::Graphic;
using engine::Vector2;

// A graphic that notes each population in the shared trace.
class CountingGraphic : public Graphic {
public:
    // Borrowed from the fixture and left null until Make sets it. Graphics that share one trace
    // show their relative order, which separate counters could not.
    std::vector<std::string>* trace = nullptr;
    // Counts mesh builds, while rebuildCalls counts stage calls. The two differ because the update
    // calls Rebuild at each stage, but the base class builds the mesh in just one of them.
    int populations = 0;
    int rebuildCalls = 0;
    void Rebuild(CanvasUpdate update) override {
        ++rebuildCalls;
        Graphic::Rebuild(update);
    }

protected:
    // The entry is written before the base class fills the mesh, so it precedes whatever the
    // modifiers and the hook add for the same build.
    void OnPopulateMesh(engine::VertexHelper& vh) override {
        ++populations;
        if (trace != nullptr) trace->push_back(gameObject().name() + ".populate");
        Graphic::OnPopulateMesh(vh);
    }
};

// Leaves a mark in both the trace and the mesh, so a test can check when the modifier ran and
// whether its result survived.
class NotingModifier : public engine::BaseMeshEffect {
public:
    explicit NotingModifier(std::vector<std::string>* trace) : trace_(trace) {}
    void ModifyMesh(engine::VertexHelper& vh) override {
        // Noted before the empty-mesh return, so a call on a mesh without vertices still shows in
        // the trace.
        trace_->push_back(gameObject().name() + ".modifier");
        // Visible in the mesh: the first vertex moves up by 1.
        if (vh.currentVertCount() == 0) return;
        // The vertex is copied out, changed and written back; without SetUIVertex the change would
        // stay in the local copy.
        engine::UIVertex v;
        vh.PopulateUIVertex(v, 0);
        v.position.y += 1.0f;
        vh.SetUIVertex(v, 0);
    }

private:
    std::vector<std::string>* trace_;
};

// Gives each test one camera and one canvas, plus a trace shared by all graphics from Make. Tests
// usually run a frame first, to use up the dirt left by creation, and then clear the trace or note
// the counters.
class RebuildTest : public scene_test::SceneTest {
protected:
    // The order matters: the canvas needs the camera, and MakeCanvas places it on that camera at
    // once, so the screen size has to be set before.
    void SetUp() override {
        SceneTest::SetUp();
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
    }
    // The hook is static and may hold references to locals of a finished test, so it is cleared
    // before the scene is torn down. The screen size is global too and goes back to 1280 x 720 for
    // the tests that follow.
    void TearDown() override {
        Graphic::onBooleanModifier = nullptr;
        SceneTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    // Each graphic is 50 x 50 around its pivot in the middle, so its bottom edge lies at y = -25.
    // The vertex checks below build on that number.
    CountingGraphic& Make(const std::string& name) {
        auto& g = ui_test::AddGraphic<CountingGraphic>(name, canvas->transform(), Vector2(), Vector2(50, 50));
        g.trace = &trace;
        return g;
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> trace;
};

TEST_F(RebuildTest, AGraphicDirtiedTwiceIsPopulatedOnce) {
    CountingGraphic& g = Make("g");
    Frames(1);
    // Taken after the first frame, so the build caused by creation is not counted.
    const int before = g.populations;
    g.rebuildCalls = 0;
    g.SetVerticesDirty();
    g.SetColor(engine::Color(1, 0, 0, 1));
    g.SetVerticesDirty();
    Frames(1);
    EXPECT_EQ(g.populations, before + 1);
    // Stage 3 and stage 4 each call Rebuild once, and one of the two populates. Three separate
    // queue entries would give six calls.
    EXPECT_EQ(g.rebuildCalls, 2) << "queued once: one call per stage";
    Frames(3);
    EXPECT_EQ(g.populations, before + 1) << "nothing dirty, nothing rebuilt";
}

TEST_F(RebuildTest, StageFourRebuildsAfterEveryStageThreeInTheSameUpdate) {
    CountingGraphic& glow = Make("glow");
    // Moves this graphic's mesh build from the default stage 3 to stage 4.
    glow.CustomMeshUpdateOrder = CanvasUpdate::LatePreRender;
    CountingGraphic& text = Make("text");
    CountingGraphic& other = Make("other");
    Frames(1);
    trace.clear();
    // The glow is queued first, yet rebuilds last.
    glow.SetVerticesDirty();
    text.SetVerticesDirty();
    other.SetVerticesDirty();
    const auto updates = engine::CanvasUpdateRegistry::updateCount();
    Frames(1);
    // One more update, not two, shows that both stages ran within the same pass.
    EXPECT_EQ(engine::CanvasUpdateRegistry::updateCount(), updates + 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"text.populate", "other.populate", "glow.populate"}));
}

TEST_F(RebuildTest, AGraphicAtStageFiveIsNeverRebuilt) {
    CountingGraphic& g = Make("g");
    // Set before the first frame; otherwise the build due after creation would already have run at
    // the default stage.
    g.CustomMeshUpdateOrder = CanvasUpdate::MaxUpdateValue;
    g.SetVerticesDirty();
    Frames(5);
    EXPECT_EQ(g.populations, 0);
    // The dirty flag is cleared by a build, so without one it stays set however many frames pass.
    EXPECT_TRUE(g.verticesDirty());
    EXPECT_FALSE(g.mesh());
}

TEST_F(RebuildTest, GroupThreeCallsTheHookOnceAfterTheModifiersAndGroupZeroNever) {
    std::vector<int> groups;
    // Captures the local groups by reference, which holds because the frame that calls the hook
    // runs inside this test.
    Graphic::onBooleanModifier = [&](int group, engine::RectTransform& rect, engine::VertexHelper& vh) {
        groups.push_back(group);
        trace.push_back(rect.gameObject().name() + ".hook");
        // The modifier has already moved the first vertex.
        engine::UIVertex v;
        vh.PopulateUIVertex(v, 0);
        // The first vertex starts at y = -25 and the modifier adds 1, giving -24. Both values are
        // exact in a float, so == is enough.
        trace.push_back(v.position.y == -24.0f ? "modified" : "unmodified");
    };
    CountingGraphic& grouped = Make("grouped");
    grouped.SetBooleanGroup(3);
    grouped.gameObject().AddComponent<NotingModifier>(&trace);
    CountingGraphic& plain = Make("plain");
    plain.gameObject().AddComponent<NotingModifier>(&trace);
    trace.clear();
    Frames(1);
    // The plain graphic has the same modifier but keeps the default group, so its build adds no
    // second entry.
    EXPECT_EQ(groups, std::vector<int>{3});
    EXPECT_EQ(trace, (std::vector<std::string>{"grouped.populate", "grouped.modifier", "grouped.hook",
                                               "modified", "plain.populate", "plain.modifier"}));
}

TEST_F(RebuildTest, ChangingTheBooleanGroupMarksNothingDirty) {
    CountingGraphic& g = Make("g");
    Frames(1);
    // The frame before has emptied the queue, so a dirty flag or queue entry seen below could come
    // from this call alone.
    g.SetBooleanGroup(2);
    EXPECT_EQ(g.booleanGroup(), 2);
    EXPECT_FALSE(g.verticesDirty());
    EXPECT_FALSE(engine::CanvasUpdateRegistry::IsQueuedForGraphicRebuild(g));
}

TEST_F(RebuildTest, EnablingOrDisablingAModifierRebuildsTheMesh) {
    CountingGraphic& g = Make("g");
    auto& modifier = g.gameObject().AddComponent<NotingModifier>(&trace);
    Frames(1);
    std::vector<engine::Vector3> vertices;
    g.mesh()->GetVertices(vertices);
    EXPECT_EQ(vertices[0].y, -24.0f);
    modifier.SetEnabled(false);
    EXPECT_TRUE(g.verticesDirty());
    Frames(1);
    g.mesh()->GetVertices(vertices);
    // Back at -25: the mesh is populated afresh, without the modifier's earlier shift.
    EXPECT_EQ(vertices[0].y, -25.0f);
    modifier.SetEnabled(true);
    Frames(1);
    g.mesh()->GetVertices(vertices);
    // Again -24 and not -23, so shifts do not add up from one rebuild to the next.
    EXPECT_EQ(vertices[0].y, -24.0f);
}

TEST_F(RebuildTest, ClearingTheRaycastFlagLeavesTheRegistryAtOnce) {
    CountingGraphic& g = Make("g");
    // Held by reference, so the checks below see the live list change without asking for it again.
    const auto& registry = engine::GraphicRegistry::GetGraphicsForCanvas(*canvas);
    ASSERT_EQ(registry.size(), 1u);
    g.SetRaycastTarget(false);
    EXPECT_TRUE(registry.empty());
    // Clearing a flag that is already clear must leave the list as it is.
    g.SetRaycastTarget(false);
    EXPECT_TRUE(registry.empty());
    g.SetRaycastTarget(true);
    EXPECT_EQ(registry.size(), 1u);
}

TEST_F(RebuildTest, EnablingAGraphicThatIsNoRaycastTargetDoesNotRegisterIt) {
    CountingGraphic& g = Make("g");
    g.SetRaycastTarget(false);
    g.SetEnabled(false);
    // Enabling is a second way into the registry besides the flag's setter, and it has to respect
    // the flag as well. The canvas is still found, since drawing needs it even without raycasts.
    g.SetEnabled(true);
    EXPECT_TRUE(engine::GraphicRegistry::GetGraphicsForCanvas(*canvas).empty());
    EXPECT_EQ(g.canvas(), canvas);
}

TEST_F(RebuildTest, ForceReSetVerticesDirtyQueuesTheGraphicAgainAtTheEnd) {
    CountingGraphic& a = Make("a");
    CountingGraphic& b = Make("b");
    Frames(1);
    trace.clear();
    a.SetVerticesDirty();
    b.SetVerticesDirty();
    // Takes the graphic out of its first place: the queue a, b becomes b, a.
    a.ForceReSetVerticesDirty();
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"b.populate", "a.populate"}));
}

// Dirties another graphic once, while its own mesh is built.
class Poke : public engine::BaseMeshEffect {
public:
    // Cleared before the target is dirtied, so one assignment gives one poke; later builds of the
    // owner leave the target alone.
    Graphic* other = nullptr;
    void ModifyMesh(engine::VertexHelper&) override {
        if (other == nullptr) return;
        Graphic* target = other;
        other = nullptr;
        target->SetVerticesDirty();
    }
};

TEST_F(RebuildTest, AGraphicDirtiedAfterItsRebuildInThePassIsRebuiltAgainInThatPass) {
    CountingGraphic& first = Make("first");
    CountingGraphic& second = Make("second");
    Frames(1);
    first.SetVerticesDirty();
    // Enabling the modifier queues the second graphic, after the first.
    second.gameObject().AddComponent<Poke>().other = &first;
    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first.populate", "second.populate", "first.populate"}));
    EXPECT_FALSE(first.verticesDirty());
    trace.clear();
    // A second frame shows that the extra rebuild left nothing queued.
    Frames(1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(RebuildTest, TheMeshCarriesEveryVertexChannel) {
    struct Channels : Graphic {
        void OnPopulateMesh(engine::VertexHelper& vh) override {
            vh.Clear();
            engine::UIVertex v;
            // The three points lie on one line, which is enough here: the test reads the vertex
            // data back and draws no picture.
            for (int i = 0; i < 3; ++i) {
                v.position = engine::Vector3(static_cast<float>(i), 1.0f, 2.5f);
                v.uv1 = engine::Vector4(1, 2, 3, 4);
                v.uv2 = engine::Vector4(5, 6, 7, 8);
                v.uv3 = engine::Vector4(9, 10, 11, 12);
                v.color = engine::Color32(10, 20, 30, 40);
                vh.AddVert(v);
            }
            vh.AddTriangle(0, 1, 2);
        }
    };
    auto& g = ui_test::AddGraphic<Channels>("channels", canvas->transform(), Vector2(), Vector2(10, 10));
    Frames(1);
    engine::GLMesh& mesh = *g.mesh();
    std::vector<engine::Vector3> positions, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> uv3;
    std::vector<engine::Color> colors;
    mesh.GetVertices(positions);
    mesh.GetNormals(normals);
    mesh.GetTangents(tangents);
    mesh.GetUVs(3, uv3);
    mesh.GetColors(colors);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[2].z, 2.5f);
    // Normal and tangent are not set above, so these are the defaults of UIVertex carried into the
    // mesh.
    EXPECT_TRUE(normals[0] == engine::Vector3(0, 0, -1));
    EXPECT_TRUE(tangents[0] == engine::Vector4(1, 0, 0, -1));
    // Read as Vector2, the channel yields the first two of its four components: (9, 10, 11, 12)
    // becomes (9, 10).
    EXPECT_TRUE(uv3[1] == Vector2(9, 10));
    // The byte 20 comes back as a fraction, 20 / 255 or about 0.078, hence the tolerance.
    EXPECT_NEAR(colors[0].g, 20.0f / 255.0f, 1e-6f);
}

}  // namespace
