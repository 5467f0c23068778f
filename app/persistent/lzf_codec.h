#pragma once
// The LZF codec (raw liblzf streams, no header) and the one shared buffer every save and load
// compresses into and decompresses into. Single-threaded: a caller must be done with the
// returned buffer before the next codec call.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace QORCore::Compression {

// liblzf with a bounded retry: while the output is too small, it grows by x1.25 (content kept),
// at most ten more times. Decompression also stops at once on corrupt input and never grows the
// output past maxOutputLength.
class LZF {
public:
    static constexpr float resizeUpMultiplier = 1.25f;
    static constexpr int maxRetries = 10;

    // Bytes produced into output (which may be replaced by a larger one), 0 on failure.
    static std::size_t Compress(const std::uint8_t* input, std::size_t inputLength,
                                std::vector<std::uint8_t>& output, std::size_t outputLength);
    static std::size_t Decompress(const std::uint8_t* input, std::size_t inputLength,
                                  std::vector<std::uint8_t>& output, std::size_t outputLength,
                                  std::size_t maxOutputLength);
    // Runs the codec once on a small input so the first save pays no first-use costs.
    static void WarmupLZF();
};

class LZFHelpers {
public:
    // Margin added to the input length when sizing the compression buffer.
    static inline int InitialCompressBufferSizeInBytes = 300;
    static constexpr std::size_t BufferGrowSize = 2048;
    static constexpr float decompressByteMultiplier = 2.3f;
    // A save never holds more than this once decompressed; anything larger is refused.
    static constexpr std::size_t maxDecompressedBytes = 1u << 20;

    // The shared buffer holding the compressed bytes in its first compressedSize bytes, or
    // nullptr (size 0) on failure.
    static std::uint8_t* CompressBytes_SharedBuffer(const std::uint8_t* input, std::size_t inputLength,
                                                    std::size_t& compressedSize);
    // The shared buffer holding the decompressed bytes, or nullptr (size 0) on failure. The
    // first guess of the output size comes from the length of the whole buffer the input
    // lives in (inputBufferLength), as the read path hands over its shared read buffer.
    static std::uint8_t* DecompressBytes2Bytes(const std::uint8_t* input, std::size_t inputLength,
                                               std::size_t inputBufferLength, std::size_t& size);
    static std::uint8_t* CompressString(const std::string& text, std::size_t& size);
    // The decompressed bytes as text; empty on failure.
    static std::string DecompressBytes2UTF8(const std::vector<std::uint8_t>& input);

    // The shared codec buffer (6144 bytes at first, grown in steps of 2048, never shrunk).
    static std::vector<std::uint8_t>& cachedByteArray();
    // The smallest multiple of BufferGrowSize greater than length.
    static std::size_t GrownSize(std::size_t length) {
        return (length / BufferGrowSize + 1) * BufferGrowSize;
    }
};

}  // namespace QORCore::Compression
