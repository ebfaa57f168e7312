/*
 * Keeps an unowned pointer to the service in use and hands out the built-in outbox while that
 * pointer is null.
 */
#include "engine/attribution/Attribution.h"

#include "engine/attribution/OutboxAttribution.h"

namespace engine {
namespace {
Attribution* g_current = nullptr;
}

Attribution& Attribution::Current() {
  if (g_current) return *g_current;
  return OutboxAttribution::BuiltIn();
}

void Attribution::SetCurrent(Attribution* attribution) { g_current = attribution; }

}  // namespace engine
