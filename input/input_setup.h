#pragma once
// InputSetup::Install (start-up, once): the frame driver's AddEventSystemIfMissing hook adds the
// game's touch module (LumoTouchModule) instead of the toolkit's. Uninstall puts the default back.
namespace QORCore::QORInput {

class InputSetup {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace QORCore::QORInput
