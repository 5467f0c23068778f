#include "tests/support/image_compare.h"

#include <cstdlib>
#include <sstream>

#include "stb_image.h"
#include "stb_image_write.h"

namespace helixor::testing {

bool LoadPng(const std::string& path, Image& out) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool SavePng(const std::string& path, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) !=
           0;
}

ImageDifference Compare(const Image& actual, const Image& expected, int channelTolerance) {
    ImageDifference diff;
    diff.sameSize = actual.width == expected.width && actual.height == expected.height &&
                    actual.rgba.size() == expected.rgba.size();
    if (!diff.sameSize) {
        diff.fractionOverTolerance = 1.0;
        return diff;
    }
    std::size_t pixels = actual.rgba.size() / 4, over = 0;
    for (std::size_t p = 0; p < pixels; ++p) {
        bool beyond = false;
        for (int c = 0; c < 4; ++c) {
            int d = std::abs(int(actual.rgba[p * 4 + c]) - int(expected.rgba[p * 4 + c]));
            if (d > diff.largestChannelDelta) diff.largestChannelDelta = d;
            if (d > channelTolerance) beyond = true;
        }
        if (beyond) ++over;
    }
    diff.fractionOverTolerance = pixels ? double(over) / double(pixels) : 0.0;
    return diff;
}

bool MatchesReference(const Image& actual, const std::string& name, int channelTolerance,
                      double allowedFraction, std::string* report) {
    const char* root = std::getenv("HELIXOR_SOURCE_DIR");
    std::string referencePath = std::string(root ? root : ".") + "/tests/reference/" + name + ".png";
    const char* update = std::getenv("HELIXOR_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") return SavePng(referencePath, actual);

    Image expected;
    std::ostringstream text;
    bool ok = false;
    if (!LoadPng(referencePath, expected)) {
        text << "no reference image at " << referencePath;
    } else {
        ImageDifference diff = Compare(actual, expected, channelTolerance);
        ok = diff.sameSize && diff.fractionOverTolerance <= allowedFraction;
        text << name << ": size " << (diff.sameSize ? "matches" : "differs") << ", largest delta "
             << diff.largestChannelDelta << ", " << diff.fractionOverTolerance * 100.0 << "% beyond "
             << channelTolerance;
    }
    if (!ok) SavePng(name + ".actual.png", actual);
    if (report) *report = text.str();
    return ok;
}

}  // namespace helixor::testing
