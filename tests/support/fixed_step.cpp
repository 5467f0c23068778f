/*
 * Hands a callback the same step for each frame index, counting up from zero.
 */
#include "tests/support/fixed_step.h"

namespace helixor::testing {

std::int64_t RunFixedFrames(const FixedStep& step, const std::function<bool(std::int64_t, double)>& frame) {
    std::int64_t ran = 0;
    for (; ran < step.frames; ++ran) {
        if (!frame(ran, step.secondsPerFrame)) {
            // The refusing frame counts too: false at index 2 returns 3.
            ++ran;
            break;
        }
    }
    return ran;
}

}  // namespace helixor::testing
