#pragma once
// The settings of a text label, in their stored order. m_SizeCode, m_autoLocalization and
// m_StringCapacity belong to the labels of the layers above (their size codes, localisation and edit
// buffers); the toolkit stores them and reads none of them.
#include <cstdint>

#include "engine/scene/handle.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_generator.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct FontData {
    Handle<Font> m_Font;
    std::int32_t m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    std::int32_t m_SizeCode = 0;
    bool m_autoLocalization = false;
    std::int32_t m_StringCapacity = 0;
    bool m_BestFit = false;
    std::int32_t m_MinSize = 10;
    std::int32_t m_MaxSize = 40;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_AlignByGeometry = false;
    bool m_RichText = true;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    float m_LineSpacing = 1.0f;

    // The settings of a new label: the values above, with the default font of new labels
    // (Text::defaultFont) when one is set.
    static FontData defaultFontData();
};

}  // namespace engine
