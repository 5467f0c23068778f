/*
 * Runs a countdown plate from the local advert's card hook. The hook calls SetShown, which fills
 * in the placement, switches the plate and writes the first figure; Update then rewrites the
 * seconds as they fall. The component sits on the canvas root and not on the plate, so hiding the
 * plate does not switch off the component that has to show it again.
 */
#include "gui/screens/advert_card.h"

#include <cmath>

#include "app/services/services_setup.h"
#include "engine/platform/local_rewarded_ads.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/layout_parts.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

void AdvertCard::Awake() {
    if (advert == nullptr) advert = &QORCore::ServicesSetup::advertService();
    advert->card = [this](bool visible) { SetShown(visible); };
    // Catches up with an advert that was already running when the hook was set, since the hook
    // only reports changes from now on.
    SetShown(advert->isShowing());
}

void AdvertCard::OnDestroy() {
    // The hook captures this card, so it must be emptied before the card goes, or the advert would
    // call into a destroyed object.
    if (advert != nullptr) advert->card = nullptr;
    advert = nullptr;
}

void AdvertCard::SetShown(bool shown) {
    shown_ = shown;
    // Forgets the last figure, so the Update below writes the label even if the new show starts on
    // the number the last one ended with.
    shownSeconds_ = -1;
    if (shown && advert != nullptr && placementLabel != nullptr)
        QORUI::ExtensionsText::Text(*placementLabel, advert->placement());
    if (card != nullptr) card->SetActive(shown);
    if (shown) Update();
}

void AdvertCard::Update() {
    if (!shown_ || advert == nullptr || secondsLabel == nullptr) return;
    // Whole seconds, rounded up: "3 s" until the last second has run out.
    const int seconds = static_cast<int>(std::ceil(advert->secondsLeft()));
    // The text is rebuilt only when the whole second changes: 2.9 and 2.1 both give 3, 2.0 gives
    // 2.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    QORUI::ExtensionsText::Text(*secondsLabel, seconds, " s");
}

engine::GameObject& BuildAdvertCardScreen(engine::Transform& parent, engine::LocalRewardedAds* advert) {
    using namespace ScreenParts;
    engine::Canvas& canvas = MakeScreenCanvas("Screen_AdvertCard", parent, kAdvertCardSortOrder);
    engine::GameObject& root = canvas.gameObject();
    // Inactive until the fields are filled in: Awake reads `advert`, and would take the start-up's
    // one if it ran before the assignment below.
    root.SetActive(false);
    auto& advertCard = root.AddComponent<AdvertCard>();
    advertCard.advert = advert;

    engine::RectTransform& plate = Element("Card", canvas.transform(), {0.0f, 0.0f}, {560.0f, 380.0f});
    auto& image = plate.gameObject().AddComponent<engine::Image>();
    image.SetColor(engine::Color(0.08f, 0.1f, 0.16f, 1.0f));
    image.SetRaycastTarget(false);
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::Color soft(0.7f, 0.78f, 0.9f, 1.0f);
    MakeLabel("Title", plate, "Advert", {0.0f, 110.0f}, {520.0f, 110.0f},
              {QORUI::FontSizeCode::Large, white});
    advertCard.placementLabel = &MakeLabel("Placement", plate, "", {0.0f, 0.0f}, {520.0f, 80.0f},
                                           {QORUI::FontSizeCode::Medium, soft});
    advertCard.secondsLabel = &MakeLabel("Seconds", plate, "", {0.0f, -110.0f}, {520.0f, 100.0f},
                                         {QORUI::FontSizeCode::Big, white});
    advertCard.card = &plate.gameObject();
    plate.gameObject().SetActive(false);

    root.SetActive(true);
    return root;
}

}  // namespace Helixor
