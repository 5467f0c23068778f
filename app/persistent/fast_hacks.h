#pragma once
// Byte copies and clears between buffers, checked against both buffers' bounds: a copy that
// would leave either one copies nothing and reports false.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace QORCore {

struct FastHacks {
    static bool Memcpy(std::span<const std::uint8_t> source, std::size_t sourceOffset,
                       std::span<std::uint8_t> target, std::size_t targetOffset, std::size_t byteCount) {
        if (sourceOffset > source.size() || byteCount > source.size() - sourceOffset) return false;
        if (targetOffset > target.size() || byteCount > target.size() - targetOffset) return false;
        if (byteCount > 0)
            std::memmove(target.data() + targetOffset, source.data() + sourceOffset, byteCount);
        return true;
    }
    // 16-bit characters, counted as two bytes each.
    static bool Memcpy(std::span<const char16_t> source, std::size_t sourceOffset, std::span<char16_t> target,
                       std::size_t targetOffset, std::size_t charCount) {
        if (sourceOffset > source.size() || charCount > source.size() - sourceOffset) return false;
        if (targetOffset > target.size() || charCount > target.size() - targetOffset) return false;
        if (charCount > 0)
            std::memmove(target.data() + targetOffset, source.data() + sourceOffset, charCount * 2);
        return true;
    }
    static void ZeroMemory(std::span<std::uint8_t> bytes) {
        if (!bytes.empty()) std::memset(bytes.data(), 0, bytes.size());
    }
};

// Encrypted resources do not exist in this game: every name loads nothing.
struct Decrypt {
    static std::span<const std::uint8_t> ResourceLoad(const char*) { return {}; }
};

}  // namespace QORCore
