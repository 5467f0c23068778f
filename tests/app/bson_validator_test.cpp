// Declared sizes, depth and element kinds are checked before the parser sees a document.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/persistent/bson_validator.h"

namespace helixor::testing {
namespace {

using QORCore::QORIO::BsonValidator;
using Bytes = std::vector<std::uint8_t>;

// Goes through the pointer-and-length entry point, so the validator sees the real byte count as
// well as the size the document declares.
bool Valid(const Bytes& b) { return BsonValidator::IsValidDocument(b.data(), b.size()); }

// A document with its size field filled in from its content.
Bytes Doc(Bytes body) {
    // Four placeholder bytes keep room for the size, which counts itself and the closing zero:
    // Doc({}) comes out as 5, 0, 0, 0, 0.
    Bytes out = {0, 0, 0, 0};
    out.insert(out.end(), body.begin(), body.end());
    out.push_back(0);
    const auto n = static_cast<std::uint32_t>(out.size());
    // BSON sizes are little-endian, so the low byte goes first whatever the host's byte order.
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    return out;
}

// depth counts the documents inside the root, so Nested(0) is just the empty one. Each level adds
// 8 bytes (size 4, element header 3, closing zero 1): Nested(1) is 13 bytes long.
Bytes Nested(int depth) {
    Bytes inner = Doc({});
    for (int i = 0; i < depth; ++i) {
        Bytes body = {0x03, 'd', 0};
        body.insert(body.end(), inner.begin(), inner.end());
        inner = Doc(body);
    }
    return inner;
}

TEST(BsonValidator, AcceptsWhatTheWriterProduces) {
    // 1LL << 40 does not fit in 32 bits, so both integer widths are written.
    nlohmann::ordered_json j = {{"i", 1},    {"l", 1LL << 40}, {"d", 0.5},       {"s", "text"},
                                {"b", true}, {"n", nullptr},   {"a", {1, 2, 3}}, {"o", {{"x", 1}}}};
    j["bin"] = nlohmann::ordered_json::binary({1, 2, 3}, 0);
    EXPECT_TRUE(Valid(nlohmann::ordered_json::to_bson(j)));
    EXPECT_TRUE(Valid(Doc({})));
    // The limit itself is still accepted; the refusal table below holds the other side, maxDepth +
    // 1.
    EXPECT_TRUE(Valid(Nested(BsonValidator::maxDepth)));
}

TEST(BsonValidator, RefusesEverySizeThatLeavesItsParent) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes trailing = Doc({});
    trailing.push_back(0);
    // The 7-byte body makes a 12-byte document; the raised size claims 16.
    Bytes rootTooLong = Doc({0x10, 'i', 0, 1, 0, 0, 0});
    rootTooLong[0] = static_cast<std::uint8_t>(rootTooLong[0] + 4);
    // Most rows go through Doc, so their root size is right and the refusal has to come from the
    // element inside. A BSON string's length counts its closing zero, which makes 1 the smallest
    // legal value and 0 an error.
    const Case cases[] = {
        {"too short", {5, 0, 0}},
        {"root size past the end", rootTooLong},
        {"negative root size", {0xFF, 0xFF, 0xFF, 0xFF, 0}},
        {"trailing bytes", trailing},
        {"no terminator", {5, 0, 0, 0, 1}},
        {"string longer than its parent", Doc({0x02, 's', 0, 50, 0, 0, 0, 'a', 0})},
        {"string without its zero", Doc({0x02, 's', 0, 2, 0, 0, 0, 'a', 'b'})},
        {"string of length zero", Doc({0x02, 's', 0, 0, 0, 0, 0})},
        {"binary longer than its parent", Doc({0x05, 'b', 0, 40, 0, 0, 0, 0, 1})},
        {"negative binary size", Doc({0x05, 'b', 0, 0xFF, 0xFF, 0xFF, 0xFF, 0})},
        {"inner document past its parent", Doc({0x03, 'o', 0, 30, 0, 0, 0, 0})},
        {"int32 cut off", Doc({0x10, 'i', 0, 1, 0})},
        {"key without end", Doc({0x10, 'i', 'i', 'i'})},
        {"boolean other than 0 or 1", Doc({0x08, 'b', 0, 2})},
        {"unsupported kind", Doc({0x07, 'o', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
        {"nested too deep", Nested(BsonValidator::maxDepth + 1)},
    };
    for (const Case& c : cases) EXPECT_FALSE(Valid(c.bytes)) << c.what;
}

}  // namespace
}  // namespace helixor::testing
