#pragma once
// AudioSetup: what the start-up does once for sound: registers the sound store's template (the
// framework's "are the common managers loaded" is answered from the audio manager in
// scenes/startup_seams.cpp). The common-managers
// template builds the manager itself (AudioManager::AddTo); the loader's warm-up loads the store
// (AudioStore::Warmup). Main thread.
namespace QORAudio {

class AudioSetup {
public:
    static void Install();
};

}  // namespace QORAudio
