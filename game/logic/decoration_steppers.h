#pragma once
// DecorationSteppers: a logic's decoration schedule. Each stepper calls its callback once every
// `everyBits` sections the logic hands out (at the first and then every everyBits-th request). The
// decoration meshes themselves are drawn elsewhere; what matters here is the rhythm and the draws the
// callbacks make on the Visual_* slots (independent of the course's slots). Reuses its storage.
#include <functional>
#include <vector>

namespace Helixor {

class DecorationSteppers {
public:
    enum class StepperIDs : int { Main_0 = 0, Secondary = 1 };
    using Callback = std::function<void(StepperIDs)>;

    DecorationSteppers() { steppers_.reserve(8); }

    void AddVisual(StepperIDs id, int everyBits, Callback callback) {
        steppers_.push_back({id, everyBits < 1 ? 1 : everyBits, 0, std::move(callback)});
    }
    void RemoveVisualType(StepperIDs id) {
        for (std::size_t i = 0; i < steppers_.size(); ++i)
            if (steppers_[i].id == id) {
                steppers_.erase(steppers_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    // One section request: every due stepper fires, in the order added.
    void StepAtRequest() {
        for (std::size_t i = 0; i < steppers_.size(); ++i) {
            Stepper& s = steppers_[i];
            const bool due = s.counter % s.every == 0;
            ++s.counter;
            if (due && s.callback) s.callback(s.id);
        }
    }
    void Recycle_AtLogicEnded() { steppers_.clear(); }
    int Count() const { return static_cast<int>(steppers_.size()); }

private:
    struct Stepper {
        StepperIDs id;
        int every;
        int counter;
        Callback callback;
    };
    std::vector<Stepper> steppers_;
};

}  // namespace Helixor
