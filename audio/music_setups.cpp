/*
 * Builds a table of tempo-tagged loops from a text asset and plays requested ones across several
 * MusicMixer channels. Start fills audioSettings, NextRandomLoop copies an entry into nextToPlay,
 * and OnUpdate hands the latest request to a free channel. switchNow then crossfades by starting
 * that channel and stopping the others.
 */
#include "audio/music_setups.h"

#include <charconv>
#include <system_error>

#include "engine/scene/log.h"
#include "engine/scene/text_asset.h"

namespace Helixor {

namespace {

// The words of a line split at single spaces (two spaces in a row make an empty word), at most three.
int SplitWords(std::string_view line, std::string_view (&words)[3]) {
    int count = 0;
    std::size_t start = 0;
    while (count < 3) {
        const std::size_t space = line.find(' ', start);
        // The third word also ends at the next space, so trailing words never reach the tempo.
        words[count++] =
            line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return count;
}

// The whole word as a decimal number; 0 when it is not one.
float ParseTempo(std::string_view word) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must use up the whole word: "120" gives 120, but "120bpm" gives 0.
    if (error != std::errc() || end != word.data() + word.size()) return 0.0f;
    return value;
}

}  // namespace

void MusicSetups::Start() { BuildLoopTable(); }

void MusicSetups::BuildLoopTable() {
    if (audioSettings) return;
    nextToPlay.clear();
    nextToPlay.reserve(3);
    const auto* table = textFileLoopsBPM.As<engine::TextAsset>();
    if (table == nullptr) {
        engine::Log::Warning(engine::LogChannel::Ui,
                             "MusicSetups: the loop table is not a text asset; no loop can be played");
        // An empty table still counts as built, so a later call neither retries nor warns again.
        audioSettings.emplace();
    } else {
        const std::string_view text = table->text();
        // Newlines plus one is the upper bound on entries, since skipped lines add none.
        std::size_t lines = 1;
        for (char c : text) lines += c == '\n' ? 1 : 0;
        audioSettings.emplace();
        audioSettings->reserve(lines);
        std::size_t start = 0;
        // Text ending in a newline gives one last empty line, which addLine drops.
        while (start <= text.size()) {
            const std::size_t end = text.find('\n', start);
            addLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    loopSounds.clear();
}

void MusicSetups::addLine(std::string_view line) {
    // A table saved with Windows line ends keeps its tempos.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view words[3];
    if (SplitWords(line, words) < 3) return;
    std::string name;
    name.reserve(words[0].size() + 1 + words[1].size());
    name.append(words[0]).append(" ").append(words[1]);
    // The first clip with a matching name wins.
    for (const auto& clip : loopSounds) {
        const engine::AudioClip* found = clip.Get();
        if (found == nullptr || found->name() != name) continue;
        audioSettings->push_back({std::move(name), ParseTempo(words[2]), clip});
        return;
    }
}

void MusicSetups::NextRandomLoop() {
    if (!audioSettings || audioSettings->empty()) return;
    const int size = static_cast<int>(audioSettings->size());
    // curPos is public, so a value outside the table is brought back to 0 before it is used as an
    // index.
    if (curPos < 0 || curPos >= size) curPos = 0;
    nextToPlay.push_back((*audioSettings)[static_cast<std::size_t>(curPos)]);
    // With three entries, position 2 is followed by 0.
    curPos = (curPos + 1) % size;
}

void MusicSetups::OnUpdate() {
    if (nextToPlay.empty()) return;
    for (const auto& handle : audioMixers) {
        MusicMixer* channel = handle.Get();
        if (channel == nullptr || channel->IsPlaying()) continue;
        // The clip is passed by reference into nextToPlay, so the list may be cleared only after
        // this call.
        switchNow(*channel, nextToPlay.back().clip);
        nextToPlay.clear();
        return;
    }
}

void MusicSetups::switchNow(MusicMixer& channel, const engine::Handle<engine::AudioClip>& clip) {
    channel.StartPlaying(clip, globalFadeSpeed);
    for (const auto& handle : audioMixers) {
        MusicMixer* other = handle.Get();
        if (other != nullptr && other != &channel) other->StopPlaying(globalFadeSpeed);
    }
}

}  // namespace Helixor
