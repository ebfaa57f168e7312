/*
 * Keeps one journal alive for the whole process and registers Probe's label and two reference
 * fields by name.
 */
#include "tests/engine/Probe.h"

#include "engine/core/Fields.h"

namespace probe {
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}
}  // namespace probe

ENGINE_REGISTER_COMPONENT(probe::Probe, void) {
  t.Field("label", &probe::Probe::label).Field("target", &probe::Probe::target).Field("other", &probe::Probe::other);
}
