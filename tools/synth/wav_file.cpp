/*
 * Converts between WavData and the bytes of a WAV file, held whole in memory. Writing builds the
 * image with the Put helpers, low byte first, and stores it in one go. Reading loads all the
 * bytes, then walks the chunks until it meets the samples. The Get helpers and TagAt check no
 * bounds, so DecodeWav tests the lengths before it calls them.
 */
#include "tools/synth/wav_file.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace helixor::synth {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
}

// Writes exactly four characters and no terminator, so a shorter tag must bring its own padding,
// as "fmt " does.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) {
    // Each byte is widened before the shift: 0x80 or more moved up by 24 would not fit a signed
    // int.
    return static_cast<std::uint32_t>(in[at]) | static_cast<std::uint32_t>(in[at + 1]) << 8 |
           static_cast<std::uint32_t>(in[at + 2]) << 16 | static_cast<std::uint32_t>(in[at + 3]) << 24;
}

std::uint16_t Get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | in[at + 1] << 8);
}

bool TagAt(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
    return std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const WavData& wav) {
    const auto dataBytes = static_cast<std::uint32_t>(wav.samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(wav.channels);
    const auto rate = static_cast<std::uint32_t>(wav.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second: 44100 mono frames of 2 bytes make 88200.
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : wav.samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool DecodeWav(const std::vector<std::uint8_t>& bytes, WavData& out, std::string& error) {
    out = WavData{};
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The subtraction cannot wrap, because the loop condition keeps body within the file;
        // adding size to body instead could overflow where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (TagAt(bytes, at, "fmt ")) {
            // The last field read is the two bytes at offset 14, hence 16. A longer chunk is
            // accepted and its extra bytes are passed over.
            if (size < 16) {
                error = "the format chunk is too short";
                return false;
            }
            const std::uint16_t format = Get16(bytes, body);
            out.channels = Get16(bytes, body + 2);
            out.sampleRate = static_cast<int>(Get32(bytes, body + 4));
            const std::uint16_t bits = Get16(bytes, body + 14);
            if (format != 1 || bits != 16 || out.channels < 1 || out.sampleRate < 1) {
                error = "only 16-bit PCM is read";
                return false;
            }
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return false;
            }
            // The halving drops an odd last byte. Decoding ends with this chunk, so whatever
            // follows it is not looked at.
            out.samples.resize(size / 2);
            for (std::size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = static_cast<std::int16_t>(Get16(bytes, body + 2 * i));
            return true;
        }
        // A chunk of 5 bytes takes up 6, so the next header starts at body + 6.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    error = "no data chunk";
    return false;
}

bool WriteWavFile(const std::string& path, const WavData& wav, std::string& error) {
    const std::vector<std::uint8_t> bytes = EncodeWav(wav);
    // Binary mode keeps bytes that look like line ends from being translated on platforms that do
    // so.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open '" + path + "' for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

bool ReadWavFile(const std::string& path, WavData& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open '" + path + "'";
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (!DecodeWav(bytes, out, error)) {
        error = "'" + path + "': " + error;
        return false;
    }
    return true;
}

}  // namespace helixor::synth
