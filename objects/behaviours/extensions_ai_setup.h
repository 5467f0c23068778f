#pragma once
// Running one action list of a behaviour.
#include "objects/behaviours/ai_setup.h"

namespace Helixor::ExtensionsAISetup {

// Calls every entry in order with its own settings. The count is read afresh each step, so entries
// appended during the walk run in it; an entry whose call set HACKRemoveThisActionWhileIterating is
// removed (the flag cleared) and the next entry runs in its slot. After the walk a set
// HACKRemoveAllActionsFlyAwayAfterIterating is cleared and the object force-exploded once.
void InvokeActions(AISetup::ActionList& eventList, AISetup::StateParameters values);

}  // namespace Helixor::ExtensionsAISetup
