// Boolean groups: the hook is installed at the first listener and only with a manager, grouped
// graphics hand their mesh to their group's listeners after the mesh modifiers, and loops reach the
// listeners only when loops and transforms come in equal numbers.
#include "uikit/booleans/ui_boolean_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_modifier.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"

namespace {

using QORUI::UIBooleanManager;
using Trace = std::vector<std::string>;

// A creator whose loop and transform counts the test chooses; it counts its builds.
class FixtureCreator : public QORUI::UIBooleanCreator {
public:
    // The counts are equal by default, as the manager requires before it calls a listener; a test
    // sets them apart to see the mesh left alone.
    int loops = 1;
    int tforms = 1;
    int builds = 0;
    // Fills the lists with null loops and repeated pointers to this object's own transform. That
    // is enough for the manager, which compares counts, but a listener in these tests must not
    // dereference a loop.
    void init() override {
        ++builds;
        edgeLoops_.assign(static_cast<std::size_t>(loops), nullptr);
        edgeTForms_.assign(static_cast<std::size_t>(tforms), &transform());
    }
};

// Writes to the same trace as the listeners, so the order of entries shows that mesh modifiers run
// before the cut. The trace is borrowed and must outlive the component.
class NoteModifier : public engine::BaseMeshEffect {
public:
    explicit NoteModifier(Trace* trace) : trace_(trace) {}
    void ModifyMesh(engine::VertexHelper&) override { trace_->push_back("modifier"); }

private:
    Trace* trace_;
};

// Unlike the cut-out tests this fixture creates no manager in SetUp, because whether one exists
// when a listener is added is itself under test.
class BooleanManagerTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        UIBooleanManager::ResetForTests();
        engine::Screen::SetSize(1920, 1080);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
    }
    void TearDown() override {
        // Listeners added by Listen capture the fixture, and the registry holding them is static.
        // It must be emptied here, or a later test could call into a destroyed fixture.
        UIBooleanManager::ResetForTests();
        SceneTest::TearDown();
        engine::Screen::SetSize(1280, 720);
    }
    // The argument counts slots, including the empty slot 0: the default 4 gives creators for
    // groups 1 to 3.
    UIBooleanManager& Manager(int groups = 4) {
        auto object = engine::GameObject::Create("booleans");
        auto& manager = object->AddComponent<UIBooleanManager>();
        manager.creators.resize(static_cast<std::size_t>(groups));
        for (int g = 1; g < groups; ++g) {
            auto creatorObject = engine::GameObject::Create("creator" + std::to_string(g));
            auto& creator = creatorObject->AddComponent<FixtureCreator>();
            manager.creators[static_cast<std::size_t>(g)] =
                engine::HandleOf<QORUI::UIBooleanCreator>(&creator);
        }
        return manager;
    }
    // The cast holds because Manager() stores nothing but FixtureCreator objects. The group must
    // be one that was filled, from 1 to groups - 1.
    FixtureCreator& Creator(UIBooleanManager& manager, int group) {
        return static_cast<FixtureCreator&>(*manager.creators[static_cast<std::size_t>(group)]);
    }
    engine::Image& Grouped(int group) {
        auto& image =
            ui_test::AddGraphic<engine::Image>("grouped" + std::to_string(group), canvas->transform(),
                                               engine::Vector2(), engine::Vector2(50, 50));
        image.SetBooleanGroup(group);
        image.gameObject().AddComponent<NoteModifier>(&trace);
        return image;
    }
    // Call it after Manager() if the hook is wanted, since adding a listener without a manager in
    // the scene doesn't install it.
    void Listen(int group) {
        UIBooleanManager::AddListener(group, [this, group](const QORUI::UIBooleanCreator::Loops& loops,
                                                           const QORUI::UIBooleanCreator::TForms&,
                                                           engine::RectTransform& who,
                                                           engine::VertexHelper& vh) {
            // One entry per call, for example "cut 3 grouped3 loops 1 verts 4": group, graphic,
            // number of loops, and the vertex count at the moment of the cut, 4 for an untouched
            // quad.
            trace.push_back("cut " + std::to_string(group) + " " + who.gameObject().name() + " loops " +
                            std::to_string(loops.size()) + " verts " + std::to_string(vh.currentVertCount()));
        });
    }
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    Trace trace;
};

TEST_F(BooleanManagerTest, GroupedGraphicIsCutAfterItsModifiersOncePerGeneration) {
    Manager();
    Listen(3);
    EXPECT_TRUE(UIBooleanManager::initialized());
    Grouped(0);
    engine::Image& cut = Grouped(3);
    Frames(1);
    // Two modifiers but one cut: the group 0 image runs its modifier and is never passed to a
    // listener.
    EXPECT_EQ(trace, (Trace{"modifier", "modifier", "cut 3 grouped3 loops 1 verts 4"}));
    trace.clear();
    // Only this graphic is marked, so the ungrouped one adds no entry to the second trace.
    cut.SetVerticesDirty();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"modifier", "cut 3 grouped3 loops 1 verts 4"}));
}

TEST_F(BooleanManagerTest, WithoutAManagerTheHookIsNotInstalled) {
    Listen(2);
    EXPECT_FALSE(UIBooleanManager::initialized());
    // The hook is an empty function, so graphics skip the boolean step and draw as usual.
    EXPECT_FALSE(engine::Graphic::onBooleanModifier);
    Grouped(2);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"modifier"}));
}

TEST_F(BooleanManagerTest, UnequalLoopAndTransformCountsLeaveTheMeshAsBuilt) {
    UIBooleanManager& manager = Manager();
    // Two transforms against one loop. It is set before the first frame because the creator builds
    // when the group is first drawn.
    Creator(manager, 1).tforms = 2;
    Listen(1);
    Grouped(1);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"modifier"}));
}

TEST_F(BooleanManagerTest, GroupWithoutCreatorOrListenersDrawsUncut) {
    // Two slots mean groups 0 and 1, so group 3 lies past the end and the getters must answer null
    // instead of reading beyond the vector.
    UIBooleanManager& manager = Manager(2);
    EXPECT_EQ(manager.GetEdgeLoops(3), nullptr);
    EXPECT_EQ(manager.GetEdgeTForms(3), nullptr);
    Listen(3);
    Grouped(3);
    Grouped(1);  // a creator but no listener: not even built
    Frames(1);
    EXPECT_EQ(trace, (Trace{"modifier", "modifier"}));
    // Building is put off until a listener needs the loops, so a creator whose group nobody
    // listens to costs nothing.
    EXPECT_EQ(Creator(manager, 1).builds, 0);
}

TEST_F(BooleanManagerTest, RemovedListenerHearsNothingAndTheHookStays) {
    Manager();
    int heard = 0;
    // The token is the handle for removal. The lambda refers to a local counter, so it must be
    // removed or reset before the test's variables go away.
    const auto token = UIBooleanManager::AddListener(
        2, [&](const auto&, const auto&, engine::RectTransform&, engine::VertexHelper&) { ++heard; });
    UIBooleanManager::RemListener(2, token);
    Grouped(2);
    Frames(1);
    EXPECT_EQ(heard, 0);
    // Removing the last listener doesn't uninstall the hook; grouped graphics still call it and
    // find nobody to notify.
    EXPECT_TRUE(engine::Graphic::onBooleanModifier);
}

TEST_F(BooleanManagerTest, GroupOutsideTheSlotsIsIgnoredWithOneLogLine) {
    Manager();
    logLines.clear();
    // Token 0 means that the listener was refused, so a caller can tell it from a registered one.
    EXPECT_EQ(UIBooleanManager::AddListener(9, [](const auto&, const auto&, auto&, auto&) {}), 0u);
    EXPECT_EQ(logLines.size(), 1u);
    // A manager is present, so a valid group would have installed the hook; a refused one must
    // not.
    EXPECT_FALSE(UIBooleanManager::initialized());
}

TEST_F(BooleanManagerTest, CornersComeFromTheMarkers) {
    UIBooleanManager& manager = Manager();
    auto lb = engine::GameObject::Create("lb");
    auto rt = engine::GameObject::Create("rt");
    // Four different numbers, so mixing up an axis or a marker would show. Left and bottom come
    // from the first marker, right and top from the second: width 30 - (-10) = 40, height 20 -
    // (-5) = 25.
    lb->transform().SetLocalPosition(engine::Vector3(-10, -5, 0));
    rt->transform().SetLocalPosition(engine::Vector3(30, 20, 0));
    manager.leftBot = &lb->transform();
    manager.rightTop = &rt->transform();
    EXPECT_EQ(manager.LeftTop(), engine::Vector2(-10, 20));
    EXPECT_EQ(manager.RightBot(), engine::Vector2(30, -5));
    EXPECT_EQ(manager.Right() - manager.Left(), 40.0f);
    EXPECT_EQ(manager.Top() - manager.Bot(), 25.0f);
}

TEST_F(BooleanManagerTest, InstanceIsFoundInTheSceneWhenNoneIsStored) {
    UIBooleanManager& manager = Manager();
    EXPECT_EQ(UIBooleanManager::Instance(), &manager);
}

}  // namespace
