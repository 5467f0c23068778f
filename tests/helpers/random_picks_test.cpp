/*
 * Checks picks from lists, list reordering and a quicksort whose treatment of equal keys is part
 * of the contract. The game picks draw from a numbered slot of whichever stream set
 * RandomCurrent::generator points to, so the fixture installs its own set and removes it
 * afterwards. Replays depend on each pick costing one draw, so tests step a second set by hand and
 * compare the next values. The weighted pick can also be given its index directly, which allows
 * its walk to be tested without randomness.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/collections/comparer_extensions.h"
#include "helpers/collections/random_picks.h"
#include "maths/random/random_current.h"
#include "maths/random/recyclable_random_states.h"

namespace IL = QORHelpers::ExtensionsIList;
using QORMaths::RandomCurrent;
using QORMaths::RandomGenerator;
using QORMaths::RecyclableRandomStates;

namespace {

class RandomPicks : public ::testing::Test {
protected:
    void SetUp() override { RandomCurrent::generator = &streams; }
    // The pointer refers to a member of the fixture, or to a test's local set, and must be cleared
    // before it dangles.
    void TearDown() override { RandomCurrent::generator = nullptr; }
    RecyclableRandomStates streams;
};

TEST_F(RandomPicks, WeightWalkTable) {
    const std::vector<int> items = {0, 1, 2};
    const std::vector<int> weights = {5, 3, 2};
    struct Case {
        int randomIndex, expected;
    };
    // The weights cover 0 to 4, 5 to 7 and 8 to 9. The index is first reduced by the total: 10
    // becomes 0, 1024 becomes 4, and -3 acts as 7, which falls to item 1.
    const Case ten[] = {{0, 0}, {4, 0}, {5, 1}, {7, 1}, {8, 2}, {9, 2}, {10, 0}, {1024, 0}, {-3, 1}};
    for (const auto& c : ten)
        EXPECT_EQ(IL::RandomItemWeighted(items, c.randomIndex, weights, 10), c.expected) << c.randomIndex;
    // The stated total of 12 is above the real sum of 10, so 11 matches no weight and the first
    // item is returned.
    EXPECT_EQ(IL::RandomItemWeighted(items, 11, weights, 12), 0);  // walks off the end
    // An item with weight 0 must never be picked, even at index 0 or when it stands first.
    const std::vector<int> zeroFirst = {0, 4};
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(IL::RandomItemWeighted(std::vector<int>{0, 1}, r, zeroFirst, 4), 1);
    // A total of 0 gives the first item without taking a remainder by zero.
    EXPECT_EQ(IL::RandomItemWeighted(items, 3, std::vector<int>{0, 0, 0}, 0), 0);
    // Index 6 lands in the second weight, but there is just one item, so the pick must throw and
    // not read past the end.
    EXPECT_THROW(IL::RandomItemWeighted(std::vector<int>{7}, 6, weights, 10),
                 std::out_of_range);  // pick beyond the items
}

TEST_F(RandomPicks, TwoSetsSeededAlikeAgreeAndEachPickIsOneDraw) {
    RecyclableRandomStates other;
    RecyclableRandomStates reference;
    for (auto* set : {&streams, &other, &reference}) {
        // Each slot gets its own seed, but the same one in all three sets, so equal results do not
        // depend on the slots sharing a sequence.
        for (int slot = 0; slot < QORMaths::kRandomGeneratorSlotCount; ++slot)
            set->InitSeed(static_cast<RandomGenerator>(slot), 1000 + slot);
    }
    const std::vector<std::string> words = {"a", "b", "c", "d", "e"};
    const std::vector<int> weights = {1, 2, 3, 4, 5};
    std::vector<std::string> first, second;
    for (RecyclableRandomStates* set : {&streams, &other}) {
        RandomCurrent::generator = set;
        auto& out = set == &streams ? first : second;
        for (int i = 0; i < 10000; ++i) {
            if (i % 3 == 0) {
                out.push_back(IL::RandomItemGame(words));
            } else {
                // 15 is the sum of the weights, so no draw runs off the end of the walk.
                out.push_back(IL::RandomItemWeighted(words, RandomGenerator::Walls_1st, weights, 15));
            }
        }
    }
    EXPECT_EQ(first, second);
    // Each pick advanced its slot by exactly one draw: the reference set, stepped by hand, matches.
    RandomCurrent::generator = &streams;
    // From 0 to 9999 there are 3334 multiples of 3, which used Random_1; the other 6666 picks used
    // Walls_1st. Any extra or missing draw would leave the sets out of step.
    for (int i = 0; i < 3334; ++i) reference.nextUInt32(RandomGenerator::Random_1);
    for (int i = 0; i < 6666; ++i) reference.nextUInt32(RandomGenerator::Walls_1st);
    EXPECT_EQ(streams.nextUInt32(RandomGenerator::Random_1), reference.nextUInt32(RandomGenerator::Random_1));
    EXPECT_EQ(streams.nextUInt32(RandomGenerator::Walls_1st),
              reference.nextUInt32(RandomGenerator::Walls_1st));
}

TEST_F(RandomPicks, UniformPickIsTheDrawModuloTheCount) {
    // A copy taken by value keeps the current position and is then advanced separately, so it can
    // predict each draw.
    RecyclableRandomStates copy = streams;
    const std::vector<int> items = {10, 11, 12, 13, 14, 15, 16};
    for (int i = 0; i < 500; ++i) {
        int slot = -1;
        const int picked = IL::RandomItemGame(items, slot);
        const int draw = copy.RangeInt1024(RandomGenerator::Random_1);
        ASSERT_EQ(slot, draw % 7);
        ASSERT_EQ(picked, items[static_cast<std::size_t>(slot)]);
    }
    // A one-item list still takes its draw.
    EXPECT_EQ(IL::RandomItemGame(std::vector<int>{42}), 42);
    // Keeps the copy level with the draw spent on the one-item list.
    copy.RangeInt1024(RandomGenerator::Random_1);
    EXPECT_EQ(streams.nextUInt32(RandomGenerator::Random_1), copy.nextUInt32(RandomGenerator::Random_1));
}

TEST_F(RandomPicks, EmptyListsAndMissingStreams) {
    const std::vector<int> empty;
    try {
        IL::RandomItemGame(empty);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    EXPECT_THROW(IL::RandomItem(empty), std::out_of_range);
    // The generator form draws before it finds the list empty.
    RecyclableRandomStates copy = streams;
    EXPECT_THROW(IL::RandomItemWeighted(empty, RandomGenerator::Item_1st, std::vector<int>{1}, 1),
                 std::out_of_range);
    // Repeats by hand the draw that the failed pick has already used up.
    copy.nextUInt32(RandomGenerator::Item_1st);
    EXPECT_EQ(streams.nextUInt32(RandomGenerator::Item_1st), copy.nextUInt32(RandomGenerator::Item_1st));
    RandomCurrent::generator = nullptr;
    // The game pick needs an installed stream set, while RandomItem below still works without one.
    EXPECT_THROW(IL::RandomItemGame(std::vector<int>{1}), std::logic_error);
    int slot = -1;
    const int picked = IL::RandomItem(std::vector<int>{5, 6}, slot);
    // Slot 0 holds 5 and slot 1 holds 6, so this ties the returned item to the reported slot.
    EXPECT_EQ(picked, slot + 5);
}

TEST(ListReorders, RollAndShuffle) {
    std::vector<int> list = {1, 2, 3, 4, 5};
    // A positive count rolls towards the end, and the last two items come round to the front.
    IL::RollElements(list, 2);
    EXPECT_EQ(list, (std::vector<int>{4, 5, 1, 2, 3}));
    std::vector<int> three = {1, 2, 3};
    IL::RollElements(three, 3);
    IL::RollElements(three, 0);
    EXPECT_EQ(three, (std::vector<int>{1, 2, 3}));
    // A negative count rolls the other way, so the first item goes to the back.
    IL::RollElements(three, -1);
    EXPECT_EQ(three, (std::vector<int>{2, 3, 1}));
    std::vector<int> none;
    // An empty list must return early, since reducing the count by a length of zero would be
    // undefined.
    IL::RollElements(none, 4);
    std::vector<int> shuffled = {1, 2, 3, 4, 5, 6, 7, 8};
    IL::Shuffle(shuffled);
    // Sorting again shows that the shuffle lost and doubled nothing; the order it produced is not
    // checked.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The tag tells apart records with equal keys, whose order the distance alone cannot reveal.
struct Hit {
    float hitDistance;
    char tag;
    float CompareValue() const { return hitDistance; }
};

std::string Tags(const std::vector<Hit>& hits) {
    std::string out;
    for (const auto& h : hits) out.push_back(h.tag);
    return out;
}

// Builds records tagged a, b, c, ... in list order.
std::vector<Hit> Tagged(const std::vector<float>& keys) {
    std::vector<Hit> hits;
    // Tags run through consecutive letters, so lists should stay within 26 keys.
    for (std::size_t i = 0; i < keys.size(); ++i) hits.push_back({keys[i], static_cast<char>('a' + i)});
    return hits;
}

TEST(QuickSort, TiesEndInTheOrderTheStepsGive) {
    // Traced by hand through the steps (median of three with its three exchanges, then the
    // partition). For 1, 2, 2, 1 (a b c d): the third exchange puts d in the middle, the pivot is
    // 1 and d ends before a; both 2s then meet in the second partition, which exchanges them.
    struct Case {
        std::vector<float> keys;
        const char* tags;
    };
    // The sort is not stable, and these orders are fixed results. For 2, 3, 1, 2 a stable sort
    // would give c, a, d, b, but here d comes before a. Swapping in a library sort would break
    // such cases.
    const Case cases[] = {
        {{1, 2, 2, 1}, "dabc"},     {{2, 3, 1, 2}, "cdab"},
        {{3, 2, 1, 2}, "cdba"},     {{2, 1, 2, 1}, "dbac"},
        {{1, 1, 3, 3, 2}, "baecd"}, {{2, 2, 2, 1, 1, 2, 1, 0.5f, 2, 1.5f}, "hdgejiabfc"},
    };
    for (const Case& c : cases) {
        std::vector<Hit> hits = Tagged(c.keys);
        QORHelpers::ComparerExtensions::QuickSort(hits);
        EXPECT_EQ(Tags(hits), c.tags);
    }
}

TEST(QuickSort, OrderAndTies) {
    std::vector<Hit> ties = {{2, 'a'}, {1, 'x'}, {2, 'b'}};
    QORHelpers::ComparerExtensions::QuickSort(ties);
    // The two records with key 2 change places, even in a list this short.
    EXPECT_EQ(Tags(ties), "xba");
    std::vector<Hit> three = {{3, 'c'}, {1, 'a'}, {2, 'b'}};
    QORHelpers::ComparerExtensions::QuickSort(three);
    EXPECT_EQ(Tags(three), "abc");
    std::vector<Hit> one = {{5, 'q'}}, empty;
    QORHelpers::ComparerExtensions::QuickSort(one);
    QORHelpers::ComparerExtensions::QuickSort(empty);
    EXPECT_EQ(Tags(one), "q");

    std::mt19937 rng(3);
    // At most 21 different keys for up to 60 records force many ties, and size 0 covers the empty
    // list.
    std::uniform_int_distribution<int> key(0, 20), size(0, 60);
    for (int round = 0; round < 300; ++round) {
        std::vector<Hit> hits(static_cast<std::size_t>(size(rng)));
        for (auto& h : hits) h = {static_cast<float>(key(rng)), 'k'};
        QORHelpers::ComparerExtensions::QuickSort(hits);
        // Starts at 1 so that an empty or one-item list makes no comparison. All tags are alike
        // because this loop checks the order of the keys alone.
        for (std::size_t i = 1; i < hits.size(); ++i) ASSERT_LE(hits[i - 1].hitDistance, hits[i].hitDistance);
    }
}

}  // namespace
