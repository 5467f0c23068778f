#include "gui/screens/stage_selection_layout.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/page_layout_stages.h"
#include "gui/panels/page_links.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/effect_power_link.h"
#include "gui/screens/gui_stage_selection.h"
#include "gui/screens/layout_parts.h"
#include "gui/screens/stage_icon_filler.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/clicks/ui_eat_click.h"
#include "uikit/controls/ui_control_button.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/ui_text_mesh_extruder.h"

namespace Helixor {

using QORCore::Panels::PanelConfig;
using QORHelpers::ColorSet;
using QORUI::FontSizeCode;
using QORUI::Components::UIFadeAnimator;
using namespace ScreenParts;

namespace {

constexpr PanelConfig kStageSelectionFlags =
    PanelConfig::Blocking | PanelConfig::KeepLit | PanelConfig::NoGamePause | PanelConfig::ShowUnderlayPanel;
constexpr engine::Vector2 kIconSize{140.0f, 160.0f};
constexpr float kIconStepX = 155.0f;
constexpr float kIconStepY = 185.0f;
// The tile behind the number lights at this share of its shape's full light, so the number reads on it.
constexpr float kTilePower = 0.45f;
// The page arrows' row: between the icons' lower row and the back button (whose top is 205 above the
// bottom, 335 under the middle), clear of both.
constexpr float kArrowsY = -245.0f;

// Icon i of the grid: three a row, the first row on top.
engine::Vector2 IconPosition(int index) {
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column - 1) * kIconStepX,
            kIconStepY * 0.5f - static_cast<float>(row) * kIconStepY};
}

// One stage icon under root, its parts faded and ticked by `page`: a tile that takes the taps, the
// stage's number over it and three star markers under the number.
StageIconFiller* BuildIcon(PageLayoutBase& page, engine::RectTransform& root, int index) {
    engine::RectTransform& rect =
        Element("StageIcon_" + std::to_string(index), root, IconPosition(index), kIconSize);
    // Built inactive: an icon made while the screen wakes up must not wake before its parts are set.
    rect.gameObject().SetActive(false);
    auto& animator = rect.gameObject().AddComponent<UIFadeAnimator>();
    PageLinks::AddAnimator(page, animator);
    auto& area = rect.gameObject().AddComponent<QORUI::UIRaycastArea>();
    area.SetRaycastTarget(false);
    auto& filler = rect.gameObject().AddComponent<StageIconFiller>();

    QORUI::Components::UIShapeSolid& rim =
        AddShape(animator, "Rim", rect, "tile_stage", {0.0f, 0.0f}, kIconSize, ColorSet::Metallic);
    rim.gameObject().GetComponent<ShapePowerLink>()->powerScale = kTilePower;
    filler.animRimColor = &rim;

    // The number: an extruded label on its own plate, lit in the icon's colour set by the filler, its
    // power faded with the page.
    engine::RectTransform& name = Element("StageName", rect, {0.0f, 14.0f}, {kIconSize.x, 90.0f});
    engine::RectTransform& plate = Element("Number_Shadow", name, {0.0f, 0.0f}, {kIconSize.x, 90.0f});
    QORUI::Text& number =
        MakeLabel("Number", name, "", {0.0f, 0.0f}, {kIconSize.x, 90.0f}, {FontSizeCode::Large});
    auto& numberFade = number.gameObject().AddComponent<UIFadeAnimator>();
    PageLinks::AddAnimator(page, numberFade);
    auto& extruder = number.gameObject().AddComponent<QORUI::UITextMeshExtruder>();
    extruder.myLabel = engine::HandleOf(number);
    extruder.textColor = ColorSet::Metallic;
    extruder.wantedSizeCode = FontSizeCode::Large;
    auto& power = number.gameObject().AddComponent<EffectPowerLink>();
    power.effect = &extruder;
    numberFade.uiEffects.push_back(&power);
    AddShadow(numberFade, plate, "frame_round");
    filler.rootStageName = &name;

    for (int k = 0; k < StageIconFiller::kStarCount; ++k) {
        const engine::Vector2 at{static_cast<float>(k - 1) * 38.0f, -52.0f};
        PageAnimator& star = MakeMarker(page, rect, "Star" + std::to_string(k), "icon_star", at,
                                        {34.0f, 34.0f}, ColorSet::Yellow);
        filler.stars.push_back(dynamic_cast<engine::RectTransform*>(&star.animatorObject().transform()));
    }

    animator.myRaycastCatcher = &area;
    animator.clickableMode = UIFadeAnimator::ShowMode::RaycastOver0;
    auto& button = rect.gameObject().AddComponent<QORUI::Components::UIScriptableButton>();
    PageLinks::AddControl(page, button);
    filler.myScriptableButton = &button;
    rect.gameObject().SetActive(true);
    return &filler;
}

ButtonLook Look(const char* icon, ColorSet color, engine::Vector2 anchor = kCentre) {
    ButtonLook look;
    look.icon = icon;
    look.color = color;
    look.anchor = anchor;
    return look;
}

}  // namespace

engine::GameObject& BuildStageSelectionScreen(engine::Transform& parent) {
    engine::Canvas& canvas = MakeScreenCanvas("Screen_" + QORCore::Panels::PanelManager::common_StageSelector,
                                              parent, kScreenSortOrder);
    auto& screen = AddScreen<GUI_StageSelection>(canvas);
    engine::GameObject& root = canvas.gameObject();
    PageLayoutBase& page = MakeRootPage(canvas, screen);
    engine::Transform& area = Element("Column", page.transform(), {0.0f, 0.0f}, {480.0f, 1080.0f});

    MakePageLabel(page, "Title", area, "STAGES", {0.0f, -200.0f}, {480.0f, 110.0f},
                  {FontSizeCode::Large, {0.55f, 0.95f, 1.0f, 1.0f}, kTop});

    // The icon page: a child of the root page that only fills the icons; their parts fade with the root.
    engine::RectTransform& iconsPage = FullElement("Page_Stages", area);
    auto& stages = iconsPage.gameObject().AddComponent<PageLayout_Stages>();
    stages.myPanel = &screen;
    stages.myParentLayout = &page;
    page.childPageLayouts.push_back(&stages);
    engine::RectTransform& icons = Element("Icons", iconsPage, {0.0f, 20.0f}, {480.0f, 400.0f});
    stages.rootForItems = &icons;
    BuildIcon(page, icons, 0);  // the template: icon 0
    stages.makeIcon = [&page](engine::RectTransform& at, int index) { return BuildIcon(page, at, index); };
    screen.tunnelFiller = &stages;

    // The page arrows under the icons, well above the back button: buttons that touch read as one.
    ButtonLook arrow = Look("icon_arrow_left", ColorSet::Aqua);
    arrow.scriptControlled = true;  // shown while there is a page that way
    screen.animPrevPage = MakeButton(
                              page, area, "PrevPage", "", {-165.0f, kArrowsY}, {130.0f, 90.0f},
                              [&screen] { screen.OnClickPrevPage(); }, arrow)
                              .pageAnimator;
    arrow.icon = "icon_arrow_right";
    screen.animNextPage = MakeButton(
                              page, area, "NextPage", "", {165.0f, kArrowsY}, {130.0f, 90.0f},
                              [&screen] { screen.OnClickNextPage(); }, arrow)
                              .pageAnimator;
    ButtonLook back = Look("icon_back", ColorSet::Gray, kBottom);
    back.labelSize = FontSizeCode::Big;
    MakeButton(
        page, area, "Back", "BACK", {0.0f, 150.0f}, {300.0f, 110.0f}, [&screen] { screen.OnClickBack(); },
        back);

    screen.InitialForceEnable();
    auto& panel = AddPanel<QORCore::Panels::Panel_Generic>(
        root, "Panel_stageselection", screen, QORCore::Panels::PanelManager::common_StageSelector);
    panel.flags = kStageSelectionFlags;
    panel.gameObject().SetActive(true);
    return root;
}

}  // namespace Helixor
