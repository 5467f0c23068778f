// helixor-synth <description.json> <output.wav>: renders one sound description into a 16-bit WAV
// file (the build runs it for every description under assets/Synth). Any problem with the
// description is printed with the file and field it concerns, and the exit code is 1, so a bad
// description stops the build instead of shipping a wrong sound.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/sound_description.h"
#include "tools/synth/sound_renderer.h"
#include "tools/synth/wav_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: helixor-synth <description.json> <output.wav>\n";
        return 2;
    }
    const std::string input = argv[1], output = argv[2];
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::cerr << input << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> errors;
    const helixor::synth::SoundDescription description =
        helixor::synth::ReadSoundDescription(text.str(), input, errors);
    if (!errors.empty()) {
        for (const std::string& e : errors) std::cerr << e << "\n";
        return 1;
    }
    std::string error;
    const std::vector<double> samples = helixor::synth::RenderSound(description, error);
    if (samples.empty()) {
        std::cerr << input << ": " << error << "\n";
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(output).parent_path(), ignored);
    if (!helixor::synth::WriteWavFile(output, helixor::synth::ToWav(samples, description.sampleRate),
                                      error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}
