#pragma once
// The writers through which every label is set: each clears the label's edit buffer, writes strings
// and integers into it without creating texts, and publishes it (Text::ForceDirtyNow), so a label that
// changes every frame allocates nothing while its text fits the buffer. An integer is grouped by three
// from the right with "." (1.234.567); the grouping covers that number's characters only, never a text
// around it. An empty string view adds nothing.
//
// A label without an edit buffer (a negative capacity) is left unchanged, with one log line.
// Main thread only: the second-number scratch buffer is shared.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/text_anchor.h"
#include "uikit/text/text.h"

namespace QORUI {

class ExtensionsText {
public:
    using S = std::string_view;
    using I = std::int32_t;

    static void Text(QORUI::Text& text, I value);
    static void Text(QORUI::Text& text, S str);
    static void Text(QORUI::Text& text, S str, S str2);
    // Truncated toward zero (NaN writes 0; values beyond the 32-bit range are clamped to it).
    static void Text(QORUI::Text& text, double meters);
    static void Text(QORUI::Text& text, S str, I value3Grouped);
    static void Text(QORUI::Text& text, S str, I value3Grouped, S str2);
    static void Text(QORUI::Text& text, I value3Grouped, S str);
    static void Text(QORUI::Text& text, I value3Grouped_1, S str, I value3Grouped_2);
    static void Text(QORUI::Text& text, I value3, S str, S str2);
    static void Text(QORUI::Text& text, S str, S str2, I value3);
    static void Text(QORUI::Text& text, S str, S str2, I value3, S str3);
    static void Text(QORUI::Text& text, S str, S str2, S str3, I value3);
    static void Text(QORUI::Text& text, S str, S str2, S str3);
    static void Text(QORUI::Text& text, S str, S str2, S str3, S str4);

    // The label's anchor mirrored left-right (verticalFlip) or top-bottom; the label is not changed.
    static engine::TextAnchor AnchorMirror(const QORUI::Text& text, bool verticalFlip);

    // Scratch for a number written after a string; its content is meaningless between calls.
    static std::string& tempBuffer4NumberPadding();
};

}  // namespace QORUI
