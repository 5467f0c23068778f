#pragma once
// A forced memory collection and a reset to the empty scene.
#include <functional>

namespace QORHelpers {

class Helpers {
public:
    // Native code has no collector to ask; the call returns freed heap pages to the system where
    // the C library supports it, and otherwise does nothing.
    static void GCCollect();
    // Loads the scene "Empty" as the only scene (objects marked persistent stay), then calls
    // onFrameDelay one frame later. A missing "Empty" scene is logged and onFrameDelay still runs.
    static void KillAllNonPersistents(std::function<void()> onFrameDelay);
};

}  // namespace QORHelpers
