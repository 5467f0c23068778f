// A pooled 3D mesh inside a UI rectangle: delay, grow, shrink, replacement, spin and bad set-ups.
#include "uikit/objects3d/ui_3d_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tick.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "tests/uikit/frame_clock.h"
#include "tests/uikit/uikit_fixture.h"

namespace {

using engine::Vector3;
using QORUI::Components::UI_3DObject;

// A mesh instance of the fake pool: a unit cube's box on an engine object of its own.
class FakeClone : public Helixor::ClonedMeshInfo {
public:
    // The box starts as the single corner at -0.5 and is stretched to the opposite corner at 0.5.
    // The list of recycled names is borrowed, so it must outlive the clone.
    FakeClone(std::string name, std::vector<std::string>* recycled)
        : name_(std::move(name)), recycled_(recycled) {
        object_ = engine::GameObject::Create("clone " + name_);
        box_.Init(Vector3(-0.5f, -0.5f, -0.5f));
        box_.Update_SLOW(Vector3(0.5f, 0.5f, 0.5f));
    }
    Vector3 LocalPosition() const override { return object_->transform().localPosition(); }
    void SetLocalPosition(Vector3 p) override { object_->transform().SetLocalPosition(p); }
    engine::Quaternion LocalRotation() const override { return object_->transform().localRotation(); }
    void SetLocalRotation(engine::Quaternion q) override { object_->transform().SetLocalRotation(q); }
    const QORMaths::OOBB_3D_Thin& fullMeshOOBB() const override { return box_; }
    // The centre lies off the origin on purpose: a model mounted to spin about its centre must
    // then show an offset of -0.25 in y, which a centre at zero could not reveal.
    Vector3 centerOfMass() const override { return Vector3(0.0f, 0.25f, 0.0f); }
    Vector3 OOBBTargetCenterLocalPos() const override { return Vector3(); }
    bool IsLocalLineShapeHit(Vector3, Vector3, Vector3&) override { return false; }
    bool HasRendererLink() const override { return true; }
    void SetAmbientUV(engine::Vector4) override {}
    // Only the engine object is destroyed here. The FakeClone stays in the pool's list, so a test
    // can still read its flags after the model has been given back.
    void Recycle() override {
        recycled_->push_back(name_);
        engine::World::Instance().Destroy(object_.Get());
    }
    // The handle is tested first, so after the engine object has gone the caller gets null and not
    // a dangling transform.
    engine::Transform* transform() override { return object_ ? &object_->transform() : nullptr; }
    void UseUIRendering() override { uiRendering = true; }
    bool uiRendering = false;
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::vector<std::string>* recycled_;
    engine::Handle<engine::GameObject> object_;
    QORMaths::OOBB_3D_Thin box_;
};

// Stands in for the mesh pool and keeps a record of what was asked for and what came back. The
// request is noted before the name is judged, so even a refused "unknown" appears in the list.
class FakePool : public Helixor::MeshPoolNeighbours {
public:
    Helixor::ClonedMeshInfo* GetFromAllMeshes(const std::string& catalogName, Helixor::MeshSettings,
                                              Helixor::VisualSettings vis) override {
        requests.push_back(catalogName);
        colours.push_back(vis.mainColor);
        if (catalogName == "unknown") return nullptr;
        // Clones are held by unique_ptr, so the raw pointers handed out stay valid when the vector
        // grows.
        clones.push_back(std::make_unique<FakeClone>(catalogName, &recycled));
        return clones.back().get();
    }
    std::vector<std::string> requests;
    std::vector<Helixor::ColorSet> colours;
    std::vector<std::string> recycled;
    std::vector<std::unique_ptr<FakeClone>> clones;
};

class UI3DObjectTest : public uikit_test::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        QORCore::Tick::Reset();
        // The pool has to be in place before an item asks for a mesh. It is a member of the
        // fixture, which is why TearDown uninstalls it before it dies.
        Helixor::MeshPoolNeighbours::Install(&pool);
        uikit_test::ClockFrame();
    }
    void TearDown() override {
        Helixor::MeshPoolNeighbours::Install(nullptr);
        UikitFixture::TearDown();
    }
    // A 100-unit-high rect with its orientation and pivot nodes.
    UI_3DObject& Make(bool withNodes = true) {
        auto object = engine::GameObject::CreateWith<engine::RectTransform>("icon");
        static_cast<engine::RectTransform&>(object->transform()).SetSizeDelta(engine::Vector2(100, 100));
        if (withNodes) {
            // The item's nodes form a chain: the rect holds "orientation", which holds "pivot".
            // They are built before Start runs; without them the item requests no mesh at all.
            auto orientation = engine::GameObject::Create("orientation");
            orientation->transform().SetParent(&object->transform(), false);
            auto pivot = engine::GameObject::Create("pivot");
            pivot->transform().SetParent(&orientation->transform(), false);
        }
        auto& item = object->AddComponent<UI_3DObject>();
        item.aligningMode = UI_3DObject::AligningMode::Ignore;
        // Start is called by hand, after the aligning mode has been chosen. A test that changes a
        // field Start reads has to call it again.
        item.Start();
        return item;
    }
    // One frame of 1/60 s; the pivot's scale afterwards.
    float Tick(UI_3DObject& item) {
        // The clock and the item are advanced by the same frame. The pivot is read without a
        // check, so this helper is only for items made with their nodes.
        uikit_test::ClockFrame();
        item.OnTick(1.0f / 60.0f);
        return item.pivot3D->localScale().x;
    }
    FakePool pool;
};

// The mesh is requested at once, even with a delay; only its scale waits. The full size is the
// 100-unit rect times 0.81, which makes 81.
TEST_F(UI3DObjectTest, ADelayedModelStaysInvisibleThenGrowsToEightyOnePercentOfTheFit) {
    UI_3DObject& item = Make();
    item.SetupNewMesh("star", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.5f);
    ASSERT_EQ(pool.requests, (std::vector<std::string>{"star"}));
    EXPECT_EQ(pool.colours.front(), Helixor::ColorSet::Yellow);
    int frame = 0;
    // The delay lasts 30 frames, and the check stops after 29 so that rounding in the summed time
    // cannot upset it.
    for (; frame < 29; ++frame) ASSERT_EQ(Tick(item), 0.0f) << "invisible during the delay, frame " << frame;
    // Stays at -1 if the exact final scale is not reached within 60 frames, which makes the check
    // below fail instead of looping without end.
    int grownAt = -1;
    for (; frame < 60 && grownAt < 0; ++frame)
        if (Tick(item) == 100.0f * 0.81f) grownAt = frame + 1;
    // 0.5 s of delay and 0.15 s of growth: 39 frames of 1/60 s, to the frame.
    EXPECT_NEAR(grownAt, 39, 1);
    EXPECT_EQ(item.curLerp, 1.0f);
    EXPECT_EQ(item.direction, 0.0f);
    // The model hangs under the pivot, shifted by minus its centre of mass: a centre of (0, 0.25,
    // 0) gives a position of (0, -0.25, 0).
    const engine::Transform* model = pool.clones.front()->transform();
    EXPECT_EQ(model->parent(), item.pivot3D);
    EXPECT_EQ(model->localPosition(), Vector3(0.0f, -0.25f, 0.0f)) << "spins about its centre";
    EXPECT_TRUE(pool.clones.front()->uiRendering) << "drawn by the UI's cameras";
}

TEST_F(UI3DObjectTest, DestroyedWithItsScreenItGivesItsModelBack) {
    UI_3DObject& item = Make();
    item.SetupNewMesh("coin", Helixor::ColorSet::Yellow, Helixor::ColorSet::Brown, 0.0f);
    Tick(item);
    // Shows that the model was still in use before the destruction, so the recycled name can only
    // come from the item's own end.
    ASSERT_TRUE(pool.recycled.empty());
    engine::World::Instance().DestroyImmediate(&item.gameObject());
    EXPECT_EQ(pool.recycled, (std::vector<std::string>{"coin"}));
}

// Growth takes 0.15 s, or nine frames, so five frames leave the first model part-grown. The second
// name then waits: its mesh is requested only once the first has shrunk and gone back to the pool.
TEST_F(UI3DObjectTest, ANewNameWhileGrowingShrinksTheFirstThenGrowsTheSecond) {
    UI_3DObject& item = Make();
    item.SetupNewMesh("star", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.0f);
    for (int i = 0; i < 5; ++i) Tick(item);
    const float grown = item.pivot3D->localScale().x;
    ASSERT_GT(grown, 0.0f);
    item.SetupNewMesh("coin", Helixor::ColorSet::Lime, Helixor::ColorSet::Red, 0.0f);
    EXPECT_LT(Tick(item), grown) << "shrinks from its current size";
    // Stops as soon as the second request appears; the limit of 20 frames only keeps a failing run
    // finite. The 20 frames after it are more than the nine the new model needs to reach 81.
    for (int i = 0; i < 20 && pool.requests.size() < 2; ++i) Tick(item);
    EXPECT_EQ(pool.recycled, (std::vector<std::string>{"star"}));
    ASSERT_EQ(pool.requests, (std::vector<std::string>{"star", "coin"}));
    for (int i = 0; i < 20; ++i) Tick(item);
    EXPECT_EQ(item.pivot3D->localScale().x, 81.0f);
}

// The shown name alone decides whether there is anything to do. Asking for "star" in blue neither
// fetches a new mesh nor restarts the growth, so a change of colour alone is not taken up.
TEST_F(UI3DObjectTest, AskingAgainForTheShownNameChangesNothing) {
    UI_3DObject& item = Make();
    item.SetupNewMesh("star", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.0f);
    for (int i = 0; i < 20; ++i) Tick(item);
    item.SetupNewMesh("star", Helixor::ColorSet::Blue, Helixor::ColorSet::Red, 0.0f);
    for (int i = 0; i < 20; ++i) Tick(item);
    EXPECT_EQ(pool.requests.size(), 1u);
    EXPECT_EQ(item.pivot3D->localScale().x, 81.0f);
}

// Closing makes the mesh count as not visible straight away, although the model is still
// shrinking. The same name therefore no longer counts as shown: the old clone is recycled and a
// second "star" is requested.
TEST_F(UI3DObjectTest, ReAskingForAClosedNameQueuesItBehindTheShrink) {
    UI_3DObject& item = Make();
    item.SetupNewMesh("star", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.0f);
    for (int i = 0; i < 20; ++i) Tick(item);
    item.ClosingOwnerPanel();
    EXPECT_FALSE(item.IsMeshVisible());
    Tick(item);
    item.SetupNewMesh("star", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.0f);
    for (int i = 0; i < 40; ++i) Tick(item);
    EXPECT_EQ(pool.requests, (std::vector<std::string>{"star", "star"}));
    EXPECT_EQ(pool.recycled, (std::vector<std::string>{"star"}));
    EXPECT_EQ(item.pivot3D->localScale().x, 81.0f);
}

TEST_F(UI3DObjectTest, ASpinOfThreeHundredDegreesASecondGoesThroughAMultiplierOfThree) {
    UI_3DObject& item = Make();
    item.rotationSpeed = Vector3(0.0f, 300.0f, 0.0f);
    // Make has already run Start with the default speed, and the multiplier is worked out in
    // Start, so it must run again after the speed is set.
    item.Start();
    EXPECT_FLOAT_EQ(item.tickMultiplier, 3.0f);
    item.SetupNewMesh("star", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.0f);
    // A tenth of a second at 300 degrees a second must give 30 degrees: the multiplier of 3 must
    // not alter the overall speed.
    item.OnTick(0.1f);
    EXPECT_NEAR(item.pivot3D->localEulerAngles().y, 30.0f, 0.01f);
}

TEST_F(UI3DObjectTest, WithoutItsNodesOrForAnUnknownNameThereIsNoModelAndOneLogLine) {
    // Messages logged only once would stay silent if an earlier test had already raised them, so
    // that memory is cleared before lines are counted.
    engine::Log::ResetOnce();
    log.clear();
    // An item without nodes must survive set-up and tick, ask the pool for nothing and log one
    // line in all, creation included.
    UI_3DObject& bare = Make(false);
    bare.SetupNewMesh("star", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.0f);
    bare.OnTick(0.1f);
    EXPECT_TRUE(pool.requests.empty());
    EXPECT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
    UI_3DObject& item = Make();
    // Cleared after the second item is built, so the count covers only the two refused requests
    // and the tick. Repeating the unknown name must not add another line.
    log.clear();
    item.SetupNewMesh("unknown", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.0f);
    item.SetupNewMesh("unknown", Helixor::ColorSet::Yellow, Helixor::ColorSet::Red, 0.0f);
    item.OnTick(0.1f);
    EXPECT_EQ(item.refClonedMeshInfo, nullptr);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
