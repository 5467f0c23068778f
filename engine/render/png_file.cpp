#include "engine/render/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>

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

bool PngFile::Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgbaTopDown) {
    width = height = 0;
    rgbaTopDown.clear();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        Log::Error(LogChannel::Render, "PngFile: cannot read '" + path + "': " + image.message);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        Log::Error(LogChannel::Render, "PngFile: '" + path + "' is " + std::to_string(image.width) + " x " +
                                           std::to_string(image.height) + " pixels, outside 1..16384");
        png_image_free(&image);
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
