#pragma once
// InputNeighbours: what the input folder asks of the layers above it: the input manager, a viewport's
// turn of an input vector (players seated around a tablet, in the interface toolkit); the touch
// steering, that a press counted for the steering tutorial (the in-play HUD's hints follow the counts).
// The program installs one object at start-up (Install); until then each call reaches a default that
// leaves the vector as it is, answers no, and only reports once that it was reached (tests install
// their own).
#include "core/game_hooks.h"
#include "engine/math/vector2.h"

namespace QORCore::QORInput {

class InputNeighbours {
public:
    virtual ~InputNeighbours() = default;

    // Turns the vector into the orientation of that viewport; false when there is no such viewport.
    virtual bool TransformInput(int /*viewportId*/, engine::Vector2& /*vector*/) {
        QORCore::DefaultReached<"InputNeighbours::TransformInput">();
        return false;
    }
    // A press of the steering area raised the player's tap or swipe count.
    virtual void TutorialCounted() { QORCore::DefaultReached<"InputNeighbours::TutorialCounted">(); }

    static InputNeighbours& Get() { return installed_ != nullptr ? *installed_ : defaults(); }
    // Null puts the default back.
    static void Install(InputNeighbours* neighbours) { installed_ = neighbours; }

private:
    static InputNeighbours& defaults() {
        static InputNeighbours none;
        return none;
    }
    static inline InputNeighbours* installed_ = nullptr;
};

}  // namespace QORCore::QORInput
