#pragma once
// Packs the public fields of a type (its field table, declaration order) one record each: a signed
// 32-bit little-endian length n, then n bytes of the field's encoded value. No header, count or
// trailer. Unpacking reads with bounds checks: truncated or damaged input ends the read with false
// and nothing is read past the end; the fields filled so far stay filled.
#include <cstdint>
#include <span>
#include <vector>

#include "helpers/reflection/field_table.h"

namespace QORCode::QORSerializers {

class Data {
public:
    template <typename T>
    static std::vector<std::uint8_t> StructToByteArray(const T& obj) {
        std::vector<std::uint8_t> out;
        std::vector<std::uint8_t> buffer;
        for (const auto& member : QORReflection::FieldTable<T>::Instance().Members()) {
            if (!IsPacked<T>(member)) continue;
            buffer.clear();
            member.pack(obj, buffer);
            AppendLength(out, static_cast<std::int32_t>(buffer.size()));
            out.insert(out.end(), buffer.begin(), buffer.end());
        }
        return out;
    }

    template <typename T>
    static bool ByteArrayToStruct(std::span<const std::uint8_t> data, T& output) {
        output = T{};
        std::size_t offset = 0;
        for (const auto& member : QORReflection::FieldTable<T>::Instance().Members()) {
            if (!IsPacked<T>(member)) continue;
            if (data.size() - offset < 4) return false;
            const std::int32_t n = ReadLength(data.subspan(offset, 4));
            offset += 4;
            if (n < 0 || static_cast<std::size_t>(n) > data.size() - offset) return false;
            if (!member.unpack(output, data.subspan(offset, static_cast<std::size_t>(n)))) return false;
            offset += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    template <typename T>
    static bool IsPacked(const typename QORReflection::FieldTable<T>::Member& member) {
        return member.isPublic && member.kind == QORReflection::FieldTable<T>::Kind::Field;
    }

    static void AppendLength(std::vector<std::uint8_t>& out, std::int32_t n) {
        const auto u = static_cast<std::uint32_t>(n);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }

    static std::int32_t ReadLength(std::span<const std::uint8_t> bytes) {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<std::uint32_t>(bytes[static_cast<std::size_t>(i)]) << (8 * i);
        return static_cast<std::int32_t>(u);
    }
};

}  // namespace QORCode::QORSerializers
