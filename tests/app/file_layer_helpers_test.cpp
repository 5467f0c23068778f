// The file layer's side helpers: text resources, attribution copies, zip archives and checked copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/persistent/fast_hacks.h"
#include "app/persistent/file_io.h"
#include "app/persistent/file_io_licenses.h"
#include "app/persistent/zip_helpers.h"
#include "engine/scene/resources.h"
#include "tests/app/save_test_fixture.h"

namespace helixor::testing {
namespace {

namespace fs = std::filesystem;
using QORCore::FastHacks;
using QORCore::Compression::ZipHelpers;
using QORCore::QORIO::FileIO;
using QORCore::QORIO::FileIO_Licenses;
using QORCore::QORIO::Json;

// Exercises the helpers around the file layer against the fixture's save folder, with text
// resources served from an "assets" folder inside it. A test first places its inputs with Resource
// or WriteBytes, then calls the helper and checks the returned value, the files in the save folder
// or the captured log. The attribution copies are made once per program run, so SetUp resets that
// state before each test.
class FileLayerHelpers : public SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        FileIO_Licenses::ResetForTests();
        engine::Resources::SetAssetsFolder((folder_ / "assets").string());
    }
    void TearDown() override {
        engine::Resources::SetAssetsFolder("");
        SaveTestFixture::TearDown();
    }
    // A text resource at that path.
    void Resource(const std::string& path, const std::string& text) {
        // The extension is added here because resources are asked for without it.
        const fs::path file = folder_ / "assets" / (path + ".txt");
        // Paths such as "helixor/Licenses/..." need their folders made first.
        fs::create_directories(file.parent_path());
        WriteBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

// A minimal record for the JSON functions, which write it through WriteKeys and fill it through
// ReadKeys.
struct Named {
    std::string name;
    void WriteKeys(Json& d) const { d["name"] = name; }
    bool ReadKeys(const Json& d) {
        const auto it = d.find("name");
        // An absent key keeps the current name and still counts as success; only a value of the
        // wrong type fails the read.
        if (it == d.end()) return true;
        if (!it->is_string()) return false;
        name = it->get<std::string>();
        return true;
    }
};

TEST_F(FileLayerHelpers, TextResourcesLinesAndJsonRecords) {
    Resource("two", "first\nsecond");
    Resource("empty", "");
    Resource("record", R"({"name": "from text"})");
    Resource("broken", R"({"name": )");
    EXPECT_TRUE(FileIO::ReadLines_Resources("missing").empty());
    // An empty text resource counts as none, just like a missing one.
    EXPECT_FALSE(FileIO::ReadText_Resources("empty"));
    EXPECT_THAT(FileIO::ReadLines_Resources("two"), ::testing::ElementsAre("first", "second"));
    std::unique_ptr<Named> record;
    // The pointer starts out empty, and a successful load creates the record.
    ASSERT_TRUE(FileIO::JSONLoadResourceFile("record", record));
    EXPECT_EQ(record->name, "from text");
    EXPECT_FALSE(FileIO::JSONLoadResourceFile("broken", record));
    // A failed load leaves the earlier record in place.
    EXPECT_EQ(record->name, "from text");
    EXPECT_EQ(*FileIO::JSONWarmup(*record), "{\n  \"name\": \"from text\"\n}");
}

TEST_F(FileLayerHelpers, AttributionTextsAreCopiedOnceAsAscii) {
    Resource("helixor/Licenses/Comfortaa_license", "Font: na\xc3\xafve");
    Resource("helixor/Licenses/lzf_cs_gpl_license", "liblzf");
    // A file already in the save folder is kept as it is, so this text must survive the copy.
    WriteBytes(folder_ / "lzf_cs_gpl_license.txt", {'o', 'l', 'd'});
    FileIO_Licenses::initLicenses();
    // Replacement goes byte by byte: the one accented letter takes two bytes in UTF-8 (C3 AF) and
    // so becomes two question marks.
    EXPECT_EQ(ReadBytes(folder_ / "Comfortaa_license.txt"),
              (std::vector<std::uint8_t>{'F', 'o', 'n', 't', ':', ' ', 'n', 'a', '?', '?', 'v', 'e'}));
    EXPECT_EQ(ReadBytes(folder_ / "lzf_cs_gpl_license.txt"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(fs::exists(folder_ / "99sounds_license.txt")) << "no text, no file";
    // Deleting the copy shows that the second call is stopped by a remembered state, not by
    // finding the file.
    fs::remove(folder_ / "Comfortaa_license.txt");
    FileIO_Licenses::initLicenses();
    EXPECT_FALSE(fs::exists(folder_ / "Comfortaa_license.txt")) << "the second call does nothing";
}

TEST_F(FileLayerHelpers, ZipArchivesInMemoryAndOnDisk) {
    const std::vector<std::uint8_t> bytes = {'z', 'i', 'p', ' ', 'm', 'e'};
    const auto archive = ZipHelpers::compressMemory(bytes);
    ASSERT_TRUE(archive);
    EXPECT_EQ(ZipHelpers::decompressMemory(*archive), bytes);
    // Bytes that are no archive give an empty result.
    EXPECT_FALSE(ZipHelpers::decompressMemory({1, 2, 3}));

    // The separator goes along with the drive letter, and a leading slash is removed even without
    // one, so the result is a relative path.
    EXPECT_EQ(ZipHelpers::stripDriveLetter("C:\\games\\save.txt"), "games\\save.txt");
    EXPECT_EQ(ZipHelpers::stripDriveLetter("/tmp/save.txt"), "tmp/save.txt");
    WriteBytes(folder_ / "note.txt", {'h', 'i'});
    ASSERT_TRUE(
        ZipHelpers::compressFilename((folder_ / "note.txt").string(), (folder_ / "note.zip").string()));
    // Clears what packing may have logged, so the two lines counted below come from unpacking
    // alone.
    log_.clear();
    ASSERT_TRUE(ZipHelpers::deflateFilename2((folder_ / "note.zip").string()));
    ASSERT_EQ(log_.size(), 2u);
    // Only the entry's name is pinned; the figures after "packed: " are left open.
    EXPECT_THAT(log_[0], ::testing::HasSubstr("note.txt' packed: "));
    EXPECT_EQ(log_[1], "str length: 2 'hi'");
}

TEST(FastHacks, CopiesOnlyInsideBothBuffers) {
    std::vector<std::uint8_t> source = {1, 2, 3, 4};
    std::vector<std::uint8_t> target(4, 0);
    // The arguments are source, source offset, target, target offset and count. Here 1 + 3 = 4
    // just reaches the end of the source.
    EXPECT_TRUE(FastHacks::Memcpy(source, 1, target, 0, 3));
    EXPECT_EQ(target, (std::vector<std::uint8_t>{2, 3, 4, 0}));
    // 2 + 3 = 5 runs past the four source elements; the next call does the same on the target
    // side.
    EXPECT_FALSE(FastHacks::Memcpy(source, 2, target, 0, 3));
    EXPECT_FALSE(FastHacks::Memcpy(source, 0, target, 2, 3));
    // An offset beyond the end is refused even when nothing is to be copied.
    EXPECT_FALSE(FastHacks::Memcpy(source, 5, target, 0, 0));
    // Refused copies write nothing, not even the part that would have fitted.
    EXPECT_EQ(target, (std::vector<std::uint8_t>{2, 3, 4, 0}));
    std::u16string text = u"wide";
    std::u16string copy(4, u' ');
    // Offsets and count are in elements, not bytes: 4 copies all four characters, which take 8
    // bytes.
    EXPECT_TRUE(FastHacks::Memcpy(std::span<const char16_t>(text), 0, std::span<char16_t>(copy), 0, 4));
    EXPECT_EQ(copy, u"wide");
    FastHacks::ZeroMemory(target);
    EXPECT_EQ(target, std::vector<std::uint8_t>(4, 0));
}

}  // namespace
}  // namespace helixor::testing
