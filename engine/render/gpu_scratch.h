#pragma once
// One reused byte buffer for format conversions and read-backs: it grows to the largest size asked
// for and is never shrunk, so steady frames allocate nothing. Valid until the next call.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class GpuScratch {
public:
    static std::vector<std::uint8_t>& Bytes(std::size_t size) {
        static std::vector<std::uint8_t> buffer;
        if (buffer.size() < size) buffer.resize(size);
        return buffer;
    }
};

}  // namespace engine
