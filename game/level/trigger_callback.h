#pragma once
// TriggerCallbackData: what an invisible trigger object hands its callback when the player first touches
// it: the callback itself, the logic that made the trigger, the object and the logic's event id. Plain
// data the course's logics fill in and the level objects carry (LevelObjectBase::CallbackData), so the
// logics need nothing of the objects to describe a trigger. The object clears it before the call.
#include <string>

namespace Helixor {

class Logic_Base;
class LevelObjectBase;

struct TriggerCallbackData;
using delegateOnCollisionTriggerEvent = void (*)(TriggerCallbackData triggerData);

struct TriggerCallbackData {
    delegateOnCollisionTriggerEvent onCollisionCallback = nullptr;
    Logic_Base* logic = nullptr;
    LevelObjectBase* eventObject = nullptr;
    std::string logicEventID;
    void Clear() {
        onCollisionCallback = nullptr;
        logic = nullptr;
        eventObject = nullptr;
        logicEventID.clear();
    }
};

}  // namespace Helixor
