#include "gui/screens/popup_overlay_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"
#include "gui/panels/page_links.h"
#include "gui/screens/daily_bonus_filler.h"
#include "gui/screens/gui_overlay.h"
#include "gui/screens/layout_parts.h"
#include "uikit/animators/ui_fade_animator.h"
#include "uikit/shapes/ui_shape_solid.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORHelpers::ColorSet;
using QORUI::FontSizeCode;
using QORUI::Components::UIFadeAnimator;
using namespace ScreenParts;

namespace {

constexpr engine::Vector2 kFrameSize{470.0f, 600.0f};
constexpr engine::Vector2 kButtonSize{145.0f, 95.0f};
// The backdrop dims the screen under the popup to this share of black.
constexpr float kBackdropAlpha = 0.72f;
// The plate under the popup's texts, and its frame's light (a share of its shape's full light).
const engine::Color kPlateColour(0.06f, 0.08f, 0.14f, 0.0f);
constexpr float kFramePower = 0.22f;

// An element that fades with the page.
UIFadeAnimator& PageFader(PageLayoutBase& page, engine::GameObject& object) {
    auto& animator = object.AddComponent<UIFadeAnimator>();
    PageLinks::AddAnimator(page, animator);
    return animator;
}

// The label is each popup's; the one given here is only the builder's.
Button PopupButton(GUI_Overlay& overlay, PageLayoutBase& page, engine::Transform& parent, const char* handler,
                   const char* label, float x, void (GUI_Overlay::*click)()) {
    ButtonLook look;
    look.color = ColorSet::Aqua;
    look.scriptControlled = true;  // each popup says which of the three it shows
    Button button = MakeButton(
        page, parent, handler, label, {x, -130.0f}, kButtonSize, [&overlay, click] { (overlay.*click)(); },
        look);
    FitLabel(*button.label, false);
    return button;
}

void BuildDailies(GUI_Overlay& overlay, engine::Transform& frame) {
    engine::RectTransform& list = Element("ListOfDailies", frame, {0.0f, -40.0f}, {400.0f, 120.0f});
    engine::RectTransform& tile = Element("Daily_0", list, {0.0f, 0.0f}, {400.0f, 120.0f});
    auto& filler = tile.gameObject().AddComponent<DailyBonusFiller>();
    engine::RectTransform& title = Element("DailyTitle", tile, {60.0f, 0.0f}, {260.0f, 100.0f});
    MakeLabel("Label", title, "", {0.0f, 0.0f}, {260.0f, 100.0f}, {FontSizeCode::Medium});
    filler.rootDailyTitle = &title;
    filler.object3D = &Make3DObject("Coin3D", tile, {-130.0f, 0.0f}, 100.0f);
    overlay.listOfDailies = &list.gameObject();
}

}  // namespace

engine::GameObject& BuildPopupOverlayScreen(engine::Transform& parent) {
    engine::Canvas& canvas = MakeScreenCanvas("Screen_PopupOverlay", parent, kPopupOverlaySortOrder);
    auto& overlay = AddScreen<GUI_Overlay>(canvas);
    engine::GameObject& root = canvas.gameObject();
    PageLayoutBase& page = MakeRootPage(canvas, overlay);

    // Larger than any screen: the screen under the popup is dimmed and takes no taps.
    engine::RectTransform& backdrop = Element("Backdrop", page.transform(), {0.0f, 0.0f}, {6000.0f, 3000.0f});
    auto& dim = backdrop.gameObject().AddComponent<engine::Image>();
    dim.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    FadeWith(PageFader(page, backdrop.gameObject()), dim, kBackdropAlpha);

    engine::RectTransform& frame = Element("Frame", page.transform(), {0.0f, 0.0f}, kFrameSize);
    UIFadeAnimator& frameFade = PageFader(page, frame.gameObject());
    // An opaque plate under the popup, so nothing of the screen below shows through its texts, and the
    // frame's shape over it.
    engine::RectTransform& back =
        Element("Back", frame, {0.0f, 0.0f}, {kFrameSize.x - 8.0f, kFrameSize.y - 8.0f});
    auto& backImage = back.gameObject().AddComponent<engine::Image>();
    backImage.SetColor(kPlateColour);
    backImage.SetRaycastTarget(false);
    FadeWith(frameFade, backImage);
    QORUI::Components::UIShapeSolid& plate =
        AddShape(frameFade, "Plate", frame, "frame_round", {0.0f, 0.0f}, kFrameSize, ColorSet::Blue);
    plate.fitMode = QORUI::Components::UIShapeSolid::FitMode::SlicedFitCorners;
    plate.gameObject().GetComponent<ShapePowerLink>()->powerScale = kFramePower;
    overlay.moverFrame = &frame;

    engine::RectTransform& title = Element("Title", frame, {0.0f, 215.0f}, {440.0f, 100.0f});
    FitLabel(*MakePageLabel(page, "Label", title, "", {0.0f, 0.0f}, {440.0f, 100.0f},
                            {FontSizeCode::Large, {1.0f, 0.86f, 0.35f, 1.0f}})
                  .gameObject()
                  .GetComponent<QORUI::Text>(),
             false);
    overlay.elementTitle = &title;
    engine::RectTransform& text = Element("Text", frame, {0.0f, 55.0f}, {440.0f, 210.0f});
    FitLabel(*MakePageLabel(page, "Label", text, "", {0.0f, 0.0f}, {440.0f, 210.0f}, {FontSizeCode::Medium})
                  .gameObject()
                  .GetComponent<QORUI::Text>(),
             true);
    overlay.elementText = &text;

    overlay.buttonCancel = static_cast<engine::RectTransform*>(
        &PopupButton(overlay, page, frame, "Cancel", "CANCEL", -150.0f, &GUI_Overlay::OnClickCancel)
             .object->transform());
    overlay.buttonMaybe = static_cast<engine::RectTransform*>(
        &PopupButton(overlay, page, frame, "Maybe", "MAYBE", 0.0f, &GUI_Overlay::OnClickMaybe)
             .object->transform());
    overlay.buttonOK = static_cast<engine::RectTransform*>(
        &PopupButton(overlay, page, frame, "OK", "OK", 150.0f, &GUI_Overlay::OnClickOK).object->transform());

    ButtonLook video;
    video.icon = "icon_video";
    video.color = ColorSet::Pink;
    video.scriptControlled = true;  // while the popup offers it and a video is ready
    Button watch = MakeButton(
        page, frame, "WatchAd", "x2 VIDEO", {0.0f, -240.0f}, {300.0f, 90.0f},
        [&overlay] { overlay.OnUserClickADFromGUI(); }, video);
    overlay.rootWatchAd = static_cast<engine::RectTransform*>(&watch.object->transform());

    BuildDailies(overlay, frame);

    overlay.InitialForceEnable();
    return root;
}

}  // namespace Helixor
