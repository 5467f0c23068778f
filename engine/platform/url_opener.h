#pragma once
// UrlOpener: opens a link in the system's browser, mail program or store. On a desktop this is
// SDL_OpenURL. Headless runs (--headless) and tests record the links instead of opening them, so
// nothing outside the process is started; the recording is also written to the log. Whether the
// system could open the link is its own business: failures are logged, never returned. Main thread.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    static void Open(std::string_view url);

    // Records instead of opening from now on (tests); headless runs record without being asked.
    static void StartRecording();
    // Back to opening for real (unless headless) and forgets the recording.
    static void StopRecording();
    static bool isRecording();
    // The links asked for while recording, in order.
    static const std::vector<std::string>& Recorded();
    static void ClearRecorded();
};

}  // namespace engine
