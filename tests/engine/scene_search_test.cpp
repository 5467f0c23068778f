// Searches for components on an object, in its children and parents, and across loaded scenes.
#include <gtest/gtest.h>

#include "engine/scene/layers.h"
#include "tests/engine/scene_test_world.h"

namespace {

// The label travels with the component, so a test can tell which one a search returned by
// comparing text rather than addresses.
struct Base : engine::Component {
    explicit Base(std::string tagged) : label(std::move(tagged)) {}
    std::string label;
};
// Adds nothing but its type: a search for Base has to accept it, while a search for Derived has to
// pass over a plain Base.
struct Derived : Base {
    using Base::Base;
};

class SearchTest : public scene_test::SceneTest {
protected:
    // The label equals the object's name, so expected results read as node names. Parenting keeps
    // the local values. The returned reference outlives the local handle, so callers count on the
    // world to hold the object until it is reset.
    engine::GameObject& Node(const char* name, engine::GameObject* parent = nullptr, bool withBase = true) {
        auto object = engine::GameObject::Create(name);
        if (parent != nullptr) object->transform().SetParent(&parent->transform(), false);
        if (withBase) object->AddComponent<Base>(name);
        return *object;
    }
};

TEST_F(SearchTest, ChildrenAreSearchedDepthFirstSelfFirst) {
    auto& root = Node("root", nullptr, false);
    auto& a = Node("a", &root);
    Node("a1", &a);
    Node("b", &root);
    EXPECT_EQ(root.GetComponentInChildren<Base>()->label, "a");
    std::vector<Base*> all;
    // a1 must come before b; a breadth-first walk would give a, b, a1 instead.
    root.GetComponentsInChildren(all);
    std::vector<std::string> labels;
    for (Base* found : all) labels.push_back(found->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"a", "a1", "b"}));
    // Only a is switched off, yet a1 drops out too, since an object under an inactive parent
    // counts as inactive. That leaves b alone.
    a.SetActive(false);
    all.clear();
    root.GetComponentsInChildren(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->label, "b");
    all.clear();
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(SearchTest, ParentsAreSearchedFromSelfUpwards) {
    auto& root = Node("root");
    auto& middle = Node("middle", &root, false);
    auto& leaf = Node("leaf", &middle, false);
    // Neither leaf nor middle has a Base, so the search climbs two levels; GetComponent on the
    // same leaf stays on the object and finds nothing.
    EXPECT_EQ(leaf.GetComponentInParent<Base>()->label, "root");
    EXPECT_EQ(leaf.GetComponent<Base>(), nullptr);
    EXPECT_EQ(root.GetComponentInParent<Derived>(), nullptr);
}

TEST_F(SearchTest, FindObjectOfTypeMatchesBaseTypesOnActiveObjectsIncludingPersistentOnes) {
    EXPECT_EQ(engine::FindObjectOfType<Base>(), nullptr);
    auto& hidden = Node("hidden", nullptr, false);
    hidden.AddComponent<Derived>("hidden derived");
    hidden.SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Base>(), nullptr);
    auto& kept = Node("kept", nullptr, false);
    kept.AddComponent<Derived>("kept derived");
    kept.MarkPersistent();
    EXPECT_EQ(kept.scene(), &world().persistentScene());
    ASSERT_NE(engine::FindObjectOfType<Base>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Base>()->label, "kept derived");
    Node("plain");
    // Loaded scenes come before the persistent one.
    EXPECT_EQ(engine::FindObjectOfType<Base>()->label, "plain");
    // plain holds a Base that is no Derived, so this search passes it and goes on to the
    // persistent scene.
    EXPECT_EQ(engine::FindObjectOfType<Derived>()->label, "kept derived");
    EXPECT_EQ(world().Find("plain"), &*world().activeScene().rootObjects().back());
    EXPECT_EQ(world().Find("hidden"), nullptr);
}

TEST_F(SearchTest, ComponentNamesAreTheirObjectsName) {
    auto& object = Node("first");
    auto* base = object.GetComponent<Base>();
    EXPECT_EQ(base->name(), "first");
    EXPECT_EQ(object.transform().name(), "first");
    base->SetName("renamed");
    EXPECT_EQ(object.name(), "renamed");
    EXPECT_EQ(world().Find("renamed"), &object);
}

TEST_F(SearchTest, LayerNamesMapBothWays) {
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {{"Default", 0},
                          {"Ignore", 2},
                          {"Ground", 4},
                          {"UI", 5},
                          {"Player_3D_1", 8},
                          {"Player_3D_3", 10},
                          {"UI_Single_1", 11},
                          {"UI_Single_3", 13},
                          {"MI_Multitouch_0_Render", 14},
                          {"MI_Multitouch_1", 15},
                          {"MI_Multitouch_3", 17}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Layers::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(engine::Layers::LayerToName(c.layer), c.name);
    }
    // The repeated lookup matters to the log count at the end, which would be 2 if each miss were
    // reported.
    EXPECT_EQ(engine::Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(engine::Layers::NameToLayer("NoSuchLayer"), -1);
    // Matching is case-sensitive: Default is layer 0, default is unknown.
    EXPECT_EQ(engine::Layers::NameToLayer("default"), -1);
    EXPECT_EQ(engine::Layers::LayerToName(40), "");
    // Bits 5 and 2 give 32 + 4 = 36. The unknown name adds no bit; its -1 must not end up as a
    // shift count.
    EXPECT_EQ(engine::Layers::GetMask({"UI", "Ignore", "nothing"}), (1 << 5) | (1 << 2));
    // Unknown names are reported once each.
    EXPECT_EQ(
        std::count_if(logLines.begin(), logLines.end(),
                      [](const std::string& line) { return line.find("NoSuchLayer") != std::string::npos; }),
        1);
}

}  // namespace
