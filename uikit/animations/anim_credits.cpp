/*
 * Builds the credits as a column of labels and moves the whole column by shifting its root. A
 * fixed table is built once; Init walks it, turning each line into a label or a gap, and ends by
 * calling ShowHide(true). ShowHide owns two schedules, one that calls scroll on updates and one
 * that reveals the root a frame later. Both callbacks hold a plain pointer to this object, so
 * OnDestroy has to drop them.
 */
#include "uikit/animations/anim_credits.h"

#include "app/startup/game_runtime_setup.h"
#include "audio/audio_manager.h"
#include "core/jobs/qor_threading_rx.h"
#include "core/tick.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "helpers/engine/extensions_transform.h"
#include "uikit/text/extensions_text.h"
#include "uikit/viewports/panel_neighbours.h"

namespace QORAnimation {

namespace {

using Line = AnimCredits::CreditLine;
using Size = AnimCredits::CreditSize;

// A title carries only a key and a name only a text. Init tells the two apart by whether code is
// empty, so a line should not fill both.
Line Title(const char* key) { return Line{key, "", Size::Title}; }
Line Name(const char* text) { return Line{"", text, Size::Name}; }

// Paired by index with kNames, so an entry added or moved here needs the same change there. The
// array size must match too: a missing entry would be a null pointer, which cannot be made into a
// string.
constexpr const char* kTitleKeys[26] = {"CREDITS_DEVELOPED_BY",
                                        "CREDITS_PUBLISHER",
                                        "CREDITS_PRODUCER",
                                        "CREDITS_DIRECTOR",
                                        "CREDITS_CHIEF_TECH_OFFICER",
                                        "CREDITS_CREATIVE_DIRECTOR",
                                        "CREDITS_ART_DIRECTOR",
                                        "CREDITS_PROJECT_MANAGER",
                                        "CREDITS_GAME_DESIGN",
                                        "CREDITS_LEVEL_DESIGN",
                                        "CREDITS_CINEMATICS_DIRECTOR",
                                        "CREDITS_WRITER",
                                        "CREDITS_LEAD_PROGRAMMER",
                                        "CREDITS_PROGRAMMING",
                                        "CREDITS_GRAPHIC_DESIGNER",
                                        "CREDITS_CONCEPT_ARTIST",
                                        "CREDITS_TECHNICAL_ARTIST",
                                        "CREDITS_ART",
                                        "CREDITS_CHARACTER_DESIGNER",
                                        "CREDITS_3D_MODELING",
                                        "CREDITS_ANIMATION",
                                        "CREDITS_VFX",
                                        "CREDITS_SOUND_DESIGNER",
                                        "CREDITS_MUSICIAN",
                                        "CREDITS_SFX",
                                        "CREDITS_FONT"};

// The name under each title: this build's own, short and generic.
constexpr const char* kNames[26] = {
    "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team",
    "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team",
    "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team",
    "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team",
    "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team", "The Helixor team",
    "Comfortaa"};

constexpr const char* kThanks[28] = {"Our families",
                                     "Our friends",
                                     "Every player",
                                     "Every tester",
                                     "Everyone who wrote in",
                                     "The open source community",
                                     "The SDL developers",
                                     "The Mesa developers",
                                     "The OpenAL Soft developers",
                                     "The FreeType developers",
                                     "The HarfBuzz developers",
                                     "The GLM developers",
                                     "The Debian project",
                                     "The GoogleTest developers",
                                     "The font makers",
                                     "The sound makers",
                                     "Everyone who shared a score",
                                     "Everyone who rated the game",
                                     "Everyone who told a friend",
                                     "Night owls",
                                     "Early birds",
                                     "Tunnel fliers",
                                     "Coin collectors",
                                     "Star hunters",
                                     "Shield savers",
                                     "Rush riders",
                                     "Everyone still flying",
                                     "You"};

// The table must come out at exactly kLineCount lines, because i is not checked: 26 pairs make 52,
// the thanks title and its 28 names bring it to 81, and two blanks plus the closing line make 84.
// A longer list needs its array size, kLineCount and, for the pairs, the loop bound changed
// together.
std::array<Line, AnimCredits::kLineCount> BuildTable() {
    std::array<Line, AnimCredits::kLineCount> table;
    std::size_t i = 0;
    for (int k = 0; k < 26; ++k) {
        table[i++] = Title(kTitleKeys[k]);
        table[i++] = Name(kNames[k]);
    }
    table[i++] = Title("CREDITS_SPECIAL_THANKS_TO");
    for (const char* thanks : kThanks) table[i++] = Name(thanks);
    // Two blank lines of the names' size before the closing line.
    table[i++] = Line{"", "", Size::Name};
    table[i++] = Line{"", "", Size::Name};
    // Title size but no key, so Init shows this text and adds no title gap above it.
    table[i++] = Line{"", "Thank you for flying!", Size::Title};
    return table;
}

// Converts by number, so the two enums must give the same value to the same size.
QORPersistent::FontSizeCode RuntimeCode(QORUI::FontSizeCode code) {
    return static_cast<QORPersistent::FontSizeCode>(static_cast<int>(code));
}

}  // namespace

const std::array<AnimCredits::CreditLine, AnimCredits::kLineCount>& AnimCredits::credits() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<CreditLine, kLineCount> table = BuildTable();
    return table;
}

void AnimCredits::Init() {
    if (rootText == nullptr) return;
    // Clears the labels of an earlier Init, which would otherwise stay under the new ones.
    QORHelpers::ExtensionsTransform::DestroyChildren(*rootText);
    rootText->gameObject().SetActive(false);
    float y = 0.0f;
    for (const CreditLine& line : credits()) {
        // The enum value is the index, so sizeMap needs one entry for each CreditSize, in the same
        // order.
        const QORUI::FontSizeCode code = sizeMap[static_cast<std::size_t>(line.sizeSetting)];
        const float a = static_cast<float>(QORPersistent::GameRuntimeSetup::FontPixelSize(RuntimeCode(code)));
        if (!line.code.empty() || !line.text.empty()) {
            // y is the cursor down the column and only decreases. With pixel sizes of 20 for
            // titles and 30 for names and the default spacings, the first title drops by 20 * 1.5
            // to -30, its name sits 20 * 1.1 lower at -52, and the next title lands at -52 - 33 -
            // 30 = -115.
            if (!line.code.empty()) y -= a * titleSpacing;
            auto object = engine::GameObject::CreateWith<engine::RectTransform>(
                line.code.empty() ? line.text : line.code);
            object->isStatic = true;
            object->layer = rootText->gameObject().layer;
            // The cast relies on the object having been created with a RectTransform just above.
            auto& rect = static_cast<engine::RectTransform&>(object->transform());
            rect.SetParent(rootText, false);
            rect.SetAnchoredPosition(engine::Vector2(0.0f, y));
            auto& label = object->AddComponent<QORUI::Text>();
            label.SetRaycastTarget(false);
            label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
            label.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
            label.SetAlignment(engine::TextAnchor::UpperCenter);
            label.SetFontSizeCode(code);
            label.SetSupportRichText(false);
            // A title label stays empty: its key names it for the new-label listeners.
            if (line.code.empty()) QORUI::ExtensionsText::Text(label, line.text);
        }
        // Blank lines reach this step too; it is all they do, and it is what makes the gap.
        y -= a * lineSpacing;
    }
    ShowHide(true);
}

void AnimCredits::ShowHide(bool show) {
    // Dropping both schedules first means that showing the roll twice does not leave two scrollers
    // adding to pos, and that a reveal still waiting cannot undo a hide. It happens before the
    // null check, so they end even without a root.
    scroller.Dispose();
    activator.Dispose();
    if (rootText == nullptr) return;
    if (!show) {
        rootText->gameObject().SetActive(false);
        return;
    }
    pos = kStartPosition;
    // Placed while the reveal is still a frame away, so a roll that was hidden does not appear at
    // its old position.
    rootText->SetAnchoredPosition(engine::Vector2(0.0f, pos));
    scroller = QORCore::QORThreadingRx::InvokeUpdate([this] { scroll(); });
    activator = QORCore::QORThreadingRx::InvokeFrameDelayed(1, [this] {
        // Tested again because this runs a frame later, when rootText may have been cleared.
        if (rootText != nullptr) rootText->gameObject().SetActive(true);
    });
}

void AnimCredits::scroll() {
    // Unscaled time keeps the roll moving when game time is slowed or paused. At speed 100 a frame
    // of 0.02 s adds 2 units, so the root reaches its anchor after 10.8 s. There is no end
    // position; the roll moves on until its schedule is dropped.
    pos += QORCore::Tick::deltaTimeUnscaled() * speed;
    if (rootText != nullptr) rootText->SetAnchoredPosition(engine::Vector2(0.0f, pos));
}

void AnimCredits::OnCloseCredits() {
    // Plays the click and asks for the previous panel. It leaves the schedules alone, so the
    // scrolling itself ends through ShowHide or OnDestroy.
    QORAudio::AudioManager::PlayUIClick();
    QORUI::PanelNeighbours::Get().GoBackUser();
}

void AnimCredits::OnDestroy() {
    scroller.Dispose();
    activator.Dispose();
}

}  // namespace QORAnimation
