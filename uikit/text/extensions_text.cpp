/*
 * Fills a label's edit buffer with strings and dot-grouped integers, then publishes it. The
 * writers share one path: Begin empties the buffer, the pieces go in, and ForceDirtyNow comes
 * last; the double overload reaches it through the integer one. Grouping works on a whole string,
 * so a number is grouped either while it is alone in the buffer, with a prefix inserted in front
 * afterwards, or in a shared scratch string that is then appended. AnchorMirror is separate and
 * only computes a value.
 */
#include "uikit/text/extensions_text.h"

#include <cmath>
#include <limits>

#include "engine/scene/log.h"
#include "helpers/text/extensions_string.h"
#include "helpers/text/extensions_string_builder.h"

namespace QORUI {
namespace {
namespace SB = QORHelpers::ExtensionsStringBuilder;
namespace ES = QORHelpers::ExtensionsString;

constexpr int kGroupSize = 3;
constexpr std::size_t kScratchCapacity = 50;

// The label's cleared edit buffer, or null (logged) for a label that has none.
std::string* Begin(Text& text) {
    StringBuffer* buffer = text.TextEditBuf();
    if (buffer == nullptr) {
        engine::Log::WarningOnce(
            engine::LogChannel::Ui,
            "Text '" + text.name() + "' has no edit buffer (negative capacity); not written");
        return nullptr;
    }
    // Must come before any write: LeadingNumber groups everything the buffer holds, so leftovers
    // would be mixed into the number.
    buffer->Clear();
    return &buffer->strBuilder;
}

// The first number, written and grouped directly in the buffer (which holds nothing else yet).
void LeadingNumber(std::string& sb, std::int32_t value) {
    SB::Concat(sb, value);
    // No start offset is passed, so text already in sb would be treated as part of the number.
    // That is why later numbers take the scratch route.
    ES::ToDottedInplace(sb, kGroupSize);
}

// A number after other text: grouped in the scratch buffer, then copied over.
void TrailingNumber(std::string& sb, std::int32_t value) {
    std::string& scratch = ExtensionsText::tempBuffer4NumberPadding();
    // The scratch string still holds the number from the previous call.
    SB::Clear(scratch);
    SB::Concat(scratch, value);
    ES::ToDottedInplace(scratch, kGroupSize);
    SB::AppendFrom(sb, scratch);
}

// Converting a double outside the integer's range is undefined behaviour in C++, so those cases
// are settled before the cast. Examples: -3.9 gives -3, and 3e9 gives 2147483647.
std::int32_t TruncatedToInt(double value) {
    // NaN fails both comparisons below and would otherwise reach the cast.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}
}  // namespace

// Built on first use and returned by reference, so a later TrailingNumber call overwrites what an
// earlier caller still refers to.
std::string& ExtensionsText::tempBuffer4NumberPadding() {
    static std::string scratch = [] {
        std::string s;
        s.reserve(kScratchCapacity);
        return s;
    }();
    return scratch;
}

void ExtensionsText::Text(QORUI::Text& text, I value) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    LeadingNumber(*sb, value);
    text.ForceDirtyNow();
}

// The views must not point into this label's own edit buffer, since Begin clears it before they
// are read. The same holds for the other overloads that take strings.
void ExtensionsText::Text(QORUI::Text& text, S str) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    sb->append(str);
    text.ForceDirtyNow();
}

void ExtensionsText::Text(QORUI::Text& text, S str, S str2) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    sb->append(str).append(str2);
    text.ForceDirtyNow();
}

// TruncatedToInt returns a 32-bit integer, which selects the integer overload rather than calling
// this one again: 1234567.9 is shown as 1.234.567.
void ExtensionsText::Text(QORUI::Text& text, double meters) { Text(text, TruncatedToInt(meters)); }

// With "Dist " and 1234 the buffer goes from 1234 to 1.234 and then to "Dist 1.234".
void ExtensionsText::Text(QORUI::Text& text, S str, I value3Grouped) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    LeadingNumber(*sb, value3Grouped);
    // Inserted after the grouping, so the prefix is never grouped.
    sb->insert(0, str);
    text.ForceDirtyNow();
}

void ExtensionsText::Text(QORUI::Text& text, S str, I value3Grouped, S str2) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    LeadingNumber(*sb, value3Grouped);
    sb->insert(0, str);
    sb->append(str2);
    text.ForceDirtyNow();
}

void ExtensionsText::Text(QORUI::Text& text, I value3Grouped, S str) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    LeadingNumber(*sb, value3Grouped);
    sb->append(str);
    text.ForceDirtyNow();
}

// The two numbers take different routes because the buffer is empty only for the first: 1500, " /
// " and 20000 give "1.500 / 20.000".
void ExtensionsText::Text(QORUI::Text& text, I value3Grouped_1, S str, I value3Grouped_2) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    LeadingNumber(*sb, value3Grouped_1);
    sb->append(str);
    TrailingNumber(*sb, value3Grouped_2);
    text.ForceDirtyNow();
}

void ExtensionsText::Text(QORUI::Text& text, I value3, S str, S str2) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    LeadingNumber(*sb, value3);
    sb->append(str).append(str2);
    text.ForceDirtyNow();
}

// The strings are already in the buffer when the number arrives, so it goes through the scratch
// string and dots inside str or str2 play no part.
void ExtensionsText::Text(QORUI::Text& text, S str, S str2, I value3) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    sb->append(str).append(str2);
    TrailingNumber(*sb, value3);
    text.ForceDirtyNow();
}

void ExtensionsText::Text(QORUI::Text& text, S str, S str2, I value3, S str3) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    sb->append(str).append(str2);
    TrailingNumber(*sb, value3);
    sb->append(str3);
    text.ForceDirtyNow();
}

void ExtensionsText::Text(QORUI::Text& text, S str, S str2, S str3, I value3) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    sb->append(str).append(str2).append(str3);
    TrailingNumber(*sb, value3);
    text.ForceDirtyNow();
}

void ExtensionsText::Text(QORUI::Text& text, S str, S str2, S str3) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    sb->append(str).append(str2).append(str3);
    text.ForceDirtyNow();
}

void ExtensionsText::Text(QORUI::Text& text, S str, S str2, S str3, S str4) {
    std::string* sb = Begin(text);
    if (sb == nullptr) return;
    sb->append(str).append(str2).append(str3).append(str4);
    text.ForceDirtyNow();
}

// Upper left (0) becomes upper right (2) with verticalFlip and lower left (6) without it. The
// middle column or row maps to itself, since 2 - 1 = 1.
engine::TextAnchor ExtensionsText::AnchorMirror(const QORUI::Text& text, bool verticalFlip) {
    // Anchors run row by row from the top: column = value % 3, row = value / 3.
    const auto value = static_cast<int>(text.alignment());
    int column = value % 3;
    int row = value / 3;
    if (verticalFlip) {
        column = 2 - column;
    } else {
        row = 2 - row;
    }
    return static_cast<engine::TextAnchor>(row * 3 + column);
}

}  // namespace QORUI
