/*
 * Both functions are plain assignments to one static hook, so the last call decides and repeating
 * a call changes nothing.
 */
#include "input/input_setup.h"

#include "core/execution_order_pre.h"
#include "input/lumo_touch_module.h"

namespace QORCore::QORInput {

void InputSetup::Install() {
    QORThreading2::ExecutionOrderPre::AddEventSystemIfMissing = &LumoTouchModule::AddEventSystemIfMissing;
}

void InputSetup::Uninstall() {
    QORThreading2::ExecutionOrderPre::AddEventSystemIfMissing =
        &QORThreading2::ExecutionOrderPre::AddEngineEventSystemIfMissing;
}

}  // namespace QORCore::QORInput
