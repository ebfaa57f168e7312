#include "engine/ads/AdNetwork.h"

#include <memory>

#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Application.h"

namespace engine {
namespace {
AdNetwork* g_current = nullptr;
std::unique_ptr<TestAdNetwork>& BuiltIn() {
  static std::unique_ptr<TestAdNetwork> network;
  return network;
}
}  // namespace

AdNetwork& AdNetwork::Current() {
  if (g_current) return *g_current;
  // Built on first use, so the manifest metadata the host loaded at start-up configures it.
  if (!BuiltIn()) BuiltIn() = std::make_unique<TestAdNetwork>(TestAdSettings::FromMetadata(Application::GetPlatform()));
  return *BuiltIn();
}

void AdNetwork::SetCurrent(AdNetwork* network) { g_current = network; }

}  // namespace engine
