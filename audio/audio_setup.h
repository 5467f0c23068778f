#pragma once
// AudioSetup: what the start-up does once for sound: answers the framework's "are the common managers
// loaded" from the audio manager, and registers the sound store's template. The common-managers
// template builds the manager itself (AudioManager::AddTo); the loader's warm-up loads the store
// (AudioStore::Warmup). Tests call Install and Uninstall around each case. Main thread.
namespace QORAudio {

class AudioSetup {
public:
    static void Install();
    // Puts the framework's hook back to "no manager" (tests).
    static void Uninstall();
};

}  // namespace QORAudio
