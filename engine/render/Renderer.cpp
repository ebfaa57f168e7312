#include "engine/render/Renderer.h"

#include "engine/render/NullRenderer.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct RendererSlot {
  Renderer* current = nullptr;
  // Headless default: counts only, so a long simulation never grows a record.
  NullRenderer fallback{false};
};
}  // namespace

Renderer& Renderer::Current() {
  RendererSlot& slot = EngineContext::Current().Get<RendererSlot>();
  return slot.current ? *slot.current : slot.fallback;
}

void Renderer::SetCurrent(Renderer* renderer) { EngineContext::Current().Get<RendererSlot>().current = renderer; }

}  // namespace engine
