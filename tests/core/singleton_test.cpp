/*
 * Checks how a singleton is found, initialised and remembered. Adding the component does not
 * initialise it: that happens on the first read through instance(), and a read that finds none is
 * remembered so that later reads skip the scene search. Waking or enabling an instance, or loading
 * a scene, ends that memory. The state is static for each kind, so the fixture resets its kinds
 * before each test.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include "tests/core/frame_fixture.h"

using namespace QORCore;

namespace {

class Store : public Singleton<Store> {
public:
    int inits = 0;
    void initSingleton() override {
        // This call marks the kind as initialised; Loose below leaves it out and stays
        // uninitialised even after a read.
        ++inits;
        initDone_CallThisLast(this);
    }
};

class Throwaway : public Singleton<Throwaway> {
public:
    // Set in the constructor so that the mode is in place before the first read initialises the
    // instance.
    Throwaway() { singletonMode = SingletonInitMode::DestroyGameObject_KeepInEditor; }
    void initSingleton() override { initDone_CallThisLast(this); }
};

// The singleton base makes it findable, and the update interface gets OnUpdate called once a
// frame.
class UiManager : public SingletonLumo<UiManager>, public ILumoUpdate_UpdateSingle {
public:
    int updates = 0;
    void initSingleton() override { initDone(this); }
    void OnUpdate() override { ++updates; }
};

class SingletonTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Store::ResetSingleton();
        Throwaway::ResetSingleton();
        UiManager::ResetSingleton();
    }
};

}  // namespace

TEST_F(SingletonTest, ADuplicatePersistentSingletonDestroysItsObject) {
    auto first = engine::GameObject::Create("first");
    Store& kept = first->AddComponent<Store>();
    auto second = engine::GameObject::Create("second");
    // The later copy loses its whole object, not just the component, and the first one stays the
    // instance.
    second->AddComponent<Store>();
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_TRUE(static_cast<bool>(first));
    EXPECT_FALSE(static_cast<bool>(second));
    EXPECT_TRUE(first->persistent());
    // The first object is already persistent, but initSingleton runs only with the read below.
    EXPECT_FALSE(Store::IsInitialized());
    EXPECT_EQ(Store::instance(), &kept);
    EXPECT_TRUE(Store::IsInitialized());
    // A further read must not initialise again, so inits stays at 1.
    Store::instance();
    EXPECT_EQ(kept.inits, 1);
}

TEST_F(SingletonTest, WithoutDuplicateHandlingBothCopiesLive) {
    auto a = engine::GameObject::Create("a");
    auto b = engine::GameObject::Create("b");
    struct Loose : Singleton<Loose> {
        Loose() { destroyImmediateDuplicates = false; }
        void initSingleton() override {}
    };
    a->AddComponent<Loose>();
    b->AddComponent<Loose>();
    EXPECT_TRUE(static_cast<bool>(a));
    EXPECT_TRUE(static_cast<bool>(b));
    EXPECT_NE(Loose::instance(), nullptr);  // whichever the search finds first
    EXPECT_FALSE(Loose::IsInitialized());
    // The fixture does not know this local kind, so the test has to clear its static state itself.
    Loose::ResetSingleton();
}

TEST_F(SingletonTest, AReadThatFindsNoneSearchesOnceUntilAnInstanceWakes) {
    // The counter keeps running across tests, so only the difference is compared.
    const std::uint64_t before = engine::SceneSearches::count();
    EXPECT_EQ(Store::instance(), nullptr);
    EXPECT_EQ(Store::instance(), nullptr);
    EXPECT_EQ(UiManager::instance(), nullptr);
    for (int i = 0; i < 10; ++i) {
        Store::instance();
        UiManager::instance();
    }
    // 12 reads of Store and 11 of UiManager led to one search each.
    EXPECT_EQ(engine::SceneSearches::count() - before, 2u);  // one for each kind
    EXPECT_FALSE(Store::IsInitialized());
    auto object = engine::GameObject::Create("late");
    Store& store = object->AddComponent<Store>();
    // The new component must cancel the remembered miss, or this read would still return null.
    EXPECT_EQ(Store::instance(), &store);
    EXPECT_EQ(store.inits, 1);
    auto ui = engine::GameObject::Create("late ui");
    UiManager& manager = ui->AddComponent<UiManager>();
    EXPECT_EQ(UiManager::instance(), &manager);
}

TEST_F(SingletonTest, AnInstanceEnabledAgainIsFoundAfterAReadFoundNone) {
    auto object = engine::GameObject::Create("sleeping");
    UiManager& manager = object->AddComponent<UiManager>();
    object->SetActive(false);
    EXPECT_EQ(UiManager::instance(), nullptr);  // inactive objects are not searched
    // Nothing is created here, so enabling alone has to end the remembered miss.
    object->SetActive(true);
    EXPECT_EQ(UiManager::instance(), &manager);
}

TEST_F(SingletonTest, ASceneLoadForgetsThatNoneWasFound) {
    // Makes the kind remember a miss, so that the load has something to forget.
    EXPECT_EQ(Store::instance(), nullptr);
    engine::World& world = engine::World::Instance();
    engine::Scene& scene = world.CreateScene("loaded", 1);
    world.SetBuildingScene(&scene);
    auto object = engine::GameObject::Create("in scene");
    object->AddComponent<Store>();
    world.SetBuildingScene(nullptr);
    // Taken before the build is finished, so the one search allowed covers both the load and the
    // read after it.
    const std::uint64_t before = engine::SceneSearches::count();
    world.FinishSceneBuild(scene);
    EXPECT_NE(Store::instance(), nullptr);
    EXPECT_EQ(engine::SceneSearches::count() - before, 1u);
}

TEST_F(SingletonTest, DestroyGameObjectModeKeepsTheInitialisedFlag) {
    auto object = engine::GameObject::Create("throwaway");
    object->AddComponent<Throwaway>();
    Throwaway::instance();  // outside a frame the destroy happens at once
    EXPECT_FALSE(static_cast<bool>(object));
    // The flag outlives the object in this mode, so being initialised does not mean that
    // instance() returns something.
    EXPECT_TRUE(Throwaway::IsInitialized());
    EXPECT_EQ(Throwaway::instance(), nullptr);
}

TEST_F(SingletonTest, LumoSingletonTakesPartInTheFrameLoop) {
    auto object = engine::GameObject::Create("ui");
    UiManager& ui = object->AddComponent<UiManager>();
    EXPECT_EQ(UiManager::instance(), &ui);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(ui.updates, 2);
    // Unlike Store, this kind does not make its object persistent.
    EXPECT_FALSE(object->persistent());
}
