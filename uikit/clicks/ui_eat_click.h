#pragma once
// Areas that swallow taps so that nothing behind them reacts: the event ends at the first handler up
// the hierarchy, and these handle it by doing nothing.
//   UIEatClick       a plain component that takes clicks (the graphic that is hit is elsewhere);
//   UIEatClickArea   an invisible graphic (empty mesh) that takes clicks and pointer downs and cancels
//                    drags;
//   UIEatClickColor  a white rectangle over its rect that takes clicks (its colour is not applied);
//   UIRaycastArea    an invisible graphic that only catches the raycast.
#include "engine/scene/component.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/graphic.h"

namespace QORUI {

class UIEatClick : public engine::Component, public engine::IPointerClickHandler {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void OnPointerClick(engine::PointerEventData&) override {}
};

class UIEatClickArea : public engine::Graphic,
                       public engine::IPointerClickHandler,
                       public engine::IPointerDownHandler,
                       public engine::IInitializePotentialDragHandler {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void OnPointerClick(engine::PointerEventData&) override {}
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

class UIEatClickColor : public engine::Graphic, public engine::IPointerClickHandler {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
    void OnPointerClick(engine::PointerEventData&) override {}

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

class UIRaycastArea : public engine::Graphic {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace QORUI
