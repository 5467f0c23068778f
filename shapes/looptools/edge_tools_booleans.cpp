// The boolean operations of the clipper: union, subtraction and intersection over lists of
// loops. Each runs the overlay of all its loops once, keeps what the operation's rules keep,
// checks the result, and only then hands out pooled loops.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/scene/log.h"
#include "shapes/looptools/edge_tools.h"
#include "shapes/looptools/loop_overlay.h"
#include "shapes/looptools/result_check.h"
#include "shapes/looptools/strip_group_transform.h"

namespace QORMaths::QORLoopTools {

using engine::Vector2;

struct EdgeToolsBooleans {
    // A second look at the meeting points, this many times coarser, when the first result
    // fails its check.
    static constexpr double kRetrySnapScale = 4.0;

    // What one operation works on: the overlay's inputs and where each came from.
    struct Source {
        EdgeStripInfo* loop;
        // Group number (MergeAll, or drillers), or -1 for the targets.
        int group;
        int indexInGroup;
    };
    // One loop of the result before it becomes a pooled loop.
    struct Planned {
        int first, count;  // into points
        // An untouched input handed back (itself or a copy), or -1.
        int source;
        bool flipSource;
        // Built loops are listed as the walk lists them; differences reverse that list.
        bool walkReversed;
    };

    struct Scratch {
        std::vector<LoopOverlay::Input> inputs;
        std::vector<Source> sources;
        std::vector<Planned> planned;
        std::vector<Vector2> points;
        std::vector<ResultCheck::Span> spans;
        std::vector<Vector2> walk;
        std::vector<int> pieces;
        Scratch() {
            inputs.reserve(64);
            sources.reserve(64);
            planned.reserve(64);
            points.reserve(1024);
            spans.reserve(64);
            walk.reserve(256);
            pieces.reserve(64);
        }
    };
    static Scratch& scratch() {
        static Scratch s;
        return s;
    }

    static const char* operationName(BooleanMode mode) {
        switch (mode) {
            case BooleanMode::Drill:
                return "subtraction";
            case BooleanMode::Common:
                return "intersection";
            default:
                return "union";
        }
    }

    static void log(BooleanMode mode, std::string_view caller, std::string_view what) {
        std::string line = "EdgeTools: ";
        line += operationName(mode);
        if (!caller.empty()) {
            line += " for \"";
            line += caller;
            line += "\"";
        }
        line += ": ";
        line += what;
        engine::Log::Error(engine::LogChannel::Shapes, line);
    }

    static std::string describe(const Source& source) {
        std::string text = "loop " + std::to_string(source.indexInGroup);
        text += source.group < 0 ? " of the targets" : " of group " + std::to_string(source.group);
        return text;
    }

    // Region containment of two planned pieces: whether the first one's corner lies inside the
    // second (pieces never cross, so one corner decides).
    static bool insidePiece(const std::vector<Vector2>& points, const Planned& inner, const Planned& outer) {
        Vector2 p = points[static_cast<std::size_t>(inner.first)];
        // Prefer a corner that is not a corner of the outer loop (they may touch).
        for (int k = 0; k < inner.count; ++k) {
            Vector2 q = points[static_cast<std::size_t>(inner.first + k)];
            bool shared = false;
            for (int j = 0; j < outer.count && !shared; ++j) {
                Vector2 o = points[static_cast<std::size_t>(outer.first + j)];
                shared = o.x == q.x && o.y == q.y;
            }
            if (!shared) {
                p = q;
                break;
            }
        }
        int winding = 0;
        for (int k = 0; k < outer.count; ++k) {
            Vector2 a = points[static_cast<std::size_t>(outer.first + k)];
            Vector2 b = points[static_cast<std::size_t>(outer.first + (k + 1 == outer.count ? 0 : k + 1))];
            bool aAbove = a.y > p.y, bAbove = b.y > p.y;
            if (aAbove == bAbove) continue;
            double side = (static_cast<double>(b.x) - a.x) * (static_cast<double>(p.y) - a.y) -
                          (static_cast<double>(p.x) - a.x) * (static_cast<double>(b.y) - a.y);
            if (bAbove) {
                if (side > 0.0) ++winding;
            } else if (side < 0.0) {
                --winding;
            }
        }
        return winding != 0;
    }

    // Lays out the result loops of the overlay as the operation hands them out: which ones,
    // in which order, which way round and from which corner.
    static void plan(BooleanMode mode, const LoopOverlay& overlay, Scratch& s) {
        s.planned.clear();
        s.points.clear();
        const std::vector<Vector2>& from = overlay.Points();
        auto add = [&](const LoopOverlay::ResultLoop& r) {
            // The overlay lists every loop with the region on its right; an intersection hands
            // them out the other way round.
            bool flip = mode == BooleanMode::Common;
            Planned p{static_cast<int>(s.points.size()), r.count, -1, false, mode == BooleanMode::Drill};
            if (r.untouched) {
                // Its own corners, from its first corner on, backwards when it is turned.
                p.source = r.source;
                p.flipSource = flip != r.reversed;
                for (int k = 0; k < r.count; ++k) {
                    int at = flip ? (k == 0 ? 0 : r.count - k) : k;
                    s.points.push_back(from[static_cast<std::size_t>(r.first + at)]);
                }
                if (r.source < 0) p.flipSource = false;
            } else if (mode == BooleanMode::Drill) {
                // The walk runs against the region and is listed backwards: the loop starts just
                // after the walk's first crossing.
                for (int k = 0; k < r.count; ++k)
                    s.points.push_back(from[static_cast<std::size_t>(r.first + (r.start + 1 + k) % r.count)]);
            } else if (flip) {
                for (int k = 0; k < r.count; ++k)
                    s.points.push_back(
                        from[static_cast<std::size_t>(r.first + (r.start - k + r.count) % r.count)]);
            } else {
                for (int k = 0; k < r.count; ++k)
                    s.points.push_back(from[static_cast<std::size_t>(r.first + (r.start + k) % r.count)]);
            }
            s.planned.push_back(p);
        };
        const std::vector<LoopOverlay::ResultLoop>& results = overlay.Results();
        bool anyHole = false;
        // Pieces first, then holes; a difference keeps no holes.
        for (const LoopOverlay::ResultLoop& r : results) {
            if (!r.hole) add(r);
            anyHole = anyHole || r.hole;
        }
        if (mode != BooleanMode::Drill) {
            for (const LoopOverlay::ResultLoop& r : results) {
                if (r.hole) add(r);
            }
        } else if (anyHole) {
            // With its holes filled, pieces that stood inside them are covered.
            s.pieces.clear();
            for (std::size_t i = 0; i < s.planned.size(); ++i) {
                bool covered = false;
                for (std::size_t j = 0; j < s.planned.size() && !covered; ++j) {
                    if (i != j) covered = insidePiece(s.points, s.planned[i], s.planned[j]);
                }
                if (!covered) s.pieces.push_back(static_cast<int>(i));
            }
            if (s.pieces.size() != s.planned.size()) {
                std::size_t kept = 0;
                for (int i : s.pieces) s.planned[kept++] = s.planned[static_cast<std::size_t>(i)];
                s.planned.resize(kept);
            }
        }
    }

    // Area bounds of the result from the inputs: a piece of an operand counts its area, a hole
    // takes its area away.
    static ResultCheck::Rules rules(BooleanMode mode, const LoopOverlay& overlay, const Scratch& s,
                                    int operands) {
        ResultCheck::Rules r;
        r.piecesClockwise = mode != BooleanMode::Common;
        r.holesAllowed = mode != BooleanMode::Drill;
        static std::vector<double> pieces, holes, largestPiece;
        pieces.assign(static_cast<std::size_t>(operands), 0.0);
        holes.assign(static_cast<std::size_t>(operands), 0.0);
        largestPiece.assign(static_cast<std::size_t>(operands), 0.0);
        double all = 0.0, perimeter = 0.0;
        for (std::size_t i = 0; i < s.inputs.size(); ++i) {
            auto op = static_cast<std::size_t>(s.inputs[i].operand);
            double area = overlay.InputArea(static_cast<int>(i));
            perimeter += overlay.InputPerimeter(static_cast<int>(i));
            all += area;
            if (overlay.InputIsHole(static_cast<int>(i))) {
                holes[op] += area;
            } else {
                pieces[op] += area;
                largestPiece[op] = std::max(largestPiece[op], area);
            }
        }
        r.areaTolerance = 1e-6 * all + 4.0 * overlay.SnapDistance() * perimeter;
        double otherPieces = 0.0;
        for (int op = 1; op < operands; ++op) otherPieces += pieces[static_cast<std::size_t>(op)];
        switch (mode) {
            case BooleanMode::Merge: {
                double lower = 0.0, upper = 0.0;
                for (int op = 0; op < operands; ++op) {
                    lower = std::max(lower, largestPiece[static_cast<std::size_t>(op)] -
                                                holes[static_cast<std::size_t>(op)]);
                    upper += pieces[static_cast<std::size_t>(op)];
                }
                r.minArea = lower;
                r.maxArea = upper;
                break;
            }
            case BooleanMode::Drill:
                r.minArea = largestPiece[0] - holes[0] - otherPieces;
                r.maxArea = pieces[0];
                break;
            case BooleanMode::Common:
                r.minArea = 0.0;
                r.maxArea = std::min(pieces[0], otherPieces);
                break;
        }
        return r;
    }

    static bool run(BooleanMode mode, int operands, std::string_view caller, LoopList& output,
                    OOBB_2D_Thin& fullOOBB) {
        Scratch& s = scratch();
        LoopOverlay& overlay = LoopOverlay::Shared();
        LoopOverlay::Settings settings;
        settings.rule = mode == BooleanMode::Drill    ? OverlayRule::FirstWithoutOthers
                        : mode == BooleanMode::Common ? OverlayRule::FirstWithAnyOther
                                                      : OverlayRule::AnyInside;
        settings.signs = OverlaySigns::ByNesting;
        // A subtraction builds no holes, but a notch that meets the outline at one point is no
        // hole: it stays in the outline's loop.
        settings.keepTouchingHoles = mode == BooleanMode::Drill;
        settings.operandCount = std::max(operands, 1);
        // The walk of a crossing-by-crossing merge starts from the last target (a union takes
        // its loops from the end of the list).
        settings.mainInput = -1;
        for (int i = 0; i < static_cast<int>(s.inputs.size()); ++i) {
            if (mode == BooleanMode::Merge || s.sources[static_cast<std::size_t>(i)].group < 0)
                settings.mainInput = i;
        }
        const char* why = nullptr;
        bool built = false;
        for (int attempt = 0; attempt < 2 && !built; ++attempt) {
            settings.snapScale = attempt == 0 ? 1.0 : kRetrySnapScale;
            LoopOverlay::Outcome outcome = overlay.Run(s.inputs, settings);
            if (outcome == LoopOverlay::Outcome::Refused) {
                int refused = overlay.RefusedInput();
                std::string what = describe(s.sources[static_cast<std::size_t>(refused)]);
                what += overlay.RefusedForCrossing()
                            ? " crosses or overlaps itself; nothing was changed"
                            : " has a corner that is not a number; nothing was changed";
                log(mode, caller, what);
                return false;
            }
            if (outcome == LoopOverlay::Outcome::Inconsistent) {
                why = "the meeting points did not close into loops";
                continue;
            }
            plan(mode, overlay, s);
            s.spans.clear();
            for (const Planned& p : s.planned) s.spans.push_back({p.first, p.count});
            why = ResultCheck::Shared().Check(s.points, s.spans,
                                              rules(mode, overlay, s, settings.operandCount));
            built = why == nullptr;
        }
        if (!built) {
            log(mode, caller, std::string("the result would have ") + why + "; nothing was changed");
            return false;
        }
        for (int left : overlay.LeftOut())
            log(mode, caller,
                describe(s.sources[static_cast<std::size_t>(left)]) + " has no area and is left out");
        for (const Planned& p : s.planned) {
            EdgeStripInfo* loop;
            if (p.source >= 0) {
                EdgeStripInfo* own = s.sources[static_cast<std::size_t>(p.source)].loop;
                loop = own->imOriginal ? EdgeStripInfo::New(*own) : own;
                if (p.flipSource) loop->debugInvert();
                loop->DirtyCache();
                loop->CalcOOBB();
            } else if (p.walkReversed) {
                s.walk.assign(s.points.begin() + p.first, s.points.begin() + p.first + p.count);
                std::reverse(s.walk.begin(), s.walk.end());
                loop = EdgeTools::newRecycledStrip(true, s.walk.data(), p.count);
            } else {
                loop = EdgeTools::newRecycledStrip(false, s.points.data() + p.first, p.count);
            }
            output.push_back(loop);
        }
        fullOOBB = EdgeTools::CalcFullOOBB(output);
        return true;
    }

    static void addGroup(const StripGroupTransform& group, int number, int operand) {
        Scratch& s = scratch();
        for (std::size_t k = 0; k < group.myStrips.size(); ++k) {
            s.inputs.push_back({group.myStrips[k], operand, 0});
            s.sources.push_back({group.myStrips[k], number, static_cast<int>(k)});
        }
    }

    // Loop identities for this operation, targets first; ranks follow the order in which the
    // walk of a crossing-by-crossing merge would take the loops up, and the windings it would
    // walk them with (a subtraction walks counter-clockwise targets and clockwise drillers, an
    // intersection counter-clockwise loops).
    static void number(BooleanMode mode) {
        Scratch& s = scratch();
        EdgeStripInfo::UniqueStripIDCounter = 1;
        for (const Source& source : s.sources)
            source.loop->uniqueStripMergeID = EdgeStripInfo::UniqueStripIDCounter++;
        int n = static_cast<int>(s.inputs.size());
        int targets = 0;
        for (const Source& source : s.sources) targets += source.group < 0 ? 1 : 0;
        for (int i = 0; i < n; ++i) {
            bool target = s.sources[static_cast<std::size_t>(i)].group < 0;
            LoopOverlay::Input& input = s.inputs[static_cast<std::size_t>(i)];
            if (mode == BooleanMode::Merge) {
                input.rank = n - 1 - i;
            } else {
                input.rank = target ? targets - 1 - i : i;
            }
            using Walk = LoopOverlay::WalkWinding;
            input.walk = mode == BooleanMode::Drill    ? (target ? Walk::CounterClockwise : Walk::Clockwise)
                         : mode == BooleanMode::Common ? Walk::CounterClockwise
                                                       : Walk::AsGiven;
        }
    }
};

// ---------------------------------------------------------------- entry points

bool EdgeTools::MergeDualListWithMode(BooleanMode mergeMode, LoopList& culledOriginal,
                                      const GroupList* culledOriginal_Drillers,
                                      LoopList& outFinalResult_Recycled, OOBB_2D_Thin& fullOOBB,
                                      std::string_view caller) {
    EdgeToolsBooleans::Scratch& s = EdgeToolsBooleans::scratch();
    s.inputs.clear();
    s.sources.clear();
    outFinalResult_Recycled.clear();
    fullOOBB = OOBB_2D_Thin::zero;
    for (std::size_t k = 0; k < culledOriginal.size(); ++k) {
        s.inputs.push_back({culledOriginal[k], 0, 0});
        s.sources.push_back({culledOriginal[k], -1, static_cast<int>(k)});
    }
    int operands = 1;
    if (culledOriginal_Drillers != nullptr) {
        for (std::size_t g = 0; g < culledOriginal_Drillers->size(); ++g)
            EdgeToolsBooleans::addGroup(*(*culledOriginal_Drillers)[g], static_cast<int>(g), operands++);
    }
    // With no targets a subtraction or an intersection has nothing to give.
    if (culledOriginal.empty() && mergeMode != BooleanMode::Merge) return true;
    EdgeToolsBooleans::number(mergeMode);
    if (s.inputs.empty()) return true;
    return EdgeToolsBooleans::run(mergeMode, operands, caller, outFinalResult_Recycled, fullOOBB);
}

bool EdgeTools::MergeAll(const GroupList& culledOriginal, LoopList& outFinalResult_Recycled,
                         OOBB_2D_Thin& fullOOBB, std::string_view caller) {
    EdgeToolsBooleans::Scratch& s = EdgeToolsBooleans::scratch();
    s.inputs.clear();
    s.sources.clear();
    outFinalResult_Recycled.clear();
    fullOOBB = OOBB_2D_Thin::zero;
    for (std::size_t g = 0; g < culledOriginal.size(); ++g)
        EdgeToolsBooleans::addGroup(*culledOriginal[g], static_cast<int>(g), static_cast<int>(g));
    EdgeToolsBooleans::number(BooleanMode::Merge);
    if (s.inputs.empty()) return true;
    return EdgeToolsBooleans::run(BooleanMode::Merge, static_cast<int>(culledOriginal.size()), caller,
                                  outFinalResult_Recycled, fullOOBB);
}

void EdgeTools::PreProcessAll(const GroupList& booleanGroups) {
    for (StripGroupTransform* group : booleanGroups) group->PrecalcNewEdgeTransforms();
}

void EdgeTools::CheckContainerErrors(LoopList& containers) {
    auto keep = std::remove_if(containers.begin(), containers.end(), [](EdgeStripInfo* loop) {
        if (loop->Validate()) return false;
        // The group owned it; dropping it without returning it would leak it from the pool.
        loop->Recycle();
        return true;
    });
    containers.erase(keep, containers.end());
}

void EdgeTools::UpdateLoopOOBBs(LoopList& containers) {
    for (EdgeStripInfo* loop : containers) loop->CalcOOBB();
}

OOBB_2D_Thin EdgeTools::CalcFullOOBB(const LoopList& containers) {
    OOBB_2D_Thin box = OOBB_2D_Thin::zero;
    bool first = true;
    for (const EdgeStripInfo* loop : containers) {
        if (first) {
            box.Init(loop->stripOOBB.Min());
            first = false;
        } else {
            box.Update(loop->stripOOBB.Min());
        }
        box.Update(loop->stripOOBB.Max());
    }
    return box;
}

}  // namespace QORMaths::QORLoopTools
