// Scenes by name: single and additive loads, background loads and unloads, persistence.
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "tests/engine/scene_test_world.h"

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;
using scene_test::Tracer;
using Trace = std::vector<std::string>;

// The scene registry is static and outlives a single test, so the fixture clears it on both sides
// of each one. Tests register builder functions by name, load them through SceneManager, step the
// world with Frames, then compare the list of loaded scenes, the world's objects and the trace.
class SceneLoadingTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Build indices follow the order of registration, so an entry left by another test would
        // shift the index that a test expects.
        SceneManager::ClearRegistry();
    }
    void TearDown() override {
        // The registered builders hold the fixture's address and references to locals of the test
        // body, which are gone by now, so they must not stay registered for a later test.
        SceneManager::ClearRegistry();
        SceneTest::TearDown();
    }
    // A scene with one object named after the scene, carrying a tracer.
    void RegisterTraced(const std::string& name, const std::function<void(Tracer&)>& onStart = nullptr) {
        // The builder runs later, at load time, so it copies the name and the hook instead of
        // referring to the parameters of this call.
        SceneManager::Register(name, [this, name, onStart](engine::Scene&) {
            auto object = engine::GameObject::Create(name + "_object");
            auto& tracer = object->AddComponent<Tracer>(&trace, name);
            // Setting the hook after AddComponent is still in time, because a scene's objects wake
            // only once its builder has returned.
            tracer.onStart = onStart;
        });
    }
    std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        // Names come out in the manager's own order, so the comparisons below check the order of
        // the scenes as well as which are loaded.
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i)->name());
        return names;
    }
    Trace trace;
};

TEST_F(SceneLoadingTest, SceneLoadsAnotherAdditivelyAndUnloadsItselfInTheBackground) {
    std::shared_ptr<engine::AsyncOperation> unload;
    RegisterTraced("A", [&](Tracer&) {
        // This runs in A's Start, inside a frame, so the load is accepted with true but B is not
        // in the list until the frame ends.
        EXPECT_TRUE(SceneManager::LoadScene("B", LoadSceneMode::Additive));
        unload = SceneManager::UnloadSceneAsync("A");
    });
    RegisterTraced("B");
    // Outside a frame the load is applied at once: A is listed and active before a single frame
    // has run.
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    Frames(1);
    // B is applied at the end of the frame; the unload needs one frame more.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(unload);
    EXPECT_FALSE(unload->isDone());
    Frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"B"}));
    // A's object goes with its scene, while B's stays.
    EXPECT_EQ(world().Find("A_object"), nullptr);
    ASSERT_NE(world().Find("B_object"), nullptr);
    // A was the active scene, so unloading it hands that role to B, which an additive load alone
    // would not do.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_NE(std::find(trace.begin(), trace.end(), "A.OnDestroy"), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "B.Start"), trace.end());
}

TEST_F(SceneLoadingTest, PersistentObjectSurvivesASingleLoad) {
    // The mark is set in Start, which needs a frame to run. The frame between the two loads must
    // stay, or A_object would still be an ordinary object when C replaces A.
    RegisterTraced("A", [](Tracer& self) { self.gameObject().MarkPersistent(); });
    SceneManager::Register("C", [](engine::Scene&) { engine::GameObject::Create("C_object"); });
    SceneManager::LoadScene("A");
    // Made while A is the active scene and never marked persistent, so it serves as the
    // counterpart that the single load must destroy.
    auto other = engine::GameObject::Create("plain");
    Frames(1);
    SceneManager::LoadScene("C");
    Frames(1);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"C"}));
    EXPECT_NE(world().Find("A_object"), nullptr);
    EXPECT_NE(world().Find("C_object"), nullptr);
    EXPECT_TRUE(other.IsDestroyed());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "A.OnDestroy"), 0);
    // One Update in the frame before the load of C and one in the frame after it: the surviving
    // object is still stepped.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "A.Update"), 2);
}

TEST_F(SceneLoadingTest, ObjectsOfASceneWakeAfterTheWholeSceneIsBuilt) {
    bool sawSecond = false;
    struct Finder : engine::Component {
        bool* saw = nullptr;
        // If Awake ran inside AddComponent, saw would still be null here and "second" would not
        // exist yet.
        void Awake() override { *saw = engine::World::Instance().Find("second") != nullptr; }
    };
    SceneManager::Register("S", [&](engine::Scene&) {
        auto first = engine::GameObject::Create("first");
        first->AddComponent<Finder>().saw = &sawSecond;
        engine::GameObject::Create("second");
    });
    SceneManager::LoadScene("S");
    // No frame has run: the objects wake within LoadScene itself.
    EXPECT_TRUE(sawSecond);
}

TEST_F(SceneLoadingTest, BackgroundLoadWaitsUntilActivationIsAllowed) {
    RegisterTraced("A");
    RegisterTraced("B");
    SceneManager::LoadScene("A");
    auto operation = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    // Set before the first frame, so the operation has no chance to activate the scene early.
    operation->allowSceneActivation = false;
    Frames(3);
    EXPECT_FALSE(operation->isDone());
    // Progress stops at 0.9 while activation is held back, and the waiting scene does not count as
    // loaded.
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    operation->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A", "B"}));
    // Additive loads leave the active scene alone.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
}

TEST_F(SceneLoadingTest, UnknownScenesDoNothingAndLogOnce) {
    RegisterTraced("A");
    EXPECT_TRUE(SceneManager::CanLoad("A"));
    EXPECT_FALSE(SceneManager::CanLoad("Missing"));
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    // Repeated on purpose: the count below shows that the second refusal adds no further line.
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    // Only one scene is registered, so index 7 is out of range and is refused like an unknown
    // name.
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("A"), nullptr);  // registered but not loaded
    EXPECT_EQ(std::count_if(
                  logLines.begin(), logLines.end(),
                  [](const std::string& line) { return line == "LoadScene: no scene is named 'Missing'"; }),
              1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);  // the start-up placeholder only
}

TEST_F(SceneLoadingTest, LoadByBuildIndexUsesRegistrationOrder) {
    RegisterTraced("First");
    RegisterTraced("Second");
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::NameOfBuildIndex(1), "Second");
    // Index 1 is the second registration. A load without a mode is a single load, so the list
    // holds this scene alone.
    ASSERT_TRUE(SceneManager::LoadScene(1));
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Second"}));
}

}  // namespace

namespace {

// Makes an object as it is destroyed (as a part that hands a replacement back to its scene does).
class MakeObjectOnDestroy : public engine::Component {
public:
    // This runs in the middle of the unload, when the scene being removed is already losing its
    // objects.
    void OnDestroy() override { engine::GameObject::Create("made_on_destroy"); }
};

TEST_F(SceneLoadingTest, AnObjectMadeWhileItsSceneUnloadsGoesWithItAndNothingPointsAtTheFreedScene) {
    SceneManager::Register("A", [](engine::Scene&) {
        engine::GameObject::Create("maker")->AddComponent<MakeObjectOnDestroy>();
    });
    SceneManager::Register("B", [](engine::Scene&) { engine::GameObject::Create("b_object"); });
    ASSERT_TRUE(SceneManager::LoadScene("A"));
    Frames(1);
    // The single load of B removes A, which destroys "maker", whose OnDestroy then creates another
    // object.
    ASSERT_TRUE(SceneManager::LoadScene("B"));
    Frames(1);
    EXPECT_EQ(world().Find("maker"), nullptr);
    EXPECT_EQ(world().Find("made_on_destroy"), nullptr) << "made in the unloading scene, it goes with it";
    // The object built by B's own builder must not be swept away along with the late one.
    EXPECT_NE(world().Find("b_object"), nullptr);
    // The sanitizers see a use of the freed scene here if the object had been left pointing at it.
    world().Reset();
}

}  // namespace
