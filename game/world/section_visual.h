#pragma once
// SectionVisual: a reference-counted visual set-up that a section draws along its track (a rim, a horizon
// or a tube). The tunnel only shares it and asks how bright it is; the render folder's visual set-ups
// derive from it and return themselves to their pool when the last reference goes.
#include "core/memory/recyclable.h"

namespace Helixor {

class SectionVisual : public QORCore::Recyclable {
public:
    // Builds the pools of the visual set-ups (set once, before main, by the kind that implements them).
    // The section records' pool calls it before it is built itself, so those pools outlive it: a spare
    // section record deleted at exit frees its visuals into a live pool.
    static inline void (*BuildPoolsFirst)() = nullptr;

    // The rim's covered fraction of the full circle times its texture lighting scale.
    virtual float CalcBrightness() const = 0;
};

}  // namespace Helixor
