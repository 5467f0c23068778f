/*
 * Builds two screens by the same route: a canvas at its own sort order, the screen component on
 * it, the graphics, and then the component's pointers to those graphics. The black-out is one
 * oversized image placed straight on the canvas, while the underlay puts its wallet on a root
 * page.
 */
#include "gui/screens/blackout_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/gui_blackout.h"
#include "gui/panels/gui_underlay.h"
#include "gui/panels/page_layout_base.h"
#include "gui/screens/layout_parts.h"

namespace Helixor {

using namespace ScreenParts;

engine::GameObject& BuildBlackOutScreen(engine::Transform& parent) {
    engine::Canvas& canvas = MakeScreenCanvas("Screen_BlackOut", parent, kBlackOutSortOrder);
    auto& blackOut = AddScreen<GUI_BlackOut>(canvas);
    engine::GameObject& root = canvas.gameObject();
    // Larger than any screen, so no edge shows whatever the aspect.
    engine::RectTransform& blocker = Element("Blocker", canvas.transform(), {0.0f, 0.0f}, {6000.0f, 3000.0f});
    auto& image = blocker.gameObject().AddComponent<engine::Image>();
    // Starts fully transparent, so the finished screen hides nothing until its alpha is raised.
    image.SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    blackOut.blockerTform = &blocker;
    blackOut.raycastBlocker = &image;
    root.SetActive(true);
    return root;
}

engine::GameObject& BuildUnderlayScreen(engine::Transform& parent) {
    engine::Canvas& canvas = MakeScreenCanvas("Screen_Underlay", parent, kUnderlaySortOrder);
    auto& underlay = AddScreen<GUI_Underlay>(canvas);
    engine::GameObject& root = canvas.gameObject();
    PageLayoutBase& page = MakeRootPage(canvas, underlay);

    engine::RectTransform& wallet =
        Element("CoinWallet", page.transform(), {-20.0f, -55.0f}, {230.0f, 64.0f}, kTopRight);
    // With the pivot on the right edge, the -20 is the gap to the page's side; around a centred
    // pivot 95 of the 230 units would hang outside.
    wallet.SetPivot({1.0f, 0.5f});
    QORUI::Components::UIFadeAnimator& animator =
        MakePageLabel(page, "Coins", wallet, "", {25.0f, 0.0f}, {170.0f, 64.0f},
                      {QORUI::FontSizeCode::Big, {1.0f, 0.9f, 0.35f, 1.0f}});
    // Uses the label's animator, so coin and balance fade as one. The coin covers -111 to -59, and
    // the label's box starts at -60.
    AddShape(animator, "Coin", wallet, "icon_coin", {-85.0f, 0.0f}, {52.0f, 52.0f},
             QORHelpers::ColorSet::Yellow);
    underlay.rootCoinWallet = &wallet;

    underlay.InitialForceEnable();
    return root;
}

}  // namespace Helixor
