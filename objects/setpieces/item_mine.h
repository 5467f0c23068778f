#pragma once
// Item_Mine: one static locator at the far cursor; it does nothing until its locator dies.
#include "objects/setpieces/item_base.h"

namespace Helixor {

class Item_Mine : public PooledItem<Item_Mine> {
public:
    // Null without a world.
    static Item_Mine* CreateMine();
};

}  // namespace Helixor
