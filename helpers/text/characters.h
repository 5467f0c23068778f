#pragma once
// Per-language data for the font warm-up: the characters to put into the font atlas, the text that
// measures a line's height, and a printing speed. Only "eng" is defined; another language code is
// refused with std::out_of_range (and one log line).
#include <string>
#include <string_view>

namespace QORLocalizationData {

class Characters {
public:
    static const std::string& GetUsefulCharacters(std::string_view lang);
    static const std::string& GetFontHeightTest(std::string_view lang);
    // The stored speed times 6 (6 for "eng").
    static float GetPrintingSpeed(std::string_view lang);
    // Clamped to [3, 3]: always 3.
    static int GetPreferredLineCount(int count);
};

}  // namespace QORLocalizationData
