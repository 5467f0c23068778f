/*
 * Takes a pooled item and gives it a single static locator, once the world check has passed.
 */
#include "objects/setpieces/item_mine.h"

#include "game/world/world.h"

namespace Helixor {

Item_Mine* Item_Mine::CreateMine() {
    World* world = worldFor("Item_Mine.CreateMine");
    if (world == nullptr) return nullptr;
    Item_Mine* item = take();
    item->ActivateLocator(Locators::Locator::GetStatic(*world->FarLerper()));
    return item;
}

}  // namespace Helixor
