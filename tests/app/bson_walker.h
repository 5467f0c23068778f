#pragma once
// An independent BSON reader for the tests: walks a document byte by byte, so the tests check
// the bytes the save layer writes without trusting the library that wrote them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <lzf.h>

#include "app/persistent/save_scrambler.h"

namespace helixor::testing {

struct BsonElement {
    std::uint8_t type = 0;
    std::string key;
    std::vector<std::uint8_t> value;  // the element's value bytes as stored

    std::int32_t AsInt32() const {
        std::int32_t v = 0;
        std::memcpy(&v, value.data(), 4);
        return v;
    }
    double AsDouble() const {
        double v = 0;
        std::memcpy(&v, value.data(), 8);
        return v;
    }
    std::string AsString() const {  // int32 length, bytes, zero
        return std::string(reinterpret_cast<const char*>(value.data()) + 4, value.size() - 5);
    }
};

// The elements of the document at the start of bytes, in order.
inline std::vector<BsonElement> WalkDocument(const std::vector<std::uint8_t>& bytes) {
    std::vector<BsonElement> elements;
    std::int32_t total = 0;
    std::memcpy(&total, bytes.data(), 4);
    std::size_t pos = 4;
    while (pos < static_cast<std::size_t>(total) - 1) {
        BsonElement e;
        e.type = bytes[pos++];
        while (bytes[pos] != 0) e.key.push_back(static_cast<char>(bytes[pos++]));
        ++pos;
        std::size_t size = 0;
        std::int32_t len = 0;
        switch (e.type) {
            case 0x01:
            case 0x12:
                size = 8;
                break;
            case 0x10:
                size = 4;
                break;
            case 0x08:
                size = 1;
                break;
            case 0x0A:
                size = 0;
                break;
            case 0x02:
                std::memcpy(&len, bytes.data() + pos, 4);
                size = 4 + static_cast<std::size_t>(len);
                break;
            case 0x05:
                std::memcpy(&len, bytes.data() + pos, 4);
                size = 5 + static_cast<std::size_t>(len);
                break;
            case 0x03:
            case 0x04:
                std::memcpy(&len, bytes.data() + pos, 4);
                size = static_cast<std::size_t>(len);
                break;
            default:
                return elements;  // unknown: stop, the test will see missing keys
        }
        e.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                       bytes.begin() + static_cast<std::ptrdiff_t>(pos + size));
        pos += size;
        elements.push_back(std::move(e));
    }
    return elements;
}

// Drops the trailer, unscrambles and decompresses a save file: the BSON bytes.
inline std::vector<std::uint8_t> DecodeSaveFile(std::vector<std::uint8_t> file) {
    const std::string trailer = "OMBRAK1N";
    if (file.size() >= 8 && std::string(file.end() - 8, file.end()) == trailer) {
        file.resize(file.size() - 8);
        for (std::size_t i = 0; i < file.size(); ++i) {
            file[i] ^= static_cast<std::uint8_t>(
                (QORCore::QORIO::SaveScrambler::kMultiplier * i + QORCore::QORIO::SaveScrambler::kAddend) %
                256);
        }
    }
    std::vector<std::uint8_t> out(1 << 20);
    const unsigned n = lzf_decompress(file.data(), static_cast<unsigned>(file.size()), out.data(),
                                      static_cast<unsigned>(out.size()));
    out.resize(n);
    return out;
}

// The other way: BSON bytes compressed and scrambled like a real save, with the trailer.
inline std::vector<std::uint8_t> EncodeLikeASave(const std::vector<std::uint8_t>& bson) {
    std::vector<std::uint8_t> out(bson.size() + 64);
    out.resize(lzf_compress(bson.data(), static_cast<unsigned>(bson.size()), out.data(),
                            static_cast<unsigned>(out.size())));
    QORCore::QORIO::SaveScrambler::Scramble(out.data(), out.size());
    for (char c : std::string("OMBRAK1N")) out.push_back(static_cast<std::uint8_t>(c));
    return out;
}

// The BSON of a save file whose keyed list under listKey (a sub-document) has its entry `from`
// renamed in place to `to` (the same length), as a flipped bit leaves it; the first list of that
// key is taken. Only the list's own entries are looked at: a value elsewhere that reads the same,
// or an entry of another list, stays.
inline std::vector<std::uint8_t> RenameListEntry(const std::vector<std::uint8_t>& file,
                                                 const std::string& listKey, const std::string& from,
                                                 const std::string& to) {
    std::vector<std::uint8_t> bson = DecodeSaveFile(file);
    const std::string list = '\x03' + listKey + '\0';
    const auto at = std::search(bson.begin(), bson.end(), list.begin(), list.end());
    EXPECT_NE(at, bson.end()) << listKey;
    EXPECT_EQ(from.size(), to.size());
    if (at == bson.end() || from.size() != to.size()) return file;
    // The list's document: its size, its elements (a type byte, then the key), a closing zero.
    const std::size_t begin = static_cast<std::size_t>(at - bson.begin()) + list.size();
    std::int32_t size = 0;
    std::memcpy(&size, bson.data() + begin, 4);
    std::vector<std::uint8_t> listBytes(bson.begin() + static_cast<std::ptrdiff_t>(begin),
                                        bson.begin() + static_cast<std::ptrdiff_t>(begin) + size);
    std::size_t key = 0;
    for (const BsonElement& element : WalkDocument(listBytes)) {
        if (element.key == from) break;
        key += 1 + element.key.size() + 1 + element.value.size();
    }
    EXPECT_LT(key + 4, listBytes.size()) << from << " in " << listKey;
    if (key + 4 >= listBytes.size()) return file;
    std::copy(to.begin(), to.end(), bson.begin() + static_cast<std::ptrdiff_t>(begin + 4 + key + 1));
    return EncodeLikeASave(bson);
}

// The element of that key; an empty element of type 0 when missing.
inline BsonElement Find(const std::vector<BsonElement>& elements, const std::string& key) {
    for (const auto& e : elements) {
        if (e.key == key) return e;
    }
    return {};
}

inline std::vector<std::string> Keys(const std::vector<BsonElement>& elements) {
    std::vector<std::string> keys;
    for (const auto& e : elements) keys.push_back(e.key);
    return keys;
}

}  // namespace helixor::testing
