#pragma once
// Compares rendered frames with reviewed reference images (PNG, RGBA8). The pictures are their colours:
// a frame's alpha is what blending left in the target, so comparisons read red, green and blue, and
// every PNG written here (references, and the actual, expected and difference images of a mismatch) is
// opaque.
//
// Images here run from the top row down, as PNG files do; GL reads frames back from the bottom row
// up, so frames read from the renderer go through FromBottomUpRows first.
#include <cstdint>
#include <string>
#include <vector>

namespace helixor::testing {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel

    // The pixel at column x, row y counted from the top.
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

struct ImageDifference {
    bool sameSize = false;
    int largestChannelDelta = 0;       // over all pixels and colour channels
    double fractionOverTolerance = 0;  // pixels with any colour channel beyond the tolerance
};

bool LoadPng(const std::string& path, Image& out);
bool SavePng(const std::string& path, const Image& image);
ImageDifference Compare(const Image& actual, const Image& expected, int channelTolerance);
// Rows given bottom-up (as glReadPixels returns them), turned into an image.
Image FromBottomUpRows(int width, int height, const std::uint8_t* rgba);
// Black where the two agree within the tolerance, red scaled by the largest channel difference
// where they do not; magenta everywhere for images of different sizes.
Image DifferenceImage(const Image& actual, const Image& expected, int channelTolerance);

// Compares with a reference under tests/reference/. When HELIXOR_UPDATE_REFERENCES=1 the
// reference is rewritten instead (review the new file before committing it). On a mismatch the
// actual frame, the expected one and their difference are written beside the test binary as
// <name>.actual.png, <name>.expected.png and <name>.diff.png.
bool MatchesReference(const Image& actual, const std::string& name, int channelTolerance,
                      double allowedFraction, std::string* report = nullptr);
// The same with a reference per graphics API where one exists: tests/reference/<name>.<api>.png
// (api "gl33" or "gles30") is used when present, else <name>.png.
bool MatchesReferenceForApi(const Image& actual, const std::string& name, const std::string& api,
                            int channelTolerance, double allowedFraction, std::string* report = nullptr);

}  // namespace helixor::testing
