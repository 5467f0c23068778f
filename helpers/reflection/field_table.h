#pragma once
// Members reached by name: each type that wants it lists its fields (and property-like accessors)
// once at start-up, in declaration order, with their visibility. The reflection helpers and the
// field packer read this table; C++ has no run-time field list of its own.
#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace QORCode::QORReflection {

// The encoding of one value inside a packed record: a type tag, then the payload little-endian
// (text: its bytes). Decoding checks tag and size, so damaged input is refused, never over-read.
namespace FieldCodec {

template <typename V>
inline constexpr bool kPackable =
    std::is_same_v<V, std::string> || std::is_arithmetic_v<V> || std::is_enum_v<V>;

template <typename V>
constexpr std::uint8_t Tag() {
    if constexpr (std::is_same_v<V, bool>)
        return 'b';
    else if constexpr (std::is_same_v<V, std::string>)
        return 's';
    else if constexpr (std::is_floating_point_v<V>)
        return 'f';
    else if constexpr (std::is_enum_v<V>)
        return 'e';
    else if constexpr (std::is_signed_v<V>)
        return 'i';
    else
        return 'u';
}

template <typename V>
void Encode(const V& value, std::vector<std::uint8_t>& out) {
    out.push_back(Tag<V>());
    if constexpr (std::is_same_v<V, std::string>) {
        out.insert(out.end(), value.begin(), value.end());
    } else {
        static_assert(std::is_arithmetic_v<V> || std::is_enum_v<V>,
                      "packable fields are numbers, enums, bools, texts");
        std::uint8_t bytes[sizeof(V)];
        std::memcpy(bytes, &value, sizeof(V));  // little-endian hosts only (all targets)
        out.insert(out.end(), bytes, bytes + sizeof(V));
    }
}

template <typename V>
bool Decode(std::span<const std::uint8_t> in, V& value) {
    if (in.empty() || in[0] != Tag<V>()) return false;
    const auto payload = in.subspan(1);
    if constexpr (std::is_same_v<V, std::string>) {
        value.assign(payload.begin(), payload.end());
    } else {
        if (payload.size() != sizeof(V)) return false;
        if constexpr (std::is_same_v<V, bool>) {
            if (payload[0] > 1) return false;
        }
        std::memcpy(&value, payload.data(), sizeof(V));
    }
    return true;
}

}  // namespace FieldCodec

template <typename T>
class FieldTable {
public:
    enum class Kind { Field, Property };

    struct Member {
        std::string name;
        Kind kind = Kind::Field;
        bool isPublic = true;
        const std::type_info* type = nullptr;
        std::function<std::any(const T&)> get;
        std::function<void(T&, const std::any&)> set;
        std::function<void(const T&, std::vector<std::uint8_t>&)> pack;
        std::function<bool(T&, std::span<const std::uint8_t>)> unpack;
    };

    static FieldTable& Instance() {
        static FieldTable table;
        return table;
    }

    template <typename V>
    FieldTable& Field(std::string name, V T::*member, bool isPublic = true) {
        Member m;
        m.name = std::move(name);
        m.kind = Kind::Field;
        m.isPublic = isPublic;
        m.type = &typeid(V);
        m.get = [member](const T& obj) { return std::any(obj.*member); };
        m.set = [member](T& obj, const std::any& v) { obj.*member = std::any_cast<const V&>(v); };
        if constexpr (FieldCodec::kPackable<V>) {
            m.pack = [member](const T& obj, std::vector<std::uint8_t>& out) {
                FieldCodec::Encode(obj.*member, out);
            };
            m.unpack = [member](T& obj, std::span<const std::uint8_t> in) {
                return FieldCodec::Decode(in, obj.*member);
            };
        } else {
            // Reachable by name, but the packer has no encoding for it.
            m.pack = [](const T&, std::vector<std::uint8_t>&) {
                throw std::invalid_argument("Data: a public field has a type the packer cannot encode");
            };
            m.unpack = [](T&, std::span<const std::uint8_t>) { return false; };
        }
        members_.push_back(std::move(m));
        return *this;
    }

    template <typename V>
    FieldTable& Property(std::string name, std::function<V(const T&)> getter,
                         std::function<void(T&, V)> setter, bool isPublic = true) {
        Member m;
        m.name = std::move(name);
        m.kind = Kind::Property;
        m.isPublic = isPublic;
        m.type = &typeid(V);
        m.get = [getter](const T& obj) { return std::any(getter(obj)); };
        m.set = [setter](T& obj, const std::any& v) { setter(obj, std::any_cast<V>(v)); };
        members_.push_back(std::move(m));
        return *this;
    }

    const std::vector<Member>& Members() const { return members_; }

    const Member* Find(std::string_view name, Kind kind) const {
        for (const auto& m : members_) {
            if (m.kind == kind && m.name == name) return &m;
        }
        return nullptr;
    }

    void Clear() { members_.clear(); }

private:
    std::vector<Member> members_;
};

}  // namespace QORCode::QORReflection
