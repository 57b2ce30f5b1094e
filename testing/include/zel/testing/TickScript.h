// Test steps run one per tick of a thread timer: the ticks are dispatched by
// whatever message loop runs, modal ones included, so a test can look at and
// end a loop that does not return by itself. One script runs at a time.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

namespace zel::testing {

class TickScript {
 public:
  explicit TickScript(std::vector<std::function<void()>> steps, UINT intervalMs = 10)
      : steps_(std::move(steps)) {
    current() = this;
    timer_ = ::SetTimer(nullptr, 0, intervalMs, Tick);
  }
  ~TickScript() {
    ::KillTimer(nullptr, timer_);
    current() = nullptr;
  }
  TickScript(const TickScript&) = delete;
  TickScript& operator=(const TickScript&) = delete;

  // How many steps ran.
  size_t Done() const { return next_; }

 private:
  static TickScript*& current() {
    static TickScript* script = nullptr;
    return script;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TickScript* self = current();
    if (!self || self->next_ >= self->steps_.size()) return;
    self->steps_[self->next_++]();
  }

  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
  UINT_PTR timer_ = 0;
};

}  // namespace zel::testing
