/*
 * Turns JSON text into a SoundDescription, gathering problems in a list instead of stopping at the
 * first. Each JSON object goes through an ObjectReader, which stores a field only when it is
 * valid, so a bad or absent one keeps its default. The loop flag picks between the effect fields
 * and the music fields. Instruments are read before tracks, whose instrument names are checked
 * against them, and the bar layout before the patterns, whose step counts depend on it. The result
 * is returned even after a failure, so callers must look at the errors first.
 */
#include "tools/synth/sound_description.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <sstream>

#include "engine/scene/json_text.h"

namespace helixor::synth {

namespace {

using nlohmann::json;

// Reads the fields of one JSON object, checking type and range; remembers which fields it read so
// that the rest can be reported as unknown (a misspelt field would otherwise be silently ignored).
class ObjectReader {
public:
    // The JSON object, the file name and the error list are referred to, not copied, so all three
    // must outlive the reader. The path is owned, since callers build it from temporary strings.
    ObjectReader(const json& object, std::string path, std::string_view file,
                 std::vector<std::string>& errors)
        : object_(object), path_(std::move(path)), file_(file), errors_(errors) {}

    // Leftovers are reported when the reader goes out of scope, so each wanted field must be
    // looked up before then. What counts as unknown depends on the branch taken: "tempo" in an
    // effect is reported, because only loops read it.
    ~ObjectReader() {
        for (const auto& item : object_.items()) {
            if (read_.count(item.key()) == 0) Error(item.key(), "unknown field");
        }
    }

    // The key is marked as read even when it is absent or its value is later refused, so a bad
    // field is not reported a second time as unknown. The pointer leads into the parsed JSON and
    // lives as long as it does.
    const json* Find(const std::string& key) {
        read_.insert(key);
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    void Number(const std::string& key, double& value, double low, double high, bool required = false) {
        const json* v = Find(key);
        if (v == nullptr) {
            if (required) Error(key, "missing");
            return;
        }
        // The type test comes first because get<double> throws on a text or a list. Both bounds
        // are themselves allowed.
        if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < low ||
            v->get<double>() > high) {
            std::ostringstream what;
            what << "must be a number from " << low << " to " << high;
            Error(key, what.str());
            return;
        }
        value = v->get<double>();
    }

    void Integer(const std::string& key, int& value, int low, int high, bool required = false) {
        const json* v = Find(key);
        if (v == nullptr) {
            if (required) Error(key, "missing");
            return;
        }
        // A value written as 4.0 is refused, since the parser stores it as a floating-point
        // number. The range is compared before narrowing to int, so 4294967297 is an error and not
        // a 1.
        if (!v->is_number_integer() || v->get<long long>() < low || v->get<long long>() > high) {
            Error(key, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
            return;
        }
        value = static_cast<int>(v->get<long long>());
    }

    void Bool(const std::string& key, bool& value) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_boolean()) {
            Error(key, "must be true or false");
            return;
        }
        value = v->get<bool>();
    }

    void Text(const std::string& key, std::string& value, bool required = false) {
        const json* v = Find(key);
        if (v == nullptr) {
            if (required) Error(key, "missing");
            return;
        }
        if (!v->is_string()) {
            Error(key, "must be a text");
            return;
        }
        value = v->get<std::string>();
    }

    void Error(const std::string& key, const std::string& what) {
        errors_.push_back(std::string(file_) + ": " + Field(key) + ": " + what);
    }

    // The root has an empty path, so its keys stand alone; deeper down, "voices[0]" and "duty"
    // give "voices[0].duty".
    std::string Field(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    std::string_view file() const { return file_; }
    std::vector<std::string>& errors() { return errors_; }

private:
    const json& object_;
    std::string path_;
    std::string_view file_;
    std::vector<std::string>& errors_;
    std::set<std::string> read_;
};

void ReadWave(ObjectReader& in, Wave& wave) {
    std::string name;
    // Absence is settled first and keeps the default wave; otherwise name would stay empty and
    // fail the lookup below.
    if (in.Find("wave") == nullptr) return;
    in.Text("wave", name);
    static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"saw", Wave::Saw},
                                                         {"triangle", Wave::Triangle},
                                                         {"noise", Wave::Noise}};
    for (const auto& [text, value] : names) {
        if (name == text) {
            wave = value;
            return;
        }
    }
    in.Error("wave", "must be one of sine, square, saw, triangle, noise");
}

// Reads the fields that effect voices and loop instruments share. The reader belongs to the
// caller, which must read its own extra fields, such as "frequency", through the same one, or they
// would be reported as unknown.
void ReadVoiceSettings(ObjectReader& in, VoiceSettings& s) {
    ReadWave(in, s.wave);
    in.Number("duty", s.duty, 0.05, 0.95);
    in.Number("attack", s.attack, 0.0, 10.0);
    in.Number("decay", s.decay, 0.0, 10.0);
    in.Number("sustain", s.sustain, 0.0, 1.0);
    in.Number("release", s.release, 0.0, 10.0);
    in.Number("gain", s.gain, 0.0, 4.0);
    in.Number("glideSemitones", s.glideSemitones, -96.0, 96.0);
    in.Number("glideTo", s.glideTo, 0.0, 20000.0);
    in.Number("glideSeconds", s.glideSeconds, 0.0, 60.0);
    in.Number("vibratoHz", s.vibratoHz, 0.0, 50.0);
    in.Number("vibratoCents", s.vibratoCents, 0.0, 1200.0);
    if (const json* arp = in.Find("arpeggio")) {
        // The whole list is checked before any of it is stored, so one bad step leaves the
        // arpeggio as it was and not half filled. Once ok is false the rest of the test is
        // skipped, so get is not called on a step that is no number.
        bool ok = arp->is_array() && !arp->empty();
        for (const json& step : *arp) ok = ok && step.is_number() && std::fabs(step.get<double>()) <= 48.0;
        if (ok) {
            s.arpeggio.clear();
            for (const json& step : *arp) s.arpeggio.push_back(step.get<double>());
        } else {
            in.Error("arpeggio", "must be a list of semitone offsets from -48 to 48");
        }
    }
    in.Number("arpeggioHz", s.arpeggioHz, 0.0, 100.0);
    in.Number("lowpassHz", s.lowpassHz, 0.0, 20000.0);
    in.Number("lowpassToHz", s.lowpassToHz, 0.0, 20000.0);
    in.Number("highpassHz", s.highpassHz, 0.0, 20000.0);
    in.Number("drive", s.drive, 0.0, 20.0);
    in.Integer("unison", s.unison, 1, 4);
    in.Number("detuneCents", s.detuneCents, 0.0, 100.0);
    in.Bool("noiseHold", s.noiseHold);
    int seed = static_cast<int>(s.seed);
    in.Integer("seed", seed, 1, 1 << 30);
    s.seed = static_cast<unsigned>(seed);
    // This rule spans two fields, so it waits until both are read. The rate defaults to 0, which
    // makes a list without "arpeggioHz" an error; a refused list was never stored and adds no
    // second message here.
    if (!s.arpeggio.empty() && s.arpeggioHz <= 0.0)
        in.Error("arpeggioHz", "an arpeggio needs a rate above 0");
}

// Passes each entry to the callback with its path, such as "tracks[0]", or "tracks[0].pattern[2]"
// when nested. Checking an entry's type is the callback's work. A list that is present but empty
// is an error whether or not it is required.
template <class Each>
void ReadList(ObjectReader& in, const std::string& key, bool required, Each each) {
    const json* list = in.Find(key);
    if (list == nullptr) {
        if (required) in.Error(key, "missing");
        return;
    }
    if (!list->is_array() || list->empty()) {
        in.Error(key, "must be a list with at least one entry");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        each((*list)[i], in.Field(key) + "[" + std::to_string(i) + "]");
}

void ReadEcho(ObjectReader& in, Echo& echo) {
    const json* e = in.Find("echo");
    if (e == nullptr) return;
    if (!e->is_object()) {
        in.Error("echo", "must be an object");
        return;
    }
    ObjectReader r(*e, in.Field("echo"), in.file(), in.errors());
    // Both fields are required once "echo" is present. The lowest delay is above 0 because 0 is
    // the default that means no echo.
    r.Number("seconds", echo.seconds, 0.001, 2.0, true);
    r.Number("feedback", echo.feedback, 0.0, 0.9, true);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Only checks the bar; the caller stores its text unchanged. A wrong step count does not end the
// check, so bad notes in the same bar are reported along with it.
void CheckPattern(ObjectReader& in, const std::string& field, const std::string& bar, int steps) {
    const std::vector<std::string> words = Words(bar);
    if (static_cast<int>(words.size()) != steps) {
        in.errors().push_back(std::string(in.file()) + ": " + field + ": has " +
                              std::to_string(words.size()) + " steps, a bar has " + std::to_string(steps));
    }
    for (const std::string& w : words) {
        if (w == "." || w == "-" || w == "x") continue;
        std::size_t start = 0;
        // Equality is allowed so that a trailing plus is caught: after "A3+" start equals the
        // size, the name is empty and NoteFrequency refuses it.
        while (start <= w.size()) {
            const std::size_t plus = w.find('+', start);
            const std::string name =
                w.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
            double hz = 0.0;
            if (!NoteFrequency(name, hz)) {
                in.errors().push_back(std::string(in.file()) + ": " + field + ": '" + w + "' is no note");
                break;
            }
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
    }
}

}  // namespace

bool NoteFrequency(std::string_view name, double& hz) {
    if (name.size() < 2) return false;
    // Counted from C, where octave numbers change, so A is 9 and not 0.
    static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return false;
    int note = semitone[letter - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        // An accidental may carry the note out of 0..11, and the sum below absorbs it: B#3 becomes
        // 12 * 4 + 12 = 60, the same as C4.
        ++note;
        ++at;
    } else if (name[at] == 'b') {
        --note;
        ++at;
    }
    // The length is compared first: for "A#" the index is already past the end and must not be
    // read. The same test refuses "A10", as one octave digit must end the name.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return false;
    const int octave = name[at] - '0';
    // A4 gives 12 * 5 + 9 = 69 and so exactly 440 Hz; C4 gives 60, nine semitones lower, about
    // 261.6 Hz.
    const int midi = 12 * (octave + 1) + note;
    hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

SoundDescription ReadSoundDescription(std::string_view text, std::string_view fileName,
                                      std::vector<std::string>& errors) {
    SoundDescription d;
    std::string invalid;
    // A failed parse becomes a null value, so it is caught by the object test below, where the
    // parser's message, if there is one, selects the wording.
    const json root = engine::ParseJsonText(text, invalid).value_or(json());
    if (!root.is_object()) {
        errors.push_back(std::string(fileName) + ": " +
                         (invalid.empty() ? "not a JSON object" : "not valid JSON (" + invalid + ")"));
        return d;
    }
    ObjectReader in(root, "", fileName, errors);
    in.Text("note", d.note);
    in.Integer("sampleRate", d.sampleRate, 8000, 96000);
    in.Number("peakDb", d.peakDb, -40.0, -1.0);
    ReadEcho(in, d.echo);
    in.Bool("loop", d.loop);
    if (!d.loop) {
        in.Number("seconds", d.seconds, 0.005, 30.0, true);
        in.Number("fadeInSeconds", d.fadeInSeconds, 0.0005, 1.0);
        in.Number("fadeOutSeconds", d.fadeOutSeconds, 0.0005, 5.0);
        ReadList(in, "voices", true, [&](const json& v, const std::string& field) {
            if (!v.is_object()) {
                errors.push_back(std::string(fileName) + ": " + field + ": must be an object");
                return;
            }
            ObjectReader r(v, field, fileName, errors);
            EffectVoice voice;
            ReadVoiceSettings(r, voice.sound);
            r.Number("at", voice.at, 0.0, 30.0);
            r.Number("seconds", voice.seconds, 0.0005, 30.0, true);
            // Noise may leave out its frequency and keep the default. The wave must already be
            // read for this choice; a refused wave has stayed a sine, so a frequency is still
            // asked for.
            r.Number("frequency", voice.frequency, 1.0, 20000.0, voice.sound.wave != Wave::Noise);
            d.voices.push_back(voice);
        });
        return d;
    }
    in.Number("tempo", d.tempo, 40.0, 300.0, true);
    in.Integer("beatsPerBar", d.beatsPerBar, 1, 16);
    in.Integer("stepsPerBeat", d.stepsPerBeat, 1, 8);
    in.Integer("bars", d.bars, 1, 128, true);
    if (const json* instruments = in.Find("instruments")) {
        if (!instruments->is_object() || instruments->empty()) {
            in.Error("instruments", "must be an object naming at least one instrument");
        } else {
            for (const auto& item : instruments->items()) {
                const std::string field = "instruments." + item.key();
                if (!item.value().is_object()) {
                    errors.push_back(std::string(fileName) + ": " + field + ": must be an object");
                    continue;
                }
                ObjectReader r(item.value(), field, fileName, errors);
                // The entry is created before its fields are read, so an instrument with a bad
                // field still counts as defined and tracks that use it add no further error.
                VoiceSettings& instrument = d.instruments[item.key()];
                ReadVoiceSettings(r, instrument);
                // The same JSON name as an effect voice's pitch, but here it sets the pitch of "x"
                // steps.
                r.Number("frequency", instrument.hitFrequency, 1.0, 20000.0);
            }
        }
    } else {
        in.Error("instruments", "missing");
    }
    ReadList(in, "tracks", true, [&](const json& t, const std::string& field) {
        if (!t.is_object()) {
            errors.push_back(std::string(fileName) + ": " + field + ": must be an object");
            return;
        }
        ObjectReader r(t, field, fileName, errors);
        Track track;
        r.Text("instrument", track.instrument, true);
        // A missing name has already been reported and is not looked up.
        if (!track.instrument.empty() && d.instruments.count(track.instrument) == 0)
            r.Error("instrument", "no instrument '" + track.instrument + "'");
        r.Number("gain", track.gain, 0.0, 4.0);
        r.Integer("transpose", track.transpose, -48, 48);
        r.Number("gate", track.gate, 0.05, 1.0);
        ReadList(r, "pattern", true, [&](const json& bar, const std::string& barField) {
            if (!bar.is_string()) {
                errors.push_back(std::string(fileName) + ": " + barField + ": must be a text");
                return;
            }
            // The expected count is 16 with the default 4 beats of 4 steps, or 12 for 3 beats.
            CheckPattern(r, barField, bar.get<std::string>(), d.StepsPerBar());
            track.pattern.push_back(bar.get<std::string>());
        });
        d.tracks.push_back(track);
    });
    return d;
}

}  // namespace helixor::synth
