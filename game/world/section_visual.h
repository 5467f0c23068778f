#pragma once
// SectionVisual: a reference-counted visual set-up that a section draws along its track (a rim, a horizon
// or a tube). The tunnel only shares it and asks how bright it is; the decoration's visual set-ups
// (game/decoration/visual_setup.h) derive from it and return themselves to their pool when the last
// reference goes.
#include "core/memory/recyclable.h"

namespace Helixor {

class SectionVisual : public QORCore::Recyclable {
public:
    // The rim's covered fraction of the full circle times its texture lighting scale.
    virtual float CalcBrightness() const = 0;
};

}  // namespace Helixor
