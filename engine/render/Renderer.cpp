#include "engine/render/Renderer.h"

#include "engine/core/EngineContext.h"
#include "engine/core/ServiceSlot.h"
#include "engine/render/NullRenderer.h"

namespace engine {
namespace {
// Headless default: counts only, so a long simulation never grows a record.
struct CountingRenderer : NullRenderer {
  CountingRenderer() : NullRenderer(false) {}
};
using RendererSlot = ServiceSlot<Renderer, CountingRenderer>;
}  // namespace

Renderer& Renderer::Current() { return EngineContext::Current().Get<RendererSlot>().Current(); }

void Renderer::SetCurrent(Renderer* renderer) { EngineContext::Current().Get<RendererSlot>().installed = renderer; }

}  // namespace engine
