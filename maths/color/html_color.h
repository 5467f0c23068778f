#pragma once
// Parses "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" hex colours (alpha 1 when not given).
#include <string_view>

#include "engine/math/color.h"

namespace QORMaths::QORColor {

class HtmlColor {
public:
    // False, and color left unchanged, for text that is not such a colour.
    static bool TryParseHtmlString(std::string_view text, engine::Color& color);
};

}  // namespace QORMaths::QORColor
