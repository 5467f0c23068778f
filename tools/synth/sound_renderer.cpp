/*
 * Turns a sound description into mono samples by adding notes into a buffer of doubles.
 * RenderSound picks the path: RenderEffect places voices at their own times, then applies echo and
 * fades; RenderLoop turns step patterns into notes, folds what rings past the end back onto the
 * start and runs the echo round the loop. Both build notes with RenderNote and finish with
 * Normalise, which has to come last because the steps before it change the peak. ToWav rounds the
 * finished samples to 16 bits.
 */
#include "tools/synth/sound_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

namespace helixor::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// xorshift32: a small generator whose sequence is fixed by its seed on every machine.
class Noise {
public:
    // Zero would stay zero through every shift and xor, so that seed is swapped for a non-zero
    // constant.
    explicit Noise(unsigned seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, so results lie just above -1 and reach 1:
        // 4294967295 / 2147483647.5 - 1 = 1.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// The band-limited step correction of a saw or square edge at phase 0 (polynomial, two samples
// wide): keeps the naive waveforms from folding their overtones back as hiss.
double PolyBlep(double phase, double dt) {
    // The correction rises from 0 to 1 just before the edge and from -1 to 0 just after it. At
    // phase 0 a naive saw of -1 becomes -1 - (-1) = 0, the middle of its jump. With dt 0 neither
    // branch is taken, so nothing is divided by it.
    if (phase < dt) {
        const double t = phase / dt;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double t = (phase - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Level of a note t seconds after its start. The release falls in a straight line from the level
// reached at held, even in mid-attack: with attack 0.1, held 0.05 and release 0.2, the level at t
// = 0.15 is 0.5 * 0.5 = 0.25.
double Envelope(const VoiceSettings& s, double t, double held) {
    auto attackDecay = [&](double at) {
        // A zero attack or decay makes its own test false, so neither division meets a zero.
        if (at < s.attack) return at / s.attack;
        if (at < s.attack + s.decay) return 1.0 - (1.0 - s.sustain) * (at - s.attack) / s.decay;
        return s.sustain;
    };
    if (t < held) return attackDecay(t);
    if (s.release <= 0.0) return 0.0;
    const double left = 1.0 - (t - held) / s.release;
    return left > 0.0 ? attackDecay(held) * left : 0.0;
}

// One note of a voice, added into out from sample `start` on (cut at the end of out).
void RenderNote(const VoiceSettings& s, double frequency, double held, int sampleRate, std::size_t start,
                double scale, unsigned seedSalt, std::vector<double>& out) {
    const double total = held + s.release;
    const auto count = static_cast<std::size_t>(std::ceil(total * sampleRate));
    // A target pitch wins over a glide in semitones: 440 Hz gliding to 220 gives 12 * log2(0.5) =
    // -12.
    const double glideTotal =
        s.glideTo > 0.0 ? 12.0 * std::log2(s.glideTo / frequency) : s.glideSemitones;  // semitones
    const double glideTime = s.glideSeconds > 0.0 ? s.glideSeconds : held;
    const double filterFrom = s.lowpassHz;
    const double filterTo = s.lowpassToHz > 0.0 ? s.lowpassToHz : s.lowpassHz;
    const double dtSample = 1.0 / sampleRate;
    const double hpCoefficient =
        s.highpassHz > 0.0 ? 1.0 / (1.0 + kTwoPi * s.highpassHz * dtSample) : 0.0;  // RC / (RC + dt)
    // Scales the tanh below so that an input of 1 still comes out as 1, whatever the drive.
    const double driveNorm = s.drive > 0.0 ? 1.0 / std::tanh(1.0 + s.drive) : 1.0;

    for (int u = 0; u < s.unison; ++u) {
        // Spreads the copies evenly around the note: three copies at 20 cents get -10, 0 and 10. A
        // single copy is handled apart because unison - 1 would be 0.
        const double detune =
            s.unison == 1 ? 0.0 : s.detuneCents * (static_cast<double>(u) / (s.unison - 1) - 0.5);
        // The salt and the copy's index enter the seed so that layered notes and copies do not all
        // repeat one noise sequence.
        Noise noise(s.seed * 7919u + seedSalt * 104729u + static_cast<unsigned>(u) * 15485863u);
        double phase = 0.0, held_noise = noise.Next();
        double low = 0.0, hpIn = 0.0, hpOut = 0.0;
        for (std::size_t n = 0; n < count && start + n < out.size(); ++n) {
            const double t = static_cast<double>(n) * dtSample;
            double semis = glideTotal * std::min(t / glideTime, 1.0) + detune / 100.0;
            if (s.vibratoHz > 0.0) semis += s.vibratoCents / 100.0 * std::sin(kTwoPi * s.vibratoHz * t);
            if (!s.arpeggio.empty()) {
                // With three entries at 10 Hz, t = 0.35 gives step 3 % 3 = 0, so the pattern has
                // started over.
                const auto step = static_cast<std::size_t>(t * s.arpeggioHz) % s.arpeggio.size();
                semis += s.arpeggio[step];
            }
            const double f = frequency * std::pow(2.0, semis / 12.0);
            // Half a cycle per sample is the most a sampled wave can carry. The cap also keeps
            // phase + dt below 1.5, so one subtraction after the switch is enough to wrap it.
            const double dt = std::min(f * dtSample, 0.5);
            double x = 0.0;
            switch (s.wave) {
                case Wave::Sine:
                    x = std::sin(kTwoPi * phase);
                    break;
                case Wave::Saw:
                    x = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
                    break;
                case Wave::Square:
                    // The second correction is for the falling edge at duty, where the shifted
                    // phase is 0: with duty 0.25 and phase 0.25, the sum 1.0 wraps to 0.
                    x = (phase < s.duty ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                        PolyBlep(std::fmod(phase + 1.0 - s.duty, 1.0), dt);
                    break;
                case Wave::Triangle:
                    x = 1.0 - 4.0 * std::fabs(phase - 0.5);
                    break;
                case Wave::Noise:
                    x = s.noiseHold ? held_noise : noise.Next();
                    break;
            }
            phase += dt;
            if (phase >= 1.0) {
                phase -= 1.0;
                // Held noise changes once per cycle, so the note's frequency sets how coarse it
                // sounds.
                if (s.noiseHold) held_noise = noise.Next();
            }
            if (filterFrom > 0.0) {
                // The cutoff moves by equal ratios over the whole note, release included: from
                // 8000 to 500 Hz it is at 2000 halfway.
                const double c = filterFrom * std::pow(filterTo / filterFrom, std::min(t / total, 1.0));
                low += (1.0 - std::exp(-kTwoPi * c * dtSample)) * (x - low);
                x = low;
            }
            if (s.highpassHz > 0.0) {
                hpOut = hpCoefficient * (hpOut + x - hpIn);
                hpIn = x;
                x = hpOut;
            }
            if (s.drive > 0.0) x = std::tanh(x * (1.0 + s.drive)) * driveNorm;
            // Adding lets notes overlap; dividing by unison keeps the stacked copies from
            // exceeding the level of one.
            out[start + n] += scale * s.gain * Envelope(s, t, held) * x / s.unison;
        }
    }
}

void ApplyEcho(const Echo& echo, int sampleRate, std::vector<double>& samples) {
    if (echo.seconds <= 0.0 || echo.feedback <= 0.0) return;
    const auto delay = static_cast<std::size_t>(std::lround(echo.seconds * sampleRate));
    // Going forwards in place, each sample reads one that already holds its own echoes, so with
    // feedback 0.5 a click returns at 0.5, 0.25, 0.125 and so on.
    for (std::size_t n = delay; n < samples.size(); ++n) samples[n] += echo.feedback * samples[n - delay];
}

// The echo of a looped clip: each repeat feeds the next, round the loop, until the repeats have
// died away below anything a 16-bit sample can hold.
void ApplyLoopEcho(const Echo& echo, int sampleRate, std::vector<double>& samples) {
    if (echo.seconds <= 0.0 || echo.feedback <= 0.0 || samples.empty()) return;
    const std::size_t n = samples.size();
    const auto delay = static_cast<std::size_t>(std::lround(echo.seconds * sampleRate)) % n;
    const std::vector<double> dry = samples;
    // The cap ends the loop even when the feedback is too high for the repeats to die away.
    for (int pass = 0; pass < 1000; ++pass) {
        double change = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            // Starting from dry each time makes the passes settle instead of piling up: a steady
            // input of 1 with feedback 0.5 comes to rest at 1 + 0.5 * 2 = 2.
            const double wet = dry[i] + echo.feedback * samples[(i + n - delay) % n];
            change = std::max(change, std::fabs(wet - samples[i]));
            samples[i] = wet;
        }
        if (change < 1e-12) break;
    }
}

// Scales quiet sounds up as well as loud ones down; a peakDb of -6 gives a largest sample of about
// 0.501. Near-silence is refused, since dividing by its peak would only magnify rounding noise.
bool Normalise(std::vector<double>& samples, double peakDb, std::string& error) {
    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    if (!(peak > 1e-9)) {
        error = "the description renders silence";
        samples.clear();
        return false;
    }
    const double scale = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& s : samples) s *= scale;
    return true;
}

std::vector<double> RenderEffect(const SoundDescription& d, std::string& error) {
    std::vector<double> out(static_cast<std::size_t>(std::lround(d.seconds * d.sampleRate)), 0.0);
    unsigned salt = 1;
    for (const EffectVoice& v : d.voices) {
        RenderNote(v.sound, v.frequency, v.seconds, d.sampleRate,
                   static_cast<std::size_t>(std::lround(v.at * d.sampleRate)), 1.0, salt++, out);
    }
    ApplyEcho(d.echo, d.sampleRate, out);
    // Raised-cosine edges: the clip starts and ends at exactly 0 with no step in its slope.
    const auto fadeIn =
        std::min(out.size(), static_cast<std::size_t>(std::lround(d.fadeInSeconds * d.sampleRate)));
    const auto fadeOut =
        std::min(out.size(), static_cast<std::size_t>(std::lround(d.fadeOutSeconds * d.sampleRate)));
    // The factor is 0 at the first step and 0.5 halfway. Both fades are capped at the clip's
    // length, which keeps the indexes inside it.
    for (std::size_t n = 0; n < fadeIn; ++n)
        out[n] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(n) / fadeIn);
    for (std::size_t k = 0; k < fadeOut; ++k)
        out[out.size() - 1 - k] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(k) / fadeOut);
    if (!Normalise(out, d.peakDb, error)) return {};
    return out;
}

// Bars go round the patterns: four bars over two patterns play 0, 1, 0, 1. The pattern list must
// not be empty, as its size is the divisor.
std::vector<std::string> Steps(const SoundDescription& d, const Track& track) {
    std::vector<std::string> steps;
    for (int bar = 0; bar < d.bars; ++bar) {
        std::istringstream in(track.pattern[static_cast<std::size_t>(bar) % track.pattern.size()]);
        for (std::string w; in >> w;) steps.push_back(w);
    }
    return steps;
}

std::vector<double> RenderLoop(const SoundDescription& d, std::string& error) {
    const double sr = d.sampleRate;
    const auto length = static_cast<std::size_t>(std::lround(d.LoopSeconds() * sr));
    // Long enough for the longest note after the loop's end to have died away before folding.
    double tail = 0.0;
    for (const auto& entry : d.instruments) tail = std::max(tail, entry.second.release);
    tail += d.StepSeconds() * d.StepsPerBar() * d.bars + 1.0;
    std::vector<double> unfolded(length + static_cast<std::size_t>(std::ceil(tail * sr)), 0.0);
    unsigned salt = 1;
    for (const Track& track : d.tracks) {
        const VoiceSettings& sound = d.instruments.at(track.instrument);
        const std::vector<std::string> steps = Steps(d, track);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::string& w = steps[i];
            if (w == "." || w == "-") continue;
            // Each "-" after a note holds it one step longer, so "C4 - - ." lasts three. The count
            // stops at the last step without wrapping, and a "-" with no note before it passes
            // like a rest.
            std::size_t held = 1;
            while (i + held < steps.size() && steps[i + held] == "-") ++held;
            const double heldSeconds = static_cast<double>(held) * d.StepSeconds() * track.gate;
            // Taken from the step's index rather than by adding up rounded step lengths, so the
            // timing does not drift.
            const auto start =
                static_cast<std::size_t>(std::lround(static_cast<double>(i) * d.StepSeconds() * sr));
            std::size_t from = 0;
            // A step such as "C4+E4+G4" is a chord: its parts become separate notes with the same
            // start and length.
            while (from <= w.size()) {
                const std::size_t plus = w.find('+', from);
                const std::string name =
                    w.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                double hz = 0.0;
                if (name == "x") {
                    hz = sound.hitFrequency;
                } else {
                    NoteFrequency(name, hz);
                    hz *= std::pow(2.0, track.transpose / 12.0);
                }
                RenderNote(sound, hz, heldSeconds, d.sampleRate, start, track.gain, salt++, unfolded);
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
        }
    }
    // The steady state of the repetition: everything that rings past the loop's end sounds again
    // from its start, as it does when the clip is played looped.
    std::vector<double> out(length, 0.0);
    // In a loop of 1000 samples, sample 1300 is added onto sample 300.
    for (std::size_t n = 0; n < unfolded.size(); ++n) out[n % length] += unfolded[n];
    ApplyLoopEcho(d.echo, d.sampleRate, out);
    if (!Normalise(out, d.peakDb, error)) return {};
    return out;
}

}  // namespace

std::vector<double> RenderSound(const SoundDescription& description, std::string& error) {
    return description.loop ? RenderLoop(description, error) : RenderEffect(description, error);
}

WavData ToWav(const std::vector<double>& samples, int sampleRate) {
    WavData wav;
    wav.sampleRate = sampleRate;
    wav.channels = 1;
    wav.samples.reserve(samples.size());
    for (double s : samples) {
        // The same factor on both sides maps -1 to -32767 and 1 to 32767, so the cast to 16 bits
        // cannot overflow.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        wav.samples.push_back(static_cast<std::int16_t>(v));
    }
    return wav;
}

}  // namespace helixor::synth
