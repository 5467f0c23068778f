#pragma once
// FileIO: the only way the game touches its own files. A record saved under the name N lives in
// "GameData/N.savegame" below the persistent data folder, as one BSON document, compressed with
// LZF, scrambled byte by byte and closed by the unscrambled trailer "OMBRAK1N" (a file without
// the trailer is read as unscrambled LZF).
//
// Crash safety: a save writes "N.savegame.tmp", flushes it, keeps the previous file as
// "N.savegame.bak" and renames the new one over it, so one complete copy always exists. A load
// whose file was read but fails a check moves it aside ("N.savegame.unreadable-<k>", never over
// an earlier one) and tries the backup, with one log line; only then does it report failure, and
// the caller falls back to defaults. Reading never creates a file.
//
// Damaged but readable: a document that decodes but that no intact file holds (text that is not
// UTF-8, or what the record's reader notes: a key of another kind, a renamed key or level) is
// damaged all the same: moved aside, and the backup is read. Only when no whole copy is left is
// what it holds taken (missing and broken keys keep their defaults), and stored again at once under
// the record's own keys. So a save never keeps a damaged file as the backup, nor writes one back.
//
// A file that cannot be read at all (an open or read error such as a full descriptor table, a
// permission or a disk error, or something other than a regular file at its path) is not
// damaged: it is left where it is with its backup, one line is logged, and the record is held:
// its saves are skipped for the rest of the run (IsSaveHeld), so the defaults the caller falls
// back to stay in memory and the next start reads the file again. Opens never block.
//
// Bounds: files and decompressed documents above 1 MiB are refused, and every size inside the
// document is checked before the BSON parser sees it. No library exception leaves this class.
//
// Shared state (memory stream, codec and read buffers) makes it main-thread only; a returned
// shared buffer is valid until the next file operation.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/mesh_backend.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace QORCore::QORIO {

using Json = nlohmann::ordered_json;

// A record the save layer can store: it writes its keys in file order into a document and
// reads them back into a freshly built default record. A record read with ReadKeys(document,
// damage) takes what it can and notes in damage what looks damaged (RecordKeys::KeyReader); one
// read with ReadKeys(document) refuses what it cannot take (false).
template <class T>
concept NotingRecord = requires(T& target, const Json& in, std::string& damage) {
    target.ReadKeys(in, damage);
};
template <class T>
concept RefusingRecord = requires(T& target, const Json& in) {
    { target.ReadKeys(in) } -> std::same_as<bool>;
};
template <class T>
concept WritingRecord = requires(const T& record, Json& out) {
    record.WriteKeys(out);
};
template <class T>
concept ReadingRecord = NotingRecord<T> || RefusingRecord<T>;
template <class T>
concept SaveRecord = WritingRecord<T> && ReadingRecord<T>;

class FileIO {
public:
    // One cached file name.
    struct StoreFileName {
        std::string original;            // relative to the data root, as given
        std::string fullname;            // data root + original
        std::string cachedFullPathname;  // the absolute form
        // Files are opened and closed by each operation (a replaced file must not stay open under
        // its old handle), so there is never a stream to close here.
        void CloseFile() {}
    };

    static constexpr std::string_view PlatformAutoBackupFolderName = "GameData";
    static constexpr std::string_view bsonLZFExtension = ".savegame";
    static constexpr std::size_t BufferGrowSize = 2048;
    static constexpr std::size_t memoryStreamInitialCapacity = 9000;
    static constexpr std::size_t maxFileBytes = 1u << 20;

    // Writes the record to the save file of that name; true on success. A failure leaves the
    // previous file and its backup as they were, and so does a held record (false, logged once).
    // isCloudFile has no effect. Only the writing half is needed: a record that reads itself with
    // more than the document (LocalGamesRecord) is stored here too, and read with LoadDocument.
    template <WritingRecord T>
    static bool JSONSaveFile(const std::string& name, const T& record, bool isCloudFile = false) {
        static_cast<void>(isCloudFile);
        Json document = Json::object();
        try {
            record.WriteKeys(document);
        } catch (const std::exception& e) {
            return ReportSerialiseFailure(name, e.what());
        }
        return SaveDocument(name, document);
    }

    // On success puts a newly read record into the slot; on failure leaves the slot alone.
    template <SaveRecord T>
    static bool JSONLoadFile(const std::string& name, std::unique_ptr<T>& slot, bool isCloudFile = false) {
        static_cast<void>(isCloudFile);
        std::unique_ptr<T> fresh;
        const DocumentLoad loaded = LoadDocument(name, [&fresh](const Json& document, std::string& damage) {
            auto record = std::make_unique<T>();
            if (!ReadRecord(*record, document, damage)) return false;
            fresh = std::move(record);
            return true;
        });
        if (loaded == DocumentLoad::None || fresh == nullptr) return false;
        slot = std::move(fresh);
        // The damaged file has been moved aside and no whole copy is left: what was taken from it
        // is stored at once, or the next start would find nothing.
        if (loaded == DocumentLoad::FromDamaged) JSONSaveFile(name, *slot);
        return true;
    }

    // The record as indented JSON text, or none on failure; prepares the serializer once.
    template <SaveRecord T>
    static std::optional<std::string> JSONWarmup(const T& record) {
        try {
            Json document = Json::object();
            record.WriteKeys(document);
            return document.dump(2);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // Reads a text resource and parses it as JSON into the slot; true on success.
    template <SaveRecord T>
    static bool JSONLoadResourceFile(const std::string& resourcePath, std::unique_ptr<T>& slot) {
        const auto text = ReadText_Resources(resourcePath);
        if (!text) return false;
        try {
            const Json document = Json::parse(*text, nullptr, false);
            if (!document.is_object()) return false;
            auto record = std::make_unique<T>();
            std::string damage;
            if (!ReadRecord(*record, document, damage) || !damage.empty()) return false;
            slot = std::move(record);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    // The text of the resource when it exists and is not empty.
    static std::optional<std::string> ReadText_Resources(const std::string& resourcePath);
    // The object template at that path, or none when there is none.
    static engine::Handle<engine::GameObject> ReadObjectTemplate_Resources(const std::string& resourcePath);
    // That text split at every line feed; empty when there is no text.
    static std::vector<std::string> ReadLines_Resources(const std::string& resourcePath);
    // The material or the texture at that resource path (a JSON material description or a PNG
    // under the assets folder, or an asset registered under the path), or none.
    static engine::Handle<engine::Material> ReadMaterial_Resources(const std::string& resourcePath);
    static engine::Handle<engine::Texture2D> ReadTexture2D_Resources(const std::string& resourcePath);
    // Writes the texture as a PNG file (the texture's top row first, as PNG stores rows).
    static bool WritePNG(const std::string& filePath, const engine::Texture2D& texture);
    // Reads the render texture back into a temporary ARGB32 texture of its size, writes that as a PNG
    // file and destroys it. Needs a running graphics device.
    static bool WritePNG(const std::string& filePath, engine::RenderTexture& texture);

    // True when the last load of the record stopped at a file that could not be read: its saves
    // are skipped until a later load of it gets to read its files (or finds none).
    static bool IsSaveHeld(const std::string& name);

    // True when something is at the path of the record's save file or of its backup, whatever it
    // holds (a file that cannot be read counts too): the record has been stored. Creates no file.
    static bool HasSaveFile(const std::string& name);

    // The non-template halves of the two above. The reader builds a record from the document,
    // noting in damage what looks damaged; false when it cannot build one at all. It is called
    // once for each copy that decodes, and the record it built last is the one chosen.
    static bool SaveDocument(const std::string& name, const Json& document);
    using DocumentReader = std::function<bool(const Json& document, std::string& damage)>;
    enum class DocumentLoad {
        None,         // nothing loaded (see the log)
        Whole,        // the file, or its backup, read without damage
        FromDamaged,  // no whole copy: what a damaged one holds was taken (it has been moved aside)
    };
    static DocumentLoad LoadDocument(const std::string& name, const DocumentReader& read);

    // A record whose root is an array is stored as a document keyed "0".."n-1".
    static Json ArrayAsDocument(const Json& array);
    // Back from that document, in key order; false when it is not one.
    static bool DocumentAsArray(const Json& document, Json& array);

    // Creates the shared stream on first use, registers the focus listener once, and caches
    // the short and full file names of the record.
    static void WarmupFilenameCache(const std::string& name);

    // Writes the first length bytes as the whole content of the file (atomically, with backup).
    static bool WritePersistent(const std::string& relativeName, const std::uint8_t* bytes,
                                std::size_t length);
    // The shared read buffer holding the whole file in its first size bytes; nullptr (size 0)
    // when the file is missing, too large or unreadable.
    static const std::uint8_t* ReadPersistentBytes_ReturnsSharedArray(const std::string& relativeName,
                                                                      std::size_t& size);

    static const std::string& getCachedBSONFilename(const std::string& name);
    static const StoreFileName& getCachedFullFilename(const std::string& relativeName);
    static void CloseAllFileHandles();

    static const std::string& persistentRootPath();  // the data folder followed by "/"
    static const std::string& PersistentGameSavePath();
    static const std::string& streamPath();
    static std::string GetWWWURI(const std::string& file, bool loadFromStreamingAssetsPath);
    static std::string FixPathSlashes(std::string path);
    static std::string FastFixPathSlashes(std::string path) { return FixPathSlashes(std::move(path)); }

    // Record names become file names: letters, digits and "_", 1 to 64 characters.
    static bool IsSafeRecordName(std::string_view name);

    // Test seam: simulate a crash after the new content is on disk but before it replaces the
    // old file (the save reports false and leaves the temporary file behind).
    static inline bool stopBeforeRenameForTests = false;
    // Test seam: a damaged file cannot be moved aside (as when its folder refuses the rename).
    static inline bool failMoveAsideForTests = false;
    // Forgets every cache and path, as at process start (tests switch data folders).
    static void ResetForTests();

private:
    template <SaveRecord T>
    static bool ReadRecord(T& record, const Json& document, std::string& damage) {
        if constexpr (NotingRecord<T>) {
            record.ReadKeys(document, damage);
            return true;
        } else {
            return record.ReadKeys(document);
        }
    }
    static bool ReportSerialiseFailure(const std::string& name, const char* what);
};

}  // namespace QORCore::QORIO
