/*
 * Checks the "#" and the digit count, turns hex digits into channels in 0..1 and writes the colour
 * only once everything has parsed.
 */
#include "maths/color/html_color.h"

namespace QORMaths::QORColor {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool HtmlColor::TryParseHtmlString(std::string_view text, engine::Color& color) {
    if (text.size() < 2 || text[0] != '#') return false;
    const std::string_view hex = text.substr(1);
    int digits[8] = {};
    // The bound protects digits from longer text, which the length checks below then reject.
    for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (hex.size() == 3 || hex.size() == 4) {
        // Multiplying by 17 repeats the digit, as the short form requires: "a" is 10 and becomes
        // 170, the same as "aa".
        for (std::size_t i = 0; i < hex.size(); ++i)
            channels[i] = static_cast<float>(digits[i] * 17) / 255.0f;
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            channels[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
        }
    } else {
        return false;
    }
    color = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace QORMaths::QORColor
