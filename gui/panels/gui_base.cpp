#include "gui/panels/gui_base.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/panel_manager.h"

namespace Helixor {

std::vector<GUI_Base*>& GUI_Base::lastVisible() {
    static std::vector<GUI_Base*> list = [] {
        std::vector<GUI_Base*> v;
        v.reserve(kLastVisibleKept + 1);
        return v;
    }();
    return list;
}

void GUI_Base::OnEnable() {
    rtform_ = dynamic_cast<engine::RectTransform*>(&gameObject().transform());
    initRefs();
    LumoBehavior::OnEnable();
}

void GUI_Base::OnDisable() { LumoBehavior::OnDisable(); }

void GUI_Base::OnDestroy() {
    QORCore::Panels::PanelManager::ForgetScreen(this);
    auto& list = lastVisible();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void GUI_Base::RestoreVisibility() {
    auto& list = lastVisible();
    list.insert(list.begin(), this);
    if (list.size() > static_cast<std::size_t>(kLastVisibleKept)) list.resize(kLastVisibleKept);
    showMenu();
}

void GUI_Base::showMenu() {
    _imVisible = true;
    if (mainFlipper != nullptr) mainFlipper->ShowLastPages_R(FadeMode::PanelChange);
    if (engine::Canvas* canvas = myCanvas.Get()) canvas->SetEnabled(true);
    if (engine::GraphicRaycaster* raycaster = myGraphicRaycaster.Get()) raycaster->SetEnabled(true);
}

void GUI_Base::HidePanel() { hideMenu(); }

void GUI_Base::hideMenu() {
    _imVisible = false;
    if (mainFlipper != nullptr) mainFlipper->HideAll_R(FadeMode::PanelChange);
}

bool GUI_Base::tickable() {
    if (mainFlipper != nullptr && myCanvas) return true;
    if (!loggedUntickable_) {
        loggedUntickable_ = true;
        engine::Log::Warning(engine::LogChannel::Ui,
                             "Screen '" + gameObject().name() + "' has no root page or canvas: not ticked");
    }
    return false;
}

void GUI_Base::OnUpdateTick(float guiTick) {
    if (!tickable()) return;
    mainFlipper->OnPageTick(guiTick);
    checkVisibility();
}

void GUI_Base::checkVisibility() {
    engine::Canvas* canvas = myCanvas.Get();
    if (_imVisible || canvas == nullptr || !canvas->enabled()) return;
    if (mainFlipper != nullptr && mainFlipper->IsAnyElementVisible()) return;
    canvas->SetEnabled(false);
    if (engine::GraphicRaycaster* raycaster = myGraphicRaycaster.Get()) raycaster->SetEnabled(false);
}

void GUI_Base::ForceHide() {
    _imVisible = false;
    if (engine::Canvas* canvas = myCanvas.Get(); canvas != nullptr && canvas->enabled())
        canvas->SetEnabled(false);
    if (engine::GraphicRaycaster* raycaster = myGraphicRaycaster.Get()) raycaster->SetEnabled(false);
    if (mainFlipper != nullptr) mainFlipper->InitialForceHide();
}

void GUI_Base::InitialForceEnable() {
    gameObject().SetActive(true);
    if (mainFlipper != nullptr) mainFlipper->InitialForceEnable_R();
    ForceHide();
}

bool GUI_Base::IsComingFromBlackout() const {
    const auto& list = lastVisible();
    return list.size() > 1 && dynamic_cast<const GUI_BlackOut*>(list[1]) != nullptr;
}

}  // namespace Helixor
