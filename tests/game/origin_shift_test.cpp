// The floating origin's listener slots: whatever order the parts join in, a shift reaches them in rank
// order (level objects, projectiles, HUD markers, volume lasers, explosions), each once, with the offset.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/world/origin_shift.h"

namespace Helixor {
namespace {

using Rank = OriginShift::Rank;
// Count stands one past the last rank, so it gives the number of slots.
constexpr int kRanks = static_cast<int>(Rank::Count);

// Listeners are plain function pointers and can capture nothing, so what they hear is kept in
// these globals.
std::vector<int> heard;
engine::Vector3 lastOffset;

// Each R makes a separate function with its own address, which lets a test tell by the number
// heard which listener ran.
template <int R>
void listen(engine::Vector3 offset) {
    heard.push_back(R);
    lastOffset = offset;
}

// Takes every slot for the test and gives the parts that joined at start-up theirs back afterwards.
class OriginShiftSlots : public ::testing::Test {
protected:
    void SetUp() override {
        for (int r = 0; r < kRanks; ++r) {
            // The listener has to be read before Leave empties its slot.
            joined[r] = OriginShift::Listening(static_cast<Rank>(r));
            OriginShift::Leave(static_cast<Rank>(r));
        }
        heard.clear();
    }
    void TearDown() override {
        // A slot that was empty at the start gets its null back, which leaves it empty again.
        for (int r = 0; r < kRanks; ++r) OriginShift::Join(static_cast<Rank>(r), joined[r]);
    }
    std::array<OriginShift::Listener, kRanks> joined{};
};

TEST_F(OriginShiftSlots, AShiftReachesThePartsInRankOrderWhateverOrderTheyJoinedIn) {
    struct Case {
        std::vector<Rank> joinOrder;
        std::vector<int> heard;
    };
    // Indexed by rank: entry i records i, so the expected lists below are simply rank numbers in
    // rising order.
    const std::array<OriginShift::Listener, kRanks> listeners = {&listen<0>, &listen<1>, &listen<2>,
                                                                 &listen<3>, &listen<4>};
    const Case cases[] = {
        {{Rank::Explosions, Rank::VolumeLasers, Rank::HUDMarkers, Rank::Projectiles, Rank::LevelObjects},
         {0, 1, 2, 3, 4}},
        {{Rank::HUDMarkers, Rank::LevelObjects, Rank::Explosions}, {0, 2, 4}},
        {{Rank::VolumeLasers}, {3}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // Slots outlast a case, so each one starts by emptying them; otherwise the listeners of
        // the first case would answer in the next.
        for (int r = 0; r < kRanks; ++r) OriginShift::Leave(static_cast<Rank>(r));
        for (Rank r : c.joinOrder) OriginShift::Join(r, listeners[static_cast<int>(r)]);
        heard.clear();
        OriginShift::Shift({1.0f, 2.0f, -25.0f});
        EXPECT_EQ(heard, c.heard) << c.joinOrder.size() << " joined";
        // With nobody joined, lastOffset still holds the value from an earlier case, so checking
        // it would prove nothing.
        if (!c.heard.empty()) {
            EXPECT_EQ(lastOffset, engine::Vector3(1.0f, 2.0f, -25.0f));
        }
    }
}

TEST_F(OriginShiftSlots, ALaterJoinTakesTheSlotAndALeaveEmptiesIt) {
    OriginShift::Join(Rank::Projectiles, &listen<1>);
    // 7 is no rank, only a mark for the replacement: hearing 7 and 2 but no 1 shows that the first
    // listener was dropped, not called as well.
    OriginShift::Join(Rank::Projectiles, &listen<7>);
    OriginShift::Join(Rank::HUDMarkers, &listen<2>);
    OriginShift::Shift({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(heard, (std::vector<int>{7, 2}));
    EXPECT_EQ(OriginShift::Listening(Rank::Projectiles), &listen<7>);

    heard.clear();
    OriginShift::Leave(Rank::Projectiles);
    OriginShift::Shift({0.0f, 0.0f, 1.0f});
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(OriginShift::Listening(Rank::Projectiles), nullptr);
}

}  // namespace
}  // namespace Helixor
