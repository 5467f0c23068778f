#include "engine/render/png_file.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/scene/log.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Set by libpng's error callback before it jumps back.
void ReportPngError(png_structp png, png_const_charp message) {
    auto* where = static_cast<std::string*>(png_get_error_ptr(png));
    if (where != nullptr) *where = message != nullptr ? message : "unknown error";
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// Deflate packs at most 1032 bytes into one (a 258-byte match in two bits): a file shorter than its
// filtered rows / 1032 cannot hold the image it declares.
constexpr std::uint64_t kDeflateBestRatio = 1032;

// Why the file's header is refused before libpng reads it; empty when the size it declares may be
// read. The signature and IHDR are PNG's first 33 bytes; what else is wrong there libpng says.
std::string HeaderProblem(std::FILE* file, std::uint64_t maxPixels) {
    std::uint8_t header[33];
    if (std::fread(header, 1, sizeof header, file) != sizeof header) return "too short for a PNG header";
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(header, kSignature, sizeof kSignature) != 0) return "not a PNG file";
    if (ReadBigEndian32(header + 8) != 13 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return "no image header where PNG keeps it";
    const std::uint64_t width = ReadBigEndian32(header + 16);
    const std::uint64_t height = ReadBigEndian32(header + 20);
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width == 0 || height == 0 || width > PngFile::kMaxSide || height > PngFile::kMaxSide)
        return "declares " + size + ", outside 1.." + std::to_string(PngFile::kMaxSide) + " a side";
    if (width * height > maxPixels)
        return "declares " + size + ", more than the " + std::to_string(maxPixels) + " allowed";
    // The least the rows can take: one filter byte each, and the fewest bits a pixel the colour type
    // and depth give (gray or palette 1, gray and alpha 2, RGB 3, RGBA 4 channels).
    const int channelsOf[7] = {1, 1, 3, 1, 2, 1, 4};
    const std::uint8_t colour = header[25];
    const std::uint64_t bitsPerPixel =
        std::uint64_t{colour < 7 ? static_cast<unsigned>(channelsOf[colour]) : 1u} *
        std::max<std::uint8_t>(header[24], 1);
    const std::uint64_t rows = height * (1 + (width * bitsPerPixel + 7) / 8);
    if (std::fseek(file, 0, SEEK_END) != 0) return "cannot be measured";
    const long bytes = std::ftell(file);
    if (bytes < 0) return "cannot be measured";
    if (static_cast<std::uint64_t>(bytes) * kDeflateBestRatio < rows)
        return "declares " + size + ", more than its " + std::to_string(bytes) + " bytes can hold";
    return {};
}

// The jump target of libpng's errors; nothing with a destructor may live in this frame.
bool WriteRows(std::FILE* file, int width, int height, const std::uint8_t* rgba, std::string& error) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, ReportPngError, IgnorePngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < height; ++row)
        png_write_row(png, rgba + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngFile::Write(const std::string& path, int width, int height, const std::uint8_t* rgbaTopDown) {
    if (width <= 0 || height <= 0 || rgbaTopDown == nullptr) {
        Log::Error(LogChannel::Render, "PngFile: nothing to write to '" + path + "'");
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        Log::Error(LogChannel::Render, "PngFile: cannot open '" + path + "' for writing");
        return false;
    }
    std::string error;
    if (!WriteRows(file.get(), width, height, rgbaTopDown, error)) {
        Log::Error(LogChannel::Render, "PngFile: writing '" + path + "' failed: " + error);
        return false;
    }
    if (std::fflush(file.get()) != 0) {
        Log::Error(LogChannel::Render, "PngFile: writing '" + path + "' failed at the end");
        return false;
    }
    return true;
}

bool PngFile::Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgbaTopDown,
                   std::uint64_t maxPixels) {
    width = height = 0;
    rgbaTopDown.clear();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        Log::Error(LogChannel::Render, "PngFile: cannot open '" + path + "'");
        return false;
    }
    if (const std::string problem = HeaderProblem(file.get(), maxPixels); !problem.empty()) {
        Log::Error(LogChannel::Render, "PngFile: '" + path + "' is refused: " + problem);
        return false;
    }
    std::rewind(file.get());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&image, file.get()) == 0) {
        Log::Error(LogChannel::Render, "PngFile: cannot read '" + path + "': " + image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    rgbaTopDown.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgbaTopDown.data(), 0, nullptr) == 0) {
        Log::Error(LogChannel::Render, "PngFile: '" + path + "' is damaged: " + image.message);
        rgbaTopDown.clear();
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace engine
