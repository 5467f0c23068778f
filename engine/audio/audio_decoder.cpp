#include "engine/audio/audio_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/decoder_process.h"

// Only ov_open_callbacks is used: the header's stdio callback tables are not wanted here.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Bytes a sound file may hold beside its samples (chunk and page headers, metadata, comments with
// a cover picture) before its size alone gives it away as more than the length cap.
constexpr std::uint64_t kHeaderAllowance = 1u << 20;
// Vorbis never needs more bytes than 16-bit PCM of the same samples (its highest quality is well
// under half of that); an Ogg file is judged by this.
constexpr std::uint64_t kOggBytesPerChannelFrame = 2;
// A stream's declared length is trusted for reserving memory only this far per byte of the file
// (silence packs about this densely); past it the samples grow as they decode.
constexpr std::int64_t kReservedFramesPerByte = 64;

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

bool IsOgg(std::span<const std::uint8_t> bytes) { return bytes.size() >= 4 && Tag(bytes.data(), "OggS"); }
bool IsWav(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "WAVE");
}
// Why bytes of no kind we read are refused; empty for Ogg and WAV.
std::string KindProblem(std::span<const std::uint8_t> bytes) {
    if (IsOgg(bytes) || IsWav(bytes)) return {};
    if (bytes.empty()) return "no data";
    return "neither Ogg Vorbis nor WAV";
}

DecodedAudio Fail(std::string why) {
    DecodedAudio result;
    result.error = std::move(why);
    return result;
}

std::string TooLong() { return "longer than " + std::to_string(kMaxAudioFrames / 48000 / 60) + " minutes"; }

std::int16_t FromFloat(float value) {
    if (!(value > -1.0f)) value = -1.0f;  // NaN counts as silence's lower bound, not as garbage
    if (value > 1.0f) value = 1.0f;
    return static_cast<std::int16_t>(std::lround(value * 32767.0f));
}

// ---- WAV -----------------------------------------------------------------------------------------

struct WavFormat {
    std::uint16_t format = 0;  // the extensible form's sub-format already resolved
    int channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;

    bool pcm8() const { return format == kFormatPcm && bits == 8; }
    bool pcm16() const { return format == kFormatPcm && bits == 16; }
    bool float32() const { return format == kFormatFloat && bits == 32; }
    // Why the decoder does not play it; empty when it does.
    std::string Problem() const {
        if (channels < 1 || channels > 2) return std::to_string(channels) + " channels (1 or 2 are played)";
        if (frequency == 0 || frequency > 384000) return "sample rate " + std::to_string(frequency);
        if (!pcm8() && !pcm16() && !float32()) {
            return "sample format " + std::to_string(format) + " with " + std::to_string(bits) +
                   " bits (8- or 16-bit PCM or 32-bit float are read)";
        }
        if (blockAlign != bits / 8 * channels) return "block size does not match the format";
        return {};
    }
};

// The "fmt " chunk's body of `claimed` bytes, all present; false (with the reason) when damaged.
bool ReadFormatChunk(const std::uint8_t* body, std::uint32_t claimed, WavFormat& out, std::string& error) {
    if (claimed < 16) {
        error = "damaged format chunk";
        return false;
    }
    out.format = ReadU16(body);
    out.channels = ReadU16(body + 2);
    out.frequency = ReadU32(body + 4);
    out.blockAlign = ReadU16(body + 12);
    out.bits = ReadU16(body + 14);
    if (out.format == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (claimed < 40) {
            error = "damaged extensible format chunk";
            return false;
        }
        out.format = ReadU16(body + 24);
    }
    return true;
}

// The bytes a frame of this WAV file takes, from the format chunk in its first bytes; the largest
// frame the decoder reads (two 32-bit floats) when they hold no format it plays.
std::uint64_t WavFrameBytes(std::span<const std::uint8_t> head, std::string& format) {
    format = "WAV of the largest format read (8 bytes a frame)";
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        const std::uint8_t* chunk = head.data() + at;
        const std::uint32_t claimed = ReadU32(chunk + 4);
        if (Tag(chunk, "fmt ")) {
            WavFormat parsed;
            std::string ignored;
            if (claimed <= head.size() - (at + 8) && ReadFormatChunk(chunk + 8, claimed, parsed, ignored) &&
                parsed.Problem().empty()) {
                format = std::to_string(parsed.channels) + "-channel " +
                         (parsed.float32() ? "float" : std::to_string(parsed.bits) + "-bit") + " WAV";
                return parsed.blockAlign;
            }
            break;
        }
        const std::uint64_t next = static_cast<std::uint64_t>(at) + 8 + claimed + (claimed & 1u);
        if (next > head.size()) break;
        at = static_cast<std::size_t>(next);
    }
    return 8;
}

// ---- Ogg Vorbis ----------------------------------------------------------------------------------

// The channel count of the Vorbis identification header on the file's first page; 0 when the
// first bytes hold none.
int VorbisChannelsInHead(std::span<const std::uint8_t> head) {
    constexpr std::size_t kPageHeader = 27;
    if (head.size() < kPageHeader) return 0;
    const std::size_t segments = head[26];
    const std::size_t packet = kPageHeader + segments;
    if (head.size() < packet + 30) return 0;
    const std::uint8_t* id = head.data() + packet;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return 0;
    return id[11];
}

// The bytes given, read by libvorbisfile through its callbacks as if they were a file.
struct MemorySource {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& memory = *static_cast<MemorySource*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (memory.size - memory.at) / size);
    if (items > 0) std::memcpy(out, memory.data + memory.at, items * size);
    memory.at += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& memory = *static_cast<MemorySource*>(source);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = memory.at;
    else if (whence == SEEK_END)
        base = memory.size;
    else if (whence != SEEK_SET)
        return -1;
    // Refuses any target outside 0..size, with no overflow on the way there.
    if (offset >= 0) {
        if (static_cast<std::uint64_t>(offset) > memory.size - base) return -1;
        memory.at = static_cast<std::size_t>(base + static_cast<std::uint64_t>(offset));
    } else {
        const std::uint64_t back = ~static_cast<std::uint64_t>(offset) + 1;  // -offset, also for the minimum
        if (back > base) return -1;
        memory.at = static_cast<std::size_t>(base - back);
    }
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->at); }

std::string VorbisError(int code) {
    switch (code) {
        case OV_EREAD:
            return "the data could not be read";
        case OV_ENOTVORBIS:
            return "no Vorbis stream in it";
        case OV_EVERSION:
            return "an unknown Vorbis version";
        case OV_EBADHEADER:
            return "a damaged Vorbis header";
        case OV_EFAULT:
            return "the decoder failed inside";
        default:
            return "libvorbisfile error " + std::to_string(code);
    }
}

// libvorbisfile's own ov_read conversion: × 32768, rounded to nearest, clamped.
std::int16_t FromVorbis(float value) {
    if (std::isnan(value)) return 0;
    const float scaled = value * 32768.0f;
    if (scaled >= 32767.0f) return 32767;
    if (scaled <= -32768.0f) return -32768;
    return static_cast<std::int16_t>(std::lrint(scaled));
}

// Where each channel of a 3- to 8-channel Vorbis stream sits, in the order Vorbis I defines
// ("L" left side, "R" right side, "C" centre or LFE, heard on both sides). Past eight channels the
// order is the file's own, and its first two are played as left and right.
constexpr const char* kVorbisSides[9] = {"", "", "", "LCR", "LRLR", "LCRLR", "LCRLRC", "LCRLRCC", "LCRLRLRC"};

// Appends `frames` frames of a link's `channels` planar channels as `outChannels` interleaved ones.
// A side hears the mean of its channels, so a mix-down never clips.
void AppendFrames(std::vector<std::int16_t>& out, float* const* pcm, int channels, int outChannels,
                  long frames) {
    for (long i = 0; i < frames; ++i) {
        if (channels == outChannels) {
            for (int c = 0; c < channels; ++c) out.push_back(FromVorbis(pcm[c][i]));
            continue;
        }
        if (outChannels == 1) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c) sum += pcm[c][i];
            out.push_back(FromVorbis(sum / static_cast<float>(channels)));
            continue;
        }
        if (channels == 1 || channels > 8) {  // mono on both sides, or the file's first two
            out.push_back(FromVorbis(pcm[0][i]));
            out.push_back(FromVorbis(pcm[channels == 1 ? 0 : 1][i]));
            continue;
        }
        float left = 0.0f, right = 0.0f;
        int onLeft = 0, onRight = 0;
        for (int c = 0; c < channels; ++c) {
            const char side = kVorbisSides[channels][c];
            if (side != 'R') {
                left += pcm[c][i];
                ++onLeft;
            }
            if (side != 'L') {
                right += pcm[c][i];
                ++onRight;
            }
        }
        out.push_back(FromVorbis(left / static_cast<float>(onLeft)));
        out.push_back(FromVorbis(right / static_cast<float>(onRight)));
    }
}

}  // namespace

DecodedAudio DecodeAudio(std::span<const std::uint8_t> bytes) {
    if (IsOgg(bytes))
        return DecodeInChildProcess(bytes, DecodeOggVorbis, DecoderProcessDeadline(bytes.size()));
    if (IsWav(bytes)) return DecodeWav(bytes);
    return Fail(KindProblem(bytes));
}

DecodedAudio DecodeWav(std::span<const std::uint8_t> bytes) {
    if (!IsWav(bytes)) return Fail("not a RIFF/WAVE file");
    const std::uint8_t* base = bytes.data();
    const std::size_t size = bytes.size();

    bool haveFormat = false;
    WavFormat format;
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;
    bool truncated = false;

    std::size_t at = 12;
    while (at + 8 <= size && data == nullptr) {
        const std::uint8_t* chunk = base + at;
        const std::uint32_t claimed = ReadU32(chunk + 4);
        const std::size_t available = size - (at + 8);
        if (Tag(chunk, "fmt ")) {
            if (claimed > available) return Fail("damaged format chunk");
            std::string error;
            if (!ReadFormatChunk(chunk + 8, claimed, format, error)) return Fail(error);
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return Fail("data before the format chunk");
            data = chunk + 8;
            dataBytes = claimed;
            if (claimed > available) {
                dataBytes = available;
                truncated = true;
            }
            break;
        }
        // Chunks are padded to an even length.
        const std::uint64_t next = static_cast<std::uint64_t>(at) + 8 + claimed + (claimed & 1u);
        if (next > size) break;
        at = static_cast<std::size_t>(next);
    }
    if (!haveFormat) return Fail("no format chunk");
    if (data == nullptr) return Fail("no data chunk");
    if (std::string problem = format.Problem(); !problem.empty()) return Fail(std::move(problem));
    const int bytesPerSample = format.bits / 8;

    const std::int64_t frames = static_cast<std::int64_t>(dataBytes / format.blockAlign);
    if (frames > kMaxAudioFrames) return Fail(TooLong());
    DecodedAudio result;
    result.channels = format.channels;
    result.frequency = static_cast<int>(format.frequency);
    const std::size_t count = static_cast<std::size_t>(frames) * static_cast<std::size_t>(format.channels);
    result.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = data + i * static_cast<std::size_t>(bytesPerSample);
        if (format.pcm8()) {
            result.samples[i] = static_cast<std::int16_t>((static_cast<int>(p[0]) - 128) * 256);
        } else if (format.pcm16()) {
            result.samples[i] = static_cast<std::int16_t>(ReadU16(p));
        } else {
            const std::uint32_t word = ReadU32(p);
            float value = 0.0f;
            std::memcpy(&value, &word, sizeof value);
            result.samples[i] = FromFloat(value);
        }
    }
    if (truncated) {
        result.warning = "the data chunk is cut short; " + std::to_string(frames) + " frames are read";
    }
    return result;
}

DecodedAudio DecodeOggVorbis(std::span<const std::uint8_t> bytes) {
    MemorySource source{bytes.data(), bytes.size(), 0};
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    // A failed open has already freed what it took: there is nothing to clear then.
    const int opened = ov_open_callbacks(&source, &file, nullptr, 0, callbacks);
    if (opened != 0) return Fail("not a readable Ogg Vorbis stream (" + VorbisError(opened) + ")");
    struct Clear {
        OggVorbis_File* file;
        ~Clear() { ov_clear(file); }
    } clear{&file};

    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1 || info->rate <= 0 || info->rate > 384000)
        return Fail("bad stream header");
    // After the open's scan of a chained stream, libvorbisfile can stand past a first link whose
    // audio fits in one page; every link is read from the first on.
    if (ov_seekable(&file) != 0 && ov_pcm_tell(&file) != 0) ov_pcm_seek(&file, 0);
    DecodedAudio result;
    result.channels = std::min(info->channels, 2);
    result.frequency = static_cast<int>(info->rate);
    const ogg_int64_t declared = ov_pcm_total(&file, -1);
    if (declared > 0 && declared <= kMaxAudioFrames &&
        declared <= static_cast<std::int64_t>(bytes.size()) * kReservedFramesPerByte)
        result.samples.reserve(static_cast<std::size_t>(declared) *
                               static_cast<std::size_t>(result.channels));

    constexpr int kChunkFrames = 4096;
    std::int64_t frames = 0;
    int link = -1;
    int linkChannels = info->channels;
    int holes = 0;
    for (;;) {
        float** pcm = nullptr;
        int current = 0;
        const long got = ov_read_float(&file, &pcm, kChunkFrames, &current);
        if (got == 0) break;
        if (got == OV_HOLE) {  // a damaged or missing page: the decoder has moved past it
            ++holes;
            continue;
        }
        if (got < 0) {
            result.warning = "the stream breaks off (" + VorbisError(static_cast<int>(got)) + ")";
            break;
        }
        if (current != link) {
            const vorbis_info* linkInfo = ov_info(&file, current);
            if (linkInfo == nullptr || linkInfo->channels < 1 || linkInfo->rate != info->rate) {
                result.warning = "a chained stream changes its sample rate; its first " +
                                 std::to_string(frames) + " frames are read";
                break;
            }
            link = current;
            linkChannels = linkInfo->channels;
        }
        if (frames + got > kMaxAudioFrames) return Fail(TooLong());
        AppendFrames(result.samples, pcm, linkChannels, result.channels, got);
        frames += got;
    }
    if (frames == 0) return Fail("the stream holds no audio");
    if (holes > 0 && result.warning.empty())
        result.warning = std::to_string(holes) + " damaged or missing stretches are skipped";
    return result;
}

std::string AudioFileRefusal(std::span<const std::uint8_t> head, std::uint64_t fileBytes) {
    if (std::string problem = KindProblem(head); !problem.empty()) return problem;
    std::uint64_t frameBytes = 0;
    std::string format;
    if (IsOgg(head)) {
        const int channels = VorbisChannelsInHead(head);
        frameBytes = kOggBytesPerChannelFrame * static_cast<std::uint64_t>(channels > 0 ? channels : 255);
        format = channels > 0 ? std::to_string(channels) + "-channel Ogg Vorbis"
                              : "Ogg Vorbis of the most channels a stream may have";
    } else {
        frameBytes = WavFrameBytes(head, format);
    }
    const std::uint64_t most = static_cast<std::uint64_t>(kMaxAudioFrames) * frameBytes + kHeaderAllowance;
    if (fileBytes <= most) return {};
    return std::to_string(fileBytes) + " bytes, more than " + std::to_string(kMaxAudioFrames / 48000 / 60) +
           " minutes of " + format + " can take (" + std::to_string(most) + ")";
}

}  // namespace engine
