// Transforms: parenting with and without keeping the world placement, point and direction
// conversions, child order.
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class TransformTest : public scene_test::SceneTest {
protected:
    engine::Transform& Make(const char* name, Vector3 position, Quaternion rotation = Quaternion::identity(),
                            Vector3 scale = Vector3::one()) {
        auto object = engine::GameObject::Create(name);
        engine::Transform& t = object->transform();
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale(scale);
        return t;
    }
};

// Allows 0.0001 on each axis, since turns built from Euler angles leave small rounding errors that
// an exact comparison would reject.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, ChildWorldPlacementComposesTheParentChain) {
    auto& parent = Make("parent", {10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    auto& child = Make("child", {0, 0, 0});
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    // Turned 90 degrees about y, +z becomes +x; scaled by 2.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    // The child's (0, 1, 0) is (0, 1, 1) in the parent, (0, 2, 2) once scaled, (2, 2, 0) once
    // turned, and (12, 2, 0) after adding the parent's position.
    ExpectNear(child.localToWorldMatrix().MultiplyPoint3x4({0, 1, 0}), {12, 2, 0});
    ExpectNear(parent.TransformPoint({0, 0, 1}), child.position());
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
    // A direction is only turned and keeps its length; TransformVector below also applies the
    // scale, giving 2. Neither picks up the parent's position.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(child.worldToLocalMatrix().MultiplyPoint3x4(child.position()), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacementAsAsked) {
    auto& parent = Make("parent", {5, 0, 0}, Quaternion::Euler(0, 0, 90));
    auto& stays = Make("stays", {1, 2, 3}, Quaternion::Euler(10, 20, 30));
    auto& keepsLocal = Make("local", {1, 2, 3});
    const Quaternion before = stays.rotation();
    stays.SetParent(&parent, true);
    keepsLocal.SetParent(&parent, false);
    ExpectNear(stays.position(), {1, 2, 3});
    EXPECT_TRUE(stays.rotation() == before);
    ExpectNear(keepsLocal.localPosition(), {1, 2, 3});
    // Local (1,2,3) turned 90 degrees about z: x -> y, y -> -x.
    ExpectNear(keepsLocal.position(), {5 - 2, 1, 3});
    // And back to the root with the world placement kept.
    keepsLocal.SetParent(nullptr, true);
    ExpectNear(keepsLocal.position(), {3, 1, 3});
    ExpectNear(keepsLocal.localPosition(), {3, 1, 3});
}

TEST_F(TransformTest, WorldSettersUndoTheParent) {
    auto& parent = Make("parent", {0, 3, 0}, Quaternion::Euler(0, 45, 0), {1, 2, 1});
    auto& child = Make("child", {0, 0, 0});
    child.SetParent(&parent, false);
    // The setter has to go back through the parent: world height 5 less the parent's 3 is 2,
    // halved by its y scale to a local 1.
    child.SetPosition({4, 5, 6});
    child.SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(child.position(), {4, 5, 6});
    EXPECT_TRUE(child.rotation() == Quaternion::Euler(0, 90, 0));
    // 90 degrees in the world less the parent's 45 about the same axis.
    EXPECT_TRUE(child.localRotation() == Quaternion::Euler(0, 45, 0));
}

TEST_F(TransformTest, ChildrenKeepOrderAndRefuseCycles) {
    auto& root = Make("root", {});
    auto& a = Make("a", {});
    auto& b = Make("b", {});
    auto& c = Make("c", {});
    a.SetParent(&root);
    b.SetParent(&root);
    c.SetParent(&root);
    // The order a, b, c becomes c, a, b, which puts b at index 2.
    c.SetSiblingIndex(0);
    ASSERT_EQ(root.childCount(), 3);
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(root.GetChild(1), &a);
    EXPECT_EQ(b.GetSiblingIndex(), 2);
    // An index past the last child gives null rather than failing.
    EXPECT_EQ(root.GetChild(7), nullptr);
    b.SetParent(&a);
    EXPECT_EQ(root.Find("a/b"), &b);
    EXPECT_EQ(root.Find("a/x"), nullptr);
    root.SetParent(&b);  // would make a cycle
    // The refused call must leave the hierarchy as it was: root still has no parent, and b is
    // still below it through a. A log line is expected as well.
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(b.IsChildOf(root));
    EXPECT_EQ(&b.root(), &root);
    EXPECT_FALSE(logLines.empty());
}

TEST_F(TransformTest, RootsBelongToTheirSceneInCreationOrder) {
    auto& a = Make("a", {});
    auto& b = Make("b", {});
    const auto& roots = world().activeScene().rootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], &a.gameObject());
    b.SetParent(&a);
    // The root list holds only objects without a parent, so a parented object leaves it and comes
    // back when its parent is cleared.
    EXPECT_EQ(world().activeScene().rootCount(), 1);
    b.SetParent(nullptr);
    EXPECT_EQ(world().activeScene().rootCount(), 2);
}

struct PanelTransform : engine::Transform {
    float width = 0.0f;
    // Copying goes through Clone, so this type needs its own override for a copy to stay a
    // PanelTransform and keep its width.
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

TEST_F(TransformTest, DerivedTransformKindsAreCreatedAndKeptByCopies) {
    auto panel = engine::GameObject::CreateWith<PanelTransform>("panel");
    auto* rect = panel->GetComponent<PanelTransform>();
    ASSERT_NE(rect, nullptr);
    // The panel is the object's own transform, not a second component beside it.
    EXPECT_EQ(rect, &panel->transform());
    rect->width = 300.0f;
    rect->SetLocalPosition({1, 2, 3});
    auto child = engine::GameObject::Create("child");
    child->transform().SetParent(rect, false);
    auto copy = world().Instantiate(*panel);
    auto* copied = copy->GetComponent<PanelTransform>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->width, 300.0f);
    ExpectNear(copied->localPosition(), {1, 2, 3});
    ASSERT_EQ(copied->childCount(), 1);
    // The copied child must point at the copy. The original still having one child shows that
    // copying attached nothing to it.
    EXPECT_EQ(copied->GetChild(0)->parent(), copied);
    EXPECT_EQ(rect->childCount(), 1);
}

}  // namespace
