// The grid that pairs overlapping segment boxes reports exactly the pairs a test of every pair
// would, each once, for few boxes and for many, long and short, flat and square.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "shapes/looptools/segment_grid.h"

namespace {

using QORMaths::QORLoopTools::SegmentBox;
using QORMaths::QORLoopTools::SegmentGrid;

TEST(SegmentGrid, FindsEveryOverlappingPairOnce) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> at(0.0f, 100.0f);
    std::uniform_real_distribution<float> size(0.0f, 8.0f);
    for (int n : {3, 24, 25, 200, 1000}) {
        for (bool flat : {false, true}) {
            std::vector<SegmentBox> boxes;
            for (int i = 0; i < n; ++i) {
                float x = at(random), y = flat ? 5.0f : at(random);
                // Now and then a long one across much of the field.
                float w = i % 50 == 0 ? 60.0f : size(random), h = flat ? 0.0f : size(random);
                boxes.push_back({x, y, x + w, y + h});
            }
            std::set<std::pair<int, int>> expected;
            for (int i = 0; i < n; ++i) {
                for (int j = i + 1; j < n; ++j) {
                    if (boxes[i].Overlaps(boxes[j])) expected.insert({i, j});
                }
            }
            SegmentGrid grid;
            grid.Build(boxes);
            std::set<std::pair<int, int>> found;
            int visits = 0;
            grid.ForEachPair([&](int i, int j) {
                EXPECT_LT(i, j);
                found.insert({i, j});
                ++visits;
            });
            EXPECT_EQ(found, expected) << n << (flat ? " flat" : "");
            EXPECT_EQ(visits, static_cast<int>(expected.size())) << n;
        }
    }
}

}  // namespace
