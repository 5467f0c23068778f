/*
 * Packs and unpacks zip archives through libzip, in memory or on disk, and logs what an archive
 * holds. Added entries are written out in zip_close, so the writers treat a failed close like a
 * failed add and drop the archive with zip_discard. The readers end with zip_discard as well,
 * having nothing to write, and fetch entry data through ReadEntry, which caps the unpacked size.
 * Clean-up follows ownership: a source belongs to the archive once the call taking it succeeds,
 * and until then the caller frees it.
 */
#include "app/persistent/zip_helpers.h"

#include <zip.h>

#include <cstdio>

#include "engine/scene/log.h"

namespace QORCore::Compression {

namespace {

// Reads the whole entry at index (at most maxBytes).
std::optional<std::vector<std::uint8_t>> ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry without a known size can be neither bounded nor checked for completeness, so it is
    // refused.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0)
        return std::nullopt;
    // Tested before the allocation, so a huge claimed size costs no memory; an entry of exactly
    // maxBytes still passes.
    if (stat.size > maxBytes) return std::nullopt;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (file == nullptr) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    // An empty entry skips the read and gives an empty vector, which callers can tell from the
    // nullopt of a failure.
    const zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    // A short read is a failure too: a partly unpacked entry is not handed out.
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ZipHelpers::compressMemory(const std::vector<std::uint8_t>& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (target == nullptr) return std::nullopt;
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(target);
        zip_error_fini(&error);
        return std::nullopt;
    }
    // Closing or discarding the archive drops one reference to target. This second one keeps the
    // finished bytes readable afterwards, and it is why each path below frees target itself.
    zip_source_keep(target);  // the archive's close must leave the buffer to us
    // The last argument 0 leaves ownership with the caller and nothing is copied: libzip reads
    // bytes during zip_close, so they must stay unchanged until then.
    zip_source_t* data = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (data == nullptr || zip_file_add(archive, "test", data, ZIP_FL_OVERWRITE) < 0) {
        if (data != nullptr) zip_source_free(data);
        zip_discard(archive);
        zip_source_free(target);
        return std::nullopt;
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(target);
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> result;
    if (zip_source_open(target) == 0) {
        // The size is the position at the end of the buffer; without the seek back to the start
        // the read below would find nothing.
        zip_source_seek(target, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(target);
        zip_source_seek(target, 0, SEEK_SET);
        if (size >= 0) {
            std::vector<std::uint8_t> out(static_cast<std::size_t>(size));
            if (out.empty() || zip_source_read(target, out.data(), out.size()) == size)
                result = std::move(out);
        }
        zip_source_close(target);
    }
    zip_source_free(target);
    return result;
}

// Opens the bytes in place, without a copy, and unpacks entry 0; further entries are ignored. An
// archive without entries gives nullopt, as does one that cannot be opened.
std::optional<std::vector<std::uint8_t>> ZipHelpers::decompressMemory(
    const std::vector<std::uint8_t>& archiveBytes) {
    if (archiveBytes.empty()) return std::nullopt;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &error);
    if (source == nullptr) return std::nullopt;
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (archive == nullptr) {
        zip_source_free(source);
        zip_error_fini(&error);
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> result;
    if (zip_get_num_entries(archive, 0) > 0) result = ReadEntry(archive, 0, maxUnpackedBytes);
    zip_discard(archive);  // frees the source too
    return result;
}

// Drops the drive first, then the whole run of slashes of either kind: "C:\logs\a.txt" gives
// "logs\a.txt" and "//srv/a.txt" gives "srv/a.txt". Inner separators stay as they are, and a bare
// "C:" or "/" gives an empty string.
std::string ZipHelpers::stripDriveLetter(const std::string& path) {
    std::size_t start = 0;
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        start = 2;
    while (start < path.size() && (path[start] == '/' || path[start] == '\\')) ++start;
    return path.substr(start);
}

bool ZipHelpers::compressFilename(const std::string& path, const std::string& zipPath) {
    int errorCode = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (archive == nullptr) return false;
    // From offset 0, with -1 for the length, meaning up to the end of the file. The content is
    // read during zip_close, so a read error can surface there.
    zip_source_t* file = zip_source_file(archive, path.c_str(), 0, -1);
    const std::string entry = stripDriveLetter(path);
    // A path that strips to nothing has no usable entry name and counts as a failure.
    if (file == nullptr || entry.empty() ||
        zip_file_add(archive, entry.c_str(), file, ZIP_FL_OVERWRITE) < 0) {
        if (file != nullptr) zip_source_free(file);
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

bool ZipHelpers::deflateFilename2(const std::string& zipPath) {
    int errorCode = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &errorCode);
    if (archive == nullptr) return false;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
        engine::Log::Error(engine::LogChannel::Persistence,
                           "Filename '" + std::string(stat.name ? stat.name : "") + "' packed: " +
                               std::to_string(stat.comp_size) + " unpacked: " + std::to_string(stat.size));
        // The result covers opening the archive alone: an entry that cannot be read, or exceeds
        // the limit, is logged with length 0 and the loop goes on.
        const auto bytes = ReadEntry(archive, static_cast<zip_uint64_t>(i), maxUnpackedBytes);
        const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        engine::Log::Error(engine::LogChannel::Persistence,
                           "str length: " + std::to_string(text.size()) + " '" + text.substr(0, 1000) + "'");
    }
    zip_discard(archive);
    return true;
}

}  // namespace QORCore::Compression
