/*
 * Walks the bytes of a BSON document once, building nothing, and answers whether its framing
 * holds. IsValidDocument starts the walk at the root, and ValidateDocument calls itself for nested
 * documents and arrays, handing back where each one ended. The bound passed down shrinks with
 * every level, so an inner size cannot reach past its parent.
 */
#include "app/persistent/bson_validator.h"

#include <cstring>

namespace QORCore::QORIO {

namespace {

// Puts the value together byte by byte, lowest first, so the result does not depend on the
// machine's byte order: 05 00 00 00 gives 5.
bool ReadInt32(const std::uint8_t* bytes, std::size_t length, std::size_t at, std::int32_t& value) {
    // Written as a subtraction after the first test, as at + 4 could wrap for a huge offset.
    if (at > length || length - at < 4) return false;
    const std::uint32_t raw =
        static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
        static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    // Keeps the bit pattern: FF FF FF FF becomes -1, which the callers refuse with their lower
    // limits.
    std::memcpy(&value, &raw, sizeof(value));
    return true;
}

// Validates the document starting at `at` that must end by `end`; returns its end in `next`.
bool ValidateDocument(const std::uint8_t* bytes, std::size_t end, std::size_t at, int depth,
                      std::size_t& next) {
    if (depth > BsonValidator::maxDepth) return false;
    std::int32_t declared = 0;
    // Five bytes is the smallest document: four of size and the closing zero. For 05 00 00 00 00,
    // docEnd is 5 and pos starts at 4, so the loop does not run and the empty document passes.
    if (!ReadInt32(bytes, end, at, declared) || declared < 5) return false;
    const auto size = static_cast<std::size_t>(declared);
    if (size > end - at) return false;
    const std::size_t docEnd = at + size;  // one past the terminating zero
    if (bytes[docEnd - 1] != 0) return false;
    std::size_t pos = at + 4;
    while (pos < docEnd - 1) {
        const std::uint8_t type = bytes[pos++];
        // Key: a zero-terminated text inside this document.
        const void* zero = std::memchr(bytes + pos, 0, docEnd - 1 - pos);
        if (zero == nullptr) return false;
        pos = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - bytes) + 1;
        // Cannot wrap: the key's zero was searched for before the document's own terminator, so
        // pos is at most docEnd - 1.
        const std::size_t room = docEnd - 1 - pos;  // bytes before the terminator
        switch (type) {
            case 0x01:  // double
            case 0x12:  // int64
                if (room < 8) return false;
                pos += 8;
                break;
            case 0x10:  // int32
                if (room < 4) return false;
                pos += 4;
                break;
            case 0x08:  // boolean
                if (room < 1 || bytes[pos] > 1) return false;
                pos += 1;
                break;
            case 0x0A:  // null
                break;
            case 0x02: {  // string: length including its zero, then the bytes
                std::int32_t len = 0;
                if (!ReadInt32(bytes, docEnd - 1, pos, len) || len < 1) return false;
                // The length was just read inside this document, so room is at least 4 and the
                // subtraction cannot wrap.
                if (static_cast<std::size_t>(len) > room - 4) return false;
                if (bytes[pos + 4 + static_cast<std::size_t>(len) - 1] != 0) return false;
                pos += 4 + static_cast<std::size_t>(len);
                break;
            }
            case 0x05: {  // binary: length, subtype, bytes
                std::int32_t len = 0;
                if (!ReadInt32(bytes, docEnd - 1, pos, len) || len < 0) return false;
                if (room < 5 || static_cast<std::size_t>(len) > room - 5) return false;
                pos += 5 + static_cast<std::size_t>(len);
                break;
            }
            case 0x03:    // document
            case 0x04: {  // array
                std::size_t inner = 0;
                // The bound leaves out this document's terminator, so an inner document cannot
                // borrow it as its own.
                if (!ValidateDocument(bytes, docEnd - 1, pos, depth + 1, inner)) return false;
                pos = inner;
                break;
            }
            default:
                return false;
        }
    }
    if (pos != docEnd - 1) return false;
    next = docEnd;
    return true;
}

}  // namespace

bool BsonValidator::IsValidDocument(const std::uint8_t* bytes, std::size_t length) {
    if (bytes == nullptr || length < 5) return false;
    std::size_t end = 0;
    return ValidateDocument(bytes, length, 0, 0, end) && end == length;
}

}  // namespace QORCore::QORIO
