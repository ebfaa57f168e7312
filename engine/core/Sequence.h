#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Sequence Loading() {
//     co_await engine::WaitSeconds(0.5);   // game time
//     co_await engine::NextFrame();
//     co_await engine::EndOfFrame();
//   }
//   StartSequence(Loading());
//
// Rules (see Scene for the frame order):
// - The first step runs synchronously inside StartSequence, up to the first wait.
// - WaitSeconds(s) resumes in the first frame in which the game time accumulated since the wait began
//   is >= s (within kTimeEpsilon); at least one frame later. NextFrame resumes in the next frame.
//   EndOfFrame resumes after this frame's presentation.
// - A sequence stops for good when its component stops being active in the scene, when it is stopped
//   through its handle, or when its component is destroyed; a stopped sequence never resumes. Its frame
//   (and the locals in it) is destroyed exactly once, when it finishes or stops.
// - Only `Sequence` coroutines may await these waits. Coroutine frames come from a recycling pool, so a
//   warm game allocates nothing to start one.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

class Scene;

// Game time below which two instants count as equal (floating-point sums of frame times drift).
inline constexpr double kTimeEpsilon = 1e-6;

enum class WaitKind : uint8_t { None, Seconds, NextFrame, EndOfFrame };

struct SequenceHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool IsNull() const { return generation == 0; }
  bool operator==(const SequenceHandle&) const = default;
};

class Sequence {
 public:
  struct promise_type {
    Scene* scene = nullptr;
    SequenceHandle self;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  // The scheduler takes ownership of the coroutine frame.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
// Called by the awaitables below; records the wait of the suspending sequence.
void BeginWait(Sequence::promise_type& promise, WaitKind kind, double seconds);
}  // namespace detail

struct WaitSeconds {
  // A constructor, not an aggregate: `WaitSeconds(x)` must build on compilers without parenthesised
  // aggregate initialisation (clang before 16, which the browser build uses).
  explicit WaitSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::BeginWait(h.promise(), WaitKind::Seconds, seconds); }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::BeginWait(h.promise(), WaitKind::NextFrame, 0.0); }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::BeginWait(h.promise(), WaitKind::EndOfFrame, 0.0); }
  void await_resume() const noexcept {}
};

}  // namespace engine
