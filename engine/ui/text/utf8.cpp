/*
 * Turns UTF-8 bytes into code points in one forward pass: the lead byte gives the sequence length
 * and the top bits, and continuation bytes add six bits each.
 */
#include "engine/ui/text/utf8.h"

namespace engine {

void DecodeUtf8(std::string_view text, std::vector<std::uint32_t>& out) {
    out.clear();
    constexpr std::uint32_t kReplacement = 0xFFFD;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        int extra = 0;
        std::uint32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Checked before the continuation bytes are read, so the loop below stays inside the text.
        // E2 82 at the end gives two U+FFFD, one per byte.
        if (i + static_cast<std::size_t>(extra) >= n && extra > 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = p[i + static_cast<std::size_t>(k)];
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // E2 82 AC builds up as 0x2, 0x82, then 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

}  // namespace engine
