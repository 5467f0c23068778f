#pragma once
// What a whole-World search that found nothing remembers, so that a read on a per-frame path does not
// search again and again: "none" holds until the next scene load (World::sceneLoads) or until it is
// forgotten (an instance woke or was enabled). Main thread only.
#include <cstdint>

#include "engine/scene/world.h"

namespace engine {

class SearchedNone {
public:
    bool Holds() const { return atLoad_ == World::Instance().sceneLoads(); }
    void Remember() { atLoad_ = World::Instance().sceneLoads(); }
    void Forget() { atLoad_ = kNever; }

private:
    // No load count reaches it.
    static constexpr std::uint64_t kNever = UINT64_MAX;
    std::uint64_t atLoad_ = kNever;
};

}  // namespace engine
