#pragma once
// Zip archives for debugging (the game itself does not need them), on libzip. Every call
// reports failure by its result (empty or false) and never throws.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QORCore::Compression {

class ZipHelpers {
public:
    // Unpacking stops at this size: an archive may claim anything.
    static constexpr std::size_t maxUnpackedBytes = 16u << 20;

    // An in-memory archive with one entry named "test" holding the bytes.
    static std::optional<std::vector<std::uint8_t>> compressMemory(const std::vector<std::uint8_t>& bytes);
    // The first entry of an in-memory archive.
    static std::optional<std::vector<std::uint8_t>> decompressMemory(
        const std::vector<std::uint8_t>& archive);
    // Writes zipPath holding the file at path, its entry named stripDriveLetter(path).
    static bool compressFilename(const std::string& path, const std::string& zipPath);
    // Logs each entry's name and sizes, then the length and first 1000 characters of its text.
    static bool deflateFilename2(const std::string& zipPath);
    // The entry name of a path: without a Windows drive ("C:") and without leading slashes, so a
    // POSIX path does not lose its first letters.
    static std::string stripDriveLetter(const std::string& path);
};

}  // namespace QORCore::Compression
