#pragma once
// A palette quantiser that bakes a "retro" palette into two lookup volumes: every colour of a
// VOLUMEDIM^3 grid is mapped to the nearest entry of the mix palette (pure colours and even mixes of
// every pair), the first volume holding the entry's first colour, the second its second. Pure colours
// win unless a mix is clearly closer (their distance is weighted by 0.4); ties keep the earlier entry.
// Warm-up work, not for a frame.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace QORMaths::QORColor {

class ColorSpaceRetro {
public:
    struct ColorPalette {
        engine::Color32 perceptedColor;
        bool cleanColor = false;
        engine::Color32 colors[2];
    };

    // The pixels of one lookup volume: width VOLUMEDIM^2, height VOLUMEDIM, row by row from y = 0,
    // texel (bz * VOLUMEDIM + rx, gy). Point filtering, clamped, no mip levels.
    struct RetroVolume {
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<engine::Color32> pixels;
    };

    // The entries built from the last palette given.
    static const std::vector<ColorPalette>& fullUsablePalette();
    // False (logged, volumes emptied) for a size other than 8, 16, 32 or 64 or an empty palette.
    static bool CreateRetro3DVolumes(std::span<const engine::Color32> retroPalette, int VOLUMEDIM,
                                     RetroVolume& P1, RetroVolume& P2);
    // The nearest entry of the mix palette (a default entry, logged, when there is none).
    static ColorPalette FindClosestColor(engine::Color32 q);
    // Builds the mix palette alone: n colours give n (n + 1) / 2 entries.
    static void BuildMixPalette(std::span<const engine::Color32> retroPalette);
};

}  // namespace QORMaths::QORColor
