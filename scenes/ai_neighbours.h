#pragma once
// AINeighbours: what the behaviours ask of the program: the level objects' structure id in force and the
// flare groups for their power-up flare. Their sight is given no player, as it never has been: no
// behaviour sees the craft. Main thread only.
#include "objects/behaviours/ai_neighbours.h"

namespace helixor_scenes {

class AINeighbours final : public Helixor::AINeighbours {
public:
    int CurrentStructureCreationID() override;
    bool TryPlayerPosition(engine::Vector3& out) override;
    bool FlareGetIDOrUpdate(int& id, const Helixor::Flares::FlareUpdateSettings& settings) override;
    void FlareReleaseID(int& id, bool killImmediately) override;

    // Installs the program's one instance as the behaviours' neighbours.
    static void Install();
};

}  // namespace helixor_scenes
