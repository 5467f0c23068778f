#pragma once
// The player viewports on one screen (one to four): each owns a GUI panel on the HUD canvas, the
// HUD root placed in it, an orientation (players around a tablet see their HUD turned to them),
// its 3D camera and the player seated there. The manager lays out panels and camera rects for
// 1, 2 or 4 viewports, turns pointer input into a viewport's orientation, keeps the game clock
// in its GameInvalid pause while no viewport exists, and saves who sits where as the record
// "viewports" (written when it changed, at focus loss and when a panel change completes). The game
// starter calls Init, places each player's HUD and camera rig, and then Finished.
//
// Requests for more than four players are clamped to four (a damaged settings record must not
// create viewports the layout and the record have no room for). Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/signal.h"
#include "engine/math/vector2.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "input/input_manager.h"
#include "uikit/viewports/viewport_settings.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine
namespace QORGame {
class AttachedGame;
}
namespace QORPersistent::PlayerDataPersistent {
class PlayerBase;
}

namespace QORUI {

class HUDRoot_Setup;

class ViewportManager {
public:
    using PlayerBase = QORPersistent::PlayerDataPersistent::PlayerBase;

    enum ViewportID : int {
        LeftBot = 0,
        Player0 = 0,
        Main = 0,
        Primary = 0,
        RightBot = 1,
        Player1 = 1,
        Secondary = 1,
        LeftTop = 2,
        Player2 = 2,
        FirstOpposite = 2,
        RightTop = 3,
        Player3 = 3,
        SecondOpposite = 3
    };

    class PlayerViewport {
    public:
        ViewportID viewID = Main;
        engine::RectTransform* viewPanel = nullptr;
        int orientation = 0;
        std::vector<engine::Handle<engine::GameObject>> hideRoots;
        std::vector<engine::Handle<engine::GameObject>> controllersCreated;
        // Set by the game starter; empty once its rig is gone.
        engine::Handle<engine::Camera> viewCamera;
        engine::RectTransform* rootHUD = nullptr;

        PlayerViewport() {
            hideRoots.reserve(10);
            controllersCreated.reserve(10);
        }

        PlayerBase* attachedPlayer() const { return attachedPlayer_; }
        // Fires the changed event.
        void SetAttachedPlayer(PlayerBase* player);
        QORGame::AttachedGame* attachedGame() const { return attachedGame_; }
        void SetAttachedGame(QORGame::AttachedGame* game);

        void AttachHUDAndAlign(engine::GameObject& rootInst);
        float GetRotationAngle() const;
        engine::Vector2 TransformInput(engine::Vector2 pixel) const;
        engine::Vector2 GetViewportDimensionsInScreenSpace() const;
        // The camera's carrier: at most two levels above the camera.
        engine::Transform* cameraTform() const;
        // An on-screen controller of that type under this viewport's HUD root (the controller registry
        // makes it), kept in controllersCreated; none when it could not be made.
        engine::Transform* CreateController(QORCore::QORInput::InputManager::ControllerType type,
                                            const std::string& refname);
        void freeControllers();
        void DestroyAllRoots();

    private:
        PlayerBase* attachedPlayer_ = nullptr;
        QORGame::AttachedGame* attachedGame_ = nullptr;
    };

    using delegateViewportsChangedEvent = std::function<void()>;

    static constexpr int maxViewCount = 4;
    static constexpr const char* viewportSettingsFilename = "viewports";
    // The layer of the viewport whose interface objects are being made (the game starter sets it
    // before it makes a player's HUD).
    static inline int CurrentViewportLayerToCreate = 0;

    static void Init(int playersWanted);
    // Init with the local-player count of the settings record.
    static void InitFromSettings();
    static void Finished();
    static PlayerViewport* GetView(int id);
    static PlayerViewport* GetView(const PlayerBase* plr);
    static int ViewportCount();
    static int PlayerCount();
    static bool IsPlayerOK(const PlayerBase* plr);
    static bool IsPlayerOK(const std::string& username);
    static bool TryAttachPlayer(int viewID, const std::string& username);
    static PlayerBase* GetLayerPlayer(const engine::GameObject& object);
    static QORGame::AttachedGame* GetLayerGame(const engine::GameObject& object);
    static void ShowHideViewportStuff(bool show);
    // Listeners are told in the order added (a QORCore::Signal: one that throws is logged and the
    // others are still told); removal goes by the owner given when adding and takes all of its own.
    static void AddListener(const void* owner, delegateViewportsChangedEvent listener);
    static void RemoveListener(const void* owner);
    static void TriggerChangedEvent();
    static void OnSaveNow();
    static void CleanUp();

    // The panel manager calls this when a panel switch completes (its fade to colour ended).
    static void OnPanelChangeCompleted() { OnSaveNow(); }

    static bool dirty() { return dirty_; }
    static const ViewportSettingsRecord* record() { return record_.get(); }
    static HUDRoot_Setup* rootHUDSetup() { return rootHUDSetup_; }

    // Forgets everything without saving (tests).
    static void ResetForTests();

private:
    static void recalcGUIAreas();
    static void recalc3DCameraViewports();
    static void loadSettings();
    static void Clear();
    static void onFocus(bool focus);

    static inline std::vector<std::unique_ptr<PlayerViewport>> viewports_;
    static inline bool hasViewports_ = false;
    static inline std::unique_ptr<ViewportSettingsRecord> record_;
    static inline bool dirty_ = false;
    static inline bool ignoreLoadingTimeSaving_ = false;
    static inline bool initialized_ = false;
    static inline HUDRoot_Setup* rootHUDSetup_ = nullptr;
    static inline engine::Handle<engine::GameObject> rootHUDObject_;
    static inline QORCore::Signal<> callViewportsChangedEvent_{engine::LogChannel::Ui,
                                                               "ViewportManager: a viewports listener"};
};

}  // namespace QORUI
