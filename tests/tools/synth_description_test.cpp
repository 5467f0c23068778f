// Reading sound descriptions: defaults, the fields a clip needs, and errors that name the file
// and the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/synth/sound_description.h"

namespace {

using helixor::synth::NoteFrequency;
using helixor::synth::ReadSoundDescription;
using helixor::synth::SoundDescription;
using helixor::synth::Wave;

// The fixed file name is what the expected messages below begin with.
SoundDescription Read(const std::string& text, std::vector<std::string>& errors) {
    return ReadSoundDescription(text, "clip.json", errors);
}

// The first voice leaves sustain unset and the text gives no sample rate or peak, so those
// expectations pin the reader's defaults. The noise voice has no frequency and must still be
// accepted.
TEST(SoundDescription, AnEffectKeepsItsVoicesAndTheDefaultsOfUnsetFields) {
    std::vector<std::string> errors;
    const SoundDescription d = Read(R"({"seconds": 0.2, "voices": [
        {"wave": "square", "frequency": 880, "seconds": 0.1, "duty": 0.25},
        {"wave": "noise", "at": 0.05, "seconds": 0.02, "seed": 9}]})",
                                    errors);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(d.loop);
    EXPECT_DOUBLE_EQ(d.seconds, 0.2);
    EXPECT_EQ(d.sampleRate, 44100);
    EXPECT_DOUBLE_EQ(d.peakDb, -3.0);
    ASSERT_EQ(d.voices.size(), 2u);
    EXPECT_EQ(d.voices[0].sound.wave, Wave::Square);
    EXPECT_DOUBLE_EQ(d.voices[0].sound.duty, 0.25);
    EXPECT_DOUBLE_EQ(d.voices[0].sound.sustain, 1.0);
    EXPECT_EQ(d.voices[1].sound.wave, Wave::Noise);
    EXPECT_DOUBLE_EQ(d.voices[1].at, 0.05);
    EXPECT_EQ(d.voices[1].sound.seed, 9u);
}

// One bar is 2 beats of 2 steps, so the pattern's four entries fill exactly one bar. The loop has
// 2 bars, and a track giving a single bar must be read without an error.
TEST(SoundDescription, ALoopReadsItsInstrumentsAndPatterns) {
    std::vector<std::string> errors;
    const SoundDescription d = Read(R"({"loop": true, "tempo": 120, "bars": 2, "beatsPerBar": 2,
        "stepsPerBeat": 2, "instruments": {"kick": {"wave": "sine", "frequency": 60}},
        "tracks": [{"instrument": "kick", "transpose": -12, "pattern": ["x . A3+C4+E4 -"]}]})",
                                    errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(d.loop);
    EXPECT_DOUBLE_EQ(d.LoopSeconds(), 2.0);  // 2 bars of 2 beats at half a second
    // An instrument's frequency field ends up in hitFrequency, not in a field of the same name.
    EXPECT_DOUBLE_EQ(d.instruments.at("kick").hitFrequency, 60.0);
    ASSERT_EQ(d.tracks.size(), 1u);
    EXPECT_EQ(d.tracks[0].transpose, -12);
    // gate is not in the text, so 0.9 is the default.
    EXPECT_DOUBLE_EQ(d.tracks[0].gate, 0.9);
}

// Each text carries a mistake and the start of the message it must cause. Where the expected text
// stops after the field name, as for peakDb, the rest of the wording is free to change; where it
// goes on, the wording is pinned too.
TEST(SoundDescription, EveryProblemNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // The misspelt "atack" is deliberate: an unknown field must be reported, or a typo would
    // silently leave the default in place. Positions in messages count from 0. In the step-count
    // case a bar is 2 beats of 1 step, so "x x x" is one step too many.
    const Case cases[] = {
        {R"({"voices": [{"frequency": 440, "seconds": 0.1}]})", "clip.json: seconds: missing"},
        {R"({"seconds": 0.1})", "clip.json: voices: missing"},
        {R"({"seconds": 0.1, "voices": []})", "clip.json: voices: must be a list"},
        {R"({"seconds": 0.1, "peakDb": 0, "voices": [{"frequency": 1, "seconds": 1}]})",
         "clip.json: peakDb:"},
        {R"({"seconds": 0.1, "voices": [{"frequency": 440, "seconds": 0.1, "atack": 0.1}]})",
         "clip.json: voices[0].atack: unknown field"},
        {R"({"seconds": 0.1, "voices": [{"wave": "buzz", "frequency": 440, "seconds": 0.1}]})",
         "clip.json: voices[0].wave:"},
        {R"({"seconds": 0.1, "voices": [{"seconds": 0.1}]})", "clip.json: voices[0].frequency: missing"},
        {R"({"seconds": 0.1, "voices": [{"frequency": 440, "seconds": 0.1, "sustain": 2}]})",
         "clip.json: voices[0].sustain: must be a number from 0 to 1"},
        {R"({"seconds": 0.1, "voices": [{"frequency": 440, "seconds": 0.1, "arpeggio": [0, 7]}]})",
         "clip.json: voices[0].arpeggioHz:"},
        {R"({"loop": true, "bars": 1, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "pattern": ["x"]}]})",
         "clip.json: tempo: missing"},
        {R"({"loop": true, "tempo": 90, "bars": 1, "stepsPerBeat": 1, "beatsPerBar": 2, "instruments": {"a": {}},
             "tracks": [{"instrument": "b", "pattern": ["x x"]}]})",
         "clip.json: tracks[0].instrument: no instrument 'b'"},
        {R"({"loop": true, "tempo": 90, "bars": 1, "stepsPerBeat": 1, "beatsPerBar": 2, "instruments": {"a": {}},
             "tracks": [{"instrument": "a", "pattern": ["x x x"]}]})",
         "clip.json: tracks[0].pattern[0]: has 3 steps, a bar has 2"},
        {R"({"loop": true, "tempo": 90, "bars": 1, "stepsPerBeat": 1, "beatsPerBar": 2, "instruments": {"a": {}},
             "tracks": [{"instrument": "a", "pattern": ["H2 x"]}]})",
         "clip.json: tracks[0].pattern[0]: 'H2' is no note"},
        {"[1, 2]", "clip.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // Only the errors matter here, so the returned description is dropped.
        Read(c.text, errors);
        bool found = false;
        // Looks for the expected text at the start of any error, since one mistake may lead to
        // several messages and their order is not fixed by this test.
        for (const std::string& e : errors) found = found || e.rfind(c.field, 0) == 0;
        EXPECT_TRUE(found) << c.text << "\nexpected an error starting with: " << c.field
                           << (errors.empty() ? "\n(no error)" : "\nfirst error: " + errors.front());
    }
}

// Pitches follow 440 x 2^(n / 12), with n the semitones from A4. Octave numbers change at C, so C4
// lies 9 semitones below A4: 440 x 2^(-9 / 12) = 261.6256. C#4 and Db4 are two spellings of one
// pitch.
TEST(SoundDescription, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        double hz;
    };
    const Case cases[] = {{"A4", 440.0},     {"A3", 220.0},     {"C4", 261.6256}, {"C#4", 277.1826},
                          {"Db4", 277.1826}, {"Bb2", 116.5409}, {"E1", 41.2034},  {"G#5", 830.6094}};
    for (const Case& c : cases) {
        double hz = 0.0;
        ASSERT_TRUE(NoteFrequency(c.name, hz)) << c.name;
        // The table is rounded to four decimals, so the comparison needs a small tolerance.
        EXPECT_NEAR(hz, c.hz, 1e-3) << c.name;
    }
    double ignored = 0.0;
    // Covers an empty name, a missing octave, a letter outside A to G, an octave of two digits, a
    // lower-case letter and two accidentals at once.
    for (const char* bad : {"", "A", "H4", "A#", "A10", "a4", "A#b4"})
        EXPECT_FALSE(NoteFrequency(bad, ignored)) << bad;
}

}  // namespace
