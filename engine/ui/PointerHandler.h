#pragma once
// Base of the UI components that receive pointer events from the EventSystem (Button, EventTrigger,
// ScrollRect).
//
// Routing: an event goes to the nearest object, from the object hit upwards (up to its canvas), that
// has an active handler answering Handles(type) for that event; every such handler on that object
// receives it, in component order. So a button inside a panel takes the press, while a drag on the
// same button travels up to the scroll view that handles drags.
//
// Event kinds:
//   PointerDown              a press began on the object (or below it)
//   PointerUp                that press ended (also sent when a drag elsewhere takes over the press)
//   PointerClick             the press ended over the same receiver that took PointerDown
//   InitializePotentialDrag  a press began that may become a drag of this receiver (stop inertia)
//   BeginDrag, Drag, EndDrag the pointer moved past the drag threshold, moves, and is released
//   Scroll                   the mouse wheel turned over the object
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_ENUM(EventTriggerType, PointerDown, PointerUp, PointerClick, InitializePotentialDrag, BeginDrag, Drag, EndDrag,
            Scroll)

class PointerHandler : public Component {
  ENGINE_REFLECT(PointerHandler)

 public:
  virtual bool Handles(EventTriggerType type) const = 0;
  virtual void OnPointerEvent(EventTriggerType type, const PointerEventData& data) = 0;
};

}  // namespace engine
