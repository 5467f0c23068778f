#pragma once
// The program's own parts around the game manager for every test of a group: its frame steps, the
// logics' flow and the bosses' set pieces (scenes/), and the craft's HUD calls as the program's craft
// neighbours make them (tests/game/hud_craft_neighbours.h). Installed again before each test, so
// a test that takes them out (or installs its own) leaves the next test as it found it. A test that wants the
// bare defaults installs null itself.
#include <gtest/gtest.h>

#include "game/game_manager_neighbours.h"
#include "game/logic/flow_neighbours.h"
#include "game/player/player_neighbours.h"
#include "scenes/play_flow.h"
#include "scenes/play_frame.h"
#include "scenes/play_set_pieces.h"
#include "tests/game/hud_craft_neighbours.h"

namespace flow_parts {

inline void InstallProductParts() {
    static HudCraftNeighbours craft;
    helixor_scenes::PlayFlow::Install();
    helixor_scenes::PlayFrame::Install();
    helixor_scenes::PlaySetPieces::Install();
    Helixor::PlayerNeighbours::Install(&craft);
}

class ProductPartsListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { InstallProductParts(); }
};

// Registers the listener once per test binary (call from one source file of the group).
inline bool RegisterProductParts() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProductPartsListener);
    return true;
}

}  // namespace flow_parts
