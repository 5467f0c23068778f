// Cached world placement: after any change of a transform or of one of its ancestors (moves, turns,
// scales, re-parenting, copies), every world value read is the one the parent chain gives, to the
// bit. The expected values come from a model in this file that walks the chain from the local
// values alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "tests/engine/scene_test_world.h"
#include "tests/support/allocation_counter.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The chain from the root down to `t`.
std::vector<const Transform*> ChainFromRoot(const Transform& t) {
    std::vector<const Transform*> chain;
    // Each ancestor goes in at the front: first child, then parent, child, then grandparent,
    // parent, child. The result holds at least t itself, which lets Model use front() without a
    // check.
    for (const Transform* at = &t; at != nullptr; at = at->parent()) chain.insert(chain.begin(), at);
    return chain;
}

// The world values as the parent chain defines them: the point carried up link by link (scale,
// rotate, translate), and the rotations, scales and matrices multiplied from the root down.
struct ModelWorld {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Matrix4x4 localToWorld;
    Matrix4x4 worldToLocal;
};

// Works only from local values and parent links, so a stale cached world value can't leak into the
// expectation. The order of the float operations matters too: results are compared exactly, and
// regrouping the same products could round differently.
ModelWorld Model(const Transform& t) {
    const std::vector<const Transform*> chain = ChainFromRoot(t);
    ModelWorld m;
    m.position = t.localPosition();
    // Starts one past t itself, whose local position is already in m.position, and climbs to the
    // root. Under an unturned root at (10, 0, 0) with scale 2, a local (0, 0, 1) is scaled to (0,
    // 0, 2) and moved to (10, 0, 2). When t is a root the loop doesn't run.
    for (auto at = chain.rbegin() + 1; at != chain.rend(); ++at) {
        m.position =
            (*at)->localRotation() * Vector3::Scale((*at)->localScale(), m.position) + (*at)->localPosition();
    }
    m.rotation = chain.front()->localRotation();
    m.scale = chain.front()->localScale();
    m.localToWorld = Matrix4x4::TRS(chain.front()->localPosition(), chain.front()->localRotation(),
                                    chain.front()->localScale());
    // The root's values seed the products, so this pass starts at the second link and multiplies
    // on the right: grandparent times parent, then times child.
    for (auto at = chain.begin() + 1; at != chain.end(); ++at) {
        m.rotation = m.rotation * (*at)->localRotation();
        // Scales multiply per axis and ignore the turns between links, so under uneven scales this
        // isn't the full scaling the matrix applies.
        m.scale = Vector3::Scale(m.scale, (*at)->localScale());
        m.localToWorld = m.localToWorld *
                         Matrix4x4::TRS((*at)->localPosition(), (*at)->localRotation(), (*at)->localScale());
    }
    // Inverted once from the finished product; multiplying the links' inverses would be equal on
    // paper but could differ in the last bits.
    m.worldToLocal = m.localToWorld.inverse();
    return m;
}

// Exact == with no tolerance, so a difference in the last digit fails. Zero and negative zero
// still compare equal, and a NaN fails even against itself.
void ExpectSameBits(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
}

// Compared component by component, so q and -q count as different though they stand for the same
// turn.
void ExpectSameBits(const Quaternion& a, const Quaternion& b, const std::string& what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
    EXPECT_EQ(a.w, b.w) << what;
}

void ExpectSameBits(const Matrix4x4& a, const Matrix4x4& b, const std::string& what) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(a(row, column), b(row, column)) << what << " [" << row << "," << column << "]";
    }
}

void ExpectMatchesModel(const Transform& t, const std::string& what) {
    const ModelWorld m = Model(t);
    // Adds the object's name to the label, because one change is checked on several transforms and
    // a failure has to tell them apart.
    const std::string name = what + " / " + t.gameObject().name();
    ExpectSameBits(t.position(), m.position, name + " position");
    ExpectSameBits(t.rotation(), m.rotation, name + " rotation");
    ExpectSameBits(t.lossyScale(), m.scale, name + " lossyScale");
    ExpectSameBits(t.localToWorldMatrix(), m.localToWorld, name + " localToWorld");
    ExpectSameBits(t.worldToLocalMatrix(), m.worldToLocal, name + " worldToLocal");
    // Everything else read from the world values follows them.
    ExpectSameBits(t.forward(), m.rotation * Vector3::forward(), name + " forward");
}

// Reads every world value, so that each is cached.
void ReadAll(const Transform& t) {
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
    (void)t.localToWorldMatrix();
    (void)t.worldToLocalMatrix();
}

class TransformCacheTest : public scene_test::SceneTest {
protected:
    Transform& Make(const char* name, Vector3 position, Quaternion rotation, Vector3 scale) {
        auto object = engine::GameObject::Create(name);
        Transform& t = object->transform();
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale(scale);
        return t;
    }
    // grandparent > parent > child, with turns and uneven scales at every level, and an unrelated
    // root "other" to move things under.
    struct Tree {
        // Plain pointers into objects the world holds; a world reset makes them stale, so a tree
        // can't be carried across one.
        Transform* grandparent;
        Transform* parent;
        Transform* child;
        Transform* other;
        std::vector<Transform*> all() const { return {grandparent, parent, child, other}; }
    };
    Tree MakeTree() {
        Tree tree{};
        tree.grandparent =
            &Make("grandparent", {3.1f, -2.7f, 0.9f}, Quaternion::Euler(13, 37, -21), {1.5f, 0.7f, 2.2f});
        tree.parent = &Make("parent", {-0.3f, 1.9f, 4.4f}, Quaternion::Euler(-48, 5, 71), {0.9f, 1.3f, 1.1f});
        tree.child = &Make("child", {0.71f, -0.13f, 2.9f}, Quaternion::Euler(22, -64, 9), {1.7f, 0.6f, 0.8f});
        tree.other = &Make("other", {-6.2f, 0.4f, 1.3f}, Quaternion::Euler(90, 30, 0), {2.0f, 2.0f, 0.5f});
        // Passing false keeps the local values given above; keeping the world placement would
        // rewrite them and alter the turns and scales chosen for each level.
        tree.parent->SetParent(tree.grandparent, false);
        tree.child->SetParent(tree.parent, false);
        return tree;
    }
};

TEST_F(TransformCacheTest, MovingAGrandparentMovesACachedChildExactly) {
    Tree tree = MakeTree();
    const Vector3 before = tree.child->position();
    ExpectSameBits(before, Model(*tree.child).position, "before the move");
    ExpectSameBits(tree.child->position(), before, "read again");

    tree.grandparent->SetLocalPosition({10.25f, 4.5f, -7.75f});
    const Vector3 after = tree.child->position();
    ExpectSameBits(after, Model(*tree.child).position, "after the move");
    // Guards against a move that changes nothing, in which case the model and a stale cache would
    // agree.
    EXPECT_NE(after.x, before.x);
    ExpectMatchesModel(*tree.child, "after the move");
}

TEST_F(TransformCacheTest, EveryKindOfChangeReachesTheCachedDescendants) {
    struct Case {
        const char* change;
        std::function<void(Tree&)> apply;
    };
    const Case cases[] = {
        {"grandparent SetLocalPosition",
         [](Tree& t) {
             t.grandparent->SetLocalPosition({1, 2, 3});
         }},
        {"grandparent SetLocalRotation",
         [](Tree& t) { t.grandparent->SetLocalRotation(Quaternion::Euler(5, 170, 33)); }},
        {"grandparent SetLocalScale",
         [](Tree& t) {
             t.grandparent->SetLocalScale({0.25f, 3.0f, 1.0f});
         }},
        {"grandparent SetLocalEulerAngles",
         [](Tree& t) {
             t.grandparent->SetLocalEulerAngles({0, 45, 90});
         }},
        {"grandparent SetPosition",
         [](Tree& t) {
             t.grandparent->SetPosition({-1, -2, -3});
         }},
        {"parent SetPosition",
         [](Tree& t) {
             // Setting a world position stores a local one worked out through the grandparent. The
             // check compares the world values with the model of that stored result, not with (7,
             // 8, 9) itself.
             t.parent->SetPosition({7, 8, 9});
         }},
        {"parent SetRotation", [](Tree& t) { t.parent->SetRotation(Quaternion::Euler(10, 20, 30)); }},
        {"parent SetEulerAngles",
         [](Tree& t) {
             t.parent->SetEulerAngles({-10, 80, 3});
         }},
        {"parent SetLocalPositionAndRotation",
         [](Tree& t) {
             t.parent->SetLocalPositionAndRotation({0, 5, 0}, Quaternion::Euler(0, 0, 45));
         }},
        {"parent SetPositionAndRotation",
         [](Tree& t) {
             t.parent->SetPositionAndRotation({2, 2, 2}, Quaternion::Euler(60, 0, 0));
         }},
        {"grandparent Translate in its own space",
         [](Tree& t) {
             t.grandparent->Translate({0, 0, 3});
         }},
        {"grandparent Translate in world space",
         [](Tree& t) {
             t.grandparent->Translate({1, 0, 0}, true);
         }},
        {"grandparent Rotate in its own space",
         [](Tree& t) {
             t.grandparent->Rotate({0, 15, 0});
         }},
        {"grandparent Rotate in world space",
         [](Tree& t) {
             t.grandparent->Rotate({15, 0, 0}, true);
         }},
        {"parent LookAt",
         [](Tree& t) {
             t.parent->LookAt({20, -3, 11});
         }},
        {"child SetLocalPosition",
         [](Tree& t) {
             t.child->SetLocalPosition({0, 0, 0});
         }},
        {"child moved under other, world kept", [](Tree& t) { t.child->SetParent(t.other, true); }},
        {"child moved under other, local kept", [](Tree& t) { t.child->SetParent(t.other, false); }},
        {"parent made a root, world kept", [](Tree& t) { t.parent->SetParent(nullptr, true); }},
        {"parent made a root, local kept", [](Tree& t) { t.parent->SetParent(nullptr, false); }},
        {"grandparent put under other", [](Tree& t) { t.grandparent->SetParent(t.other, false); }},
        {"other moved after taking the grandparent",
         [](Tree& t) {
             // The read between the two changes caches the child under its new ancestors. The turn
             // of other must then reach it through three links: grandparent, parent, child.
             t.grandparent->SetParent(t.other, true);
             ReadAll(*t.child);
             t.other->SetLocalRotation(Quaternion::Euler(0, -90, 12));
         }},
        {"two changes before one read",
         [](Tree& t) {
             // Two levels change with no read in between, so one recomputation has to pick up
             // both.
             t.grandparent->SetLocalScale({2, 2, 2});
             t.parent->SetLocalPosition({0, 1, 0});
         }},
    };
    for (const Case& c : cases) {
        world().Reset();
        Tree tree = MakeTree();
        // Fills the caches before the change. Without this the later reads would compute fresh
        // values and a missed invalidation would go unnoticed.
        for (Transform* t : tree.all()) ReadAll(*t);
        c.apply(tree);
        for (Transform* t : tree.all()) ExpectMatchesModel(*t, c.change);
    }
}

TEST_F(TransformCacheTest, CopiesComputeTheirOwnWorldValues) {
    Tree tree = MakeTree();
    // The originals have been read before they are copied. The copy hangs under other, so world
    // values carried over from the original would be wrong there.
    for (Transform* t : tree.all()) ReadAll(*t);
    auto copy = world().Instantiate(tree.grandparent->gameObject(), tree.other, false);
    Transform& copiedChild = *copy->transform().GetChild(0)->GetChild(0);
    ExpectMatchesModel(copiedChild, "copy under other");
    // Moving the copy leaves the original's cached values alone, and the other way round.
    copy->transform().SetLocalPosition({0, 0, 40});
    ExpectMatchesModel(copiedChild, "copy moved");
    ExpectMatchesModel(*tree.child, "original after the copy moved");
    tree.grandparent->SetLocalRotation(Quaternion::Euler(0, 0, 180));
    ExpectMatchesModel(*tree.child, "original moved");
    ExpectMatchesModel(copiedChild, "copy after the original moved");
}

TEST_F(TransformCacheTest, ChangesAndReadsAllocateNothing) {
    Tree tree = MakeTree();
    // The first reads happen before counting starts, so anything set up on first use is left out.
    for (Transform* t : tree.all()) ReadAll(*t);
    helixor::testing::AllocationScope scope;
    // The sum takes in a part of each value read, which keeps the reads from being dropped as
    // unused.
    float sum = 0.0f;
    for (int i = 0; i < 100; ++i) {
        // Each pass sets new values at the top and bottom of the chain, so the reads below can't
        // be answered from the previous pass; both invalidating and recomputing are counted.
        tree.grandparent->SetLocalRotation(Quaternion::Euler(0, static_cast<float>(i), 0));
        tree.child->SetLocalPosition({static_cast<float>(i), 0, 0});
        sum += tree.child->position().x + tree.child->localToWorldMatrix()(0, 3) +
               tree.parent->worldToLocalMatrix()(1, 3) + tree.child->rotation().y +
               tree.child->lossyScale().z;
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_NE(sum, 0.0f);
}

}  // namespace
