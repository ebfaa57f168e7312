#include "engine/core/EngineContext.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
// Never destroyed: statics of any translation unit may reach it while the process ends.
EngineContext& EngineContext::ProcessDefault() {
  static auto* context = new EngineContext();
  return *context;
}

namespace detail {
uint32_t NextContextKey() {
  static uint32_t next = 0;
  return next++;
}
}  // namespace detail

EngineContext::EngineContext() = default;

EngineContext::~EngineContext() {
  if (!scenes_.empty())
    LogError("EngineContext: destroyed with " + std::to_string(scenes_.size()) +
             " scene(s) alive; their owner must end them first");
  // Newest first; a state that a destructor makes again (a log line) is destroyed in its turn.
  while (!order_.empty()) {
    const uint32_t key = order_.back();
    order_.pop_back();
    states_[key].reset();
  }
  if (current_ == this) SetCurrent(nullptr);
}

void EngineContext::SetCurrent(EngineContext* context) {
  current_ = context;
  // The handle tables' shortcut (Handle.h) follows; without a context it is filled again on first use.
  detail::currentObjects = context ? &context->objects_ : nullptr;
  detail::currentComponents = context ? &context->components_ : nullptr;
}

ScopedEngineContext::ScopedEngineContext() : context_(std::make_unique<EngineContext>()), previous_(nullptr) {
  previous_ = &EngineContext::Current();
  EngineContext::SetCurrent(context_.get());
}

ScopedEngineContext::~ScopedEngineContext() {
  context_.reset();  // while still current: what its states release is released in it
  EngineContext::SetCurrent(previous_);
}

}  // namespace engine
