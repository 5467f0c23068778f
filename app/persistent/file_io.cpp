#include "app/persistent/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/persistent/bson_validator.h"
#include "app/persistent/lzf_codec.h"
#include "app/persistent/save_scrambler.h"
#include "core/execution_order_pre.h"
#include "engine/platform/application.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace QORCore::QORIO {

namespace fs = std::filesystem;
using Compression::LZFHelpers;

namespace {

struct FileIOState {
    bool filePathsInitialized = false;
    bool persistentPathOk = false;
    std::string initializedFolder;
    std::string persistentRoot;  // data folder + "/"
    std::string gameSavePath;    // data folder + "/GameData"
    std::string streamingRoot;
    std::unordered_map<std::string, std::string> bsonNames;
    std::unordered_map<std::string, FileIO::StoreFileName> fullNames;
    // Records whose file could not be read in this run, and whether the skipped save was logged.
    std::unordered_map<std::string, bool> heldRecords;
    // Damaged files that could not be moved aside: the next save replaces them without keeping
    // them as the backup.
    std::unordered_set<std::string> damagedInPlace;
    std::vector<std::uint8_t> readBuffer = std::vector<std::uint8_t>(500);
    std::vector<std::uint8_t> memoryStream;
    bool memoryStreamCreated = false;
    bool focusListenerRegistered = false;
};

FileIOState& State() {
    static FileIOState state;
    return state;
}

std::string ErrnoText() { return std::strerror(errno); }

// Builds the paths the first time, and again when the data folder changed.
void InitPaths() {
    FileIOState& s = State();
    const std::string folder = engine::Application::persistentDataPath();
    if (s.filePathsInitialized && folder == s.initializedFolder) return;
    s.filePathsInitialized = true;
    s.initializedFolder = folder;
    s.bsonNames.clear();
    s.fullNames.clear();
    s.streamingRoot = engine::Application::streamingAssetsPath() + "/";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    s.persistentRoot = folder + "/";
    s.gameSavePath = folder + "/" + std::string(FileIO::PlatformAutoBackupFolderName);
    fs::create_directories(s.gameSavePath, ignored);
    s.persistentPathOk = fs::is_directory(s.gameSavePath, ignored);
}

void EnsureMemoryStream() {
    FileIOState& s = State();
    if (!s.memoryStreamCreated) {
        s.memoryStream.reserve(FileIO::memoryStreamInitialCapacity);
        s.memoryStreamCreated = true;
    }
    if (!s.focusListenerRegistered) {
        s.focusListenerRegistered = true;
        QORCore::QORThreading2::ExecutionOrderPre::AddFocusListener(+[](bool hasFocus) {
            if (!hasFocus) FileIO::CloseAllFileHandles();
        });
    }
}

// A relative name must stay below the data root.
bool IsSafeRelativeName(const std::string& relative) {
    if (relative.empty() || relative.front() == '/') return false;
    for (const auto& part : fs::path(relative)) {
        if (part == "..") return false;
    }
    return true;
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncFolderOf(const std::string& path) {
    const int dir = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

bool Fail(const std::string& line) {
    engine::Log::Error(engine::LogChannel::Persistence, line);
    return false;
}

// Writes path.tmp, flushes it, keeps the current file as path.bak and renames the new one over
// it. On any failure the current file and its backup are as they were.
bool AtomicReplace(const std::string& path, const std::uint8_t* bytes, std::size_t length) {
    const std::string temporary = path + ".tmp";
    const std::string backup = path + ".bak";
    const std::string backupTemporary = path + ".bak.tmp";

    // A stale temporary file is removed and a new one made, never opened: whatever else sits at
    // that name (a FIFO would block the open, a link would lead elsewhere) is not written through.
    ::unlink(temporary.c_str());
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), kCreate, 0644);
    if (fd < 0 && errno == ENOENT) {
        // The folder is missing (never made, or gone while the game ran): make it, and when that
        // fails say why, rather than the open's "No such file or directory".
        const fs::path folder = fs::path(path).parent_path();
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            return Fail("save failed: cannot create the folder '" + folder.string() +
                        "': " + error.message());
        fd = ::open(temporary.c_str(), kCreate, 0644);
    }
    if (fd < 0) return Fail("save failed: cannot create '" + temporary + "': " + ErrnoText());
    if (!WriteAll(fd, bytes, length) || ::fsync(fd) != 0) {
        const std::string why = ErrnoText();
        ::close(fd);
        ::unlink(temporary.c_str());
        return Fail("save failed: cannot write '" + temporary + "': " + why);
    }
    if (::close(fd) != 0) {
        const std::string why = ErrnoText();
        ::unlink(temporary.c_str());
        return Fail("save failed: cannot write '" + temporary + "': " + why);
    }
    if (FileIO::stopBeforeRenameForTests) return false;

    std::error_code error;
    const bool keepBackup = State().damagedInPlace.count(path) == 0;
    if (keepBackup && fs::exists(path, error)) {
        // The backup is replaced by a rename too, so an old backup survives a failure here.
        ::unlink(backupTemporary.c_str());
        // Copied only when it cannot be linked, and only a regular file (a copy would read a FIFO).
        if (::link(path.c_str(), backupTemporary.c_str()) != 0 &&
            (!fs::is_regular_file(path, error) ||
             !fs::copy_file(path, backupTemporary, fs::copy_options::overwrite_existing, error))) {
            ::unlink(temporary.c_str());
            return Fail("save failed: cannot keep a backup of '" + path + "'");
        }
        if (::rename(backupTemporary.c_str(), backup.c_str()) != 0) {
            const std::string why = ErrnoText();
            ::unlink(backupTemporary.c_str());
            ::unlink(temporary.c_str());
            return Fail("save failed: cannot keep a backup of '" + path + "': " + why);
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string why = ErrnoText();
        ::unlink(temporary.c_str());
        return Fail("save failed: cannot replace '" + path + "': " + why);
    }
    State().damagedInPlace.erase(path);
    SyncFolderOf(path);
    return true;
}

// Damaged: content was read and failed a check (it is moved aside). Tolerated: it decoded, and the
// reader built a record from it, but what it holds is damaged (it is moved aside too, and kept in
// memory in case no whole copy is found). CannotRead: the content was not read at all (open or
// read error, not a regular file, changed while read); the file may be good, so it is left where
// it is.
enum class ReadResult { Read, Tolerated, Missing, Damaged, CannotRead };

// Reads the whole file into the shared read buffer.
ReadResult ReadWholeFile(const std::string& path, std::size_t& size, std::string& why) {
    size = 0;
    // Non-blocking, so a FIFO or a device at the path cannot stall the open; fstat then refuses
    // anything but a regular file before a byte is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = ErrnoText();
        return ReadResult::CannotRead;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        why = ErrnoText();
        ::close(fd);
        return ReadResult::CannotRead;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        why = "not a regular file";
        return ReadResult::CannotRead;
    }
    if (static_cast<std::uint64_t>(info.st_size) > FileIO::maxFileBytes) {
        ::close(fd);
        why = "larger than " + std::to_string(FileIO::maxFileBytes) + " bytes";
        return ReadResult::Damaged;
    }
    std::vector<std::uint8_t>& buffer = State().readBuffer;
    const auto expected = static_cast<std::size_t>(info.st_size);
    const std::size_t wanted = (expected / FileIO::BufferGrowSize + 1) * FileIO::BufferGrowSize;
    if (buffer.size() < wanted) {
        buffer.clear();
        buffer.resize(wanted);
    }
    // Reads until the end of the file; the buffer's extra room catches a file that grew.
    while (size < buffer.size()) {
        const ssize_t got = ::read(fd, buffer.data() + size, buffer.size() - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            why = ErrnoText();
            ::close(fd);
            size = 0;
            return ReadResult::CannotRead;
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (size == buffer.size()) {
        size = 0;
        why = "changed while read";
        return ReadResult::CannotRead;
    }
    return ReadResult::Read;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (text.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

std::string Below(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "/" + key;
}

// Takes out every member whose key, and every member or element whose text, is not UTF-8 (no
// writer of these files produces one); the first is described in damage. Keys are named by the
// path to them, as the bad bytes themselves do not belong in a log line.
void DropTextThatIsNotUtf8(Json& node, const std::string& where, std::string& damage) {
    const auto note = [&damage](const std::string& finding) {
        if (damage.empty()) damage = finding;
    };
    if (node.is_object()) {
        std::vector<std::string> dropped;
        for (auto& item : node.items()) {
            if (!IsUtf8(item.key())) {
                note("a key in '" + where + "' is not UTF-8");
                dropped.push_back(item.key());
            } else if (item.value().is_string() && !IsUtf8(item.value().get_ref<const std::string&>())) {
                note("the text of '" + Below(where, item.key()) + "' is not UTF-8");
                dropped.push_back(item.key());
            } else {
                DropTextThatIsNotUtf8(item.value(), Below(where, item.key()), damage);
            }
        }
        for (const std::string& key : dropped) node.erase(key);
    } else if (node.is_array()) {
        for (std::size_t i = node.size(); i-- > 0;) {
            Json& element = node[i];
            if (element.is_string() && !IsUtf8(element.get_ref<const std::string&>())) {
                note("the text of '" + Below(where, std::to_string(i)) + "' is not UTF-8");
                node.erase(i);
            } else {
                DropTextThatIsNotUtf8(element, Below(where, std::to_string(i)), damage);
            }
        }
    }
}

// Decodes one save file and hands the document to the reader; a Tolerated document (with what is
// not UTF-8 taken out) is left in kept.
ReadResult LoadFromPath(const std::string& path, const FileIO::DocumentReader& read, std::string& why,
                        Json& kept) {
    std::size_t size = 0;
    const ReadResult result = ReadWholeFile(path, size, why);
    if (result != ReadResult::Read) return result;
    if (size == 0) {
        why = "empty file";
        return ReadResult::Damaged;
    }
    std::vector<std::uint8_t>& buffer = State().readBuffer;
    std::size_t payload = size;
    if (SaveScrambler::EndsWithTrailer(buffer.data(), size)) {
        payload -= SaveScrambler::identifierV1.size();
        SaveScrambler::Scramble(buffer.data(), payload);
    }
    if (payload == 0) {
        why = "no payload";
        return ReadResult::Damaged;
    }
    std::size_t documentSize = 0;
    const std::uint8_t* document =
        LZFHelpers::DecompressBytes2Bytes(buffer.data(), payload, buffer.size(), documentSize);
    if (document == nullptr) {
        why = "not a compressed save";
        return ReadResult::Damaged;
    }
    if (!BsonValidator::IsValidDocument(document, documentSize)) {
        why = "damaged document";
        return ReadResult::Damaged;
    }
    try {
        Json parsed = Json::from_bson(document, document + documentSize);
        std::string damage;
        if (parsed.is_object()) DropTextThatIsNotUtf8(parsed, "", damage);
        if (!parsed.is_object() || !read(parsed, damage)) {
            why = damage.empty() ? "document of the wrong shape" : damage;
            return ReadResult::Damaged;
        }
        if (!damage.empty()) {
            why = damage;
            kept = std::move(parsed);
            return ReadResult::Tolerated;
        }
    } catch (const std::exception& e) {
        why = std::string("unreadable document: ") + e.what();
        return ReadResult::Damaged;
    }
    return ReadResult::Read;
}

// Moves a damaged file to path.unreadable-<k>, k the first number not yet taken, and says where
// for the log line. One that stays is not kept as the backup by the next save.
std::string MoveAside(const std::string& path) {
    std::error_code error;
    for (int k = 1; k < 100000; ++k) {
        const std::string aside = path + ".unreadable-" + std::to_string(k);
        if (fs::exists(aside, error) || error) continue;
        if (!FileIO::failMoveAsideForTests && ::rename(path.c_str(), aside.c_str()) == 0)
            return "moved to '" + aside + "'";
        const std::string why = FileIO::failMoveAsideForTests ? "refused for the test" : ErrnoText();
        State().damagedInPlace.insert(path);
        return "could not be moved aside: " + why;
    }
    State().damagedInPlace.insert(path);
    return "no free name to move it to";
}

void LogPersistence(const std::string& line) { engine::Log::Error(engine::LogChannel::Persistence, line); }

// A file that could not be read is left in place, and its record is not saved in this run: the
// save would replace a copy that may well be good (a full descriptor table, a permission, a disk
// error) with the defaults the caller falls back to.
bool HoldRecord(const std::string& name, const std::string& path, const std::string& why) {
    State().heldRecords.emplace(name, false);
    engine::Log::Error(engine::LogChannel::Persistence, "save file '" + path + "' cannot be read (" + why +
                                                            "): left in place, and '" + name +
                                                            "' is not saved in this run");
    return false;
}

}  // namespace

bool FileIO::IsSafeRecordName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (const char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool FileIO::ReportSerialiseFailure(const std::string& name, const char* what) {
    return Fail("save of '" + name + "' failed: " + what);
}

bool FileIO::SaveDocument(const std::string& name, const Json& document) {
    if (!IsSafeRecordName(name)) return Fail("save refused: '" + name + "' is not a record name");
    if (const auto held = State().heldRecords.find(name); held != State().heldRecords.end()) {
        if (held->second) return false;
        held->second = true;
        return Fail("save of '" + name + "' skipped: its file could not be read in this run");
    }
    InitPaths();
    EnsureMemoryStream();
    FileIOState& s = State();
    std::vector<std::uint8_t>& stream = s.memoryStream;
    const std::size_t oldCapacity = stream.capacity();
    stream.clear();
    try {
        Json::to_bson(document, stream);
    } catch (const std::exception& e) {
        return ReportSerialiseFailure(name, e.what());
    }
    bool written = false;
    if (stream.size() > LZFHelpers::maxDecompressedBytes) {
        Fail("save of '" + name + "' failed: document of " + std::to_string(stream.size()) +
             " bytes is too large");
    } else {
        std::size_t compressed = 0;
        if (LZFHelpers::CompressBytes_SharedBuffer(stream.data(), stream.size(), compressed) == nullptr) {
            Fail("save of '" + name + "' failed: compression failed");
        } else {
            std::vector<std::uint8_t>& codec = LZFHelpers::cachedByteArray();
            const std::size_t total = compressed + SaveScrambler::identifierV1.size();
            if (codec.size() < total) codec.resize(total);
            SaveScrambler::Scramble(codec.data(), compressed);
            std::memcpy(codec.data() + compressed, SaveScrambler::identifierV1.data(),
                        SaveScrambler::identifierV1.size());
            written = WritePersistent(getCachedBSONFilename(name), codec.data(), total);
        }
    }
    if (stream.capacity() != oldCapacity) {
        engine::Log::Error(engine::LogChannel::Persistence,
                           "MemoryStream capacity resized: " + std::to_string(oldCapacity) + " -> " +
                               std::to_string(stream.capacity()));
    }
    return written;
}

FileIO::DocumentLoad FileIO::LoadDocument(const std::string& name, const DocumentReader& read) {
    if (!IsSafeRecordName(name)) {
        Fail("load refused: '" + name + "' is not a record name");
        return DocumentLoad::None;
    }
    InitPaths();
    State().heldRecords.erase(name);
    const std::string path = getCachedFullFilename(getCachedBSONFilename(name)).cachedFullPathname;
    std::string why;
    Json mainDocument;
    const ReadResult main = LoadFromPath(path, read, why, mainDocument);
    if (main == ReadResult::Read) return DocumentLoad::Whole;
    // The backup is not tried: it is older than the file that could not be read, and what the
    // run showed from it would be lost again, as nothing of this record is saved in the run.
    if (main == ReadResult::CannotRead) {
        HoldRecord(name, path, why);
        return DocumentLoad::None;
    }
    // Each damaged copy gets one line, written once it is known what was loaded instead.
    const auto damagedLine = [](const std::string& file, ReadResult result, const std::string& reason) {
        return "save file '" + file + "' is " + (result == ReadResult::Tolerated ? "damaged" : "unreadable") +
               " (" + reason + "), " + MoveAside(file);
    };
    std::string mainLine;
    if (main == ReadResult::Damaged || main == ReadResult::Tolerated) mainLine = damagedLine(path, main, why);

    const std::string backup = path + ".bak";
    Json backupDocument;
    const ReadResult fromBackup = LoadFromPath(backup, read, why, backupDocument);
    if (fromBackup == ReadResult::Read) {
        if (!mainLine.empty()) LogPersistence(mainLine + "; loaded its backup");
        return DocumentLoad::Whole;
    }
    if (fromBackup == ReadResult::CannotRead) {
        if (!mainLine.empty()) LogPersistence(mainLine);
        HoldRecord(name, backup, why);
        return DocumentLoad::None;
    }
    std::string backupLine;
    if (fromBackup == ReadResult::Damaged || fromBackup == ReadResult::Tolerated)
        backupLine = damagedLine(backup, fromBackup, why);
    // No whole copy: the newer damaged one that could be read gives what it holds. The reader runs
    // on it last, so its record is the one the caller gets.
    const std::string taken = "; no whole copy is left, so what it holds was taken";
    if (main == ReadResult::Tolerated) {
        std::string ignored;
        read(mainDocument, ignored);
        LogPersistence(mainLine + taken);
        if (!backupLine.empty()) LogPersistence(backupLine);
        return DocumentLoad::FromDamaged;
    }
    if (!mainLine.empty()) LogPersistence(mainLine);
    if (fromBackup == ReadResult::Tolerated) {
        std::string ignored;
        read(backupDocument, ignored);
        LogPersistence(backupLine + taken);
        return DocumentLoad::FromDamaged;
    }
    if (!backupLine.empty()) LogPersistence(backupLine);
    return DocumentLoad::None;
}

bool FileIO::IsSaveHeld(const std::string& name) { return State().heldRecords.count(name) != 0; }

bool FileIO::HasSaveFile(const std::string& name) {
    if (!IsSafeRecordName(name)) return false;
    const std::string& path = getCachedFullFilename(getCachedBSONFilename(name)).cachedFullPathname;
    std::error_code error;
    return fs::exists(path, error) || fs::exists(path + ".bak", error);
}

Json FileIO::ArrayAsDocument(const Json& array) {
    Json document = Json::object();
    if (!array.is_array()) return document;
    for (std::size_t i = 0; i < array.size(); ++i) document[std::to_string(i)] = array[i];
    return document;
}

bool FileIO::DocumentAsArray(const Json& document, Json& array) {
    if (!document.is_object()) return false;
    Json result = Json::array();
    std::size_t index = 0;
    for (const auto& [key, value] : document.items()) {
        if (key != std::to_string(index)) return false;
        result.push_back(value);
        ++index;
    }
    array = std::move(result);
    return true;
}

void FileIO::WarmupFilenameCache(const std::string& name) {
    InitPaths();
    EnsureMemoryStream();
    getCachedFullFilename(getCachedBSONFilename(name));
}

bool FileIO::WritePersistent(const std::string& relativeName, const std::uint8_t* bytes, std::size_t length) {
    if (bytes == nullptr) return false;
    if (!IsSafeRelativeName(relativeName))
        return Fail("write refused: '" + relativeName + "' leaves the data folder");
    InitPaths();
    return AtomicReplace(getCachedFullFilename(relativeName).cachedFullPathname, bytes, length);
}

const std::uint8_t* FileIO::ReadPersistentBytes_ReturnsSharedArray(const std::string& relativeName,
                                                                   std::size_t& size) {
    size = 0;
    if (!IsSafeRelativeName(relativeName)) return nullptr;
    InitPaths();
    std::string why;
    if (ReadWholeFile(getCachedFullFilename(relativeName).cachedFullPathname, size, why) !=
        ReadResult::Read) {
        size = 0;
        return nullptr;
    }
    return State().readBuffer.data();
}

const std::string& FileIO::getCachedBSONFilename(const std::string& name) {
    InitPaths();
    auto& names = State().bsonNames;
    auto it = names.find(name);
    if (it == names.end()) {
        it = names
                 .emplace(name, std::string(PlatformAutoBackupFolderName) + "/" + name +
                                    std::string(bsonLZFExtension))
                 .first;
    }
    return it->second;
}

const FileIO::StoreFileName& FileIO::getCachedFullFilename(const std::string& relativeName) {
    InitPaths();
    FileIOState& s = State();
    auto it = s.fullNames.find(relativeName);
    if (it != s.fullNames.end()) return it->second;
    StoreFileName entry;
    entry.original = relativeName;
    entry.fullname = s.persistentRoot + relativeName;
    std::error_code error;
    const fs::path absolute = fs::absolute(entry.fullname, error);
    entry.cachedFullPathname = error ? entry.fullname : absolute.lexically_normal().string();
    if (!fs::exists(entry.cachedFullPathname, error)) {
        fs::create_directories(fs::path(entry.cachedFullPathname).parent_path(),
                               error);  // failures show later
    }
    return s.fullNames.emplace(relativeName, std::move(entry)).first->second;
}

void FileIO::CloseAllFileHandles() {
    for (auto& [name, entry] : State().fullNames) entry.CloseFile();
}

const std::string& FileIO::persistentRootPath() {
    InitPaths();
    return State().persistentRoot;
}

const std::string& FileIO::PersistentGameSavePath() {
    InitPaths();
    return State().gameSavePath;
}

const std::string& FileIO::streamPath() {
    InitPaths();
    return State().streamingRoot;
}

std::string FileIO::GetWWWURI(const std::string& file, bool loadFromStreamingAssetsPath) {
    if (loadFromStreamingAssetsPath) return streamPath() + file;
    return "file://" + file;
}

std::optional<std::string> FileIO::ReadText_Resources(const std::string& resourcePath) {
    try {
        auto text = engine::Resources::LoadText(resourcePath);
        if (!text || text->empty()) return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

engine::Handle<engine::GameObject> FileIO::ReadObjectTemplate_Resources(const std::string& resourcePath) {
    if (!engine::Resources::HasTemplate(resourcePath)) return {};
    return engine::Resources::LoadTemplate(resourcePath);
}

std::vector<std::string> FileIO::ReadLines_Resources(const std::string& resourcePath) {
    std::vector<std::string> lines;
    const auto text = ReadText_Resources(resourcePath);
    if (!text) return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text->find('\n', start);
        lines.push_back(text->substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string FileIO::FixPathSlashes(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

void FileIO::ResetForTests() {
    // Callers clear the focus listeners first, so the next warm-up registers ours again.
    State() = FileIOState{};
    stopBeforeRenameForTests = false;
    failMoveAsideForTests = false;
}

}  // namespace QORCore::QORIO
