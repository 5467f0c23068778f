#pragma once
// 16-bit PCM WAV files, mono or interleaved channels: the one format the sound generator writes
// and the audio engine decodes. Writing is byte-exact for the same samples (no timestamps), so a
// rebuild of the same description gives the same file.
#include <cstdint>
#include <string>
#include <vector>

namespace helixor::synth {

struct WavData {
    int sampleRate = 44100;
    int channels = 1;
    // Interleaved frames.
    std::vector<std::int16_t> samples;

    std::size_t FrameCount() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0; }
};

// The whole file image: RIFF header, "fmt " chunk (PCM, 16 bits) and "data" chunk.
std::vector<std::uint8_t> EncodeWav(const WavData& wav);
// False (with the reason in error) for anything but 16-bit PCM; unknown chunks are skipped.
bool DecodeWav(const std::vector<std::uint8_t>& bytes, WavData& out, std::string& error);

bool WriteWavFile(const std::string& path, const WavData& wav, std::string& error);
bool ReadWavFile(const std::string& path, WavData& out, std::string& error);

}  // namespace helixor::synth
