/*
 * Sets up a filler at creation, running the derived class's initRefs first, so a page it sets
 * there is kept.
 */
#include "gui/panels/filler_base.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "gui/panels/page_layout_base.h"

namespace Helixor {

void FillerBase::Awake() {
    initRefs();
    rtform = dynamic_cast<engine::RectTransform*>(&gameObject().transform());
    if (myPage == nullptr) myPage = gameObject().GetComponentInParent<PageLayoutBase>(true);
}

}  // namespace Helixor
