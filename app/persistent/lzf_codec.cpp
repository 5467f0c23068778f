/*
 * Compresses and decompresses raw LZF data, trying again with a larger output when the first size
 * was too small. LZF runs the bounded retries on the vector it is given; LZFHelpers picks the
 * starting size and lends it one static vector. The input of a helper call must not lie in that
 * vector, since growing it discards the content and the codec writes its result there.
 */
#include "app/persistent/lzf_codec.h"

#include <lzf.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace QORCore::Compression {

namespace {
// liblzf takes unsigned int lengths; nothing here comes near that.
constexpr std::size_t kCodecLimit = std::numeric_limits<unsigned int>::max();

// The product is cut to a whole number: 6144 becomes 7680, then 9600.
std::size_t NextRetryLength(std::size_t length) {
    return static_cast<std::size_t>(static_cast<double>(length) * LZF::resizeUpMultiplier);
}

// Grows the buffer to at least length without keeping its content; never shrinks.
void GrowDiscarding(std::vector<std::uint8_t>& buffer, std::size_t length) {
    if (buffer.size() >= length) return;
    // Emptied first, so that a reallocation has no old bytes to copy.
    buffer.clear();
    buffer.resize(length);
}
}  // namespace

std::size_t LZF::Compress(const std::uint8_t* input, std::size_t inputLength,
                          std::vector<std::uint8_t>& output, std::size_t outputLength) {
    if (input == nullptr || inputLength == 0 || inputLength > kCodecLimit) return 0;
    outputLength = std::min(outputLength, kCodecLimit);
    // The vector may be longer than outputLength; the codec is still told only outputLength, so
    // that is the limit that counts.
    if (output.size() < outputLength) output.resize(outputLength);
    for (int attempt = 0; attempt <= maxRetries; ++attempt) {
        if (attempt > 0) {
            outputLength = std::min(NextRetryLength(outputLength), kCodecLimit);
            output.resize(std::max(output.size(), outputLength));
        }
        // liblzf returns 0 when the result does not fit. data() is taken anew in each attempt
        // because the resize may have moved the buffer.
        const unsigned int produced = lzf_compress(input, static_cast<unsigned int>(inputLength),
                                                   output.data(), static_cast<unsigned int>(outputLength));
        if (produced != 0) return produced;
    }
    return 0;
}

std::size_t LZF::Decompress(const std::uint8_t* input, std::size_t inputLength,
                            std::vector<std::uint8_t>& output, std::size_t outputLength,
                            std::size_t maxOutputLength) {
    if (input == nullptr || inputLength == 0 || inputLength > kCodecLimit) return 0;
    maxOutputLength = std::min(maxOutputLength, kCodecLimit);
    outputLength = std::min(outputLength, maxOutputLength);
    if (output.size() < outputLength) output.resize(outputLength);
    for (int attempt = 0; attempt <= maxRetries; ++attempt) {
        if (attempt > 0) {
            if (outputLength >= maxOutputLength) return 0;  // the cap is reached: refuse
            outputLength = std::min(NextRetryLength(outputLength), maxOutputLength);
            output.resize(std::max(output.size(), outputLength));
        }
        // Cleared so that an E2BIG left by an earlier call cannot pass for this one's failure and
        // cause a needless retry.
        errno = 0;
        const unsigned int produced = lzf_decompress(input, static_cast<unsigned int>(inputLength),
                                                     output.data(), static_cast<unsigned int>(outputLength));
        if (produced != 0) return produced;
        // Only a too-small output is worth a larger try; corrupt input stays corrupt.
        if (errno != E2BIG) return 0;
    }
    return 0;
}

void LZF::WarmupLZF() {
    static const std::uint8_t sample[] = "warm up the codec warm up the codec warm up the codec";
    std::vector<std::uint8_t>& buffer = LZFHelpers::cachedByteArray();
    LZF::Compress(sample, sizeof(sample), buffer, buffer.size());
}

std::vector<std::uint8_t>& LZFHelpers::cachedByteArray() {
    static std::vector<std::uint8_t> buffer(6144);
    return buffer;
}

std::uint8_t* LZFHelpers::CompressBytes_SharedBuffer(const std::uint8_t* input, std::size_t inputLength,
                                                     std::size_t& compressedSize) {
    compressedSize = 0;
    std::vector<std::uint8_t>& buffer = cachedByteArray();
    const std::size_t margin = static_cast<std::size_t>(std::max(InitialCompressBufferSizeInBytes, 0));
    // An input of 6000 bytes needs 6300 with the margin, which rounds up to 8192. A small input
    // leaves the buffer as it is, and its full size is offered to the codec.
    GrowDiscarding(buffer, GrownSize(inputLength + margin));
    compressedSize = LZF::Compress(input, inputLength, buffer, buffer.size());
    return compressedSize == 0 ? nullptr : buffer.data();
}

std::uint8_t* LZFHelpers::DecompressBytes2Bytes(const std::uint8_t* input, std::size_t inputLength,
                                                std::size_t inputBufferLength, std::size_t& size) {
    size = 0;
    std::vector<std::uint8_t>& buffer = cachedByteArray();
    const std::size_t margin = static_cast<std::size_t>(std::max(InitialCompressBufferSizeInBytes, 0));
    // A read buffer of 4000 bytes gives a guess of 9200; with the margin of 300 that is 9500,
    // rounded up to 10240. A low guess costs only retries.
    const auto guess =
        static_cast<std::size_t>(decompressByteMultiplier * static_cast<float>(inputBufferLength));
    GrowDiscarding(buffer, std::min(GrownSize(margin + guess), maxDecompressedBytes));
    size = LZF::Decompress(input, inputLength, buffer, buffer.size(), maxDecompressedBytes);
    return size == 0 ? nullptr : buffer.data();
}

std::uint8_t* LZFHelpers::CompressString(const std::string& text, std::size_t& size) {
    // An empty text yields nullptr and size 0, because Compress refuses a length of 0.
    return CompressBytes_SharedBuffer(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), size);
}

std::string LZFHelpers::DecompressBytes2UTF8(const std::vector<std::uint8_t>& input) {
    std::size_t size = 0;
    const std::uint8_t* bytes = DecompressBytes2Bytes(input.data(), input.size(), input.size(), size);
    if (bytes == nullptr) return {};
    // Copies the bytes out, so the text stays valid when the shared buffer is used again.
    return std::string(reinterpret_cast<const char*>(bytes), size);
}

}  // namespace QORCore::Compression
