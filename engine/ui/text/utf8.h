#pragma once
// UTF-8 to code points. A malformed byte decodes as U+FFFD and the decoder moves on by one byte, so
// every input decodes to something and never reads past its end.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Appends the code points of the text (the list is cleared first).
void DecodeUtf8(std::string_view text, std::vector<std::uint32_t>& out);

}  // namespace engine
