#pragma once
// Every test runs on an engine context of its own, made before the test's fixture and destroyed after
// it, so whatever a test sets (the clock, the random seed, the store, the screen, the platform) or
// leaves behind (a service it installed, a unit it made) cannot reach the next one, in any order the
// tests run. Each test program's main appends this listener.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineContext.h"

class FreshEngineContext : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    context_ = std::make_unique<engine::EngineContext>();
    engine::EngineContext::SetCurrent(context_.get());
  }
  void OnTestEnd(const testing::TestInfo&) override {
    context_.reset();
    engine::EngineContext::SetCurrent(nullptr);
  }

 private:
  std::unique_ptr<engine::EngineContext> context_;
};
