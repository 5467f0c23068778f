// The sounds the build renders: one WAV per description under assets/Synth, found through the
// resource registry's generated-assets folder, equal to a fresh render of its description; effects
// short, clean at both ends and below -1 dBFS; loops without a seam; each sound's character as its
// name says; and the sound store naming a rendered clip for each of its fields.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "tools/synth/sound_description.h"
#include "tools/synth/sound_renderer.h"
#include "tools/synth/wav_file.h"

namespace {

namespace fs = std::filesystem;
using namespace helixor::synth;

constexpr int kMinusOneDbfs = 29204;  // 32767 x 10^(-1/20), rounded down

// One description paired with the WAV rendered from it. The tests compare the two, so a clip whose
// file could not be read still sits in the list with its failure already reported.
struct Clip {
    std::string resource;  // "Sounds/point.wav"
    fs::path description;
    SoundDescription d;
    WavData wav;
};

// HELIXOR_SOURCE_DIR names the source tree; without it the path is relative to the working
// directory, so the tests must then be started from the source root.
fs::path SynthFolder() {
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    return fs::path(source != nullptr ? source : ".") / "assets" / "Synth";
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads all clips on the first call and keeps them for the rest of the process, so files are read
// once however many tests ask. Load problems are reported with ADD_FAILURE, which charges them to
// whichever test happens to call first; later tests see the same list without those messages.
const std::vector<Clip>& Clips() {
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> found;
        for (const auto& entry : fs::recursive_directory_iterator(SynthFolder())) {
            if (entry.path().extension() != ".json") continue;
            Clip clip;
            clip.description = entry.path();
            clip.resource =
                fs::relative(entry.path(), SynthFolder()).replace_extension(".wav").generic_string();
            std::vector<std::string> errors;
            clip.d = ReadSoundDescription(ReadText(entry.path()), entry.path().string(), errors);
            for (const std::string& e : errors) ADD_FAILURE() << e;
            const auto file = engine::Resources::ResolveFile(clip.resource);
            std::string error;
            if (!file || !ReadWavFile(*file, clip.wav, error))
                ADD_FAILURE() << clip.resource << " was not rendered " << error;
            found.push_back(std::move(clip));
        }
        // Directory iteration has no guaranteed order; sorting by resource name makes failures
        // appear in the same order on each run.
        std::sort(found.begin(), found.end(),
                  [](const Clip& a, const Clip& b) { return a.resource < b.resource; });
        return found;
    }();
    return clips;
}

// The pointer refers into the static list and stays valid until the process ends. The name must
// match exactly, folder and .wav extension included; null means no description has that name.
const Clip* Find(const std::string& resource) {
    for (const Clip& c : Clips())
        if (c.resource == resource) return &c;
    return nullptr;
}

// Samples are widened to int before taking the magnitude, because 32768, the magnitude of the
// lowest 16-bit sample, does not fit in 16 bits. An empty clip gives 0.
int Peak(const WavData& w) {
    int peak = 0;
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Covers from up to but not including to, and stops at the end of the clip; an empty range gives
// 0.
int PeakIn(const WavData& w, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < w.samples.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(w.samples[i])));
    return peak;
}

// Sign changes per second between two times, ignoring the ripple of quiet parts (a change counts
// once the signal has passed 2 % of the peak on the other side): a pitch estimate.
double CrossingsPerSecond(const WavData& w, double from, double to) {
    const double threshold = 0.02 * Peak(w);
    const auto a = static_cast<std::size_t>(from * w.sampleRate),
               b = static_cast<std::size_t>(to * w.sampleRate);
    // side remembers the last side on which the signal was loud, and samples within the threshold
    // leave it alone. With a peak of 10000 the threshold is 200: 300, 50, -100, -250 counts one
    // change, while 300, -100, 300 counts none.
    int side = 0, crossings = 0;
    for (std::size_t i = a; i < b && i < w.samples.size(); ++i) {
        const double s = w.samples[i];
        const int now = s > threshold ? 1 : (s < -threshold ? -1 : 0);
        if (now != 0 && side != 0 && now != side) ++crossings;
        if (now != 0) side = now;
    }
    // A pure tone changes sign twice per cycle, so 1500 crossings per second is about 750 Hz. The
    // times must satisfy 0 <= from < to: a negative start cannot be converted to an index, and
    // equal times would divide by zero.
    return crossings / (to - from);
}

// The best normalised autocorrelation over lags of 0.5 ms to 25 ms in the loud first part: near 1
// for a steady tone, low for noise.
double Periodicity(const WavData& w) {
    const std::size_t n =
        std::min<std::size_t>(w.samples.size(), static_cast<std::size_t>(0.08 * w.sampleRate));
    double best = 0.0;
    // At 44100 Hz the lags run from 22 to 1101 samples. Keeping the lag below n / 2 leaves more
    // than half of the window overlapping, so a few matching samples cannot produce a high score.
    for (std::size_t lag = w.sampleRate / 2000;
         lag < static_cast<std::size_t>(w.sampleRate / 40) && lag < n / 2; ++lag) {
        double xy = 0.0, xx = 0.0, yy = 0.0;
        for (std::size_t i = 0; i + lag < n; ++i) {
            const double x = w.samples[i], y = w.samples[i + lag];
            xy += x * y;
            xx += x * x;
            yy += y * y;
        }
        // Dividing by both energies makes the score independent of loudness, so a decaying tone
        // still scores high. Silent stretches are skipped to avoid a division by zero, and an
        // entirely silent clip scores 0.
        if (xx > 0.0 && yy > 0.0) best = std::max(best, xy / std::sqrt(xx * yy));
    }
    return best;
}

TEST(ShippedSounds, EveryDescriptionIsRenderedAsItsOwnFreshRender) {
    // Without a minimum count, an empty or misplaced folder would let the loop below pass without
    // checking anything.
    ASSERT_GE(Clips().size(), 20u);
    for (const Clip& clip : Clips()) {
        std::string error;
        // The render is compared sample for sample with no tolerance, so changing a description or
        // the renderer without rebuilding the assets fails here.
        const WavData fresh = ToWav(RenderSound(clip.d, error), clip.d.sampleRate);
        EXPECT_EQ(clip.wav.samples, fresh.samples) << clip.resource << " is stale or not deterministic";
        EXPECT_EQ(clip.wav.sampleRate, clip.d.sampleRate) << clip.resource;
        EXPECT_EQ(clip.wav.channels, 1) << clip.resource;
    }
}

TEST(ShippedSounds, EffectsAreShortCleanAtTheirEdgesAndBelowMinusOneDbfs) {
    for (const Clip& clip : Clips()) {
        if (clip.d.loop) continue;
        const WavData& w = clip.wav;
        // front() and back() below need at least one sample. A failed ASSERT also ends the whole
        // test, so the clips after this one go unchecked.
        ASSERT_FALSE(w.samples.empty()) << clip.resource;
        EXPECT_NEAR(w.Seconds(), clip.d.seconds, 1.0 / w.sampleRate) << clip.resource;
        EXPECT_LE(w.Seconds(), 2.5) << clip.resource << " is not short";
        const int peak = Peak(w);
        EXPECT_LE(peak, kMinusOneDbfs) << clip.resource;
        // A quarter of the limit is 7301, and 20 x log10(7301 / 32767) is about -13 dB.
        EXPECT_GE(peak, kMinusOneDbfs / 4) << clip.resource << " is quieter than -13 dBFS";
        // No click: the clip starts and ends at silence and takes a few samples to get loud.
        EXPECT_EQ(w.samples.front(), 0) << clip.resource;
        EXPECT_EQ(w.samples.back(), 0) << clip.resource;
        // A tenth of a millisecond is 4 samples at 44100 Hz; those first and last few may reach at
        // most a quarter of the clip's own peak.
        const std::size_t edge = static_cast<std::size_t>(0.0001 * w.sampleRate);
        EXPECT_LE(PeakIn(w, 0, edge), peak / 4) << clip.resource << " starts with a step";
        EXPECT_LE(PeakIn(w, w.samples.size() - edge, w.samples.size()), peak / 4)
            << clip.resource << " ends with a step";
    }
}

TEST(ShippedSounds, MusicLoopsHaveNoSeam) {
    int loops = 0;
    for (const Clip& clip : Clips()) {
        if (!clip.d.loop) continue;
        ++loops;
        const WavData& w = clip.wav;
        ASSERT_GT(w.samples.size(), 1u) << clip.resource;
        EXPECT_NEAR(w.Seconds(), clip.d.LoopSeconds(), 1.0 / w.sampleRate) << clip.resource;
        EXPECT_GE(w.Seconds(), 8.0) << clip.resource;
        EXPECT_LE(Peak(w), kMinusOneDbfs) << clip.resource;
        // The jump at the loop point is judged against the clip's own sample-to-sample steps, so a
        // bright loop may have a larger one than a soft loop.
        std::vector<int> steps;
        steps.reserve(w.samples.size());
        for (std::size_t i = 1; i < w.samples.size(); ++i)
            steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        // The 99.9th percentile rather than the maximum, so a few sharp attacks cannot excuse an
        // audible seam. A loop of 352800 samples has 352799 steps; index 352446 leaves 352 larger
        // ones out.
        const int usual = steps[steps.size() * 999 / 1000];
        const int seam = std::abs(w.samples.front() - w.samples.back());
        EXPECT_LE(seam, usual) << clip.resource << ": the step from the last sample to the first is " << seam
                               << ", 99.9 % of the steps inside the loop are at most " << usual;
    }
    EXPECT_GE(loops, 4);
}

TEST(ShippedSounds, EachSoundSoundsAsItsNameSays) {
    struct Case {
        const char* resource;
        const char* character;
        std::function<bool(const WavData&)> holds;
    };
    // Compares the tenth of a second ending at 55 % of the clip with the one starting at 0.02 s.
    // For a 0.4 s clip that is 0.12 to 0.22 s against 0.02 to 0.12 s. The clip must be longer than
    // about 0.18 s, or the later window would start before zero.
    auto rising = [](const WavData& w) {
        return CrossingsPerSecond(w, 0.55 * w.Seconds() - 0.1, 0.55 * w.Seconds()) >
               1.5 * CrossingsPerSecond(w, 0.02, 0.12);
    };
    // Limits are crossings per second, not hertz. The point sound's count is halved because
    // playing at half pitch halves it, so the file itself needs more than 3000. Noise also crosses
    // zero often, which is why the damage and coin cases check periodicity as well.
    const Case cases[] = {
        {"Sounds/point.wav", "bright and short (even at its half pitch)",
         [](const WavData& w) { return w.Seconds() <= 0.2 && CrossingsPerSecond(w, 0.0, 0.08) / 2 > 1500; }},
        {"Sounds/damage.wav", "harsh: noise more than tone",
         [](const WavData& w) { return Periodicity(w) < 0.6 && CrossingsPerSecond(w, 0.0, 0.1) > 1500; }},
        {"Sounds/death.wav", "falling",
         [](const WavData& w) {
             return CrossingsPerSecond(w, 0.6, 0.9) < 0.4 * CrossingsPerSecond(w, 0.0, 0.3);
         }},
        {"Sounds/block_reflect.wav", "rising", rising},
        {"Sounds/shield_power_up.wav", "rising", rising},
        {"Sounds/ui_click.wav", "tiny", [](const WavData& w) { return w.Seconds() <= 0.05; }},
        {"Sounds/logo_typing.wav", "a tick short enough for the fastest typing step (0.024 s)",
         [](const WavData& w) { return w.Seconds() <= 0.03; }},
        {"Sounds/insert_coin.wav", "tonal and bright",
         [](const WavData& w) { return Periodicity(w) > 0.8 && CrossingsPerSecond(w, 0.08, 0.2) > 1500; }},
    };
    for (const Case& c : cases) {
        const Clip* clip = Find(c.resource);
        ASSERT_NE(clip, nullptr) << c.resource;
        EXPECT_TRUE(c.holds(clip->wav)) << c.resource << " should be " << c.character;
    }
}

TEST(ShippedSounds, TheSoundStoreNamesARenderedClipForEveryField) {
    const std::optional<std::string> text = engine::Resources::LoadText("Helixor/AudioStore");
    ASSERT_TRUE(text);
    // With exceptions turned off, malformed JSON gives a discarded value, which the is_object
    // check turns into an ordinary test failure.
    const nlohmann::json store = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(store.is_object());
    const char* clipFields[] = {"clipUIClick",     "clipUICancel",    "clipUISuccess",   "clipUIOk",
                                "clipAchievement", "clipLaserShoot1", "clipLaserShoot2", "clipLaserShoot3",
                                "clipLevelStart",  "clipDeath",       "clipGameOver",    "clipPoint",
                                "clipDamage",      "clipRicoche",     "clipTookDamage",  "clipBlockReflect1",
                                "clipInsertCoin",  "clipDestroyed",   "clipLockTarget",  "clipShieldPowerUp",
                                "musicMainmenu"};
    std::vector<std::string> paths;
    for (const char* field : clipFields) {
        // contains comes first because indexing a const JSON object with a missing key is
        // undefined behaviour.
        ASSERT_TRUE(store.contains(field) && store[field].is_string()) << field;
        paths.push_back(store[field].get<std::string>());
    }
    for (const char* list : {"musicSlows", "musicMediums", "musicFasts"}) {
        ASSERT_TRUE(store.contains(list) && store[list].is_array() && !store[list].empty()) << list;
        for (const auto& path : store[list]) paths.push_back(path.get<std::string>());
    }
    // The fallback of -1 makes a missing field fail just as a wrong value does.
    EXPECT_EQ(store.value("singletonMode", -1), 2);
    for (const std::string& path : paths) {
        const Clip* clip = Find(path);
        ASSERT_NE(clip, nullptr) << path << " is no rendered clip";
        // rfind with position 0 tests for a prefix. The check works both ways: a clip under Music/
        // must loop, and a clip anywhere else must not.
        EXPECT_EQ(clip->d.loop, path.rfind("Music/", 0) == 0) << path;
    }
}

}  // namespace
