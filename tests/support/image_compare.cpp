/*
 * Checks a rendered image against a stored PNG, or rewrites that PNG when the update variable is
 * set. Both public match functions only choose a path and end in MatchFile, which loads the
 * reference, measures it with Compare and, on failure, writes pictures for a person to look at.
 * Pixel data is RGBA8 from the top row down throughout, so frames read bottom-up must be flipped
 * before they get here. Alpha takes no part in the verdict.
 */
#include "tests/support/image_compare.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "stb_image.h"
#include "stb_image_write.h"

namespace helixor::testing {
namespace {

std::string ReferenceFolder() {
    const char* root = std::getenv("HELIXOR_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/reference/";
}

// Only the exact value "1" switches updating on; "0", "true" or an empty value still compares.
bool Updating() {
    const char* update = std::getenv("HELIXOR_UPDATE_REFERENCES");
    return update && std::string(update) == "1";
}

bool MatchFile(const Image& actual, const std::string& referencePath, const std::string& name,
               int channelTolerance, double allowedFraction, std::string* report) {
    // In update mode nothing is compared: the result says whether the PNG was written, and report
    // keeps whatever the caller had in it.
    if (Updating()) return SavePng(referencePath, actual);
    Image expected;
    std::ostringstream text;
    bool ok = false;
    const bool loaded = LoadPng(referencePath, expected);
    if (!loaded) {
        text << "no reference image at " << referencePath;
    } else {
        ImageDifference diff = Compare(actual, expected, channelTolerance);
        // Both conditions must hold. With allowedFraction 0.01 on a 64x64 image, 40 differing
        // pixels pass (0.98%) and 41 fail (1.001%).
        ok = diff.sameSize && diff.fractionOverTolerance <= allowedFraction;
        text << name << ": size " << (diff.sameSize ? "matches" : "differs") << ", largest delta "
             << diff.largestChannelDelta << ", " << diff.fractionOverTolerance * 100.0 << "% beyond "
             << channelTolerance;
    }
    // A missing reference also fails and still leaves the actual picture, but there is no expected
    // image to save or subtract. The names are relative, so the files land in the working
    // directory.
    if (!ok) {
        SavePng(name + ".actual.png", actual);
        if (loaded) {
            SavePng(name + ".expected.png", expected);
            SavePng(name + ".diff.png", DifferenceImage(actual, expected, channelTolerance));
        }
        text << " (wrote " << name << ".actual.png" << (loaded ? ", .expected.png and .diff.png" : "") << ")";
    }
    if (report) *report = text.str();
    return ok;
}

}  // namespace

bool LoadPng(const std::string& path, Image& out) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand every file to RGBA, whatever its own channel count, so the
    // buffer is always w * h * 4 bytes.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool SavePng(const std::string& path, const Image& image) {
    // The buffer must match the dimensions exactly, because the PNG writer reads height rows of
    // width * 4 bytes without knowing the vector's size. An empty Image is refused here.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    // Alpha is overwritten in a copy, so the caller's image keeps its own; byte 3 is the first
    // alpha and each next one is 4 further on.
    std::vector<std::uint8_t> opaque = image.rgba;
    for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, opaque.data(), image.width * 4) != 0;
}

ImageDifference Compare(const Image& actual, const Image& expected, int channelTolerance) {
    ImageDifference diff;
    diff.sameSize = actual.width == expected.width && actual.height == expected.height &&
                    actual.rgba.size() == expected.rgba.size();
    // Without equal sizes the pixel indexes would not line up, so the whole image counts as
    // different and the largest delta stays 0.
    if (!diff.sameSize) {
        diff.fractionOverTolerance = 1.0;
        return diff;
    }
    std::size_t pixels = actual.rgba.size() / 4, over = 0;
    for (std::size_t p = 0; p < pixels; ++p) {
        bool beyond = false;
        // Colour channels only. A pixel counts once however many of its channels are beyond the
        // tolerance: with tolerance 1, deltas of 1 in one pixel and 6 in the other of a two-pixel
        // image give a largest delta of 6 and a fraction of 0.5.
        for (int c = 0; c < 3; ++c) {
            int d = std::abs(int(actual.rgba[p * 4 + c]) - int(expected.rgba[p * 4 + c]));
            if (d > diff.largestChannelDelta) diff.largestChannelDelta = d;
            if (d > channelTolerance) beyond = true;
        }
        if (beyond) ++over;
    }
    diff.fractionOverTolerance = pixels ? double(over) / double(pixels) : 0.0;
    return diff;
}

Image FromBottomUpRows(int width, int height, const std::uint8_t* rgba) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Row y from the top is row height - 1 - y of the source: with height 3, output row 0
        // comes from source row 2. Rows must be tightly packed, with no padding between them.
        std::copy_n(rgba + static_cast<std::size_t>(height - 1 - y) * row, row,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    return image;
}

Image DifferenceImage(const Image& actual, const Image& expected, int channelTolerance) {
    Image diff;
    // At least one pixel each way, since SavePng refuses a zero dimension and a size mismatch
    // should still give a picture.
    diff.width = std::max(actual.width, 1);
    diff.height = std::max(actual.height, 1);
    diff.rgba.assign(static_cast<std::size_t>(diff.width) * diff.height * 4, 0);
    const bool sameSize = actual.width == expected.width && actual.height == expected.height &&
                          actual.rgba.size() == expected.rgba.size();
    for (std::size_t p = 0; p < diff.rgba.size() / 4; ++p) {
        std::uint8_t* out = &diff.rgba[p * 4];
        out[3] = 255;
        if (!sameSize) {
            out[0] = out[2] = 255;
            continue;
        }
        int largest = 0;
        for (int c = 0; c < 3; ++c)
            largest =
                std::max(largest, std::abs(int(actual.rgba[p * 4 + c]) - int(expected.rgba[p * 4 + c])));
        // The offset of 64 keeps small differences visible: a delta of 6 gives 88, and from 48
        // upwards the red is capped at 255.
        if (largest > channelTolerance) out[0] = static_cast<std::uint8_t>(std::min(255, 64 + largest * 4));
    }
    return diff;
}

bool MatchesReference(const Image& actual, const std::string& name, int channelTolerance,
                      double allowedFraction, std::string* report) {
    return MatchFile(actual, ReferenceFolder() + name + ".png", name, channelTolerance, allowedFraction,
                     report);
}

bool MatchesReferenceForApi(const Image& actual, const std::string& name, const std::string& api,
                            int channelTolerance, double allowedFraction, std::string* report) {
    const std::string specific = ReferenceFolder() + name + "." + api + ".png";
    std::error_code error;
    // The error_code overload does not throw; a failed lookup falls back to the shared reference.
    // An update follows the same choice, so it rewrites a per-API file only where one already
    // exists, and otherwise the shared one.
    if (std::filesystem::exists(specific, error))
        return MatchFile(actual, specific, name + "." + api, channelTolerance, allowedFraction, report);
    return MatchesReference(actual, name, channelTolerance, allowedFraction, report);
}

}  // namespace helixor::testing
