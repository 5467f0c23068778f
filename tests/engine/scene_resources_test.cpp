// Templates and text assets by path, instantiation and clones, and name lookups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/scene/name_registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/resources_json.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::Resources;
using engine::Vector3;

// A component that can be copied. value shows which data a copy carries, and awakes shows whether
// and how often the object came alive.
struct Marker : engine::Component {
    int value = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
    // Providing a clone lets a template holding this component be copied from its prototype rather
    // than built again.
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

// Has no Clone of its own, which forces the other way of making a copy: running the template's
// builder once more.
struct NotCloneable : engine::Component {};

// Templates, assets and the assets folder are static state, so they are reset around each test.
// Each test also starts with a two-object template whose values, 7 on the root and 8 on the child,
// tell the two markers apart.
class ResourcesTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::ClearRegistry();
        // A template: root at (1,0,0) with a child at local (0,0,2).
        Resources::RegisterTemplate("Prefabs/Pair", [](engine::GameObject& root) {
            root.transform().SetLocalPosition({1, 0, 0});
            root.AddComponent<Marker>().value = 7;
            auto child = engine::GameObject::Create("child");
            // With false the child keeps its local placement, and the next line sets that relative
            // to the root: (1,0,0) plus (0,0,2) puts the child at (1,0,2) in the world.
            child->transform().SetParent(&root.transform(), false);
            child->transform().SetLocalPosition({0, 0, 2});
            child->AddComponent<Marker>().value = 8;
        });
    }
    // A member rather than a local, because a tracer is given its address and the world that owns
    // the tracer outlives the test body.
    std::vector<std::string> trace_;
    void TearDown() override {
        Resources::ClearRegistry();
        Resources::SetAssetsFolder("");
        SceneTest::TearDown();
    }
};

// Turning by 90 degrees leaves small rounding errors, so positions are compared with a tolerance.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ResourcesTest, TemplatePrototypeIsReadableButNeverLiveOrFound) {
    auto prototype = Resources::LoadTemplate("Prefabs/Pair");
    ASSERT_TRUE(prototype);
    // The prototype is named after the last part of its path.
    EXPECT_EQ(prototype->name(), "Pair");
    EXPECT_FALSE(prototype->activeInHierarchy());
    EXPECT_EQ(prototype->GetComponent<Marker>()->value, 7);
    // The builder has run and set the value, yet Awake has not: the prototype is held inactive,
    // and searches by type pass over it.
    EXPECT_EQ(prototype->GetComponent<Marker>()->awakes, 0);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Pair"), prototype);  // built once
}

TEST_F(ResourcesTest, TemplateLoadsInTheBackgroundAnswerAFrameLater) {
    auto request = Resources::LoadTemplateAsync("Prefabs/Pair");
    auto missing = Resources::LoadTemplateAsync("Prefabs/Nope");
    // The answer is held back until a frame has passed, even for a template that could be built at
    // once.
    EXPECT_FALSE(request.isDone());
    Frames(1);
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.prototype(), Resources::LoadTemplate("Prefabs/Pair"));
    // A failed request finishes too, with an empty prototype, so a caller waiting for isDone does
    // not wait forever.
    EXPECT_TRUE(missing.isDone());
    EXPECT_FALSE(missing.prototype());
}

TEST_F(ResourcesTest, InstantiateUnderAParentKeepsWorldOrLocalPlacement) {
    struct Case {
        bool worldPositionStays;
        Vector3 rootWorld;
        Vector3 childWorld;
    };
    // Parent at (10,0,0) turned 90 degrees about y: local +z points to world +x, +x to -z.
    const Case cases[] = {
        {false, {10, 0, -1}, {12, 0, -1}},
        {true, {1, 0, 0}, {1, 0, 2}},
    };
    auto parent = engine::GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    for (const Case& c : cases) {
        // With false, the root's local (1,0,0) is turned to (0,0,-1) and added to (10,0,0), giving
        // (10,0,-1); the child's (0,0,2) turns to (2,0,0), giving (12,0,-1). With true, the root
        // stays at (1,0,0) and the child at (1,0,2), as though there were no parent.
        auto copy = Resources::Instantiate("Prefabs/Pair", &parent->transform(), c.worldPositionStays);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->transform().parent(), &parent->transform());
        ExpectNear(copy->transform().position(), c.rootWorld);
        ASSERT_EQ(copy->transform().childCount(), 1);
        ExpectNear(copy->transform().GetChild(0)->position(), c.childWorld);
        EXPECT_EQ(copy->transform().GetChild(0)->gameObject().GetComponent<Marker>()->value, 8);
        // The prototype never woke, so the copied counter starts from 0 and reaches exactly 1 when
        // the copy goes live.
        EXPECT_EQ(copy->GetComponent<Marker>()->awakes, 1);
    }
}

TEST_F(ResourcesTest, CopiesCarryTheTemplatesCurrentValues) {
    auto prototype = Resources::LoadTemplate("Prefabs/Pair");
    // Changing the prototype rather than the builder shows where copies come from: running the
    // builder again would give 7, not 42.
    prototype->GetComponent<Marker>()->value = 42;
    auto copy = Resources::Instantiate("Prefabs/Pair");
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 42);
    EXPECT_TRUE(copy->activeInHierarchy());
    // A copy made without a parent lands in the active scene, unlike the prototype.
    EXPECT_EQ(copy->scene(), &world().activeScene());
    // Editing the copy leaves the template alone.
    copy->GetComponent<Marker>()->value = 1;
    EXPECT_EQ(prototype->GetComponent<Marker>()->value, 42);
}

TEST_F(ResourcesTest, TemplatesWithUncloneableComponentsAreRebuilt) {
    int builds = 0;
    Resources::RegisterTemplate("Prefabs/Plain", [&](engine::GameObject& root) {
        // Counts the runs of the builder, the only sign from outside that a rebuild took place.
        ++builds;
        root.AddComponent<NotCloneable>();
    });
    auto copy = Resources::Instantiate("Prefabs/Plain");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetComponent<NotCloneable>(), nullptr);
    EXPECT_EQ(builds, 2);  // the prototype, then the copy
}

TEST_F(ResourcesTest, CloningASceneObjectCopiesItsTree) {
    auto original = engine::GameObject::Create("original");
    original->AddComponent<Marker>().value = 3;
    // The layer sits on the object itself and not on a component, so it checks a separate part of
    // the copying.
    original->layer = 5;
    auto child = engine::GameObject::Create("kid");
    child->transform().SetParent(&original->transform());
    auto copy = Resources::Instantiate(*original);
    ASSERT_TRUE(copy);
    // The copy keeps the name unchanged, with no suffix added.
    EXPECT_EQ(copy->name(), "original");
    EXPECT_EQ(copy->layer, 5);
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 3);
    EXPECT_EQ(copy->transform().Find("kid")->gameObject().name(), "kid");
    EXPECT_NE(copy.Get(), original.Get());
}

TEST_F(ResourcesTest, MissingPathsGiveNoneAndLogOnce) {
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Nope"));
    // Instantiating asks for the same missing path, so three failed requests together leave one
    // log line.
    EXPECT_FALSE(Resources::Instantiate("Prefabs/Nope"));
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Nope"));
    EXPECT_EQ(std::count_if(
                  logLines.begin(), logLines.end(),
                  [](const std::string& line) { return line == "Resources: no template at 'Prefabs/Nope'"; }),
              1);
    EXPECT_FALSE(Resources::LoadText("Names/none"));
}

TEST_F(ResourcesTest, TextAssetsResolveUnderTheAssetsFolder) {
    const auto folder = std::filesystem::temp_directory_path() / "helixor_scene_assets";
    std::filesystem::create_directories(folder / "Names");
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(folder / "Names" / "en_Male.txt") << "Ada\nBo\n";
    std::ofstream(folder / "Data.json") << "{\"a\": 1}";
    std::ofstream(folder / "Broken.json") << "{\"a\": ";
    Resources::SetAssetsFolder(folder.string());
    // The path may leave out the extension: this one finds a .txt file, and "Data" below finds a
    // .json file.
    EXPECT_EQ(Resources::LoadText("Names/en_Male"), "Ada\nBo\n");
    EXPECT_EQ(Resources::LoadText("Data.json"), "{\"a\": 1}");
    EXPECT_EQ(Resources::LoadText("Data"), "{\"a\": 1}");
    // A path that climbs out of the assets folder gives none.
    EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
    auto json = engine::LoadJson("Data");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["a"], 1);
    // Text that does not parse gives none, the same answer as a missing file, so callers have one
    // failure to test for.
    EXPECT_FALSE(engine::LoadJson("Broken"));
    EXPECT_FALSE(engine::LoadJson("Missing"));

    auto request = Resources::LoadTextAsync("Names/en_Male");
    // The read runs on a background worker: give it real time, not just frames.
    for (int i = 0; i < 5000 && !request.isDone(); ++i) {
        Frames(1);
        // With up to 5000 rounds of at least 1 ms, a slow worker gets five seconds or more before
        // the test gives up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.text(), "Ada\nBo\n");
    std::filesystem::remove_all(folder);
}

TEST_F(ResourcesTest, AnAssetsFolderThatCannotServeIsNamedWithWhy) {
    const auto base = std::filesystem::temp_directory_path() / "helixor_assets_folder_problem";
    std::filesystem::create_directories(base / "assets");
    std::ofstream(base / "file") << "not a folder";
    struct Case {
        std::filesystem::path folder;
        const char* problem;  // empty: it serves
    };
    const Case cases[] = {
        {base / "assets", ""},
        {base / "none", "does not exist"},
        {base / "file", "is not a folder"},
    };
    for (const Case& c : cases) {
        Resources::SetAssetsFolder(c.folder.string());
        const std::string problem = Resources::AssetsFolderProblem();
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "") << c.folder;
            continue;
        }
        // The message joins the folder and the reason, for example "the assets folder 'x' does not
        // exist" for a folder x.
        EXPECT_EQ(problem, "the assets folder '" + c.folder.string() + "' " + c.problem);
    }
    std::filesystem::remove_all(base);
}

struct Mesh : engine::Object {
    // The destructor is the evidence that the asset was really freed. It writes through the
    // pointer, so released must be set before the object dies.
    ~Mesh() override { ++*released; }
    int* released = nullptr;
};

TEST_F(ResourcesTest, AssetsAreDestroyedDeferredInsideAFrameAndAtOnceOutside) {
    int released = 0;
    auto first = std::make_shared<Mesh>();
    first->released = &released;
    auto handle = world().AdoptAsset(first);
    // Gives up the test's own share; while it was held, destroying the asset could not bring the
    // count to 1.
    first.reset();
    ASSERT_TRUE(handle);
    engine::Destroy(handle.Get());
    EXPECT_TRUE(handle.IsDestroyed());
    EXPECT_EQ(released, 1);

    // Passed as a temporary, so the test keeps no owning pointer and needs no reset.
    auto second = world().AdoptAsset(std::make_shared<Mesh>());
    second->released = &released;
    auto object = engine::GameObject::Create("user");
    auto& user = object->AddComponent<scene_test::Tracer>(&trace_, "user");
    user.onUpdate = [&](scene_test::Tracer& self) {
        // The same call as above, but made during an update pass, so the asset lives on until the
        // end of the frame.
        engine::Destroy(second.Get());
        EXPECT_FALSE(second.IsDestroyed());  // still usable until the frame ends
        self.onUpdate = nullptr;
    };
    Frames(1);
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(released, 2);
}

// A second asset type, so that a path can be asked for as the wrong one.
struct Material : engine::Object {};

TEST_F(ResourcesTest, AssetsByPathAreMadeOnceAndCheckedForKind) {
    int made = 0;
    // The factory returns the base type, so the kind can only be checked when the asset is loaded.
    Resources::RegisterAsset("Materials/Glow", [&]() -> std::shared_ptr<engine::Object> {
        ++made;
        return std::make_shared<Material>();
    });
    auto first = Resources::Load<Material>("Materials/Glow");
    ASSERT_TRUE(first);
    // The factory sets no name; the asset gets it from the last part of the path.
    EXPECT_EQ(first->name(), "Glow");
    EXPECT_EQ(Resources::Load<Material>("Materials/Glow"), first);
    EXPECT_EQ(made, 1);
    // Asking for the wrong kind gives none and does not run the factory again, as the final count
    // of 2 confirms.
    EXPECT_FALSE(Resources::Load<Mesh>("Materials/Glow"));  // another kind
    EXPECT_FALSE(Resources::Load<Material>("Materials/None"));
    // Destroyed assets are made again on the next load.
    world().DestroyImmediate(first.Get());
    EXPECT_TRUE(Resources::Load<Material>("Materials/Glow"));
    EXPECT_EQ(made, 2);
}

TEST(NameRegistryTest, LooksUpExactlyOrIgnoringCase) {
    engine::NameRegistry<int> registry;
    registry.Register("Logic_Menu", 1);
    registry.Register("logic_menu", 2);
    registry.Register("Logic_Score", 3);
    registry.Register("Logic_Score", 4);  // replaces
    // Names that differ only in case are separate entries, and the second Logic_Score overwrote
    // the first, so four registrations leave three.
    EXPECT_EQ(registry.size(), 3u);
    EXPECT_EQ(*registry.Find("Logic_Score"), 4);
    EXPECT_EQ(registry.Find("LOGIC_SCORE"), nullptr);
    EXPECT_EQ(*registry.FindIgnoringCase("LOGIC_SCORE"), 4);
    // An exact match wins even when case is ignored: this gives 2, although Logic_Menu was
    // registered earlier.
    EXPECT_EQ(*registry.FindIgnoringCase("logic_menu"), 2);
    // Neither entry matches exactly, and the answer is the one registered first.
    EXPECT_EQ(*registry.FindIgnoringCase("LOGIC_MENU"), 1);
    // The whole name has to match; a longer name that begins with a known one finds nothing.
    EXPECT_EQ(registry.FindIgnoringCase("Logic_Menus"), nullptr);
}

}  // namespace
