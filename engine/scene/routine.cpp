#include "engine/scene/routine.h"

#include <exception>
#include <string>

#include "engine/scene/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // An error ends the routine that raised it; the frame goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error(std::string("routine ended by an error: ") + error.what());
    } catch (...) {
        Log::Error("routine ended by an unknown error");
    }
}

bool Routine::Step() {
    if (done()) return false;
    handle_.resume();
    return !handle_.done();
}

}  // namespace engine
