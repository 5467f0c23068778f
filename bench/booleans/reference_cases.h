#pragma once
// Seeded sets of polygon cases for comparing this program's booleans with the reference
// clipper: random star pairs in general position, and the awkward positions of real shapes
// (shared edges, touching corners, identical and nested loops, combs with many crossings, a
// fine circle with small shapes on its rim, targets with holes, and inputs that are
// degenerate). Shared by the booleans benchmark and its comparison test.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector2.h"

namespace booleans_reference {

using engine::Vector2;
using Loop = std::vector<Vector2>;
using Loops = std::vector<Loop>;

// One operation's inputs: the target loops form one group (a counter-clockwise loop inside a
// clockwise one is a hole), each entry of `others` is a group of its own.
struct BooleanCase {
    Loops targets;
    std::vector<Loops> others;
};

struct CaseSet {
    std::string name;
    std::vector<BooleanCase> cases;
};

inline double SignedArea(const Loop& loop) {
    double twice = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vector2& a = loop[i];
        const Vector2& b = loop[(i + 1) % loop.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2.0;
}

// Clockwise (y up) has a negative shoelace area.
inline Loop Clockwise(Loop loop) {
    if (SignedArea(loop) > 0.0) std::reverse(loop.begin(), loop.end());
    return loop;
}

inline Loop CounterClockwise(Loop loop) {
    if (SignedArea(loop) < 0.0) std::reverse(loop.begin(), loop.end());
    return loop;
}

inline Loop Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

inline Loop Moved(Loop loop, Vector2 by) {
    for (Vector2& p : loop) p += by;
    return loop;
}

inline Loop ScaledAbout(Loop loop, Vector2 centre, float scale) {
    for (Vector2& p : loop) p = centre + (p - centre) * scale;
    return loop;
}

// n corners on a circle, clockwise, starting at `phase` radians.
inline Loop RegularPolygon(Vector2 centre, float radius, int n, float phase = 0.0f) {
    Loop loop;
    loop.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double a = phase - 2.0 * 3.14159265358979323846 * i / n;
        loop.push_back(centre +
                       Vector2(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))) * radius);
    }
    return loop;
}

// A star-shaped polygon around `centre`: one corner in each of n equal sectors, at a random
// angle inside it and its own random radius, walked clockwise (y up). Neighbouring corners
// are less than half a turn apart, so every corner sees the centre and the polygon is simple.
inline Loop StarPolygon(std::mt19937& random, Vector2 centre, float radius, int minCorners = 4,
                        int maxCorners = 32) {
    std::uniform_int_distribution<int> count(minCorners, maxCorners);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int n = count(random);
    Loop points;
    for (int i = 0; i < n; ++i) {
        float angle = -(static_cast<float>(i) + 0.9f * unit(random)) / static_cast<float>(n) * 6.2831853f;
        float r = radius * (0.35f + 0.65f * unit(random));
        points.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

inline BooleanCase Pair(Loop a, Loop b) { return {{std::move(a)}, {{std::move(b)}}}; }

// Random star pairs: crossings in general position.
inline CaseSet RandomStars(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> offset(-60.0f, 60.0f);
    CaseSet set{"random stars", {}};
    for (int i = 0; i < count; ++i) {
        Loop a = StarPolygon(random, Vector2(0, 0), 50.0f);
        Loop b = StarPolygon(random, Vector2(offset(random), offset(random)), 50.0f);
        set.cases.push_back(Pair(std::move(a), std::move(b)));
    }
    return set;
}

// A skyline of unit-wide columns with integer heights standing on y = base (or hanging from
// it when `down`), clockwise. Equal neighbouring heights share one roof edge.
inline Loop Skyline(std::mt19937& random, int columns, float x0, float base, bool down) {
    std::uniform_int_distribution<int> height(1, 4);
    std::vector<int> h;
    for (int i = 0; i < columns; ++i) h.push_back(height(random));
    float s = down ? -1.0f : 1.0f;
    Loop loop;
    loop.push_back({x0, base});
    for (int i = 0; i < columns; ++i) {
        if (i == 0 || h[static_cast<std::size_t>(i)] != h[static_cast<std::size_t>(i) - 1]) {
            float x = x0 + static_cast<float>(i);
            loop.push_back({x, base + s * static_cast<float>(h[static_cast<std::size_t>(i)])});
        }
        // Close the column's roof where the next one differs (or at the end).
        if (i + 1 == columns || h[static_cast<std::size_t>(i) + 1] != h[static_cast<std::size_t>(i)]) {
            loop.push_back({x0 + static_cast<float>(i + 1),
                            base + s * static_cast<float>(h[static_cast<std::size_t>(i)])});
        }
    }
    loop.push_back({x0 + static_cast<float>(columns), base});
    return Clockwise(loop);
}

// Integer skylines standing on the same ground, or one hanging from above into the other:
// long shared edges, shared corners and edges that touch end to end.
inline CaseSet Skylines(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> shift(-3, 3);
    std::uniform_int_distribution<int> columns(3, 9);
    std::uniform_int_distribution<int> kind(0, 2);
    CaseSet set{"integer skylines", {}};
    for (int i = 0; i < count; ++i) {
        Loop a = Skyline(random, columns(random), 0.0f, 0.0f, false);
        int k = kind(random);
        Loop b = k == 0   ? Skyline(random, columns(random), static_cast<float>(shift(random)), 0.0f, false)
                 : k == 1 ? Skyline(random, columns(random), static_cast<float>(shift(random)), 5.0f, true)
                          : Skyline(random, columns(random), static_cast<float>(shift(random)), 3.0f, true);
        set.cases.push_back(Pair(std::move(a), std::move(b)));
    }
    return set;
}

// Shapes built on each other's edges: a triangle or a quad standing on an edge of a random
// star, outside or inside it, sharing that edge exactly; and rectangles that share part of a
// side on an integer grid.
inline CaseSet SharedEdges(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> grid(0, 6);
    CaseSet set{"shared edges", {}};
    for (int i = 0; i < count; ++i) {
        if (i % 3 == 2) {
            int x0 = grid(random), y0 = grid(random);
            int w = 1 + grid(random) % 4, h = 1 + grid(random) % 4;
            Loop a = Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x0 + w),
                          static_cast<float>(y0 + h));
            // A rectangle on one of a's sides, over part of it, outside or overlapping.
            int side = grid(random) % 4;
            int from = grid(random) % (w + 1), to = grid(random) % (h + 1);
            int depth = 1 + grid(random) % 3;
            int into = grid(random) % 2 == 0 ? 1 : -1;
            float fx0 = static_cast<float>(x0), fy0 = static_cast<float>(y0);
            float fx1 = static_cast<float>(x0 + w), fy1 = static_cast<float>(y0 + h);
            Loop b;
            float lo = static_cast<float>(std::min(from, to)),
                  hi = static_cast<float>(std::max(from, to) + 1);
            if (side == 0) b = Rect(fx0 + lo, fy1, fx0 + hi, fy1 + static_cast<float>(into * depth));
            if (side == 1) b = Rect(fx1, fy0 + lo, fx1 + static_cast<float>(into * depth), fy0 + hi);
            if (side == 2) b = Rect(fx0 + lo, fy0, fx0 + hi, fy0 - static_cast<float>(into * depth));
            if (side == 3) b = Rect(fx0, fy0 + lo, fx0 - static_cast<float>(into * depth), fy0 + hi);
            set.cases.push_back(Pair(std::move(a), Clockwise(std::move(b))));
            continue;
        }
        Loop a = StarPolygon(random, Vector2(0, 0), 10.0f, 5, 12);
        std::size_t k = static_cast<std::size_t>(random() % a.size());
        Vector2 p = a[k];
        Vector2 q = a[(k + 1) % a.size()];
        Vector2 along = q - p;
        // A clockwise loop has its inside on the right of each edge: its outward side is left.
        Vector2 outward(-along.y, along.x);
        float d = (0.2f + 0.8f * unit(random)) * (i % 3 == 0 ? 1.0f : -0.3f);
        Loop b;
        if (i % 2 == 0) {
            b = {p, q, (p + q) * 0.5f + outward * d};
        } else {
            b = {p, q, q + outward * d, p + outward * d};
        }
        set.cases.push_back(Pair(std::move(a), Clockwise(std::move(b))));
    }
    return set;
}

// Integer rectangles, diamonds and right triangles on a small grid: corners on corners, corners
// on edges, shared and overlapping edges, and now and then the very same shape.
inline CaseSet TouchingOnAGrid(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> grid(0, 4);
    auto shape = [&]() {
        int kind = grid(random) % 3;
        float x0 = static_cast<float>(grid(random)), y0 = static_cast<float>(grid(random));
        float w = static_cast<float>(1 + grid(random) % 3), h = static_cast<float>(1 + grid(random) % 3);
        if (kind == 0) return Rect(x0, y0, x0 + w, y0 + h);
        if (kind == 1) {
            return Clockwise({{x0, y0 + h}, {x0 + w, y0 + 2 * h}, {x0 + 2 * w, y0 + h}, {x0 + w, y0}});
        }
        return Clockwise({{x0, y0}, {x0, y0 + h}, {x0 + w, y0}});
    };
    CaseSet set{"touching on a grid", {}};
    for (int i = 0; i < count; ++i) {
        Loop a = shape();
        Loop b = shape();
        set.cases.push_back(Pair(std::move(a), std::move(b)));
    }
    // The cases the worked examples single out: a diamond inscribed in a square, squares that
    // meet at one corner, a square inside another touching two of its sides.
    set.cases.push_back(Pair(Rect(0, 0, 2, 2), Clockwise({{0, 1}, {1, 2}, {2, 1}, {1, 0}})));
    set.cases.push_back(Pair(Rect(0, 0, 1, 1), Rect(1, 1, 2, 2)));
    set.cases.push_back(Pair(Rect(0, 0, 3, 3), Rect(0, 0, 1, 1)));
    set.cases.push_back(Pair(Rect(0, 0, 1, 1), Rect(1, 0, 2, 1)));
    return set;
}

// The touching grid shapes and the shared-edge shapes with every corner moved by up to
// `mostSteps` float
// steps: edges that nearly overlap, corners that nearly meet, as rounding leaves real shapes.
// Near zero the step is that of 1 (not the far finer one of the coordinate itself), so that the
// reference, which works on an integer grid, sees every move.
inline CaseSet NearMisses(int count, std::uint32_t seed, int mostSteps) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> steps(-mostSteps, mostSteps);
    CaseSet source = TouchingOnAGrid(count / 2, seed + 1);
    CaseSet shared = SharedEdges(count - count / 2, seed + 2);
    source.cases.insert(source.cases.end(), shared.cases.begin(), shared.cases.end());
    auto nudge = [&](float v) {
        float magnitude = std::max(std::fabs(v), 1.0f);
        float step = std::nextafter(magnitude, 1e30f) - magnitude;
        return v + static_cast<float>(steps(random)) * step;
    };
    CaseSet set{"near misses", {}};
    for (BooleanCase c : source.cases) {
        for (Loop& loop : c.targets) {
            for (Vector2& p : loop) p = Vector2(nudge(p.x), nudge(p.y));
        }
        for (Loops& loops : c.others) {
            for (Loop& loop : loops) {
                for (Vector2& p : loop) p = Vector2(nudge(p.x), nudge(p.y));
            }
        }
        set.cases.push_back(std::move(c));
    }
    return set;
}

// The same loop twice (also starting elsewhere and walked the other way), and loops nested
// inside one another, apart or touching.
inline CaseSet IdenticalAndNested(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    CaseSet set{"identical and nested", {}};
    for (int i = 0; i < count; ++i) {
        Loop a = StarPolygon(random, Vector2(0, 0), 10.0f, 3, 20);
        Loop b = a;
        switch (i % 6) {
            case 0:
                break;
            case 1:
                std::rotate(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2), b.end());
                break;
            case 2:
                std::reverse(b.begin(), b.end());
                break;
            case 3:
                b = ScaledAbout(a, Vector2(0, 0), 0.3f);
                break;
            case 4:
                b = ScaledAbout(a, Vector2(0, 0), 2.0f);
                break;
            default: {
                // A smaller square inside a larger one, sharing a corner and two sides.
                float s = 1.0f + static_cast<float>(i % 4);
                a = Rect(0, 0, 2 * s, 2 * s);
                b = Rect(0, 0, s, s);
                break;
            }
        }
        set.cases.push_back(Pair(std::move(a), std::move(b)));
    }
    return set;
}

// A comb standing on a base bar, its teeth crossed by a long bar (two crossings per tooth),
// or two combs whose teeth mesh.
inline Loop Comb(int teeth, float x0, float y0, float toothWidth, float gap, float length, bool down) {
    float s = down ? -1.0f : 1.0f;
    Loop loop;
    float pitch = toothWidth + gap;
    float width = pitch * static_cast<float>(teeth) - gap;
    loop.push_back({x0, y0});
    for (int i = 0; i < teeth; ++i) {
        float x = x0 + pitch * static_cast<float>(i);
        loop.push_back({x, y0 + s * (1.0f + length)});
        loop.push_back({x + toothWidth, y0 + s * (1.0f + length)});
        if (i + 1 < teeth) {
            loop.push_back({x + toothWidth, y0 + s});
            loop.push_back({x + pitch, y0 + s});
        }
    }
    loop.push_back({x0 + width, y0});
    return Clockwise(loop);
}

inline CaseSet Combs(int count) {
    CaseSet set{"combs", {}};
    for (int i = 0; i < count; ++i) {
        int teeth = 55 + 10 * i;
        if (i % 2 == 0) {
            Loop comb = Comb(teeth, 0, 0, 0.5f, 0.5f, 3.0f, false);
            float width = static_cast<float>(teeth);
            Loop bar = Rect(-1.0f, 2.0f + 0.1f * static_cast<float>(i), width + 1.0f, 2.6f);
            set.cases.push_back(Pair(std::move(comb), std::move(bar)));
        } else {
            Loop up = Comb(teeth, 0, 0, 0.4f, 0.6f, 3.0f, false);
            Loop down = Comb(teeth, 0.45f, 6.5f, 0.4f, 0.6f, 3.0f, true);
            set.cases.push_back(Pair(std::move(up), std::move(down)));
        }
    }
    return set;
}

// A 1000-corner circle with small squares and triangles standing across its rim.
inline CaseSet FineCircleRim(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    CaseSet set{"1000-gon rim", {}};
    for (int i = 0; i < count; ++i) {
        BooleanCase c;
        c.targets.push_back(RegularPolygon(Vector2(0, 0), 10.0f, 1000, 0.3f));
        int small = 1 + i % 4;
        for (int k = 0; k < small; ++k) {
            float a = 6.2831853f * unit(random);
            Vector2 on(10.0f * std::cos(a), 10.0f * std::sin(a));
            float size = 0.1f + 0.5f * unit(random);
            Loop shape =
                k % 2 == 0 ? RegularPolygon(on, size, 4, unit(random)) : RegularPolygon(on, size, 3, a);
            c.others.push_back({std::move(shape)});
        }
        set.cases.push_back(std::move(c));
    }
    return set;
}

// Targets with holes (a clockwise outline around a counter-clockwise hole) against a star or
// a bar that crosses the hole.
inline CaseSet TargetsWithHoles(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> offset(-8.0f, 8.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    CaseSet set{"targets with holes", {}};
    for (int i = 0; i < count; ++i) {
        BooleanCase c;
        c.targets.push_back(RegularPolygon(Vector2(0, 0), 10.0f, 24, 0.1f));
        Vector2 holeAt(offset(random) * 0.3f, offset(random) * 0.3f);
        c.targets.push_back(CounterClockwise(StarPolygon(random, holeAt, 5.0f, 5, 14)));
        if (i % 2 == 0) {
            c.others.push_back({StarPolygon(random, Vector2(offset(random), offset(random)), 9.0f)});
        } else {
            float y = offset(random) * 0.5f;
            float a = 3.0f * unit(random);
            Loop bar = Rect(-14.0f, y - 1.0f, 14.0f, y + 1.0f);
            for (Vector2& p : bar) {
                p = Vector2(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a));
            }
            c.others.push_back({Clockwise(bar)});
        }
        set.cases.push_back(std::move(c));
    }
    return set;
}

// Loops without area (all corners on one line, or on one point) and loops that cross
// themselves (a bow tie, a pentagram), against an ordinary square.
inline CaseSet DegenerateInputs() {
    CaseSet set{"degenerate inputs", {}};
    Loop square = Rect(0, 0, 4, 4);
    std::vector<Loop> flat = {
        {{1, 1}, {2, 2}, {3, 3}},         {{-1, 2}, {5, 2}},
        {{2, 2}, {2, 2}, {2, 2}, {2, 2}}, {{0, 0}, {0, 4}, {0, 2}},
        {{1, 1}, {1, 3}, {1, 1}, {1, 3}},
    };
    std::vector<Loop> crossing = {
        {{0, 0}, {2, 2}, {2, 0}, {0, 2}},
        RegularPolygon(Vector2(2, 2), 3.0f, 5, 0.0f),
        {{1, -1}, {1, 5}, {3, 5}, {3, 3}, {-1, 3}, {-1, 1}, {3, 1}, {3, -1}},
    };
    // The pentagram: every second corner of the pentagon.
    Loop& pentagon = crossing[1];
    pentagon = {pentagon[0], pentagon[2], pentagon[4], pentagon[1], pentagon[3]};
    for (const Loop& bad : flat) {
        set.cases.push_back(Pair(square, bad));
        set.cases.push_back(Pair(bad, square));
    }
    for (const Loop& bad : crossing) {
        set.cases.push_back(Pair(square, bad));
        set.cases.push_back(Pair(bad, square));
    }
    return set;
}

// Walls as the game builds them: a 64-corner disc with six 16-corner notches across its rim and
// a bar across it; and a disc with holes (a clockwise outline around counter-clockwise holes, as a
// union leaves them) crossed by a bar.
inline CaseSet RimNotchedWalls(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    CaseSet set{"rim-notched wall", {}};
    for (int i = 0; i < count; ++i) {
        BooleanCase c;
        float turn = 6.2831853f * unit(random);
        c.targets.push_back(RegularPolygon(Vector2(0, 0), 1.0f, 64, turn));
        for (int k = 0; k < 6; ++k) {
            float a = turn + 6.2831853f * (static_cast<float>(k) + 0.3f * unit(random)) / 6.0f;
            Vector2 on(std::cos(a) * (0.95f + 0.1f * unit(random)),
                       std::sin(a) * (0.95f + 0.1f * unit(random)));
            c.others.push_back({RegularPolygon(on, 0.18f + 0.05f * unit(random), 16, unit(random))});
        }
        float y = 0.4f * (unit(random) - 0.5f);
        Loop bar = Rect(-1.3f, y - 0.08f, 1.3f, y + 0.08f);
        float a = 3.0f * unit(random);
        for (Vector2& p : bar) {
            p = Vector2(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a));
        }
        c.others.push_back({Clockwise(bar)});
        set.cases.push_back(std::move(c));
    }
    return set;
}

inline CaseSet WallsWithInnerHoles(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    CaseSet set{"wall with inner holes", {}};
    for (int i = 0; i < count; ++i) {
        BooleanCase c;
        float turn = 6.2831853f * unit(random);
        c.targets.push_back(RegularPolygon(Vector2(0, 0), 1.0f, 64, turn));
        for (int k = 0; k < 4; ++k) {
            float a = turn + 6.2831853f * (static_cast<float>(k) + 0.2f * unit(random)) / 4.0f;
            Vector2 at(0.55f * std::cos(a), 0.55f * std::sin(a));
            c.targets.push_back(
                CounterClockwise(RegularPolygon(at, 0.2f + 0.05f * unit(random), 16, unit(random))));
        }
        float y = 0.3f * (unit(random) - 0.5f);
        Loop bar = Rect(-1.3f, y - 0.1f, 1.3f, y + 0.1f);
        float a = 3.0f * unit(random);
        for (Vector2& p : bar) {
            p = Vector2(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a));
        }
        c.others.push_back({Clockwise(bar)});
        set.cases.push_back(std::move(c));
    }
    return set;
}

}  // namespace booleans_reference
