#pragma once
// The kill list tile, built in code for a screen that shows the last run's kinds: the kind's model on
// the left, its name, the count, ratio, score and credit rows with their captions, the description,
// and the two slot sliders (a background of one lit slot per entry and the marker of the entry shown)
// along the bottom. Its labels fade with the page; its sliders are controls of the page.
#include "engine/math/vector2.h"

namespace engine {
class Transform;
}

namespace Helixor {

class KilledInfoFiller;
class PageLayoutBase;

KilledInfoFiller& MakeKilledInfoTile(PageLayoutBase& page, engine::Transform& parent,
                                     engine::Vector2 position);

}  // namespace Helixor
