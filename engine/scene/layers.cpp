/*
 * Translates between layer numbers and names through one fixed table whose index is the layer
 * number. A name lookup scans the table from slot 0, and a miss logs once and yields -1. Mask
 * building sends each name through that same lookup and turns the hits into bits. The table is
 * constant, so only the miss path touches shared state, inside the log.
 */
#include "engine/scene/layers.h"

#include <array>
#include <string>

#include "engine/scene/log.h"

namespace engine {
namespace {

// The position in the list is the layer number, so names may change in place but entries must not
// move. Dropping one still compiles, because std::array fills the tail with empty views, yet every
// later layer would shift down by one.
constexpr std::array<std::string_view, Layers::kCount> kNames = {"Default",
                                                                 "",
                                                                 "Ignore",
                                                                 "",
                                                                 "Ground",
                                                                 "UI",
                                                                 "",
                                                                 "",
                                                                 "Player_3D_1",
                                                                 "Player_3D_2",
                                                                 "Player_3D_3",
                                                                 "UI_Single_1",
                                                                 "UI_Single_2",
                                                                 "UI_Single_3",
                                                                 "MI_Multitouch_0_Render",
                                                                 "MI_Multitouch_1",
                                                                 "MI_Multitouch_2",
                                                                 "MI_Multitouch_3",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 ""};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match slot 1 and
    // return 1 instead of -1.
    if (!name.empty()) {
        for (int layer = 0; layer < kCount; ++layer) {
            if (kNames[static_cast<std::size_t>(layer)] == name) return layer;
        }
    }
    Log::WarningOnce(LogChannel::Engine, "Layers: no layer is named '" + std::string(name) + "'");
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    // Tested before the cast, since a -1 from a failed lookup would turn into a huge index.
    if (layer < 0 || layer >= kCount) return {};
    return kNames[static_cast<std::size_t>(layer)];
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // "Ground" and "UI" are layers 4 and 5, giving 16 | 32 = 48. A repeated name sets the same
        // bit again, and -1 must be kept out because shifting by a negative count is undefined.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
