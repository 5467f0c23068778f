#include "engine/ui/events/base_input.h"

namespace engine {
namespace {
BaseInput* installed = nullptr;
}  // namespace

BaseInput& BaseInput::Engine() {
    static BaseInput none;
    return installed != nullptr ? *installed : none;
}

void BaseInput::InstallEngineInput(BaseInput* input) { installed = input; }

}  // namespace engine
