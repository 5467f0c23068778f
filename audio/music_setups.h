#pragma once
// MusicSetups: a table of music loops and the channels that play them. When it starts it reads its loop
// table, a text asset of lines "<word> <word> <tempo> ...": the first two words (joined by one space)
// name a clip of loopSounds, the third is the loop's tempo in beats per minute (0 when it is not a
// number), further words are ignored; lines of fewer than three words, or naming no clip, are skipped,
// and a table that is not a text asset gives an empty table with one log line. loopSounds is emptied
// once the table is built.
//
// A request (NextRandomLoop: the table's entries in turn) is served in the Update phase on the first
// channel, in order, that holds no clip: it starts there while every other channel fades out, all at
// globalFadeSpeed. While every channel holds a clip (a fade out ends only at volume 0) the request
// waits; requests that pile up meanwhile collapse to the last one. Nothing in the game places one or asks
// it for loops. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/music_mixer.h"
#include "core/lumo_behavior.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Helixor {

class MusicSetups : public QORCore::LumoBehavior, public QORCore::ILumoUpdate_UpdateSingle {
public:
    struct LoopAudioSettings {
        std::string refname;
        float bpm = 0.0f;
        engine::Handle<engine::AudioClip> clip;
    };

    // Fade speed given to the channels: a full fade takes 5 s.
    float globalFadeSpeed = 0.2f;
    std::vector<engine::Handle<MusicMixer>> audioMixers;
    // Candidate clips for the table's names; dropped once the table is built.
    std::vector<engine::Handle<engine::AudioClip>> loopSounds;
    // The loop table; must be an engine::TextAsset.
    engine::Handle<engine::Object> textFileLoopsBPM;
    int playingSource = 0;  // not used
    // The next table entry NextRandomLoop requests.
    int curPos = 0;
    // The loop table, once built.
    std::optional<std::vector<LoopAudioSettings>> audioSettings;
    std::vector<LoopAudioSettings> nextToPlay;

    void Start() override;
    void OnUpdate() override;
    // Requests the entry at curPos and moves curPos on, round the table; nothing for an empty table.
    void NextRandomLoop();
    // Starts the clip on the channel and fades every other channel out.
    void switchNow(MusicMixer& channel, const engine::Handle<engine::AudioClip>& clip);
    // Builds the loop table from textFileLoopsBPM (nothing when it is built).
    void BuildLoopTable();

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

private:
    void addLine(std::string_view line);
};

}  // namespace Helixor
