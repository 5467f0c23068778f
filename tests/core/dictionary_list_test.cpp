#include "core/memory/dictionary_list.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

#include "core/int_vectors.h"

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
TEST(DictionaryList, MatchesAVectorPlusMapModel) {
    std::mt19937 rng(99);
    DictionaryList<int> set(8);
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
