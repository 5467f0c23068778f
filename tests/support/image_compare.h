#pragma once
// Compares rendered frames with reviewed reference images (PNG, RGBA8).
#include <cstdint>
#include <string>
#include <vector>

namespace helixor::testing {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

struct ImageDifference {
    bool sameSize = false;
    int largestChannelDelta = 0;       // over all pixels and channels
    double fractionOverTolerance = 0;  // pixels with any channel beyond the tolerance
};

bool LoadPng(const std::string& path, Image& out);
bool SavePng(const std::string& path, const Image& image);
ImageDifference Compare(const Image& actual, const Image& expected, int channelTolerance);

// Compares with a reference under tests/reference/. When HELIXOR_UPDATE_REFERENCES=1 the
// reference is rewritten instead (review the new file before committing it). On a mismatch the
// actual frame is written beside the test binary as <name>.actual.png.
bool MatchesReference(const Image& actual, const std::string& name, int channelTolerance,
                      double allowedFraction, std::string* report = nullptr);

}  // namespace helixor::testing
