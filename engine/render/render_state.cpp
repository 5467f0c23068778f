/*
 * Turns a material's float properties into RenderState fields. Both functions compare against one
 * set of ids, looked up on first use, and a value is checked before it is stored, so a rejected
 * one leaves its field as it was.
 */
#include "engine/render/render_state.h"

#include <cmath>

#include "engine/render/property_names.h"

namespace engine {
namespace {

struct StateIds {
    int srcBlend = PropertyNames::ToID("_SrcBlend");
    int dstBlend = PropertyNames::ToID("_DstBlend");
    int blendOp = PropertyNames::ToID("_BlendOp");
    int cull = PropertyNames::ToID("_Cull");
    int zWrite = PropertyNames::ToID("_ZWrite");
    int zTest = PropertyNames::ToID("_ZTest");
};

const StateIds& Ids() {
    static const StateIds ids;
    return ids;
}

// Rounds to the nearest entry: with last 10, 4.6 gives 5 and 10.4 gives 10, but 10.6 becomes 11
// and is refused. On false, out is untouched.
bool InTable(float value, int last, int& out) {
    if (!std::isfinite(value)) return false;
    const int number = static_cast<int>(std::lround(value));
    if (number < 0 || number > last) return false;
    out = number;
    return true;
}

}  // namespace

bool RenderState::IsStateProperty(int id) {
    const StateIds& ids = Ids();
    return id == ids.srcBlend || id == ids.dstBlend || id == ids.blendOp || id == ids.cull ||
           id == ids.zWrite || id == ids.zTest;
}

bool RenderState::ApplyProperty(int id, float value) {
    const StateIds& ids = Ids();
    int number = 0;
    if (id == ids.srcBlend) {
        if (InTable(value, 10, number)) srcBlend = static_cast<BlendFactor>(number);
    } else if (id == ids.dstBlend) {
        if (InTable(value, 10, number)) dstBlend = static_cast<BlendFactor>(number);
    } else if (id == ids.blendOp) {
        if (InTable(value, 4, number)) blendOp = static_cast<BlendOp>(number);
    } else if (id == ids.cull) {
        if (InTable(value, 2, number)) cull = static_cast<CullMode>(number);
    } else if (id == ids.zWrite) {
        // Not rounded like the others: 0.4 turns depth writing on.
        if (std::isfinite(value)) zWrite = value != 0.0f;
    } else if (id == ids.zTest) {
        if (InTable(value, 8, number)) zTest = static_cast<CompareFunction>(number);
    } else {
        return false;
    }
    // Reached even when the value was ignored, since the result speaks of the name alone.
    return true;
}

}  // namespace engine
