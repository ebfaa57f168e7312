#pragma once
// Pointer callbacks on a UI object, added from code: a star picker that follows the finger, a panel
// that reports presses on it. The trigger handles exactly the kinds that have listeners, so a trigger
// with only a PointerDown entry does not stop a drag from reaching the scroll view above it (see
// PointerHandler.h for routing). The object still needs a raycast target (an image, a RaycastTarget)
// to be hit. No content fields.
#include <array>
#include <functional>

#include "engine/core/Reflection.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger : public PointerHandler {
  ENGINE_REFLECT(EventTrigger)

 public:
  using Callback = std::function<void(const PointerEventData&)>;

  // `owner`: the component the callback belongs to; once it is destroyed the callback is skipped.
  Connection AddListener(EventTriggerType type, Callback fn, HandleId owner = {});
  void RemoveAllListeners();
  size_t ListenerCount(EventTriggerType type) const;

  bool Handles(EventTriggerType type) const override;
  void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;

 private:
  static constexpr size_t kKinds = 8;
  std::array<UiEvent<const PointerEventData&>, kKinds> entries_;
};

}  // namespace engine
