#include "engine/math/perlin_noise.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The permutation of improved noise's reference implementation.
constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180,
};

int Hash(int i) { return kPermutation[i & 255]; }

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Lerp(float a, float b, float t) { return a + t * (b - a); }

// The reference gradient function with z = 0: twelve edge directions of a cube, of which the
// ones along z contribute only their x or y part in this plane.
float Gradient(int hash, float x, float y) {
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // Only the cell index modulo 256 matters; reducing in float first keeps the conversion to int
    // defined for any finite argument.
    const int cellX = static_cast<int>(floorX - 256.0f * std::floor(floorX / 256.0f)) & 255;
    const int cellY = static_cast<int>(floorY - 256.0f * std::floor(floorY / 256.0f)) & 255;
    const float fx = x - floorX;
    const float fy = y - floorY;
    const float u = Fade(fx);
    const float v = Fade(fy);

    // The reference hashes three coordinates; z is 0 here, so its cell is 0 too.
    const int a = Hash(cellX) + cellY;
    const int aa = Hash(Hash(a));
    const int ab = Hash(Hash(a + 1));
    const int b = Hash(cellX + 1) + cellY;
    const int ba = Hash(Hash(b));
    const int bb = Hash(Hash(b + 1));

    const float bottom = Lerp(Gradient(aa, fx, fy), Gradient(ba, fx - 1.0f, fy), u);
    const float top = Lerp(Gradient(ab, fx, fy - 1.0f), Gradient(bb, fx - 1.0f, fy - 1.0f), u);
    const float noise = Lerp(bottom, top, v);
    const float mapped = (noise + 1.0f) * 0.5f;
    return mapped < 0.0f ? 0.0f : (mapped > 1.0f ? 1.0f : mapped);
}

}  // namespace engine
