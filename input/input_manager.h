#pragma once
// InputManager: a registry of named on-screen controllers (joystick, button, ring, scratcher, invisible
// clicker) for up to four viewports. A controller object is made from its template under
// "Prefabs/GUI/Controllers/" and registered under a reference name (a template that is not there makes
// nothing, and its path is logged once); controller objects report their events by engine layer and
// name, and the listeners of that name and viewport receive one shared result record per viewport (the
// same object at every call; a second event in a frame overwrites the first). Layers map to viewports as
// the game's layers do (GameLayers::LayerIndex2ViewportID); an event or a listener on a layer of no
// viewport is dropped with one log line. The game's own steering does not use it.
// Main thread only.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/signal.h"
#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace engine {
class RectTransform;
}

namespace QORCore::QORInput {

class InputManager {
public:
    enum class ControllerType { Joystick = 0, Button = 1, Ring = 2, Scratcher = 3, InvisClicker = 4 };

    enum EventFlags : int { None = 0, Begin = 2, Update = 4, End = 8 };

    static constexpr int kViewports = 4;
    static constexpr const char* controllerPath = "Prefabs/GUI/Controllers/";
    static constexpr std::array<const char*, 5> controllerNames = {"Joystick", "Button", "Ring", "Scratcher",
                                                                   "InvisClicker"};

    class InputReturnValue {
    public:
        EventFlags flags = None;
        engine::Vector2 vectorValue{0.0f, 0.0f};
        bool booleanValue = false;
        float floatValue = 0.0f;
        // All bits of the flag value are set.
        bool HasFlag(EventFlags flag) const { return (flags & flag) == flag; }
    };

    using Listener = std::function<void(const InputReturnValue&)>;

    // One reference name's values, one entry per viewport id 0..3. Listeners are kept with the owner
    // that added them, so that the owner can remove its own (a QORCore::Signal per viewport).
    class InputStore {
    public:
        using Listeners = QORCore::Signal<const InputReturnValue&>;
        static Listeners ListenersOfOneViewport() {
            return Listeners(engine::LogChannel::Ui, "InputManager: a listener");
        }

        std::array<EventFlags, kViewports> eventFlags{};
        std::array<engine::Vector2, kViewports> vectorValue{};
        std::array<bool, kViewports> boolValue{};
        std::array<float, kViewports> floatValue{};
        std::array<Listeners, kViewports> inputDelegates{ListenersOfOneViewport(), ListenersOfOneViewport(),
                                                         ListenersOfOneViewport(), ListenersOfOneViewport()};
        ControllerType ctrlType = ControllerType::Button;
        // The controller object's transform (a template's root is a plain transform here).
        engine::Handle<engine::Transform> rootTform;

        void Setup(engine::Transform* root, ControllerType type) {
            rootTform = engine::Handle<engine::Transform>::From(root);
            ctrlType = type;
        }
    };

    // The controller of that type made from its template, named refName, under rootHUD and on its layer,
    // recorded in refName's store; its transform, or none when the template or rootHUD is missing.
    static engine::Transform* createController(ControllerType ctype, const std::string& refName,
                                               engine::RectTransform* rootHUD);
    static InputStore& GetOrCreateInput(std::string_view refName);
    // The store of a name; none when it has none.
    static const InputStore* FindInput(std::string_view refName);

    static void AddListener(std::string_view refName, int layerIndex, const void* owner, Listener listener);
    // Removes what that owner added for the name on that layer's viewport; nothing when it added none.
    static void RemoveListener(std::string_view refName, int layerIndex, const void* owner);

    static void OnControllerEvent(int layerIndex, std::string_view refName, EventFlags flags,
                                  engine::Vector2 value);
    static void OnControllerEvent(int layerIndex, std::string_view refName, EventFlags flags, float value);
    static void OnControllerEvent(int layerIndex, std::string_view refName, EventFlags flags, bool value);

    // Every store's controller object destroyed, and the registry emptied.
    static void killAllControllers();
    // The registry and the shared results dropped.
    static void onKillApp();

    // The shared result of a viewport (made on first use); a result with no flags and zero values for an
    // id of no viewport.
    static const InputReturnValue& ResultOf(int viewportId);

private:
    using Stores = std::map<std::string, std::unique_ptr<InputStore>, std::less<>>;
    static void initialize();
    // The viewport of the layer, or -1 with one log line naming the layer.
    static int viewportOf(int layerIndex);
    static InputStore* record(int layerIndex, std::string_view refName, EventFlags flags, int& viewportId);
    static void callListeners(InputStore& store, int viewportId);

    static inline std::unique_ptr<Stores> inputRefNames;
    static inline std::unique_ptr<std::array<InputReturnValue, kViewports>> retInputs;
};

}  // namespace QORCore::QORInput
