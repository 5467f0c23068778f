/*
 * Runs the helpers for transforms, game objects, null tests and comparers against a small live
 * scene. Each test builds its own objects through the shared fixture, calls a helper, then reads
 * the hierarchy, the component state or a trace of callbacks. Timing matters: immediate
 * destruction shows at once, while deferred destruction needs a frame to pass before the check.
 * Several cases add an inactive object or a component on the starting object, because the helpers
 * differ in whether they count those.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "helpers/collections/comparers.h"
#include "helpers/collections/extensions_null.h"
#include "helpers/engine/extensions_game_object.h"
#include "helpers/engine/extensions_transform.h"
#include "tests/helpers/scene_fixture.h"

namespace ET = QORHelpers::ExtensionsTransform;
namespace EG = QORHelpers::ExtensionsGameObject;
namespace EE = QORHelpers::ExtensionsEngine;
using helpers_test::SceneFixture;
using helpers_test::Traced;

namespace {

class Marker : public engine::Component {};
// Derived from Traced so that its callbacks land in the trace, yet a type of its own, so that it
// can be registered as a non-behaviour kind while plain Traced stays a script.
class MeshHolderStandIn : public Traced {
    using Traced::Traced;
};
class ColliderStandIn : public Traced {
    using Traced::Traced;
};

using SceneExtensions = SceneFixture;

TEST_F(SceneExtensions, DestroyChildrenKeepsTheTemplateChild) {
    auto& root = Make("root");
    Make("only", &root);
    // With true the child at index 0 is kept, so a lone child survives. The count is read without
    // running a frame, which shows that this variant destroys at once.
    ET::DestroyChildren0(root.transform(), true);
    EXPECT_EQ(root.transform().childCount(), 1);
    Make("second", &root);
    Make("third", &root);
    ET::DestroyChildren0(root.transform(), true);
    ASSERT_EQ(root.transform().childCount(), 1);
    EXPECT_EQ(root.transform().GetChild(0)->gameObject().name(), "only");
    Make("x", &root);
    ET::DestroyChildren(root.transform());
    Frames(1);  // deferred destroys happen at the end of the frame
    EXPECT_EQ(root.transform().childCount(), 0);
}

TEST_F(SceneExtensions, HierarchySearchesAreDepthFirst) {
    auto& root = Make("root");
    auto& first = Make("first", &root);
    auto& grandchild = Make("the_target_deep", &first);
    auto& second = Make("target_second", &root);
    auto& underSecond = Make("leaf", &second);
    // The match is a substring of the name. The grandchild wins over target_second, although that
    // one is nearer to the root, because the whole branch of the first child is searched before
    // the second child is looked at.
    EXPECT_EQ(ET::FindInChildren(&root.transform(), "target"), &grandchild.transform());
    EXPECT_EQ(ET::FindInChildren(&root.transform(), "TARGET"), nullptr);  // case-sensitive
    EXPECT_EQ(ET::FindInChildren(nullptr, "target"), nullptr);
    EXPECT_EQ(ET::FindInChildren(&root.transform(), "root"), nullptr);  // root's own name is not tested
    // A descendant two levels down counts as the same hierarchy, but an object compared with
    // itself does not.
    EXPECT_TRUE(ET::IsInSameHierarchy(root.transform(), underSecond.transform()));
    EXPECT_FALSE(ET::IsInSameHierarchy(root.transform(), root.transform()));
}

TEST_F(SceneExtensions, ComponentSearchesLeaveOutTheStartingObject) {
    auto& root = Make("root");
    // The marker on the root is the trap: a search that included its starting object would find it
    // at once.
    root.AddComponent<Marker>();
    EXPECT_TRUE(EE::GetComponentsInChildrenOnly<Marker>(root, true).empty());
    EXPECT_EQ(EE::GetComponentInChildrenOnly<Marker>(root), nullptr);
    auto& hidden = Make("hidden", &root);
    auto& marker = hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    // The single-component search has no flag and finds the marker on an inactive child, while the
    // list forms below skip it when passed false.
    EXPECT_EQ(EE::GetComponentInChildrenOnly<Marker>(root), &marker);
    EXPECT_EQ(QORHelpers::ExtensionsEngineFast::GetComponentInChildrenOnly_NoGC<Marker>(root), &marker);
    EXPECT_TRUE(EE::GetComponentsInChildrenOnly<Marker>(root, false).empty());
    EXPECT_EQ(EE::GetComponentsInChildLevelOnly<Marker>(root, true).size(), 1u);
    EXPECT_TRUE(EE::GetComponentsInChildLevelOnly<Marker>(root, false).empty());
    EXPECT_EQ(ET::GetComponentsInChildrenOnly<Marker>(root.transform(), true).size(), 1u);

    auto& leaf = Make("leaf", &hidden);
    EXPECT_EQ(EE::GetComponentInParentHidden<Marker>(leaf), &marker);  // on an inactive parent
    // The root does carry a marker, so null here shows that the upward search begins at the
    // parent. For leaf the search meets hidden first and root second, which gives two results with
    // the nearest one as the single answer.
    EXPECT_EQ(EE::GetComponentInParentHidden<Marker>(root), nullptr);
    EXPECT_EQ(EE::GetComponentsInParentOnly<Marker>(leaf).size(), 2u);
    EXPECT_EQ(EE::GetComponentInParentOnly<Marker>(leaf), &marker);
    EXPECT_TRUE(EE::GetComponentsInParentOnly<Marker>(root).empty());
}

TEST_F(SceneExtensions, SetActiveFastSkipsWhatWouldNotChange) {
    auto& parent = Make("parent");
    auto& child = Make("child", &parent);
    parent.SetActive(false);
    // The request is compared with the state in the hierarchy, not with the object's own flag.
    // Hiding a child under an inactive parent is therefore not remembered, and the child shows
    // again once the parent is switched on.
    EG::SetActive_FAST(child, false);
    EXPECT_TRUE(child.activeSelf());  // already inactive in the hierarchy: the engine was not asked
    parent.SetActive(true);
    EG::SetActive_FAST(child, false);
    EXPECT_FALSE(child.activeSelf());
}

TEST_F(SceneExtensions, RemoveComponentsDisablesScriptsFirstThenDestroysThem) {
    // Registration makes RemoveComponents treat these types as something other than scripts, and
    // so it has to come before the call.
    EG::RegisterNonBehaviourKind<MeshHolderStandIn>();
    EG::RegisterNonBehaviourKind<ColliderStandIn>();
    std::vector<std::string> trace;
    auto& object = Make("thing");
    auto& a = object.AddComponent<MeshHolderStandIn>(&trace, "A");
    auto& b = object.AddComponent<Traced>(&trace, "B");
    auto& c = object.AddComponent<ColliderStandIn>(&trace, "C");
    std::vector<engine::Component*> list = {&a, &b, &c};
    // The script B goes first although it stands in the middle of the list; the registered kinds
    // follow from the back, C before A. The list is emptied as well, so the caller is not left
    // with pointers to destroyed components.
    EG::RemoveComponents(&object, list);
    EXPECT_TRUE(list.empty());
    // A and C are destroyed while enabled, so each gets its disable notice just before it goes.
    EXPECT_EQ(trace, (std::vector<std::string>{"B.OnDisable", "B.OnDestroy", "C.OnDisable", "C.OnDestroy",
                                               "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(object.GetComponent<Traced>(), nullptr);
}

TEST_F(SceneExtensions, PosesParentsAndLayers) {
    auto& parent = Make("parent");
    parent.layer = 5;
    auto& child = Make("child");
    auto& grandchild = Make("grandchild", &child);
    // The new parent's layer 5 is passed down through the child to the grandchild, not just to the
    // object that was moved.
    ET::SetParentAndLayerRecursive(child.transform(), parent.transform());
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    EXPECT_EQ(grandchild.layer, 5);

    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    const engine::Matrix4x4 m = engine::Matrix4x4::TRS({1, 2, 3}, turn, {2, 2, 2});
    ET::SetTransformFromMatrix(child.transform(), m);
    EXPECT_FLOAT_EQ(child.transform().localPosition().z, 3.0f);
    EXPECT_NEAR(child.transform().localScale().x, 2.0f, 1e-5f);
    ET::SetTransformFromMatrix_Fast(grandchild.transform(),
                                    engine::Matrix4x4::TRS({4, 5, 6}, turn, {1, 1, 1}));
    EXPECT_EQ(grandchild.transform().localScale().y, 1.0f);
    // A turn of 90 degrees about y has the quaternion y part sin(45°), about 0.7071. The absolute
    // value is taken because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(std::fabs(grandchild.transform().localRotation().y), 0.70710677f, 1e-5f);
    // Two coordinates replace x and y only; z keeps the 6 that came from the matrix. SetY below
    // likewise touches a single axis.
    ET::LocalPosition(grandchild.transform(), {7, 8});
    EXPECT_EQ(grandchild.transform().localPosition().z, 6.0f);
    ET::SetY(grandchild.transform(), -1.0f);
    EXPECT_EQ(grandchild.transform().localPosition().y, -1.0f);
    ET::EnsureCapacity(parent.transform(), 64);
    ET::EnsureCapacity(parent.transform(), 8);
    EXPECT_EQ(parent.transform().hierarchyCapacity(), 64);
}

TEST_F(SceneExtensions, NullTestsCompareReferencesOnly) {
    auto& object = Make("doomed");
    auto handle = engine::HandleOf(object);
    ET::DestroyImmediate(object);
    // After destruction the handle still refers to something, so IsNull says false while the
    // handle itself tests as absent. Code about to use the object needs the handle's own test,
    // since IsNull does not notice destruction.
    EXPECT_FALSE(QORHelpers::ExtensionsNull::IsNull(handle));  // still referenced
    EXPECT_FALSE(handle);                                      // the engine's own test: absent
}

}  // namespace

namespace {

TEST_F(SceneExtensions, ComparersOrderByNameAndPosition) {
    using namespace QORCode::QORComparers;
    auto& capitalB = Make("B");
    auto& smallA = Make("a");
    // Names are compared by character code, not by alphabet: B is 66 and a is 97, so B comes
    // first.
    EXPECT_LT(CompareGameObjectNames().Compare(&capitalB, &smallA), 0);  // capital letters first
    auto& m1 = capitalB.AddComponent<Marker>();
    auto& m2 = smallA.AddComponent<Marker>();
    // Components are ordered by the name of the object they sit on: a comes after B, hence a
    // positive result.
    EXPECT_GT(CompareComponentNames().Compare(&m2, &m1), 0);
    // The comparer takes a common base type and casts each argument itself, so a game object
    // passed in place of a component fails with bad_cast during the call, not when compiling.
    EXPECT_THROW(CompareComponentNames().Compare(&capitalB, &m1), std::bad_cast);
    EXPECT_THROW(CompareGameObjectNames().Compare(nullptr, &smallA), std::invalid_argument);
    EXPECT_EQ(CompareGameObjectX().Compare(&capitalB, &smallA), 1);  // same x: 1 in both orders
    EXPECT_EQ(CompareGameObjectX().Compare(&smallA, &capitalB), 1);
    smallA.transform().SetLocalPosition({5, 0, 0});
    EXPECT_EQ(CompareGameObjectX().Compare(&capitalB, &smallA), -1);
    const std::string x = "abc", y = "abd", prefix = "ab";
    EXPECT_LT(Comparers::CompareAlphabetical(&x, &y), 0);
    EXPECT_GT(Comparers::CompareAlphabetical(&x, &prefix), 0);
    // The two sides treat null differently: a null second argument sorts before any text, while a
    // null first argument throws.
    EXPECT_GT(Comparers::CompareAlphabetical(&x, nullptr), 0);
    EXPECT_THROW(Comparers::CompareAlphabetical(nullptr, &x), std::invalid_argument);
}

}  // namespace
