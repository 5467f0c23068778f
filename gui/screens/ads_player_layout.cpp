#include "gui/screens/ads_player_layout.h"

#include "app/services/vplayer.h"
#include "engine/media/video_clip.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/page_links.h"
#include "gui/panels/panel.h"
#include "gui/panels/panel_manager.h"
#include "gui/screens/gui_ads_player.h"
#include "gui/screens/layout_parts.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORCore::Panels::PanelConfig;
using QORHelpers::ColorSet;
using QORUI::FontSizeCode;
using QORUI::Components::UIFadeAnimator;
using QORUI::Components::UIShapeSolid;
using namespace ScreenParts;

namespace {

// Blocking, kept lit, the game clock running, and switching inside the request: the exit's way back
// is over before the run it lets start asks whether a switch is pending.
constexpr PanelConfig kAdsPlayerFlags =
    PanelConfig::Blocking | PanelConfig::KeepLit | PanelConfig::NoGamePause | PanelConfig::InstantFade;
constexpr engine::Vector2 kVideoSize{480.0f, 270.0f};

// A plain graphic that fades with the page.
UIFadeAnimator& Faded(PageLayoutBase& page, engine::Graphic& graphic) {
    auto& animator = graphic.gameObject().AddComponent<UIFadeAnimator>();
    FadeWith(animator, graphic);
    PageLinks::AddAnimator(page, animator);
    return animator;
}

// The countdown: a round badge with the seconds left, shown by the screen's code.
void BuildTimer(GUI_AdsPlayer& screen, PageLayoutBase& page, engine::Transform& area) {
    engine::RectTransform& badge = Element("Timer", area, {-70.0f, -70.0f}, {100.0f, 100.0f}, kTopRight);
    auto& animator = badge.gameObject().AddComponent<UIFadeAnimator>();
    animator.autoShowMode = UIFadeAnimator::AutoShowMode::ScriptControlled;
    PageLinks::AddAnimator(page, animator);
    // A dark disc under the digits and a ring around it: the white seconds read over the video and the
    // tunnel alike. (A filled disc lit by the shape's own light is white, and took the digits with it.)
    AddShadow(animator, Element("Plate", badge, {0.0f, 0.0f}, {100.0f, 100.0f}), "frame_circle");
    UIShapeSolid& ring =
        AddShape(animator, "Ring", badge, "frame_circle", {0.0f, 0.0f}, {100.0f, 100.0f}, ColorSet::Gray);
    ring.shapeMode = UIShapeSolid::ShapeSolidMode::None;
    ring.lineMode = UIShapeSolid::ShapeLineMode::LineLoops;
    ring.lineWidthMode = UIShapeSolid::LineWidthMode::InGUICoords1080;
    ring.lineWidth = 3.0f;
    ring.lineAntialiasWidth = 2.0f;
    QORUI::Text& label = MakeLabel("Seconds", badge, "", {0.0f, 0.0f}, {100.0f, 100.0f}, {FontSizeCode::Big});
    FadeWith(animator, label);
    screen.rootTimerButton = &badge;
}

}  // namespace

engine::GameObject& BuildAdsPlayerScreen(engine::Transform& parent) {
    engine::Canvas& canvas = MakeScreenCanvas("Screen_" + QORCore::Panels::PanelManager::common_AdsPlayer,
                                              parent, kScreenSortOrder);
    auto& screen = AddScreen<GUI_AdsPlayer>(canvas);
    engine::GameObject& root = canvas.gameObject();
    PageLayoutBase& page = MakeRootPage(canvas, screen);

    // Black under everything: the promotion covers the tunnel.
    engine::RectTransform& backdrop = Element("Backdrop", page.transform(), {0.0f, 0.0f}, {6000.0f, 3000.0f});
    auto& black = backdrop.gameObject().AddComponent<engine::Image>();
    black.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Faded(page, black);

    engine::Transform& area = Element("Column", page.transform(), {0.0f, 0.0f}, {480.0f, 1080.0f});
    engine::RectTransform& name = Element("GameName", area, {0.0f, -230.0f}, {480.0f, 110.0f}, kTop);
    MakePageLabel(page, "Label", name, "", {0.0f, 0.0f}, {480.0f, 110.0f},
                  {FontSizeCode::Large, {1.0f, 0.86f, 0.35f, 1.0f}});
    screen.rootLabelGameName = &name;

    // The video, in a 16:9 frame in the middle; the player shows black until a picture comes. It fades
    // in and out with the screen (the player tints it, the page gives it its opacity).
    engine::RectTransform& video = Element("Video", area, {0.0f, 40.0f}, kVideoSize);
    auto& image = video.gameObject().AddComponent<engine::RawImage>();
    image.SetRaycastTarget(false);
    image.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Faded(page, image);
    screen.imageAndroid = &image;
    auto& player = video.gameObject().AddComponent<QORCore::QORVideoPlayer::VPlayer>();
    player.image = engine::HandleOf(image);
    screen.vplayer = &player;
    // The promoted game's clip: the generated test card stands in (no clip of another game ships).
    screen.androidVideo = engine::VideoTestCard(320, 180, 25.0, 4.0);

    BuildTimer(screen, page, area);
    ButtonLook exit;
    exit.icon = "icon_close";
    exit.color = ColorSet::Gray;
    exit.anchor = kTopRight;
    exit.scriptControlled = true;  // once the countdown is over
    screen.rootExitButton =
        static_cast<engine::RectTransform*>(&MakeButton(
                                                 page, area, "Exit", "EXIT", {-100.0f, -70.0f},
                                                 {180.0f, 90.0f}, [&screen] { screen.OnClickExit(); }, exit)
                                                 .object->transform());
    ButtonLook install;
    install.icon = "icon_download";
    install.color = ColorSet::Lime;
    install.anchor = kBottom;
    install.labelSize = FontSizeCode::Big;
    MakeButton(
        page, area, "Install", "INSTALL", {0.0f, 200.0f}, {360.0f, 120.0f},
        [&screen] { screen.OnClickInstall(); }, install);

    screen.InitialForceEnable();
    auto& panel = AddPanel<QORCore::Panels::Panel_Generic>(root, "Panel_adsplayer", screen,
                                                           QORCore::Panels::PanelManager::common_AdsPlayer);
    panel.flags = kAdsPlayerFlags;
    panel.gameObject().SetActive(true);
    return root;
}

}  // namespace Helixor
