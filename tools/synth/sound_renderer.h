#pragma once
// Renders a sound description into samples. Everything is computed from the description alone
// (noise from seeded generators, no clock, no threads), so the same description always gives the
// same samples. An effect is faded in and out over its fade lengths (its first and last samples
// are exactly 0); a loop is the steady state of its repetition, whose last sample runs on into
// its first. Both are scaled so that their largest sample is exactly the description's peak.
#include <string>
#include <vector>

#include "tools/synth/sound_description.h"
#include "tools/synth/wav_file.h"

namespace helixor::synth {

// Samples in -1..1. Empty, with the reason in error, when the description renders silence.
std::vector<double> RenderSound(const SoundDescription& description, std::string& error);

// Rounds to 16 bits (mono).
WavData ToWav(const std::vector<double>& samples, int sampleRate);

}  // namespace helixor::synth
