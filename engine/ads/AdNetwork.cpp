#include "engine/ads/AdNetwork.h"

#include <memory>

#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Application.h"
#include "engine/core/EngineContext.h"

namespace engine {
namespace {
struct AdNetworkSlot {
  AdNetwork* current = nullptr;
  std::unique_ptr<TestAdNetwork> builtIn;
};
}  // namespace

AdNetwork& AdNetwork::Current() {
  AdNetworkSlot& slot = EngineContext::Current().Get<AdNetworkSlot>();
  if (slot.current) return *slot.current;
  // Built on first use, so the manifest metadata the host loaded at start-up configures it.
  if (!slot.builtIn)
    slot.builtIn = std::make_unique<TestAdNetwork>(TestAdSettings::FromMetadata(Application::GetPlatform()));
  return *slot.builtIn;
}

void AdNetwork::SetCurrent(AdNetwork* network) { EngineContext::Current().Get<AdNetworkSlot>().current = network; }

}  // namespace engine
