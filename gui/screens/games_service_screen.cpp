/*
 * Builds a card of title, subtitle, two-column rows and a hint, and fills it with either
 * achievements or a board's bests. BuildGamesServiceScreen makes the elements once and stores
 * pointers to them in the component. ShowAchievements and ShowBoard then write texts and colours
 * into those labels and end in Open, which fits the card to the rows in use and turns the content
 * on. Close turns it off and leaves the texts as they are. The showing methods check the element
 * pointers before use, so a partly wired screen shows what it has.
 */
#include "gui/screens/games_service_screen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/layout_parts.h"
#include "uikit/text/extensions_text.h"
#include "uikit/text/text.h"

namespace Helixor {

using QORCore::QORSocial::AchievementLine;
using QORCore::QORSocial::BoardScreenPage;
using QORUI::ExtensionsText;

namespace {

// The card is opaque: every colour below keeps at least 5:1 against its plate (luminance about 0.007),
// whatever the menu or the tunnel behind shows.
const engine::Color kPlate(0.06f, 0.08f, 0.14f, 1.0f);
const engine::Color kFrame(0.22f, 0.32f, 0.5f, 1.0f);
const engine::Color kGold(1.0f, 0.86f, 0.35f, 1.0f);
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kSoft(0.7f, 0.78f, 0.9f, 1.0f);
const engine::Color kLocked(0.6f, 0.64f, 0.72f, 1.0f);
const engine::Color kProgress(0.55f, 0.8f, 1.0f, 1.0f);
// The backdrop dims the screen beneath to this share of black, as the popups do.
constexpr float kBackdropAlpha = 0.72f;

// GUI units (1080 high). The card is as tall as its rows: a full list fits a 1080-high canvas, and its
// width a portrait window's 607 units.
constexpr float kCardWidth = 560.0f;
// The frame is a larger rectangle behind the card, not an outline; this much of it sticks out on
// each side.
constexpr float kFrameWidth = 4.0f;
constexpr float kTitleFromTop = 55.0f;
constexpr float kSubtitleFromTop = 115.0f;
constexpr float kRowsFromTop = 148.0f;  // the first row's top edge
constexpr float kRowStep = 48.0f;
constexpr float kRowHeight = 46.0f;
constexpr float kBottomBand = 100.0f;  // under the last row: the hint
constexpr float kHintFromBottom = 45.0f;
// The two columns take 500 of the 520 units inside the card's margins, which leaves a gap of 20
// between them.
constexpr float kNameWidth = 250.0f;
constexpr float kStateWidth = 250.0f;

// With all 16 rows this is 148 + 48 * 16 + 100 = 1016, or 1024 with the frame, which stays under
// 1080. The board's 5 rows give 488.
float CardHeight(int rows) { return kRowsFromTop + kRowStep * static_cast<float>(rows) + kBottomBand; }

constexpr double kUnlockedPercent = 100.0;

// The board screen's rows: the user, a gap, then the spans.
constexpr int kUserRow = 0;
// Row 1 stays blank, so the three spans take rows 2 to 4.
constexpr int kFirstSpanRow = 2;

// The label starts empty. Its buffer is sized here, once, so that later writes within
// kTextCapacity need no new memory.
QORUI::Text& Label(const char* name, engine::Transform& parent, engine::Vector2 position,
                   engine::Vector2 size, engine::Vector2 anchor, QORUI::FontSizeCode code,
                   const engine::Color& color, engine::TextAnchor alignment) {
    QORUI::Text& label = ScreenParts::MakeLabel(name, parent, "", position, size, {code, color, anchor});
    label.SetAlignment(alignment);
    label.SetBufferCapacity(GamesServiceScreen::kTextCapacity);
    return label;
}

// Scores are shown as the game's own numbers (32-bit, grouped by three).
std::int32_t Shown(std::int64_t score) {
    // Clamped before the cast, which would otherwise wrap: 3000000000 is shown as 2147483647, not
    // as a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(score, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The result points into the caller's array, which must outlive it. The longest 32-bit value,
// -2147483648, has 11 characters, so 16 are enough and the conversion cannot run out of room.
std::string_view Digits(int value, std::array<char, 16>& into) {
    const auto end = std::to_chars(into.data(), into.data() + into.size(), value).ptr;
    return {into.data(), static_cast<std::size_t>(end - into.data())};
}

}  // namespace

void GamesServiceScreen::Awake() {
    current_ = this;
    if (shownRoot != nullptr) shownRoot->SetActive(false);
}

void GamesServiceScreen::OnDestroy() {
    // Another screen may have become current since this one woke; its entry must then stay.
    if (current_ == this) current_ = nullptr;
}

// Last step of both showings. The callers write the rows first and pass 0 to kRows; the content is
// turned on at the end, so it appears already sized and filled.
void GamesServiceScreen::Open(int rowsUsed) {
    rowsShown_ = rowsUsed;
    const float cardHeight = CardHeight(rowsUsed);
    if (card != nullptr) card->SetSizeDelta({kCardWidth, cardHeight});
    if (frame != nullptr)
        frame->SetSizeDelta({kCardWidth + 2.0f * kFrameWidth, cardHeight + 2.0f * kFrameWidth});
    // Rows beyond the used ones are switched off, not cleared: a board after a full list leaves
    // rows 5 to 15 inactive with their old texts.
    for (int i = 0; i < kRows; ++i)
        if (rows[i].object != nullptr) rows[i].object->SetActive(i < rowsUsed);
    shown_ = true;
    if (shownRoot != nullptr) shownRoot->SetActive(true);
}

void GamesServiceScreen::Close() {
    shown_ = false;
    if (shownRoot != nullptr) shownRoot->SetActive(false);
}

// Lists the achievements in the order given. The unlocked ones are counted over the whole span, so
// the subtitle also covers those that get no row. With 20 lines, rows 0 to 14 list the first 15,
// the last row reads "+ 5 MORE" and 16 rows open.
void GamesServiceScreen::ShowAchievements(std::span<const AchievementLine> lines) {
    const int count = static_cast<int>(lines.size());
    const int unlocked =
        static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const AchievementLine& line) {
            return line.percent >= kUnlockedPercent;
        }));
    // All of them when they fit; else the last row sums up the rest.
    const int listed = count <= kRows ? count : kRows - 1;
    if (title != nullptr) ExtensionsText::Text(*title, "AWARDS");
    if (subtitle != nullptr) {
        // Two buffers, because both numbers must exist at once while the subtitle is put together.
        std::array<char, 16> a;
        std::array<char, 16> b;
        if (count == 0)
            ExtensionsText::Text(*subtitle, "NONE YET");
        else
            ExtensionsText::Text(*subtitle, Digits(unlocked, a), " OF ", Digits(count, b), " UNLOCKED");
    }
    for (int i = 0; i < listed; ++i) {
        const AchievementLine& line = lines[static_cast<std::size_t>(i)];
        Row& row = rows[static_cast<std::size_t>(i)];
        if (row.name == nullptr || row.state == nullptr) continue;
        const bool done = line.percent >= kUnlockedPercent;
        ExtensionsText::Text(*row.name, line.title);
        row.name->SetColor(done ? kWhite : kLocked);
        if (done) {
            ExtensionsText::Text(*row.state, "UNLOCKED");
            row.state->SetColor(kGold);
        } else if (line.percent > 0.0) {
            // The cast drops the fraction: 99.9 reads 99 %, so an award never shows 100 % before
            // it counts as unlocked, and 0.4 reads 0 %.
            ExtensionsText::Text(*row.state, static_cast<std::int32_t>(line.percent), " %");
            row.state->SetColor(kProgress);
        } else {
            ExtensionsText::Text(*row.state, "LOCKED");
            row.state->SetColor(kLocked);
        }
    }
    // Here listed is kRows - 1, so the loop above has left the last row alone.
    if (listed < count) {
        Row& last = rows[kRows - 1];
        if (last.name != nullptr && last.state != nullptr) {
            ExtensionsText::Text(*last.name, "+ ", count - listed, " MORE");
            last.name->SetColor(kSoft);
            // Clears the state that an earlier, shorter list may have written in this row.
            ExtensionsText::Text(*last.state, "");
        }
    }
    // An empty list opens no rows, and the card shrinks to 248 units.
    Open(count <= kRows ? count : kRows);
}

void GamesServiceScreen::ShowBoard(const BoardScreenPage& page) {
    if (title != nullptr) ExtensionsText::Text(*title, "SCORES");
    if (subtitle != nullptr) ExtensionsText::Text(*subtitle, page.title);
    Row& user = rows[kUserRow];
    if (user.name != nullptr && user.state != nullptr) {
        ExtensionsText::Text(*user.name, "PLAYER");
        user.name->SetColor(kSoft);
        ExtensionsText::Text(*user.state, page.userName);
        user.state->SetColor(kWhite);
    }
    Row& gap = rows[kUserRow + 1];
    if (gap.name != nullptr && gap.state != nullptr) {
        // The gap is an active row with empty texts, because Open can only turn on an unbroken run
        // from row 0.
        ExtensionsText::Text(*gap.name, "");
        ExtensionsText::Text(*gap.state, "");
    }
    const struct {
        const char* name;
        const std::optional<std::int64_t>& best;
        engine::ScoreTimeScope span;
    } spans[] = {
        {"TODAY", page.today, engine::ScoreTimeScope::Today},
        {"THIS WEEK", page.week, engine::ScoreTimeScope::Week},
        {"ALL TIME", page.allTime, engine::ScoreTimeScope::AllTime},
    };
    // r moves on even when a row is skipped for a missing label, so each span keeps its place and
    // r ends at 5, the number of rows to open.
    int r = kFirstSpanRow;
    for (const auto& span : spans) {
        Row& row = rows[static_cast<std::size_t>(r++)];
        if (row.name == nullptr || row.state == nullptr) continue;
        const bool marked = page.span == span.span;
        ExtensionsText::Text(*row.name, span.name);
        row.name->SetColor(marked ? kGold : kWhite);
        // A dash keeps a span without a score apart from a real score of 0.
        if (span.best)
            ExtensionsText::Text(*row.state, Shown(*span.best));
        else
            ExtensionsText::Text(*row.state, "-");
        row.state->SetColor(marked ? kGold : kWhite);
    }
    Open(r);
}

engine::GameObject& BuildGamesServiceScreen(engine::Transform& parent) {
    using namespace ScreenParts;
    engine::Canvas& canvas = MakeScreenCanvas("Screen_GamesService", parent, kGamesServiceSortOrder);
    engine::GameObject& root = canvas.gameObject();
    // Kept off during the build and turned on at the end, once the screen's pointers are set.
    root.SetActive(false);
    auto& screen = root.AddComponent<GamesServiceScreen>();

    engine::RectTransform& shown = FullElement("Shown", canvas.transform());
    screen.shownRoot = &shown.gameObject();
    // Larger than any window: it takes every tap over the screens beneath.
    engine::RectTransform& backdrop = Element("Backdrop", shown, {0.0f, 0.0f}, {6000.0f, 3000.0f});
    auto& dim = backdrop.gameObject().AddComponent<engine::Image>();
    dim.SetColor({0.0f, 0.0f, 0.0f, kBackdropAlpha});

    // Built at full height, with every row; Open later fits the card to the rows in use.
    const engine::Vector2 cardSize{kCardWidth, CardHeight(GamesServiceScreen::kRows)};
    engine::RectTransform& frame = Element(
        "Frame", shown, {0.0f, 0.0f}, {cardSize.x + 2.0f * kFrameWidth, cardSize.y + 2.0f * kFrameWidth});
    auto& frameImage = frame.gameObject().AddComponent<engine::Image>();
    frameImage.SetColor(kFrame);
    // Neither the frame nor the card's plate takes raycasts, so a tap on them goes to the
    // backdrop, whose image keeps its target on.
    frameImage.SetRaycastTarget(false);
    screen.frame = &frame;
    engine::RectTransform& card = Element("Card", shown, {0.0f, 0.0f}, cardSize);
    auto& plate = card.gameObject().AddComponent<engine::Image>();
    plate.SetColor(kPlate);
    plate.SetRaycastTarget(false);
    screen.card = &card;

    using engine::TextAnchor;
    using QORUI::FontSizeCode;
    const float inner = kCardWidth - 40.0f;
    screen.title = &Label("Title", card, {0.0f, -kTitleFromTop}, {inner, 80.0f}, kTop, FontSizeCode::Large,
                          kGold, TextAnchor::MiddleCenter);
    screen.subtitle = &Label("Subtitle", card, {0.0f, -kSubtitleFromTop}, {inner, 50.0f}, kTop,
                             FontSizeCode::Medium, kSoft, TextAnchor::MiddleCenter);
    // Columns are placed by their centres: with inner = 520 the names sit at -260 + 125 = -135 and
    // the states at 135, so each column touches its own edge.
    const float nameX = -inner * 0.5f + kNameWidth * 0.5f;
    const float stateX = inner * 0.5f - kStateWidth * 0.5f;
    for (int i = 0; i < GamesServiceScreen::kRows; ++i) {
        const std::string name = "Row_" + std::to_string(i);
        // Down is negative from the card's top, and half a step centres the row in its slot: row 0
        // lies at -148 - 24 = -172, row 1 at -220. The top anchor keeps these places right when
        // Open changes the card's height.
        const float y = -kRowsFromTop - kRowStep * static_cast<float>(i) - kRowStep * 0.5f;
        engine::RectTransform& rowRect = Element(name, card, {0.0f, y}, {inner, kRowHeight}, kTop);
        GamesServiceScreen::Row& row = screen.rows[static_cast<std::size_t>(i)];
        row.object = &rowRect.gameObject();
        row.name = &Label("Name", rowRect, {nameX, 0.0f}, {kNameWidth, kRowHeight}, kCentre,
                          FontSizeCode::Medium, kWhite, TextAnchor::MiddleLeft);
        row.state = &Label("State", rowRect, {stateX, 0.0f}, {kStateWidth, kRowHeight}, kCentre,
                           FontSizeCode::Medium, kWhite, TextAnchor::MiddleRight);
    }
    // Anchored to the bottom, so the hint follows the card's lower edge when fewer rows are shown.
    screen.hint = &Label("Hint", card, {0.0f, kHintFromBottom}, {inner, 50.0f}, kBottom, FontSizeCode::Medium,
                         kSoft, TextAnchor::MiddleCenter);
    ExtensionsText::Text(*screen.hint, "TAP TO CLOSE");

    // The content is off before the root goes on, so nothing shows until Open.
    shown.gameObject().SetActive(false);
    root.SetActive(true);
    return root;
}

}  // namespace Helixor
