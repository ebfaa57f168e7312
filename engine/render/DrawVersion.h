#pragma once
// A drawing component's version: moved by every setter of what it draws, so the render walk can keep
// what it made of the component while the version stands. The walk keeps the counter's address.
#include <cstdint>

namespace engine {

class DrawVersion {
 public:
  const uint32_t& Value() const { return value_; }
  // Writes `value` into `field` and moves the version.
  template <class T, class V>
  void Change(T& field, V value) {
    field = value;
    ++value_;
  }
  void Touch() { ++value_; }

 private:
  uint32_t value_ = 0;
};

}  // namespace engine
