// PNG files: written and read back the same in every colour type the reader converts; headers that
// declare more than the reader, the caller or the file itself can hold are refused before libpng
// reads them, with one line naming the file; real images that deflate far are still read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/png_file.h"
#include "engine/scene/log.h"
#include "tests/engine/png_test_files.h"

namespace {

using engine::PngFile;
using png_test::Header;

// Feeds PngFile::Read PNG files, most of them built from bytes in memory, and checks the size, the
// RGBA bytes and the log lines that come back. SetUp points the engine's log at `lines`, so a test
// can require that a refusal logs exactly one line and that a good read logs none. File puts a
// byte vector on disk under the temporary folder and returns the path to read; the loops reuse one
// file name, so each case overwrites the one before.
class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel, std::string_view line) {
            lines.emplace_back(line);
        });
        folder = std::filesystem::temp_directory_path() / "helixor_png_file_test";
        std::filesystem::create_directories(folder);
    }
    // The sink captured `this`, so it must be removed before the fixture is destroyed, or a later
    // log line would write into a dead `lines`.
    void TearDown() override { engine::Log::SetSink(nullptr); }
    std::string File(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (folder / name).string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before the path is returned. Opening it truncates, so a short case
        // keeps no tail of a longer one.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::filesystem::path folder;
    std::vector<std::string> lines;
};

TEST_F(PngFileTest, EveryColourTypeIsReadAsRgba) {
    struct Case {
        const char* label;
        Header header;
        std::vector<std::uint8_t> row;  // one row of two pixels
        std::vector<std::uint8_t> palette;
        std::vector<std::uint8_t> rgba;
    };
    // Each row holds two pixels. In "gray 1" the top bit is the left pixel, so 0b10000000 gives
    // white and then black; in "palette" the indices 1, 0 pick the second entry (60, 70, 80) and
    // then the first. Types without alpha must come back with 255.
    const Case cases[] = {
        {"gray 8", {2, 1, 8, 0}, {0, 200}, {}, {0, 0, 0, 255, 200, 200, 200, 255}},
        {"gray 1", {2, 1, 1, 0}, {0b10000000}, {}, {255, 255, 255, 255, 0, 0, 0, 255}},
        {"gray and alpha", {2, 1, 8, 4}, {10, 20, 30, 40}, {}, {10, 10, 10, 20, 30, 30, 30, 40}},
        {"RGB", {2, 1, 8, 2}, {1, 2, 3, 4, 5, 6}, {}, {1, 2, 3, 255, 4, 5, 6, 255}},
        {"RGBA", {2, 1, 8, 6}, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"palette", {2, 1, 8, 3}, {1, 0}, {9, 8, 7, 60, 70, 80}, {60, 70, 80, 255, 9, 8, 7, 255}},
        // 16-bit samples are linear light to libpng: only the ends keep their values.
        {"RGBA 16",
         {2, 1, 16, 6},
         {0, 0, 255, 255, 0, 0, 255, 255, 255, 255, 0, 0, 255, 255, 255, 255},
         {},
         {0, 255, 0, 255, 255, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        const std::string path = File("colour.png", png_test::Png(c.header, {c.row}, c.palette));
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(PngFile::Read(path, width, height, rgba))
            << c.label << ": " << (lines.empty() ? "" : lines.back());
        EXPECT_EQ(width, 2) << c.label;
        EXPECT_EQ(height, 1) << c.label;
        EXPECT_EQ(rgba, c.rgba) << c.label;
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(PngFileTest, AHeaderDeclaringMoreThanCanBeHeldIsRefusedUnreadWithOneLine) {
    std::vector<std::uint8_t> valid = png_test::Png(
        {100, 100, 8, 0}, std::vector<std::vector<std::uint8_t>>(100, std::vector<std::uint8_t>(100, 7)));
    // Half of the file still contains the whole signature and header, so the reader gets as far as
    // the image data before it fails.
    std::vector<std::uint8_t> cut(valid.begin(),
                                  valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2));
    std::vector<std::uint8_t> noHeader = png_test::Signature();
    // The chunk has the body of a valid header but the wrong type, so only a check of the chunk's
    // name can refuse it.
    png_test::PutChunk(noHeader, "IDAT", png_test::HeaderChunkBody({1, 1, 8, 6}));
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        std::uint64_t maxPixels;
        const char* reason;
    };
    const std::uint64_t kDefault = std::uint64_t{PngFile::kMaxSide} * PngFile::kMaxSide;
    // The 8192 x 8192 case passes the side limit and the default pixel limit. At one bit a pixel
    // its rows still need about 8 MiB, while 66 bytes deflated at 1032 to 1 hold at most 68,112,
    // so it falls to the file size check.
    const Case cases[] = {
        {"16384 x 16384 in 66 bytes", png_test::ForgedHeader({16384, 16384, 8, 6}), kDefault,
         "16384 x 16384 pixels, outside 1..8192 a side"},
        {"a side over 8192", png_test::ForgedHeader({8193, 1, 8, 0}), kDefault, "outside 1..8192"},
        {"no pixels", png_test::ForgedHeader({0, 5, 8, 0}), kDefault, "outside 1..8192"},
        {"8192 x 8192 in 66 bytes", png_test::ForgedHeader({8192, 8192, 1, 0}), kDefault,
         "more than its 66 bytes can hold"},
        {"one pixel more than the caller allows", valid, 100 * 100 - 1, "more than the 9999 allowed"},
        {"not a PNG", std::vector<std::uint8_t>(100, 'x'), kDefault, "not a PNG file"},
        {"shorter than a header", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 20), kDefault,
         "too short"},
        {"no image header first", noHeader, kDefault, "no image header"},
        {"image data cut short", cut, kDefault, "damaged"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count of one line below belongs to this case alone.
        lines.clear();
        const std::string path = File("forged.png", c.bytes);
        // The outputs start with values no failed read may leave: -1 for the sides and 12 bytes in
        // the buffer show whether Read resets them.
        int width = -1;
        int height = -1;
        std::vector<std::uint8_t> rgba(12, 1);
        EXPECT_FALSE(PngFile::Read(path, width, height, rgba, c.maxPixels)) << c.label;
        EXPECT_EQ(width, 0) << c.label;
        EXPECT_EQ(height, 0) << c.label;
        EXPECT_TRUE(rgba.empty()) << c.label;
        ASSERT_EQ(lines.size(), 1u) << c.label;
        EXPECT_NE(lines[0].find(path), std::string::npos) << c.label << ": " << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.label << ": " << lines[0];
    }
}

// The limit is inclusive: 100 x 100 pixels pass with 10,000 allowed, where the test above refuses
// the same image with 9999.
TEST_F(PngFileTest, AnImageOfExactlyTheAllowedPixelsIsRead) {
    const std::vector<std::vector<std::uint8_t>> rows(100, std::vector<std::uint8_t>(100, 7));
    const std::string path = File("square.png", png_test::Png({100, 100, 8, 0}, rows));
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(PngFile::Read(path, width, height, rgba, 100 * 100));
    EXPECT_EQ(rgba.size(), 100u * 100u * 4u);
}

TEST_F(PngFileTest, AnImageThatDeflatesFarIsStillRead) {
    // 512 x 512 one-bit gray of one colour in 111 bytes: 33 KiB of rows at zlib's best, within what
    // deflate can pack into them (1032 to 1), so the size check must let it through.
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string flat =
        (std::filesystem::path(source) / "fuzz/corpus/png_reader/seed-gray-1bit-512-flat.png").string();
    // The size is part of the test: 111 bytes can unpack to at most 114,552, which must cover 512
    // rows of 65 bytes (64 of pixels and a filter byte), 33,280 in all.
    ASSERT_EQ(std::filesystem::file_size(flat), 111u);
    int flatWidth = 0;
    int flatHeight = 0;
    std::vector<std::uint8_t> flatPixels;
    ASSERT_TRUE(PngFile::Read(flat, flatWidth, flatHeight, flatPixels)) << (lines.empty() ? "" : lines[0]);
    ASSERT_EQ(flatPixels.size(), 512u * 512u * 4u);
    // No term can be negative, so the sum is 0 only when red, green and blue are 0 and alpha is
    // 255: opaque black.
    for (std::size_t i = 0; i < flatPixels.size(); i += 4)
        ASSERT_EQ(flatPixels[i] + flatPixels[i + 1] + flatPixels[i + 2] + (255 - flatPixels[i + 3]), 0) << i;
    // 2048 x 2048 pixels of one colour: 16 MiB of pixels in a file of a few hundred KiB at most.
    constexpr int kSide = 2048;
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    const std::string path = (folder / "flat.png").string();
    ASSERT_TRUE(PngFile::Write(path, kSide, kSide, pixels.data()));
    EXPECT_LT(std::filesystem::file_size(path), 1u << 20);
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(PngFile::Read(path, width, height, rgba, std::uint64_t{kSide} * kSide));
    EXPECT_EQ(width, kSide);
    EXPECT_EQ(height, kSide);
    EXPECT_EQ(rgba, pixels);
}

}  // namespace
