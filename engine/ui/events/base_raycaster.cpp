/*
 * Registers raycasters as they are enabled, without duplicates, and drops them when disabled. The
 * list holds plain pointers it does not own and is never freed, so it stays usable during program
 * shutdown.
 */
#include "engine/ui/events/base_raycaster.h"

#include <algorithm>

namespace engine {

std::vector<BaseRaycaster*>& RaycasterManager::List() {
    static auto* list = new std::vector<BaseRaycaster*>();
    return *list;
}

const std::vector<BaseRaycaster*>& RaycasterManager::GetRaycasters() { return List(); }

void BaseRaycaster::OnEnable() {
    auto& list = RaycasterManager::List();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() {
    auto& list = RaycasterManager::List();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
