// The codec's bounded retry and the shared buffer's sizing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/persistent/lzf_codec.h"

namespace helixor::testing {
namespace {

using QORCore::Compression::LZF;
using QORCore::Compression::LZFHelpers;

// A linear congruential generator with a fixed seed: the same bytes come out in every run, so a
// test can expect an exact buffer size. Each byte is taken from the top 8 bits of the state,
// because the low bits of such a generator modulo 2^32 repeat after short periods and could give
// the compressor patterns to find.
std::vector<std::uint8_t> Noise(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    std::uint32_t x = 12345;
    for (auto& b : bytes) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return bytes;
}

TEST(LzfCodec, CompressionGrowsATooSmallOutputByQuarters) {
    const auto input = Noise(4000);  // incompressible: output a little larger than input
    std::vector<std::uint8_t> output(3000);
    const std::size_t produced = LZF::Compress(input.data(), input.size(), output, output.size());
    ASSERT_GT(produced, input.size());
    EXPECT_GE(output.size(), produced);
    // The vector itself is resized by the call, and a fraction is dropped at each step: 3750 x
    // 1.25 is 4687.5, kept as 4687. The first growth to 3750 cannot be enough, since the output is
    // larger than the 4000 bytes of input.
    EXPECT_EQ(output.size(), 4687u) << "3000 -> 3750 -> 4687";

    std::vector<std::uint8_t> back(input.size());
    EXPECT_EQ(LZF::Decompress(output.data(), produced, back, back.size(), 1u << 20), input.size());
    EXPECT_EQ(back, input);
}

TEST(LzfCodec, RetriesEndAfterTenAttempts) {
    const auto input = Noise(4000);
    std::vector<std::uint8_t> output(100);  // 100 x 1.25^10 is about 931: never enough
    EXPECT_EQ(LZF::Compress(input.data(), input.size(), output, output.size()), 0u);
}

TEST(LzfCodec, DecompressionStopsAtOnceOnCorruptInputAndAtTheCap) {
    // In LZF a control byte of 0x20 starts a back reference of 3 bytes, and the offset byte 0
    // points one byte back. Nothing has been written at that point, so no larger buffer could make
    // the input valid.
    const std::vector<std::uint8_t> corrupt = {0x20, 0x00};  // a back reference before the start
    std::vector<std::uint8_t> output(64);
    EXPECT_EQ(LZF::Decompress(corrupt.data(), corrupt.size(), output, output.size(), 1u << 20), 0u);
    EXPECT_EQ(output.size(), 64u) << "corrupt input is not retried with larger buffers";

    std::vector<std::uint8_t> zeros(100000, 0);
    std::vector<std::uint8_t> packed(4096);
    const std::size_t n = LZF::Compress(zeros.data(), zeros.size(), packed, packed.size());
    ASSERT_GT(n, 0u);
    std::vector<std::uint8_t> small(1000);
    // The data unpacks to 100000 bytes and the cap is 50000, so growing from 1000 can never
    // succeed: the answer must be 0, with the buffer still inside the cap.
    EXPECT_EQ(LZF::Decompress(packed.data(), n, small, small.size(), 50000), 0u);
    EXPECT_LE(small.size(), 50000u);
}

TEST(LzfCodec, SharedBufferGrowsInStepsAndNeverShrinks) {
    auto& buffer = LZFHelpers::cachedByteArray();
    const auto input = Noise(9000);
    std::size_t size = 0;
    ASSERT_NE(LZFHelpers::CompressBytes_SharedBuffer(input.data(), input.size(), size), nullptr);
    EXPECT_EQ(buffer.size() % LZFHelpers::BufferGrowSize, 0u);
    EXPECT_GT(buffer.size(), input.size() + 300);
    const std::size_t grown = buffer.size();
    // Copied out before the next call, which compresses into the same shared buffer and overwrites
    // both these bytes and the value of size.
    const std::vector<std::uint8_t> packed(buffer.begin(),
                                           buffer.begin() + static_cast<std::ptrdiff_t>(size));
    const std::vector<std::uint8_t> tiny = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_NE(LZFHelpers::CompressBytes_SharedBuffer(tiny.data(), tiny.size(), size), nullptr);
    EXPECT_EQ(buffer.size(), grown);

    std::size_t out = 0;
    const std::uint8_t* bytes =
        LZFHelpers::DecompressBytes2Bytes(packed.data(), packed.size(), packed.size(), out);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + out), input);
    EXPECT_EQ(LZFHelpers::DecompressBytes2UTF8({}), "");
}

}  // namespace
}  // namespace helixor::testing
