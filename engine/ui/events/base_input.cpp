/*
 * Chooses the source behind BaseInput::Engine(): the installed pointer when set, else a built-in
 * object that forwards to the platform's Input. InstallEngineInput only stores the pointer, so an
 * installed source has to outlive its use or be replaced first.
 */
#include "engine/ui/events/base_input.h"

#include "engine/platform/input.h"

namespace engine {
namespace {

// The platform's touch list and mouse of this frame.
class PlatformInput final : public BaseInput {
public:
    bool mousePresent() const override { return true; }
    Vector2 mousePosition() const override { return Input::mousePosition(); }
    bool GetMouseButton(int button) const override { return Input::GetMouseButton(button); }
    bool GetMouseButtonDown(int button) const override { return Input::GetMouseButtonDown(button); }
    bool GetMouseButtonUp(int button) const override { return Input::GetMouseButtonUp(button); }
    bool touchSupported() const override { return true; }
    int touchCount() const override { return Input::touchCount(); }
    Touch GetTouch(int index) const override { return Input::GetTouch(index); }
};

BaseInput* installed = nullptr;

}  // namespace

BaseInput& BaseInput::Engine() {
    // Built on the first call; the installed pointer is tested on each call, so a swap shows at
    // the next read.
    static PlatformInput platform;
    return installed != nullptr ? *installed : platform;
}

void BaseInput::InstallEngineInput(BaseInput* input) { installed = input; }

}  // namespace engine
