#pragma once
// A scroll view: the rectangle of the content it moves and the axes it may move along. Scrolling
// itself (dragging, inertia, elasticity) is not part of this toolkit; callers move the content.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Component {
public:
    std::shared_ptr<Component> Clone() const override { return CloneAs(*this); }

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = HandleOf(content); }
    bool horizontal = true;
    bool vertical = true;

private:
    Handle<RectTransform> content_;
};

}  // namespace engine
