#include "core/memory/dictionary_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/int_vectors.h"
#include "tests/support/allocation_counter.h"

using QORCore::DictionaryList;
using QORCore::Int2;

TEST(DictionaryList, RemovalMovesOnlyTheLastItem) {
    DictionaryList<char> set(10);
    set.Add('x');
    set.Add('y');
    set.Add('z');
    set.RemoveAt(0);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set[0], 'z');
    EXPECT_EQ(set[1], 'y');
    EXPECT_EQ(set.IndexOf('z'), 0);
    set.RemoveAt(1);
    EXPECT_EQ(set.Count(), 1);
    EXPECT_TRUE(set.Remove('z'));
    EXPECT_FALSE(set.Remove('z'));
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.IndexOf('q'), -1);
    set.Add('q');
    EXPECT_EQ(set.IndexOf('q'), 0);
}

TEST(DictionaryList, FailingOperationsChangeNothing) {
    DictionaryList<int> set;
    set.Add(1);
    set.Add(2);
    EXPECT_THROW(set.Add(1), std::invalid_argument);
    EXPECT_THROW(set.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(set.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(set[5], std::out_of_range);
    EXPECT_THROW(set.Set(0, 2), std::invalid_argument);
    EXPECT_THROW(set.Insert(0, 9), std::logic_error);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set[0], 1);
    EXPECT_EQ(set[1], 2);
    EXPECT_EQ(set.IndexOf(1), 0);
    EXPECT_EQ(set.IndexOf(2), 1);
    set.Set(0, 7);
    EXPECT_FALSE(set.Contains(1));
    EXPECT_EQ(set.IndexOf(7), 0);
    EXPECT_EQ(set.Count(), 2);
}

TEST(DictionaryList, TryAddAndAppendFromListSkipDuplicates) {
    DictionaryList<Int2> edges;
    for (int i = 0; i < 4; ++i) edges.TryAdd(Int2(1, 2));
    EXPECT_EQ(edges.Count(), 1);
    DictionaryList<char> set;
    set.AppendFromList({'x', 'y', 'x', 'z'});
    std::vector<char> out{'q'};
    set.Copy2List(out);
    EXPECT_EQ(out, (std::vector<char>{'x', 'y', 'z'}));
    set.AppendToList(out);
    EXPECT_EQ(out.size(), 6u);
    char array[4] = {};
    EXPECT_THROW(set.CopyTo(std::span<char>(array), 2), std::out_of_range);
    set.CopyTo(std::span<char>(array), 1);
    EXPECT_EQ(array[3], 'z');
}

// Random operations against a plain vector-plus-map model; the invariants are checked after each step.
template <class Set>
void RunAgainstModel(Set& set, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<int> list;
    for (int step = 0; step < 20000; ++step) {
        int op = static_cast<int>(rng() % 6);
        int item = static_cast<int>(rng() % 64);
        auto found = std::find(list.begin(), list.end(), item);
        switch (op) {
            case 0:
            case 1:
                if (found == list.end()) {
                    set.Add(item);
                    list.push_back(item);
                } else {
                    EXPECT_THROW(set.Add(item), std::invalid_argument);
                }
                break;
            case 2:
                EXPECT_EQ(set.Remove(item), found != list.end());
                if (found != list.end()) {
                    *found = list.back();
                    list.pop_back();
                }
                break;
            case 3: {
                int index = static_cast<int>(rng() % 70) - 3;
                if (index >= 0 && index < static_cast<int>(list.size())) {
                    set.RemoveAt(index);
                    list[static_cast<std::size_t>(index)] = list.back();
                    list.pop_back();
                } else {
                    EXPECT_THROW(set.RemoveAt(index), std::out_of_range);
                }
                break;
            }
            case 4: {
                if (list.empty()) break;
                int index = static_cast<int>(rng() % list.size());
                if (found == list.end()) {
                    set.Set(index, item);
                    list[static_cast<std::size_t>(index)] = item;
                } else if (found - list.begin() != index) {
                    EXPECT_THROW(set.Set(index, item), std::invalid_argument);
                }
                break;
            }
            case 5:
                if (rng() % 50 == 0) {
                    set.Clear();
                    list.clear();
                }
                break;
        }
        ASSERT_EQ(set.GetRawList(), list) << "step " << step;
        for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(set.IndexOf(list[i]), static_cast<int>(i));
        ASSERT_EQ(set.Contains(item), std::find(list.begin(), list.end(), item) != list.end());
    }
}

TEST(DictionaryList, MatchesAVectorPlusMapModel) {
    DictionaryList<int> set(8);
    RunAgainstModel(set, 99);
}

// Hashes that pile items onto few slots: every lookup walks long probe runs, and removals must close
// the gaps they leave (also across the table's end) without losing an item further along.
struct OneSlotHash {
    std::size_t operator()(int) const { return 0; }
};
struct ThreeSlotHash {
    std::size_t operator()(int v) const { return static_cast<std::size_t>(v % 3) << 62; }
};

TEST(DictionaryList, CollidingHashesStillMatchTheModel) {
    DictionaryList<int, OneSlotHash> one(4);
    RunAgainstModel(one, 7);
    DictionaryList<int, ThreeSlotHash> three(100);
    RunAgainstModel(three, 8);
}

// The floating origin's set: cursors come and go every frame, within the capacity it was made with.
TEST(DictionaryList, AddingAndRemovingWithinItsCapacityAllocatesNothing) {
    struct alignas(64) Cursor {
        int id = 0;
    };
    static Cursor cursors[300];
    DictionaryList<Cursor*> set(200);
    std::mt19937 rng(5);
    std::vector<Cursor*> held;
    held.reserve(200);
    helixor::testing::AllocationScope scope;
    for (int step = 0; step < 100000; ++step) {
        Cursor* c = &cursors[rng() % 300];
        if (set.Contains(c)) {
            ASSERT_TRUE(set.Remove(c));
        } else if (set.Count() < 200) {
            set.Add(c);
        }
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT(set.Count(), 50);
    for (int i = 0; i < set.Count(); ++i) EXPECT_EQ(set.IndexOf(set[i]), i);
}

TEST(DictionaryList, GrowingPastItsCapacityKeepsEveryPosition) {
    DictionaryList<Int2> edges(2);
    for (int i = 0; i < 1000; ++i) edges.Add(Int2(i, -i));
    ASSERT_EQ(edges.Count(), 1000);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(edges.IndexOf(Int2(i, -i)), i);
    EXPECT_FALSE(edges.Contains(Int2(1, 1)));
    // Sized up front, a builder's adds allocate nothing.
    DictionaryList<int> built(1);
    built.EnsureCapacity(500);
    helixor::testing::AllocationScope scope;
    for (int i = 0; i < 500; ++i) built.Add(i * 64);
    EXPECT_EQ(scope.Count(), 0u);
}
