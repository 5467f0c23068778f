/*
 * Walks an action list that its own actions may grow or shrink, using two static flags on AISetup
 * as the actions' way to answer back.
 */
#include "objects/behaviours/extensions_ai_setup.h"

#include "objects/behaviours/ai_object.h"

namespace Helixor::ExtensionsAISetup {

void InvokeActions(AISetup::ActionList& eventList, AISetup::StateParameters values) {
    std::size_t i = 0;
    while (i < eventList.size()) {
        // Copied out first: the call may append to this very list and move its storage.
        const AISetup::AIActionDelegate entry = eventList[i];
        // values is this function's own copy, so the caller's settings stay as they were.
        values.customValues = entry.customValues;
        entry.func(values);
        if (AISetup::HACKRemoveThisActionWhileIterating) {
            AISetup::HACKRemoveThisActionWhileIterating = false;
            // The index must still point at the entry just run, so an action may append entries
            // but not insert or erase earlier ones itself.
            eventList.erase(eventList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (AISetup::HACKRemoveAllActionsFlyAwayAfterIterating) {
        AISetup::HACKRemoveAllActionsFlyAwayAfterIterating = false;
        if (values.myObject != nullptr) values.myObject->ForceExplodeAllItemsBOSS();
    }
}

}  // namespace Helixor::ExtensionsAISetup
