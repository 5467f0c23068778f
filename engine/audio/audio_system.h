#pragma once
// The audio backend in use, for the whole process.
//
// The first source or listener that needs it opens the default: OpenAL Soft on the system's device
// (or the null driver with ALSOFT_DRIVERS=null). When no device opens at all, one line is logged and a
// SimulatedAudioBackend on the engine's real-time clock takes its place: nothing is heard, but
// sources still play for their clips' lengths, so everything that asks whether a sound still plays
// keeps getting sound answers.
//
// Changing or closing the backend forgets every voice of the old one; sources and the listener notice
// (by the generation number) and make new voices when they next play. The app shell closes the
// backend when a run ends. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioSystem {
public:
    // The backend in use, opening the default one first if there is none.
    static AudioBackend& backend();
    // The backend in use, or null when none is open (nothing is opened by asking).
    static AudioBackend* current();
    // Bumped each time the backend is replaced or closed.
    static std::uint64_t generation();

    // Opens OpenAL on the named device (empty: the system's default) and uses it; when that fails,
    // logs once and uses the simulated backend on real time. Returns the backend now in use.
    static AudioBackend& OpenDefault(std::string_view deviceName = {});
    // Uses the given backend from now on (tests install a simulated backend on their own clock).
    static void Use(std::unique_ptr<AudioBackend> backend);
    // Closes the backend in use; the next use opens the default again.
    static void Shutdown();

    // The gain of everything heard, kept across backend changes (AudioListener sets it).
    static void SetListenerGain(float gain);

    // The clip's storage in the backend is freed (called by the clip's destructor).
    static void ForgetClip(std::int64_t clipId);
};

}  // namespace engine
