// Section set-ups: lengths and clamps of the turn factory, and the shared references that decide when a
// record goes back to its pool.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/bit_setup.h"
#include "game/world/turn_setup.h"

namespace Helixor {
namespace {

TEST(TurnSetup, LengthZeroAsksForTheDefaultOthersAreClampedTo20To98) {
    struct Case {
        float asked;
        float expected;
    };
    const Case cases[] = {{0.0f, 25.0f}, {10.0f, 20.0f}, {200.0f, 98.0f}, {-5.0f, 20.0f}, {40.0f, 40.0f}};
    for (const Case& c : cases) {
        TurnSetup* t = TurnSetup::NewTurnSetup(1.0f, 2.0f, 3.0f, c.asked);
        EXPECT_FLOAT_EQ(t->Length(), c.expected) << "asked " << c.asked;
        EXPECT_EQ(t->ToEuler(), engine::Vector3(1.0f, 2.0f, 3.0f));
        t->Recycle();
    }
}

TEST(TurnSetup, GameTurnScalesByDifficultyAndClampsEachAxis) {
    TurnSetup* t = TurnSetup::NewGameTurn({1, 1, 1}, {100, 100, 100}, 27, 25.0f);
    EXPECT_FLOAT_EQ(t->pitch, 50.0f);
    EXPECT_FLOAT_EQ(t->heading, 60.0f);
    EXPECT_FLOAT_EQ(t->roll, 70.0f);
    t->Recycle();

    // Difficulty 0 is a factor of 1; negative angles clamp at the negative limits.
    TurnSetup* u = TurnSetup::NewGameTurn({-1, 0.5f, -2}, {10, 20, 40}, 0, 30.0f);
    EXPECT_FLOAT_EQ(u->pitch, -10.0f);
    EXPECT_FLOAT_EQ(u->heading, 10.0f);
    EXPECT_FLOAT_EQ(u->roll, -70.0f);
    EXPECT_FLOAT_EQ(u->Length(), 30.0f);
    u->Recycle();
}

TEST(TurnSetup, RollClockwiseIsANegativeRollAndTheLengthSetterClamps) {
    TurnSetup* t = TurnSetup::NewTurn_RollCW(30.0f, 25.0f);
    EXPECT_FLOAT_EQ(t->roll, -30.0f);
    t->SetLength(5.0f);
    EXPECT_FLOAT_EQ(t->Length(), 20.0f);
    t->init(0, 0, 0, 3.0f);  // init takes the length as given
    EXPECT_FLOAT_EQ(t->Length(), 3.0f);
    t->Recycle();
}

class CountingVisual : public SectionVisual {
public:
    float CalcBrightness() const override { return 0.5f; }
    void Recycle() override { ++recycled; }
    int Count() const { return ReferenceCount; }
    int recycled = 0;
};

TEST(BitSetup, LastReferenceReturnsTheRecordButItsTurnOnlyWhenTheRecordIsGivenAnother) {
    BitSetup::Warmup(4);
    TurnSetup::Warmup(4);
    TurnSetup* turn = TurnSetup::NewTurn_Straight(0.0f);
    BitSetup* bit = BitSetup::NewBitSetup(nullptr, BitType::Turn, turn, nullptr);
    EXPECT_EQ(bit->turnSetup_Shared(), turn);
    EXPECT_EQ(bit->bitType, BitType::Turn);

    int bitsSpare = BitSetup::PooledCount();
    int turnsSpare = TurnSetup::PooledCount();
    bit->AddReference();   // a section takes it
    bit->FreeReference();  // and lets it go
    EXPECT_EQ(BitSetup::PooledCount(), bitsSpare + 1);
    EXPECT_EQ(TurnSetup::PooledCount(), turnsSpare) << "the recycled record still holds its turn";
    EXPECT_EQ(turn->ReferenceCount, 1);

    // Taking records until the same one comes back, then giving it a new turn, frees the old one.
    std::vector<BitSetup*> taken;
    BitSetup* again = nullptr;
    while (again != bit) {
        again = BitSetup::NewBitSetup(nullptr, BitType::Straight, nullptr, nullptr);
        if (again != bit) taken.push_back(again);
    }
    // Records recycled earlier free their own turns too when re-initialised: count this one's reference.
    EXPECT_EQ(turn->ReferenceCount, 0);
    EXPECT_GE(TurnSetup::PooledCount(), turnsSpare + 1);
    EXPECT_EQ(bit->turnSetup_Shared(), nullptr);
    for (BitSetup* b : taken) b->Recycle();
    bit->Recycle();
}

TEST(BitSetup, HoldsOneReferenceOnEachVisualAndReleasesThemOnReplacement) {
    CountingVisual a, b;
    BitSetup::VisualList first{&a, &b};
    BitSetup* bit = BitSetup::NewBitSetup(nullptr, BitType::Straight, nullptr, &first);
    ASSERT_EQ(bit->visualSetup_Shared().size(), 2u);
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(b.Count(), 1);

    // Giving the record its own list again must not drop the references.
    bit->set_visualSetup_Shared(&bit->visualSetup_Shared());
    EXPECT_EQ(a.Count(), 1);
    ASSERT_EQ(bit->visualSetup_Shared().size(), 2u);

    // A list sharing one entry: the shared one never passes through zero.
    BitSetup::VisualList second{&b};
    bit->set_visualSetup_Shared(&second);
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.recycled, 1);
    EXPECT_EQ(b.Count(), 1);
    EXPECT_EQ(b.recycled, 0);

    bit->set_visualSetup_Shared(nullptr);
    EXPECT_TRUE(bit->visualSetup_Shared().empty());
    EXPECT_EQ(b.recycled, 1);
    bit->Recycle();
}

}  // namespace
}  // namespace Helixor
