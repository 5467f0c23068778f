/*
 * Splits the screen among up to four players and ties each part to a panel, a camera, a player and
 * a game. Init builds the HUD root and panels, sizes them, attaches players from the saved record
 * or by arcade names, and then announces the change; Clear saves and takes it all down. All
 * manager state is static and shared. Objects find their viewport through their layer, which
 * encodes the viewport's index. Attachments made with TryAttachPlayer mark the record dirty, and
 * it is written when focus is lost or on Clear.
 */
#include "uikit/viewports/viewport_manager.h"

#include <algorithm>
#include <utility>

#include "app/persistent/config_persistent.h"
#include "app/persistent/file_io.h"
#include "app/persistent/player_base.h"
#include "app/persistent/player_manager.h"
#include "app/startup/game_layers.h"
#include "app/startup/game_runtime_setup.h"
#include "core/execution_order_pre.h"
#include "core/qor_engine.h"
#include "core/screen_resizer.h"
#include "core/tick.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_transform.h"
#include "uikit/viewports/hud_root_setup.h"
#include "uikit/viewports/panel_neighbours.h"

namespace QORUI {

using engine::Vector2;
using QORCore::Tick;
using QORGame::GameLayers;
using QORPersistent::PlayerManager;

namespace {

void OnScreenSizeChanged(int /*w*/, int /*h*/, QORCore::ScreenResizer::LumoOrientation /*o*/) {
    // The size can change while no viewports exist; there is nothing to lay out then.
    if (ViewportManager::ViewportCount() > 0) ViewportManager::Finished();
}

}  // namespace

// ---- PlayerViewport ----------------------------------------------------------------------------

void ViewportManager::PlayerViewport::SetAttachedPlayer(PlayerBase* player) {
    // The event fires even when the same player is set again. Setting a player directly does not
    // mark the settings for saving; TryAttachPlayer does that.
    attachedPlayer_ = player;
    TriggerChangedEvent();
}

void ViewportManager::PlayerViewport::SetAttachedGame(QORGame::AttachedGame* game) {
    attachedGame_ = game;
    TriggerChangedEvent();
}

float ViewportManager::PlayerViewport::GetRotationAngle() const {
    // The orientation counts quarter turns: 1 and -1 are 90 degrees either way, and 2 and -2 both
    // mean upside down. Any other value counts as upright.
    switch (orientation) {
        case 1:
            return 90.0f;
        case 2:
        case -2:
            return 180.0f;
        case -1:
            return -90.0f;
        default:
            return 0.0f;
    }
}

Vector2 ViewportManager::PlayerViewport::TransformInput(Vector2 pixel) const {
    // For the input (3, 5) the result is (5, 3) at orientation 1, (-3, -5) at 2 or -2, and (-5,
    // -3) at -1.
    switch (orientation) {
        case 1:
            return Vector2(pixel.y, pixel.x);
        case 2:
        case -2:
            return Vector2(-pixel.x, -pixel.y);
        case -1:
            return Vector2(-pixel.y, -pixel.x);
        default:
            return pixel;
    }
}

Vector2 ViewportManager::PlayerViewport::GetViewportDimensionsInScreenSpace() const {
    if (viewPanel == nullptr) return Vector2();
    const Vector2 size = viewPanel->sizeDelta();
    // A quarter turn swaps the sides: a panel of 960 by 1080 gives (1080, 960). Without a panel
    // the result is a zero vector.
    return (orientation == 1 || orientation == -1) ? Vector2(size.y, size.x) : size;
}

engine::Transform* ViewportManager::PlayerViewport::cameraTform() const {
    engine::Camera* camera = viewCamera.Get();
    if (camera == nullptr) return nullptr;
    engine::Transform* own = &camera->transform();
    engine::Transform* parent = own->parent();
    // Returns the highest transform found within two levels above the camera: the grandparent,
    // else the parent, else the camera's own.
    if (parent == nullptr) return own;
    engine::Transform* grand = parent->parent();
    return grand == nullptr ? parent : grand;
}

void ViewportManager::PlayerViewport::AttachHUDAndAlign(engine::GameObject& rootInst) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&rootInst.transform());
    if (rect == nullptr || viewPanel == nullptr) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             "viewports: a HUD root needs a rect transform and a panel");
        return;
    }
    rootHUD = rect;
    rect->SetParent(viewPanel, false);
    // The root turns about the panel's centre, hence the central pivot and anchors below.
    rect->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, GetRotationAngle()));
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetAnchorMin(Vector2(0.5f, 0.5f));
    rect->SetAnchorMax(Vector2(0.5f, 0.5f));
    const Vector2 size = viewPanel->sizeDelta();
    // The sides are swapped before the turn, so that the turned root covers the panel exactly:
    // 1080 by 960, rotated by 90 degrees, fills a panel of 960 by 1080.
    rect->SetSizeDelta((orientation == 1 || orientation == -1) ? Vector2(size.y, size.x) : size);
    rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    // GetLayerPlayer and GetLayerGame go from this layer back to the viewport. Only children
    // present now are covered; anything added later needs its layer set separately.
    GameLayers::SetLayersRecursive(
        *rect, GameLayers::GetLayer4Index(viewID, GameLayers::LayerType::GUI_SingleClick));
}

engine::Transform* ViewportManager::PlayerViewport::CreateController(
    QORCore::QORInput::InputManager::ControllerType type, const std::string& refname) {
    // The controller is created with rootHUD as its parent, so AttachHUDAndAlign should have run
    // first.
    engine::Transform* made = QORCore::QORInput::InputManager::createController(type, refname, rootHUD);
    if (made != nullptr) controllersCreated.push_back(engine::HandleOf(made->gameObject()));
    return made;
}

void ViewportManager::PlayerViewport::freeControllers() {
    for (auto& controller : controllersCreated)
        if (controller) engine::World::Instance().Destroy(controller.Get());
}

void ViewportManager::PlayerViewport::DestroyAllRoots() {
    for (auto& root : hideRoots)
        if (root) engine::World::Instance().Destroy(root.Get());
    hideRoots.clear();
    // With the handle dropped, cameraTform returns null and recalc3DCameraViewports skips this
    // view.
    viewCamera = {};
}

// ---- The manager -------------------------------------------------------------------------------

void ViewportManager::InitFromSettings() {
    Init(QORPersistent::ConfigPersistent::saved().localPlayerCount());
}

void ViewportManager::Init(int playersWanted) {
    // Mend: a settings record may ask for any count; the layout and the record hold four.
    playersWanted = std::clamp(playersWanted, 0, maxViewCount);
    // Init may run again for another player count; the flag keeps the listeners from being added
    // twice until Clear removes them.
    if (!initialized_) {
        initialized_ = true;
        QORCore::QORThreading2::ExecutionOrderPre::AddFocusListener(&ViewportManager::onFocus);
        PanelNeighbours::Get().AddPanelChangeListener(&ViewportManager::OnPanelChangeCompleted);
        QORCore::ScreenResizer::AddListener(&OnScreenSizeChanged);
    }
    // The root is kept across repeated Init calls and made only when missing. If it can't be made,
    // the pointer stays null and the panels below get no parent.
    if (rootHUDSetup_ == nullptr) {
        HUDRoot_Setup::RegisterTemplate();
        rootHUDObject_ = QORCore::QOREngine::Inst(HUDRoot_Setup::kTemplatePath);
        if (rootHUDObject_) {
            rootHUDSetup_ = rootHUDObject_->GetComponent<HUDRoot_Setup>();
            if (rootHUDSetup_ != nullptr) rootHUDSetup_->FindCanvases();
        }
    }
    // Destroys the panels of an earlier Init, which are children of canvas_UI, so old and new ones
    // don't pile up.
    if (rootHUDSetup_ != nullptr) rootHUDSetup_->ClearCanvases();

    // Three players use the four-way layout, which leaves the last viewport without a player.
    const int n = playersWanted == 3 ? 4 : playersWanted;
    viewports_.clear();
    hasViewports_ = true;
    engine::Transform* panelParent = (rootHUDSetup_ != nullptr && rootHUDSetup_->canvas_UI != nullptr)
                                         ? &rootHUDSetup_->canvas_UI->transform()
                                         : nullptr;
    for (int i = 0; i < n; ++i) {
        auto view = std::make_unique<PlayerViewport>();
        view->viewID = static_cast<ViewportID>(i);
        auto panel = engine::GameObject::CreateWith<engine::RectTransform>("Viewport_" + std::to_string(i));
        auto* rect = static_cast<engine::RectTransform*>(&panel->transform());
        if (panelParent != nullptr) rect->SetParent(panelParent, false);
        panel->layer = GameLayers::GetLayer4Index(i, GameLayers::LayerType::GUI_SingleClick);
        // Default directions: two players face each other from the sides, and with four the second
        // row is turned upside down. loadSettings may replace these with saved values.
        if (n == 2) view->orientation = i == 0 ? -1 : 1;
        if (n >= 3 && i >= 2) view->orientation = 2;
        view->viewPanel = rect;
        viewports_.push_back(std::move(view));
    }
    // Sizes are set before any player is attached, because each attachment fires the changed event
    // and its listeners may read the panels.
    recalcGUIAreas();
    if (QORPersistent::GameRuntimeSetup::arcadeGameIgnorePlayers) {
        // Counts the players wanted, not the viewports, so with three players the fourth viewport
        // stays empty.
        for (int i = 0; i < playersWanted; ++i) {
            const std::string name = "Arcade_" + std::to_string(i);
            if (PlayerManager::GetPlayerByName(name) == nullptr) PlayerManager::CreatePlayer(name);
            TryAttachPlayer(i, name);
        }
    } else {
        loadSettings();
    }
    // For a count of 0 the next call sets this pause mode again.
    Tick::RemPauseMode(Tick::GameInvalid);
    TriggerChangedEvent();
}

void ViewportManager::Finished() {
    // Panels and cameras follow the same split of the screen, so the two are recomputed together.
    recalcGUIAreas();
    recalc3DCameraViewports();
}

void ViewportManager::recalcGUIAreas() {
    const float W = QORCore::ScreenResizer::guiWidth();
    // Half and quarter of the width: at 1920, two panels are 960 wide with centres at -480 and
    // 480. Four panels add two rows at -270 and 270, each 540 high. The total height is a fixed
    // 1080 units; only the width follows the screen.
    const float h = W / 2.0f, q = W / 4.0f;
    const int n = ViewportCount();
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* panel = viewports_[static_cast<std::size_t>(i)]->viewPanel;
        if (panel == nullptr) continue;
        panel->SetPivot(Vector2(0.5f, 0.5f));
        if (n == 1) {
            panel->SetAnchoredPosition(Vector2(0.0f, 0.0f));
            panel->SetSizeDelta(Vector2(W, 1080.0f));
        } else if (n == 2) {
            panel->SetAnchoredPosition(Vector2(i == 0 ? -q : q, 0.0f));
            panel->SetSizeDelta(Vector2(h, 1080.0f));
        } else if (n == 4) {
            panel->SetAnchoredPosition(Vector2(i % 2 == 0 ? -q : q, i < 2 ? -270.0f : 270.0f));
            panel->SetSizeDelta(Vector2(h, 540.0f));
        }
    }
}

void ViewportManager::recalc3DCameraViewports() {
    const int n = ViewportCount();
    for (int i = 0; i < n; ++i) {
        engine::Camera* camera = viewports_[static_cast<std::size_t>(i)]->viewCamera.Get();
        if (camera == nullptr) continue;
        if (n == 1) {
            camera->rect = engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
        } else if (n == 2) {
            // Camera rectangles are fractions of the screen, in the same order as the panels: with
            // four views, index 3 gets (0.5, 0.5, 0.5, 0.5), and index 0 starts at the origin.
            camera->rect = engine::Rect(i == 0 ? 0.0f : 0.5f, 0.0f, 0.5f, 1.0f);
        } else {
            camera->rect = engine::Rect(i % 2 == 0 ? 0.0f : 0.5f, i < 2 ? 0.0f : 0.5f, 0.5f, 0.5f);
        }
    }
}

ViewportManager::PlayerViewport* ViewportManager::GetView(int id) {
    // Callers pass layer lookups and saved indices unchecked, so an id out of range must give
    // null.
    if (id < 0 || id >= ViewportCount()) return nullptr;
    return viewports_[static_cast<std::size_t>(id)].get();
}

ViewportManager::PlayerViewport* ViewportManager::GetView(const PlayerBase* plr) {
    for (auto& view : viewports_)
        if (view->attachedPlayer() == plr) return view.get();
    return nullptr;
}

int ViewportManager::ViewportCount() { return hasViewports_ ? static_cast<int>(viewports_.size()) : 0; }

int ViewportManager::PlayerCount() {
    int count = 0;
    for (auto& view : viewports_) count += view->attachedPlayer() != nullptr ? 1 : 0;
    return count;
}

bool ViewportManager::IsPlayerOK(const PlayerBase* plr) {
    // True means the player is not yet in any viewport; it says nothing about whether the player
    // exists.
    for (auto& view : viewports_)
        if (view->attachedPlayer() == plr) return false;
    return true;
}

bool ViewportManager::IsPlayerOK(const std::string& username) {
    PlayerBase* player = PlayerManager::GetPlayerByName(username);
    // An unknown name counts as free here; TryAttachPlayer rejects it with its own check.
    return player == nullptr || IsPlayerOK(player);
}

bool ViewportManager::TryAttachPlayer(int viewID, const std::string& username) {
    PlayerViewport* view = GetView(viewID);
    PlayerBase* player = PlayerManager::GetPlayerByName(username);
    // A player already shown anywhere is refused, even for the same viewport. A viewport that is
    // taken is not refused: its former player is replaced.
    if (view == nullptr || player == nullptr || !IsPlayerOK(player)) return false;
    view->SetAttachedPlayer(player);
    dirty_ = true;
    return true;
}

ViewportManager::PlayerBase* ViewportManager::GetLayerPlayer(const engine::GameObject& object) {
    PlayerViewport* view = GetView(GameLayers::LayerIndex2ViewportID(object.layer));
    return view != nullptr ? view->attachedPlayer() : nullptr;
}

QORGame::AttachedGame* ViewportManager::GetLayerGame(const engine::GameObject& object) {
    PlayerViewport* view = GetView(GameLayers::LayerIndex2ViewportID(object.layer));
    return view != nullptr ? view->attachedGame() : nullptr;
}

void ViewportManager::ShowHideViewportStuff(bool show) {
    for (auto& view : viewports_)
        for (auto& root : view->hideRoots)
            if (root) root->SetActive(show);
}

void ViewportManager::AddListener(const void* owner, delegateViewportsChangedEvent listener) {
    callViewportsChangedEvent_.Add(std::move(listener), owner);
}

void ViewportManager::RemoveListener(const void* owner) { callViewportsChangedEvent_.RemoveAllOf(owner); }

void ViewportManager::TriggerChangedEvent() {
    // The pause mode is brought up to date before the listeners run, so they see a state that fits
    // the viewport count.
    if (ViewportCount() > 0)
        Tick::RemPauseMode(Tick::GameInvalid);
    else
        Tick::SetPauseMode(Tick::GameInvalid);
    callViewportsChangedEvent_.Call();
}

void ViewportManager::loadSettings() {
    // Each attachment below fires the changed event; the flag stops a save in that time from
    // writing viewports that are only half filled.
    ignoreLoadingTimeSaving_ = true;
    QORCore::QORIO::FileIO::JSONLoadFile(viewportSettingsFilename, record_);
    if (!record_) record_ = std::make_unique<ViewportSettingsRecord>();
    // One entry per viewport count, at index count - 1: two viewports use entry 1, four use entry
    // 3. An entry may be null, and the default orientations then stay.
    if (record_->entries.size() < 4) record_->entries.resize(4);
    const int n = ViewportCount();
    if (n > 0) {
        if (const ViewportSettings* entry = record_->entries[static_cast<std::size_t>(n - 1)].get()) {
            for (int i = 0; i < n && i < 4; ++i) {
                // The orientation comes first, so listeners woken by the attachment already read
                // the right one. A saved name whose player no longer exists leaves the viewport
                // empty.
                viewports_[static_cast<std::size_t>(i)]->orientation =
                    entry->orientations[static_cast<std::size_t>(i)];
                if (const auto& name = entry->usernames[static_cast<std::size_t>(i)]; name && !name->empty())
                    TryAttachPlayer(i, *name);
            }
        }
    }
    // Somebody should be playing: when no saved name could be attached, the default player takes
    // the first viewport.
    if (PlayerCount() == 0) {
        if (PlayerBase* fallback = PlayerManager::Default(); fallback != nullptr && fallback->userName)
            TryAttachPlayer(0, *fallback->userName);
    }
    ignoreLoadingTimeSaving_ = false;
    // The attachments marked the record dirty, but loading alone is no reason to write it back.
    dirty_ = false;
}

void ViewportManager::OnSaveNow() {
    if (ignoreLoadingTimeSaving_ || !dirty_) return;
    if (!record_) record_ = std::make_unique<ViewportSettingsRecord>();
    record_->entries.resize(4);
    const int n = ViewportCount();
    if (n > 0) {
        // Only the entry for the present viewport count is rewritten; the layouts stored for other
        // counts are kept.
        auto& entry = record_->entries[static_cast<std::size_t>(n - 1)];
        if (!entry) entry = std::make_unique<ViewportSettings>();
        entry->layoutMode = 0;
        for (int i = 0; i < n && i < 4; ++i) {
            const PlayerViewport& view = *viewports_[static_cast<std::size_t>(i)];
            entry->orientations[static_cast<std::size_t>(i)] = view.orientation;
            const PlayerBase* player = view.attachedPlayer();
            // An empty viewport is stored as an empty name, which loadSettings skips.
            entry->usernames[static_cast<std::size_t>(i)] =
                (player != nullptr && player->userName) ? *player->userName : std::string();
        }
    }
    // A failed write leaves the flag set, so the next loss of focus tries again.
    if (QORCore::QORIO::FileIO::JSONSaveFile(viewportSettingsFilename, *record_)) dirty_ = false;
}

void ViewportManager::onFocus(bool focus) {
    if (!focus) OnSaveNow();
}

void ViewportManager::Clear() {
    for (auto it = viewports_.rbegin(); it != viewports_.rend(); ++it) (*it)->freeControllers();
    if (initialized_) {
        initialized_ = false;
        QORCore::QORThreading2::ExecutionOrderPre::RemoveFocusListener(&ViewportManager::onFocus);
        // Get must still return the object Init registered with; installing another one in between
        // would leave the listener with the first.
        PanelNeighbours::Get().RemovePanelChangeListener(&ViewportManager::OnPanelChangeCompleted);
        QORCore::ScreenResizer::RemoveListener(&OnScreenSizeChanged);
    }
    // Must come before the viewports are cleared: the record is filled from them, and with a count
    // of 0 nothing would be stored.
    OnSaveNow();
    Tick::SetPauseMode(Tick::GameInvalid);
    viewports_.clear();
    hasViewports_ = false;
    if (rootHUDObject_) engine::World::Instance().Destroy(rootHUDObject_.Get());
    rootHUDObject_ = {};
    rootHUDSetup_ = nullptr;
}

void ViewportManager::CleanUp() {
    Clear();
    // Clear itself tells nobody; the listeners hear of the end here, when the viewport count is
    // already 0.
    TriggerChangedEvent();
}

void ViewportManager::ResetForTests() {
    // Unlike Clear, this saves nothing, fires no event, leaves the pause mode alone and destroys
    // no objects: it only forgets them, together with the loaded record and the change listeners.
    if (initialized_) {
        QORCore::QORThreading2::ExecutionOrderPre::RemoveFocusListener(&ViewportManager::onFocus);
        PanelNeighbours::Get().RemovePanelChangeListener(&ViewportManager::OnPanelChangeCompleted);
        QORCore::ScreenResizer::RemoveListener(&OnScreenSizeChanged);
    }
    viewports_.clear();
    hasViewports_ = false;
    record_.reset();
    dirty_ = false;
    ignoreLoadingTimeSaving_ = false;
    initialized_ = false;
    rootHUDSetup_ = nullptr;
    rootHUDObject_ = {};
    CurrentViewportLayerToCreate = 0;
    callViewportsChangedEvent_.Clear();
}

}  // namespace QORUI
