/*
 * Matches colours to a palette of pure colours and pair mixes by weighted XYZ distance.
 * BuildMixPalette fills two file-wide lists, which FindClosestColor and the volume baking then
 * search through ClosestIndex. Baking rebuilds those lists from its own palette, so later searches
 * use that one; a rejected bake leaves them as they were. The lists have no lock, so a build must
 * not run beside a search or another build.
 */
#include "maths/color/color_space_retro.h"

#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/log.h"
#include "maths/color/colors.h"

namespace QORMaths::QORColor {

using engine::Color;
using engine::Color32;
using engine::Vector3;

namespace {

std::vector<ColorSpaceRetro::ColorPalette> palette;
// The XYZ of every entry's perceived colour, kept beside the palette so that a search converts only
// its probe: the same numbers ColorDistance would compute each time.
std::vector<Vector3> paletteXYZ;

Color ToColor(Color32 c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
            static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f};
}

// The shift turns a grid index into a byte: with 16 steps it is 4, so index 15 becomes 240. The -1
// marks an unsupported size.
int QuantisationShift(int volumeDim) {
    switch (volumeDim) {
        case 8:
            return 5;
        case 16:
            return 4;
        case 32:
            return 3;
        case 64:
            return 2;
        default:
            return -1;
    }
}

// A pure colour at distance 1.0 counts as 0.4 and beats a mix at 0.5, but loses to a mix at 0.3.
// The first entry seeds the best distance. An empty palette would return 0, which is no valid
// index, so callers rule that out first.
std::size_t ClosestIndex(const Vector3& probe) {
    std::size_t best = 0;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const float weight = palette[i].cleanColor ? 0.4f : 1.0f;
        const float d = (probe - paletteXYZ[i]).magnitude() * weight;
        if (i == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

const std::vector<ColorSpaceRetro::ColorPalette>& ColorSpaceRetro::fullUsablePalette() { return palette; }

// Each pure colour is followed by its mixes with the later ones: A, B, C give A, AB, AC, B, BC, C.
// An empty input leaves an empty palette.
void ColorSpaceRetro::BuildMixPalette(std::span<const Color32> retroPalette) {
    palette.clear();
    paletteXYZ.clear();
    for (std::size_t i = 0; i < retroPalette.size(); ++i) {
        const Color32 a = retroPalette[i];
        // A pure entry carries its colour twice, so both volumes hold the same texel wherever it
        // wins.
        palette.push_back({a, true, {a, a}});
        for (std::size_t j = i + 1; j < retroPalette.size(); ++j) {
            const Color32 b = retroPalette[j];
            // The sums are made in int, so 255 + 255 does not wrap, and halves round down: 255
            // with 0 gives 127.
            const Color32 mix(static_cast<std::uint8_t>((a.r + b.r) / 2),
                              static_cast<std::uint8_t>((a.g + b.g) / 2),
                              static_cast<std::uint8_t>((a.b + b.b) / 2), 0);
            palette.push_back({mix, false, {a, b}});
        }
    }
    // Index i must mean the same entry in both lists, so the conversion runs in palette order once
    // the palette is complete.
    paletteXYZ.reserve(palette.size());
    for (const ColorPalette& entry : palette)
        paletteXYZ.push_back(Colors::RGB2XYZ(ToColor(entry.perceptedColor)));
}

ColorSpaceRetro::ColorPalette ColorSpaceRetro::FindClosestColor(Color32 q) {
    if (palette.empty()) {
        engine::Log::Error(engine::LogChannel::Maths, "FindClosestColor: no retro palette has been built");
        return {};
    }
    return palette[ClosestIndex(Colors::RGB2XYZ(ToColor(q)))];
}

bool ColorSpaceRetro::CreateRetro3DVolumes(std::span<const Color32> retroPalette, int VOLUMEDIM,
                                           RetroVolume& P1, RetroVolume& P2) {
    // Clearing first means a rejected call leaves no old pixels behind. It also means retroPalette
    // must not view the pixels of P1 or P2.
    P1 = RetroVolume{};
    P2 = RetroVolume{};
    const int shift = QuantisationShift(VOLUMEDIM);
    if (shift < 0) {
        engine::Log::Error(engine::LogChannel::Maths, "CreateRetro3DVolumes: volume size " +
                                                          std::to_string(VOLUMEDIM) +
                                                          " is not one of 8, 16, 32, 64");
        return false;
    }
    if (retroPalette.empty()) {
        engine::Log::Error(engine::LogChannel::Maths, "CreateRetro3DVolumes: the retro palette is empty");
        return false;
    }
    BuildMixPalette(retroPalette);
    const int width = VOLUMEDIM * VOLUMEDIM;
    for (RetroVolume* v : {&P1, &P2}) {
        v->width = width;
        v->height = VOLUMEDIM;
        v->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(VOLUMEDIM), Color32());
    }
    P1.name = "RetroVolume1";
    P2.name = "RetroVolume2";
    for (int bz = 0; bz < VOLUMEDIM; ++bz) {
        for (int gy = 0; gy < VOLUMEDIM; ++gy) {
            for (int rx = 0; rx < VOLUMEDIM; ++rx) {
                const Color32 probe(static_cast<std::uint8_t>(rx << shift),
                                    static_cast<std::uint8_t>(gy << shift),
                                    static_cast<std::uint8_t>(bz << shift), 0);
                // This scan runs once per grid cell: size 64 with 16 colours means 262144 cells
                // times 136 entries, about 36 million distances.
                const ColorPalette& entry = palette[ClosestIndex(Colors::RGB2XYZ(ToColor(probe)))];
                // The blue slices lie side by side in each row: for size 16, the cell rx 3, gy 2,
                // bz 1 lands at 2 * 256 + 16 + 3 = 531.
                const std::size_t texel = static_cast<std::size_t>(gy) * static_cast<std::size_t>(width) +
                                          static_cast<std::size_t>(bz * VOLUMEDIM + rx);
                P1.pixels[texel] = entry.colors[0];
                P2.pixels[texel] = entry.colors[1];
            }
        }
    }
    return true;
}

}  // namespace QORMaths::QORColor
