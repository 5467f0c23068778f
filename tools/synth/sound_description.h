#pragma once
// What the sound generator renders: a clip description read from a JSON text. Two kinds:
//  - an effect: a few voices (an oscillator or noise with an envelope, pitch glide, vibrato,
//    arpeggio, filters and drive) placed in time, mixed, optionally echoed, normalised to a peak
//    and faded in and out at its ends;
//  - a music loop ("loop": true): instruments played by step patterns at a tempo; the loop is
//    rendered as its steady state (the tail of the last notes wraps round to the start), so it
//    repeats without a seam.
// Every field has a default except the ones a clip cannot do without (an effect's seconds and
// voices, a loop's tempo, bars and tracks). A field of the wrong type, out of its range or unknown
// is an error that names the file and the field; a description with an error is not rendered.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace helixor::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// How one note sounds: the instrument of a loop, or the tone of one effect voice.
struct VoiceSettings {
    Wave wave = Wave::Sine;
    double duty = 0.5;  // square: share of the period spent high
    double attack = 0.002, decay = 0.0, sustain = 1.0, release = 0.01;  // seconds; sustain 0..1
    double gain = 1.0;
    double glideSemitones = 0.0;  // pitch change over the glide time (exponential)
    double glideTo = 0.0;         // effects: end frequency in Hz instead (0: none)
    double glideSeconds = 0.0;    // 0: the note's length
    double vibratoHz = 0.0, vibratoCents = 0.0;
    std::vector<double> arpeggio;  // semitone offsets cycled at arpeggioHz
    double arpeggioHz = 0.0;
    double lowpassHz = 0.0, lowpassToHz = 0.0;  // one-pole; 0: off; the cutoff glides to lowpassToHz
    double highpassHz = 0.0;
    double drive = 0.0;  // soft clipping (tanh); 0: clean
    int unison = 1;      // copies, spread over detuneCents
    double detuneCents = 0.0;
    bool noiseHold = false;  // noise: hold each value for one period of the note (a pitched rasp)
    unsigned seed = 1;
    double hitFrequency = 440.0;  // instruments: the pitch of an "x" step (drums)
};

struct EffectVoice {
    VoiceSettings sound;
    double at = 0.0;       // start, seconds
    double seconds = 0.1;  // held length before the release
    double frequency = 440.0;
};

struct Echo {
    double seconds = 0.0;  // delay; 0: no echo
    double feedback = 0.0;
};

struct Track {
    std::string instrument;
    double gain = 1.0;
    int transpose = 0;  // semitones
    double gate = 0.9;  // share of a note's steps it is held
    // One text per bar, cycled to fill the loop: whitespace-separated steps, each a note ("A3",
    // "F#2", "Bb4"), a chord ("A3+C4+E4"), "x" (the instrument's own pitch, for drums), "." (rest)
    // or "-" (holds the note before).
    std::vector<std::string> pattern;
};

struct SoundDescription {
    std::string note;
    int sampleRate = 44100;
    double peakDb = -3.0;  // the rendered clip is scaled to this peak (dBFS, at most -1)
    Echo echo;
    // Effects.
    double seconds = 0.0;
    double fadeInSeconds = 0.003, fadeOutSeconds = 0.02;
    std::vector<EffectVoice> voices;
    // Loops.
    bool loop = false;
    double tempo = 120.0;  // beats per minute
    int beatsPerBar = 4, stepsPerBeat = 4, bars = 0;
    std::map<std::string, VoiceSettings> instruments;
    std::vector<Track> tracks;

    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
    int StepsPerBar() const { return beatsPerBar * stepsPerBeat; }
    double LoopSeconds() const { return StepSeconds() * StepsPerBar() * bars; }
};

// Reads a description; every problem is appended to errors as "<file>: <field>: <what>".
SoundDescription ReadSoundDescription(std::string_view text, std::string_view fileName,
                                      std::vector<std::string>& errors);

// The frequency of a note name such as "A4" (440 Hz), "C#3" or "Eb2"; false when it is none.
bool NoteFrequency(std::string_view name, double& hz);

}  // namespace helixor::synth
