#pragma once
// A set-once number: one flag byte followed directly by a four-byte slot read and written as an
// int or a float. The views share the slot (the bits are copied, never punned through a union), so
// writing one view and reading the other reinterprets the same four bytes. Zero-filled means unset.
#include <array>
#include <cstdint>
#include <cstring>

namespace QORHelpers {

class OnceValue {
public:
    bool IsInitialized() const { return bytes_[0] != 0; }

    std::int32_t iValue() const { return Read<std::int32_t>(); }
    float fValue() const { return Read<float>(); }
    void set_iValue(std::int32_t v) { Write(v); }
    void set_fValue(float v) { Write(v); }

    // Always writes the slot to `out`; answers the set flag.
    bool HasValue(std::int32_t& out) const {
        out = iValue();
        return IsInitialized();
    }
    bool HasValue(float& out) const {
        out = fValue();
        return IsInitialized();
    }

    void Reset() { bytes_.fill(0); }

private:
    template <typename T>
    T Read() const {
        static_assert(sizeof(T) == 4);
        T v;
        std::memcpy(&v, bytes_.data() + 1, sizeof v);
        return v;
    }
    template <typename T>
    void Write(T v) {
        static_assert(sizeof(T) == 4);
        std::memcpy(bytes_.data() + 1, &v, sizeof v);
        bytes_[0] = 1;
    }

    std::array<std::uint8_t, 5> bytes_{};
};

static_assert(sizeof(OnceValue) == 5, "OnceValue is a packed five-byte record");

}  // namespace QORHelpers
