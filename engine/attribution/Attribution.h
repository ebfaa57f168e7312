#pragma once
// The attribution SDK as the game sees it: start with a configuration, then track events by token and
// ad-revenue records. Events tracked before Start are kept and sent once it has started, as a real
// SDK does. One service is current (set by the host or a test); without one, an OutboxAttribution
// that keeps its lines in memory is used.
#include "engine/attribution/AttributionTypes.h"

namespace engine {

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Start(const AttributionConfig& config) = 0;
  virtual bool IsStarted() const = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;

  static Attribution& Current();
  // nullptr: back to the built-in outbox.
  static void SetCurrent(Attribution* attribution);
};

}  // namespace engine
