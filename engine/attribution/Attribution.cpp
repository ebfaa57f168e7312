/*
 * Keeps the installed attribution service in the current engine context and falls back to the
 * built-in outbox. Only a pointer is stored, so the service must outlive its installation.
 */
#include "engine/attribution/Attribution.h"

#include "engine/attribution/OutboxAttribution.h"
#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct AttributionSlot {
  Attribution* current = nullptr;
};
}  // namespace

Attribution& Attribution::Current() {
  if (Attribution* installed = EngineContext::Current().Get<AttributionSlot>().current) return *installed;
  return OutboxAttribution::BuiltIn();
}

void Attribution::SetCurrent(Attribution* attribution) {
  EngineContext::Current().Get<AttributionSlot>().current = attribution;
}

}  // namespace engine
