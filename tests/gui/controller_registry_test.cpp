// The on-screen controller registry: events recorded per name and viewport (the engine layer picks the
// viewport), listeners of a name and viewport called with that viewport's one shared result (a second
// event overwrites the first), vectors turned to the viewport's orientation, controllers made from their
// templates under a viewport's HUD root; bad layers and missing templates dropped with one log line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_layers.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"
#include "core/tick.h"
#include "engine/platform/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "input/input_manager.h"
#include "input/input_neighbours.h"
#include "uikit/viewports/viewport_manager.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using QORCore::QORInput::InputManager;
using QORGame::GameLayers;
using QORUI::ViewportManager;
using Result = InputManager::InputReturnValue;

// Much of what is tested lives in static state, so the fixture clears it before and after each
// test and collects the log lines for Mentions to search.
class ControllerRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("helixor-controllers-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        engine::World::Instance().Reset();
        ResetStatics();
        // This has to follow ResetStatics, which resets GameRuntimeSetup too and would undo it.
        QORPersistent::GameRuntimeSetup::currentGameName("helixor");
        // The sink captures this fixture and appends to its log. The sink it replaces is kept so
        // that TearDown can put it back.
        previous_ = engine::Log::SetSink(
            [this](engine::LogLevel, engine::LogChannel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        ResetStatics();
        engine::World::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
        // The old sink returns only after the resets, so lines logged by them still go to this
        // fixture's log. It must return before the fixture dies, because the current sink points
        // into it.
        engine::Log::SetSink(std::move(previous_));
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    static void ResetStatics() {
        InputManager::onKillApp();
        ViewportManager::ResetForTests();
        QORPersistent::PlayerManager::ResetForTests();
        QORPersistent::ConfigPersistent::ResetForTests();
        QORCore::QORIO::FileIO::ResetForTests();
        QORCore::QORThreading2::ExecutionOrderPre::Reset();
        QORPersistent::GameRuntimeSetup::ResetForTests();
        QORCore::Tick::Reset();
        engine::Resources::ClearRegistry();
        // Lines that are logged once are counted by the tests. Without this reset, a line already
        // logged by an earlier test in the same process would be missing here and its count would
        // be 0.
        engine::Log::ResetOnce();
    }
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    int Mentions(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<std::string> log;

private:
    fs::path folder_;
    engine::Log::Sink previous_;
};

TEST_F(ControllerRegistry, AnEventForANameWithoutListenersOnlyRecordsItsValues) {
    // No one registered "stick" beforehand: the event itself creates the entry that FindInput
    // returns below.
    InputManager::OnControllerEvent(GameLayers::UI_Single_1, "stick", InputManager::Begin,
                                    Vector2(0.5f, -1.0f));
    InputManager::OnControllerEvent(GameLayers::UI_Single_1, "stick", InputManager::Update, 0.25f);
    const InputManager::InputStore* store = InputManager::FindInput("stick");
    ASSERT_NE(store, nullptr);
    // The slots are indexed by viewport, here 1. The second event replaced the flag Begin with
    // Update but carried only a float, so the vector of the first event is still there.
    EXPECT_EQ(store->eventFlags[1], InputManager::Update);
    EXPECT_EQ(store->vectorValue[1], Vector2(0.5f, -1.0f));
    EXPECT_FLOAT_EQ(store->floatValue[1], 0.25f);
    EXPECT_EQ(store->eventFlags[0], InputManager::None);
    EXPECT_EQ(InputManager::ResultOf(1).flags, InputManager::None) << "no listener: the result is untouched";
}

TEST_F(ControllerRegistry, TwoEventsInAFrameReachTheListenersInOneSharedResultAndTheSecondWins) {
    std::vector<const Result*> seen;
    // The listener is added on one layer of viewport 0 and the events arrive on two others, so a
    // match is by viewport and not by layer number. Addresses are stored, not values, to show that
    // both calls got the same object.
    InputManager::AddListener("fire", GameLayers::MI_Multitouch_0, this,
                              [&](const Result& r) { seen.push_back(&r); });
    InputManager::OnControllerEvent(GameLayers::Player_3D_0, "fire", InputManager::Begin, true);
    InputManager::OnControllerEvent(GameLayers::UI_Single_0, "fire", InputManager::End, false);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], &InputManager::ResultOf(0));
    EXPECT_TRUE(seen[1]->HasFlag(InputManager::End));
    // Flags are replaced, not added up: after End, nothing of Begin is left. A listener that needs
    // a value after its call must therefore copy it, as the next event for that viewport
    // overwrites the result.
    EXPECT_FALSE(seen[1]->HasFlag(InputManager::Begin));
    EXPECT_FALSE(seen[1]->booleanValue);
}

TEST_F(ControllerRegistry, EachLayerReachesTheListenersOfItsViewportOnly) {
    struct Case {
        int layer;
        int viewport;
    };
    // The cases use three kinds of layer and reach each of the four viewports at least once.
    const Case cases[] = {{GameLayers::Player_3D_0, 0},
                          {GameLayers::MI_Multitouch_0, 0},
                          {GameLayers::Player_3D_1, 1},
                          {GameLayers::UI_Single_2, 2},
                          {GameLayers::MI_Multitouch_3, 3}};
    int calls[4] = {};
    for (int v = 0; v < 4; ++v) {
        const int layer = GameLayers::getLayer_3D(v);
        // The address of each counter serves as the owner, which gives the four listeners
        // different owners.
        InputManager::AddListener("ring", layer, &calls[v], [&calls, v](const Result&) { ++calls[v]; });
    }
    for (const Case& c : cases) {
        int before[4];
        // The counts from before the event are kept so that each event is judged alone. For
        // Player_3D_1, calls[1] must grow by 1 and the other three by 0.
        std::copy(std::begin(calls), std::end(calls), before);
        InputManager::OnControllerEvent(c.layer, "ring", InputManager::Update, 1.0f);
        for (int v = 0; v < 4; ++v) EXPECT_EQ(calls[v] - before[v], v == c.viewport ? 1 : 0) << c.layer;
    }
}

TEST_F(ControllerRegistry, AnEventOnALayerOfNoViewportIsDroppedWithOneLogLine) {
    int calls = 0;
    InputManager::AddListener("ring", 0, this, [&](const Result&) { ++calls; });
    // Three events on layer 25 give one line, but layer -1 still gets its own: the limit of one
    // line holds for each layer, not for the message as a whole.
    for (int i = 0; i < 3; ++i) InputManager::OnControllerEvent(25, "ring", InputManager::Begin, 1.0f);
    InputManager::OnControllerEvent(-1, "ring", InputManager::Begin, 1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Mentions("layer 25 belongs to no viewport"), 1);
    EXPECT_EQ(Mentions("layer -1 belongs to no viewport"), 1);
    // Adding a listener checks the layer as well, and logs the same message for a bad one.
    InputManager::AddListener("ring", 30, this, [&](const Result&) { ++calls; });
    EXPECT_EQ(Mentions("layer 30 belongs to no viewport"), 1);
}

TEST_F(ControllerRegistry, AListenerRemovedByItsOwnerHearsNoMore) {
    int a = 0;
    int b = 0;
    InputManager::AddListener("btn", 0, &a, [&](const Result&) { ++a; });
    InputManager::AddListener("btn", 0, &b, [&](const Result&) { ++b; });
    InputManager::OnControllerEvent(0, "btn", InputManager::Begin, true);
    // Name, viewport and owner together pick what is removed, so b stays although it listens to
    // the same button. It hears Begin and End and reaches 2, while a stops at 1.
    InputManager::RemoveListener("btn", 0, &a);
    // Removing under a name that was never registered does nothing, and a's owner address does not
    // make it touch "btn".
    InputManager::RemoveListener("nobody", 0, &a);
    InputManager::OnControllerEvent(0, "btn", InputManager::End, false);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST_F(ControllerRegistry, VectorsAreTurnedToTheViewportsOrientation) {
    // Input vectors turned by the viewports, as the program answers the input manager.
    struct ViewportTurn final : QORCore::QORInput::InputNeighbours {
        // Without a view the vector is left as it is and false tells the caller that nothing was
        // turned.
        bool TransformInput(int viewportId, Vector2& vector) override {
            const auto* view = ViewportManager::GetView(viewportId);
            if (view == nullptr) return false;
            vector = view->TransformInput(vector);
            return true;
        }
    } turn;
    // Only a pointer to the local object is handed over, so it is uninstalled at the end of the
    // test, before the object goes out of scope.
    QORCore::QORInput::InputNeighbours::Install(&turn);
    ViewportManager::Init(2);  // two players face each other: orientations -1 and 1
    ASSERT_EQ(ViewportManager::GetView(1)->orientation, 1);
    Vector2 got[2];
    for (int v = 0; v < 2; ++v)
        InputManager::AddListener("stick", GameLayers::getLayer_3D(v), this,
                                  [&got, v](const Result& r) { got[v] = r.vectorValue; });
    InputManager::OnControllerEvent(GameLayers::getLayer_3D(0), "stick", InputManager::Update,
                                    Vector2(0.3f, 0.7f));
    InputManager::OnControllerEvent(GameLayers::getLayer_3D(1), "stick", InputManager::Update,
                                    Vector2(0.3f, 0.7f));
    // The turn swaps the two axes and multiplies by the orientation: (0.3, 0.7) becomes (-0.7,
    // -0.3) for -1 and (0.7, 0.3) for 1.
    EXPECT_EQ(got[0], Vector2(-0.7f, -0.3f));
    EXPECT_EQ(got[1], Vector2(0.7f, 0.3f));
    // The store keeps the value as reported.
    EXPECT_EQ(InputManager::FindInput("stick")->vectorValue[1], Vector2(0.3f, 0.7f));
    QORCore::QORInput::InputNeighbours::Install(nullptr);
}

TEST_F(ControllerRegistry, AViewportMakesItsControllerFromTheTemplateUnderItsHudRoot) {
    // The template is a function that fills a root object given to it. Here it adds one child, so
    // the test can tell a controller built from the template from an empty object.
    engine::Resources::RegisterTemplate("Prefabs/GUI/Controllers/Joystick", [](engine::GameObject& root) {
        engine::GameObject::CreateWith<engine::RectTransform>("Knob")->transform().SetParent(
            &root.transform(), false);
    });
    ViewportManager::Init(1);
    ViewportManager::PlayerViewport* view = ViewportManager::GetView(0);
    ASSERT_NE(view, nullptr);
    auto hud = engine::GameObject::CreateWith<engine::RectTransform>("HUD");
    hud->layer = GameLayers::UI_Single_0;
    // The root is set before CreateController is called, since the new controller is expected to
    // have it as its parent.
    view->rootHUD = static_cast<engine::RectTransform*>(&hud->transform());
    engine::Transform* made = view->CreateController(InputManager::ControllerType::Joystick, "moveStick");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "moveStick");
    EXPECT_EQ(made->parent(), view->rootHUD);
    EXPECT_EQ(made->gameObject().layer, GameLayers::UI_Single_0);
    ASSERT_EQ(made->childCount(), 1);
    // The template gives the knob no layer of its own, so this checks that the layer reaches the
    // children and not just the root.
    EXPECT_EQ(made->GetChild(0)->gameObject().layer, GameLayers::UI_Single_0);
    ASSERT_EQ(view->controllersCreated.size(), 1u);
    EXPECT_EQ(view->controllersCreated[0].Get(), &made->gameObject());
    // Making the controller also enters its name in the registry, with its type and root, before
    // any event has been reported for it.
    const InputManager::InputStore* store = InputManager::FindInput("moveStick");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->ctrlType, InputManager::ControllerType::Joystick);
    EXPECT_EQ(store->rootTform.Get(), made);

    // No template for buttons: nothing is made, the path is logged once.
    EXPECT_EQ(view->CreateController(InputManager::ControllerType::Button, "b1"), nullptr);
    EXPECT_EQ(view->CreateController(InputManager::ControllerType::Button, "b2"), nullptr);
    EXPECT_EQ(Mentions("Prefabs/GUI/Controllers/Button"), 1);
    // The failed attempts add no empty entry to the list.
    EXPECT_EQ(view->controllersCreated.size(), 1u);

    InputManager::killAllControllers();
    // A frame is run so that the destruction has been carried out before the handle is read. The
    // entry stays in controllersCreated, but its handle then gives null, so users of the list must
    // check it.
    engine::World::Instance().RunFrame(1.0 / 60.0);
    EXPECT_EQ(InputManager::FindInput("moveStick"), nullptr);
    EXPECT_EQ(view->controllersCreated[0].Get(), nullptr) << "its object was destroyed";
}

}  // namespace
