#include "engine/render/Renderer.h"

#include "engine/render/NullRenderer.h"

namespace engine {
namespace {
Renderer* g_current = nullptr;
}

Renderer& Renderer::Current() {
  if (g_current) return *g_current;
  // Headless default: counts only, so a long simulation never grows a record.
  static NullRenderer fallback(false);
  return fallback;
}

void Renderer::SetCurrent(Renderer* renderer) { g_current = renderer; }

}  // namespace engine
