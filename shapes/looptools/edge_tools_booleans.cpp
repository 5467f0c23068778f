// The boolean drivers of the clipper: union, subtraction and intersection over lists of loops,
// merged pair by pair with the kernel, re-running the loops a merge splits off.
#include <algorithm>
#include <cstddef>

#include "shapes/looptools/edge_tools.h"
#include "shapes/looptools/edge_tools_scratch.h"
#include "shapes/looptools/strip_group_transform.h"
#include "shapes/shape_log.h"

namespace QORMaths::QORLoopTools {

using engine::Vector2;
using Result = EdgeTools::ConnectionResult;
namespace Scratch = EdgeToolsScratch;
using State = EdgeToolsScratch::State;

namespace {

void eraseValue(LoopList& list, const EdgeStripInfo* loop) {
    auto it = std::find(list.begin(), list.end(), loop);
    if (it != list.end()) list.erase(it);
}

void append(LoopList& to, const LoopList& from) { to.insert(to.end(), from.begin(), from.end()); }

float pointSegmentDistanceSqr(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float length = ab.sqrMagnitude();
    float t = length > 0.0f ? Vector2::Dot(p - a, ab) / length : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + ab * t)).sqrMagnitude();
}

// Whether some corner or edge middle of `w` lies clearly outside `m` (not just on its border).
bool reachesBeyond(EdgeStripInfo& w, EdgeStripInfo& m) {
    constexpr float kOnBorderSqr = 1e-8f;
    for (const EdgePoints* edge : w.edgeStrip_recycled) {
        for (Vector2 p : {edge->targetAligned_P0, (edge->targetAligned_P0 + edge->targetAligned_P1) * 0.5f}) {
            if (EdgeTools::IsHitCountInside(EdgeTools::isPointInsideLoop(p, m))) continue;
            float nearest = 3.4e38f;
            for (const EdgePoints* border : m.edgeStrip_recycled) {
                nearest = std::min(
                    nearest, pointSegmentDistanceSqr(p, border->targetAligned_P0, border->targetAligned_P1));
            }
            if (nearest > kOnBorderSqr) return true;
        }
    }
    return false;
}

// A pair of an intersection target and the loop it outputs because one lies inside the other.
struct NestedOutput {
    EdgeStripInfo* target;
    EdgeStripInfo* inner;
};

}  // namespace

// The state of one running operation (the operation is not re-entrant).
struct EdgeToolsDrivers {
    static constexpr int kMaxLoopRuns = 20000;
    static inline bool failed = false;
    static inline int loopRuns = 0;
    static inline LoopSet<EdgeStripInfo> swallowedTargets{100};
    static inline std::vector<NestedOutput> nestedOutputs = [] {
        std::vector<NestedOutput> list;
        list.reserve(30);
        return list;
    }();

    static EdgeStripInfo* copyOf(EdgeStripInfo& loop) { return Scratch::Track(EdgeStripInfo::New(loop)); }

    // A marked loop is worked on through a pooled copy that takes its place in every link.
    static EdgeStripInfo* workingLoopFor(EdgeStripInfo& m) {
        if (!m.imOriginal) return &m;
        EdgeStripInfo* working = copyOf(m);
        EdgeTools::fixLinksToCloned(*working, m);
        return working;
    }

    static bool countRun() {
        if (++loopRuns <= kMaxLoopRuns) return true;
        QORShape::ShapeLog::Write("EdgeTools: boolean operation stopped: loops kept splitting without end");
        failed = true;
        return false;
    }

    static EdgeTools::PairMerge tryMerge(EdgeStripInfo& m, EdgeStripInfo& w, bool drilling) {
        EdgeTools::PairMerge outcome =
            EdgeTools::TryMerge2GivenLoops(m, w, drilling, Scratch::Get().mergeResult_Recycled);
        if (outcome == EdgeTools::PairMerge::WalkFailed) failed = true;
        return outcome;
    }

    // ------------------------------------------------------------ union

    static void recursiveChildKill(LoopSet<EdgeStripInfo>& queue, LoopList& all) {
        while (queue.Count() > 0) {
            for (int position = 0; position < queue.Count(); ++position) {
                EdgeStripInfo* entry = queue[position];
                if (entry->treeChildren.Count() == 0 && entry->treeParents.Count() > 0) {
                    for (int p = 0; p < entry->treeParents.Count(); ++p) queue.TryAdd(entry->treeParents[p]);
                    entry->RemoveLinksToMe();
                    eraseValue(all, entry);
                }
                // The entry moved into this position waits for the next pass.
                queue.Remove(entry);
            }
        }
    }

    static void Step3_MakeTreeAndEliminateInsiders(LoopList& all, bool doElimination) {
        LoopSet<EdgeStripInfo>& queue = Scratch::Get().toBeChecked4Elimination;
        if (doElimination) queue.Clear();
        for (std::size_t i = 0; i < all.size(); ++i) {
            EdgeStripInfo* a = all[i];
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                EdgeStripInfo* b = all[j];
                Result t = EdgeTools::TestIntersectionType(*a, *b);
                a->UpdateIntersectionInfo(b, t == Result::Intersects);
                if (t == Result::Inversed) a->SetParent(b);
                if (t == Result::OtherIsInside) b->SetParent(a);
            }
            if (doElimination && a->treeChildren.Count() == 0 && a->treeParents.Count() > 0) queue.TryAdd(a);
        }
        if (doElimination) recursiveChildKill(queue, all);
    }

    // A clockwise w that touches m without crossing it: kept as a loop of its own when it
    // reaches beyond m, so that its area is not lost from the union.

    static void keepTouchingLoop(EdgeStripInfo& m, EdgeStripInfo& w) {
        if (!reachesBeyond(w, m)) return;
        w.intersects2Others.Remove(&m);
        m.intersects2Others.Remove(&w);
        State& s = Scratch::Get();
        if (w.intersects2Others.Count() > 0) {
            s.retry_CCWLoops.push_back(&w);
        } else {
            s.newResults.push_back(w.imOriginal ? copyOf(w) : &w);
        }
    }

    static void CW_CW_Merge2Loops(LoopList& all, EdgeStripInfo& m, EdgeStripInfo& w, bool& dropped) {
        State& s = Scratch::Get();
        bool mWasCW = m.IsCWStrip();
        s.mergeResult_Recycled.clear();
        EdgeTools::PairMerge outcome = tryMerge(m, w, false);
        if (outcome == EdgeTools::PairMerge::WalkFailed) return;
        if (outcome == EdgeTools::PairMerge::Merged) {
            bool replaced = false;
            for (EdgeStripInfo* result : s.mergeResult_Recycled) {
                if (!replaced && result->IsCWStrip() == m.IsCWStrip()) {
                    EdgeTools::mergeToOriginal(m, result);
                    replaced = true;
                } else if (m.IsCWStrip()) {
                    EdgeTools::newCCWLoopCreated(result, all);
                } else {
                    EdgeTools::stealIntersectionsFrom(*result, m);
                    s.retry_CCWLoops.push_back(result);
                }
            }
            s.mergeResult_Recycled.clear();
            EdgeTools::stealIntersectionsFrom(m, w);
            EdgeTools::childElimination(all, m, w);
            w.RemoveLinksToMe();
            return;
        }
        if (!w.IsCWStrip()) {
            s.CCW_Results.push_back(w.imOriginal ? copyOf(w) : &w);
        } else {
            keepTouchingLoop(m, w);
        }
        if (!mWasCW && EdgeTools::TestIntersectionType(m, w) == Result::Inversed) {
            m.RemoveLinksToMe();
            dropped = true;
        }
    }

    static EdgeStripInfo* CW_CW_MergeWithList(LoopList& all, EdgeStripInfo& m, bool& dropped) {
        EdgeStripInfo* working = workingLoopFor(m);
        while (working->intersects2Others.Count() > 0 && !failed && !dropped) {
            EdgeStripInfo* w = working->intersects2Others.PopLast();
            eraseValue(all, w);
            CW_CW_Merge2Loops(all, *working, *w, dropped);
        }
        return working;
    }

    static void CW_CW_Merge(LoopList& all, EdgeStripInfo& m) {
        State& s = Scratch::Get();
        if (m.intersects2Others.Count() == 0) {
            s.newResults.push_back(m.imOriginal ? copyOf(m) : &m);
            return;
        }
        bool mWasCW = m.IsCWStrip();
        bool dropped = false;
        EdgeStripInfo* r = CW_CW_MergeWithList(all, m, dropped);
        if (failed) return;
        if (dropped) {
            eraseValue(all, &m);
            return;
        }
        if (r->IsCWStrip()) {
            s.newResults.push_back(r);
        } else if (!mWasCW) {
            s.CCW_Results.push_back(r);
        }
    }

    static void CW_CW_IteratingLoops(LoopList& all, LoopList& results) {
        State& s = Scratch::Get();
        s.newResults.clear();
        s.CCW_Results.clear();
        while (!failed) {
            s.retry_CCWLoops.clear();
            while (!all.empty() && !failed && countRun()) {
                EdgeStripInfo* m = all.back();
                all.pop_back();
                CW_CW_Merge(all, *m);
            }
            if (failed || s.retry_CCWLoops.empty()) break;
            append(all, s.retry_CCWLoops);
        }
        if (!failed) {
            append(results, s.newResults);
            append(results, s.CCW_Results);
        }
        s.newResults.clear();
        s.CCW_Results.clear();
        s.retry_CCWLoops.clear();
    }

    static void do_CW_CW_merging(const LoopList& targets, const LoopList& others, LoopList& output) {
        if (targets.empty() && others.empty()) return;
        State& s = Scratch::Get();
        s.workAll.assign(targets.begin(), targets.end());
        append(s.workAll, others);
        s.workResults.clear();
        for (EdgeStripInfo* loop : s.workAll) loop->ForceClear();
        Step3_MakeTreeAndEliminateInsiders(s.workAll, true);
        CW_CW_IteratingLoops(s.workAll, s.workResults);
        if (failed) return;
        EdgeTools::UpdateLoopOOBBs(s.workResults);
        append(output, s.workResults);
    }

    // ------------------------------------------------------------ difference

    static void CCW_CW_Merge2Loops(EdgeStripInfo& m, EdgeStripInfo& w, bool& dropped) {
        State& s = Scratch::Get();
        s.mergeResult_Recycled.clear();
        // The walk subtracts only from a counter-clockwise loop, but a cut leaves the working
        // loop clockwise: turn it back before the next driller, or that driller would be
        // added to it instead of cut out.
        if (m.IsCWStrip()) m.debugInvert();
        EdgeTools::PairMerge outcome = tryMerge(m, w, true);
        if (outcome == EdgeTools::PairMerge::WalkFailed) return;
        if (outcome == EdgeTools::PairMerge::Merged) {
            bool first = true;
            for (EdgeStripInfo* result : s.mergeResult_Recycled) {
                if (first) {
                    EdgeTools::mergeToOriginal(m, result);
                    first = false;
                } else if (m.IsCWStrip()) {
                    EdgeTools::stealIntersectionsFrom(*result, m);
                    s.retry_CCWLoops.push_back(result);
                } else {
                    Scratch::RecycleTracked(result);
                }
            }
            s.mergeResult_Recycled.clear();
            return;
        }
        if (EdgeTools::TestIntersectionType(m, w) == Result::Inversed) {
            m.RemoveLinksToMe();
            dropped = true;
        }
    }

    static EdgeStripInfo* CCW_CW_MergeWithList(EdgeStripInfo& m, bool& dropped) {
        EdgeStripInfo* working = workingLoopFor(m);
        while (working->intersects2Others.Count() > 0 && !failed && !dropped) {
            EdgeStripInfo* w = working->intersects2Others.PopLast();
            CCW_CW_Merge2Loops(*working, *w, dropped);
        }
        return working;
    }

    static void CCW_CW_Merge(EdgeStripInfo& m) {
        State& s = Scratch::Get();
        // A target wholly inside a driller is cut away entirely.
        if (swallowedTargets.Contains(&m)) return;
        if (m.intersects2Others.Count() > 0) {
            bool dropped = false;
            EdgeStripInfo* r = CCW_CW_MergeWithList(m, dropped);
            if (dropped || failed) return;
            if (!r->IsCWStrip()) r->debugInvert();
            s.CCW_Results.push_back(r);
            return;
        }
        if (!m.IsCWStrip()) m.debugInvert();
        s.CCW_Results.push_back(m.imOriginal ? copyOf(m) : &m);
    }

    // ------------------------------------------------------------ intersection

    static void CCWMergeWithList(EdgeStripInfo& m) {
        State& s = Scratch::Get();
        EdgeStripInfo* working = workingLoopFor(m);
        while (working->intersects2Others.Count() > 0 && !failed) {
            EdgeStripInfo* w = working->intersects2Others.PopLast();
            w->intersects2Others.Remove(working);
            s.mergeResult_Recycled.clear();
            if (tryMerge(*working, *w, false) == EdgeTools::PairMerge::Merged)
                append(s.CCW_Results, s.mergeResult_Recycled);
            s.mergeResult_Recycled.clear();
        }
        // The working loop itself is not output; a copy made here is recycled when the
        // operation ends.
    }

    static void CCW_Common(EdgeStripInfo& m) {
        State& s = Scratch::Get();
        // A loop wholly inside another is their intersection.
        for (const NestedOutput& nested : nestedOutputs) {
            if (nested.target == &m) s.CCW_Results.push_back(copyOf(*nested.inner));
        }
        if (m.intersects2Others.Count() == 0) return;
        CCWMergeWithList(m);
    }

    // ------------------------------------------------------------ shared by difference and intersection

    static void linkTargets(LoopList& targets, LoopList& others, BooleanMode mode) {
        swallowedTargets.Clear();
        nestedOutputs.clear();
        for (EdgeStripInfo* loop : targets) loop->ForceClear();
        for (EdgeStripInfo* loop : others) loop->ForceClear();
        for (EdgeStripInfo* target : targets) {
            for (EdgeStripInfo* other : others) {
                Result t = EdgeTools::TestIntersectionType(*target, *other);
                if (t == Result::Intersects) {
                    target->intersects2Others.TryAdd(other);
                } else if (mode == BooleanMode::Drill && t == Result::Inversed) {
                    swallowedTargets.TryAdd(target);
                } else if (mode == BooleanMode::Common && t == Result::Inversed) {
                    nestedOutputs.push_back({target, target});
                } else if (mode == BooleanMode::Common && t == Result::OtherIsInside) {
                    nestedOutputs.push_back({target, other});
                }
            }
        }
    }

    static void iterateTargets(LoopList& targets, LoopList& results, BooleanMode mode) {
        State& s = Scratch::Get();
        s.CCW_Results.clear();
        while (!failed) {
            s.retry_CCWLoops.clear();
            while (!targets.empty() && !failed && countRun()) {
                EdgeStripInfo* m = targets.back();
                targets.pop_back();
                if (mode == BooleanMode::Drill) {
                    CCW_CW_Merge(*m);
                } else {
                    CCW_Common(*m);
                }
            }
            if (failed || s.retry_CCWLoops.empty()) break;
            append(targets, s.retry_CCWLoops);
        }
        if (!failed) append(results, s.CCW_Results);
        s.CCW_Results.clear();
        s.retry_CCWLoops.clear();
    }

    static void do_CCW_with(const LoopList& targets, const LoopList& others, LoopList& output,
                            BooleanMode mode) {
        if (targets.empty()) return;
        State& s = Scratch::Get();
        s.workTargets.assign(targets.begin(), targets.end());
        s.workOthers.assign(others.begin(), others.end());
        s.workResults.clear();
        linkTargets(s.workTargets, s.workOthers, mode);
        iterateTargets(s.workTargets, s.workResults, mode);
        if (failed) return;
        EdgeTools::UpdateLoopOOBBs(s.workResults);
        append(output, s.workResults);
    }

    // ------------------------------------------------------------ entry

    static void assignIdentities(LoopList& targets, LoopList& others) {
        for (EdgeStripInfo* loop : targets) loop->uniqueStripMergeID = EdgeStripInfo::UniqueStripIDCounter++;
        for (EdgeStripInfo* loop : others) loop->uniqueStripMergeID = EdgeStripInfo::UniqueStripIDCounter++;
    }

    static bool run(BooleanMode mode, LoopList& output, OOBB_2D_Thin& fullOOBB) {
        State& s = Scratch::Get();
        LoopList& targets = s.tempOriginal_Target_Loops;
        LoopList& others = s.tempOriginal_2nd_Loops;
        EdgeStripInfo::UniqueStripIDCounter = 1;
        output.clear();
        s.created.clear();
        failed = false;
        loopRuns = 0;
        assignIdentities(targets, others);
        if (mode == BooleanMode::Drill) {
            for (EdgeStripInfo* loop : targets) {
                if (loop->IsCWStrip()) loop->debugInvert();
            }
            for (EdgeStripInfo* loop : others) {
                if (!loop->IsCWStrip()) loop->debugInvert();
            }
            do_CCW_with(targets, others, output, mode);
        } else if (mode == BooleanMode::Common) {
            for (LoopList* list : {&targets, &others}) {
                for (EdgeStripInfo* loop : *list) {
                    if (loop->IsCWStrip()) loop->debugInvert();
                }
            }
            do_CCW_with(targets, others, output, mode);
        } else {
            do_CW_CW_merging(targets, others, output);
        }
        if (failed) output.clear();
        finish(output);
        fullOOBB = EdgeTools::CalcFullOOBB(output);
        return !failed;
    }

    // Loops the operation made and does not hand out go back to their pool; no link survives
    // the operation (the links would point at recycled loops).
    static void finish(LoopList& output) {
        State& s = Scratch::Get();
        for (EdgeStripInfo* loop : s.created) {
            if (std::find(output.begin(), output.end(), loop) == output.end()) {
                loop->ForceClear();
                loop->Recycle();
            }
        }
        s.created.clear();
        for (LoopList* list : {&s.tempOriginal_Target_Loops, &s.tempOriginal_2nd_Loops, &output}) {
            for (EdgeStripInfo* loop : *list) {
                loop->ForceClear();
            }
        }
        s.tempOriginal_Target_Loops.clear();
        s.tempOriginal_2nd_Loops.clear();
        s.workAll.clear();
        s.workTargets.clear();
        s.workOthers.clear();
        s.workResults.clear();
        s.toBeChecked4Elimination.Clear();
        swallowedTargets.Clear();
        nestedOutputs.clear();
    }
};

// ---------------------------------------------------------------- link bookkeeping

void EdgeTools::mergeToOriginal(EdgeStripInfo& cloned, EdgeStripInfo* result) {
    for (EdgePoints* edge : cloned.edgeStrip_recycled) edge->Recycle();
    cloned.edgeStrip_recycled.clear();
    cloned.edgeStrip_recycled.swap(result->edgeStrip_recycled);
    cloned.uniqueStripMergeID = result->uniqueStripMergeID;
    cloned.CalcOOBB();
    cloned.DirtyCache();
    Scratch::RecycleTracked(result);
}

void EdgeTools::stealIntersectionsFrom(EdgeStripInfo& mergeMe, EdgeStripInfo& with) {
    for (int i = 0; i < with.intersects2Others.Count(); ++i) {
        EdgeStripInfo* other = with.intersects2Others[i];
        if (other->uniqueStripMergeID != mergeMe.uniqueStripMergeID) mergeMe.intersects2Others.TryAdd(other);
    }
}

void EdgeTools::fixLinksToCloned(EdgeStripInfo& cloned, EdgeStripInfo& original) {
    cloned.uniqueStripMergeID = original.uniqueStripMergeID;
    cloned.DirtyCache();
    for (int i = 0; i < original.intersects2Others.Count(); ++i) {
        EdgeStripInfo* other = original.intersects2Others[i];
        cloned.intersects2Others.TryAdd(other);
        if (other->intersects2Others.Remove(&original)) other->intersects2Others.TryAdd(&cloned);
    }
    for (int i = 0; i < original.treeParents.Count(); ++i) {
        EdgeStripInfo* parent = original.treeParents[i];
        cloned.treeParents.TryAdd(parent);
        if (parent->treeChildren.Remove(&original)) parent->treeChildren.TryAdd(&cloned);
    }
    for (int i = 0; i < original.treeChildren.Count(); ++i) {
        EdgeStripInfo* child = original.treeChildren[i];
        cloned.treeChildren.TryAdd(child);
        if (child->treeParents.Remove(&original)) child->treeParents.TryAdd(&cloned);
    }
    original.ForceClear();
}

void EdgeTools::newCCWLoopCreated(EdgeStripInfo* result, LoopList& all) {
    State& s = Scratch::Get();
    result->CalcOOBB();
    for (EdgeStripInfo* loop : all) {
        Result t = TestIntersectionType(*result, *loop);
        if (t == Result::Inversed) {
            // A hole of the merged loop that another loop fills.
            result->RemoveLinksToMe();
            Scratch::RecycleTracked(result);
            return;
        }
        if (t == Result::Intersects) result->intersects2Others.TryAdd(loop);
    }
    if (result->intersects2Others.Count() > 0) {
        s.retry_CCWLoops.push_back(result);
    } else {
        s.CCW_Results.push_back(result);
    }
}

void EdgeTools::childElimination(LoopList& all, EdgeStripInfo& merged, EdgeStripInfo& mergedWith) {
    for (int position = 0; position < merged.intersects2Others.Count();) {
        EdgeStripInfo* other = merged.intersects2Others[position];
        if (other->intersects2Others.Contains(&merged) && other->intersects2Others.Contains(&mergedWith)) {
            Result t = TestIntersectionType(merged, *other);
            if (t != Result::Intersects) {
                Result t2 = TestIntersectionType(mergedWith, *other);
                if (t == Result::OtherIsInside && t2 != Result::Intersects) {
                    merged.intersects2Others.RemoveAt(position);
                    eraseValue(all, other);
                    continue;
                }
            }
        }
        ++position;
    }
}

// ---------------------------------------------------------------- entry points

bool EdgeTools::MergeDualListWithMode(BooleanMode mergeMode, LoopList& culledOriginal,
                                      const GroupList* culledOriginal_Drillers,
                                      LoopList& outFinalResult_Recycled, OOBB_2D_Thin& fullOOBB) {
    State& s = Scratch::Get();
    s.tempOriginal_Target_Loops.assign(culledOriginal.begin(), culledOriginal.end());
    s.tempOriginal_2nd_Loops.clear();
    if (culledOriginal_Drillers != nullptr) {
        for (StripGroupTransform* group : *culledOriginal_Drillers)
            append(s.tempOriginal_2nd_Loops, group->myStrips);
    }
    return EdgeToolsDrivers::run(mergeMode, outFinalResult_Recycled, fullOOBB);
}

bool EdgeTools::MergeAll(const GroupList& culledOriginal, LoopList& outFinalResult_Recycled,
                         OOBB_2D_Thin& fullOOBB) {
    State& s = Scratch::Get();
    s.tempOriginal_Target_Loops.clear();
    s.tempOriginal_2nd_Loops.clear();
    for (StripGroupTransform* group : culledOriginal) append(s.tempOriginal_Target_Loops, group->myStrips);
    return EdgeToolsDrivers::run(BooleanMode::Merge, outFinalResult_Recycled, fullOOBB);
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
