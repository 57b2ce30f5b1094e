// Real pointer and key input played step by step for display tests, one step
// per tick of a thread timer: the ticks are dispatched by whatever message
// loop runs, modal ones included (a drag's, a menu's), so a test can drive a
// loop that does not return until the input ends it. After the steps a limit
// releases everything (button up, keys held up, Escape), so no loop
// outlives the test.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace zel::testing {

struct InputStep {
  enum Kind { MoveTo, Press, Release, Escape, Key, KeyDown, KeyUp };
  Kind kind;
  POINT pt;     // MoveTo: a screen point
  // Key (pressed and released), KeyDown, KeyUp: the virtual key; Press and
  // Release: VK_RBUTTON or VK_MBUTTON, else the left button.
  WORD vk = 0;
};

class InputScript {
 public:
  explicit InputScript(std::vector<InputStep> steps, UINT intervalMs = 40, UINT limitMs = 10000);
  // Stops the timer; a button still held goes up.
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  // One script plays at a time.
  void Start();
  bool Finished() const { return next_ >= steps_.size(); }

  // The steps from `from` to `to` in `count` moves.
  static std::vector<InputStep> MovesTo(POINT from, POINT to, int count);
  // One Key step for each virtual key.
  static std::vector<InputStep> Keys(std::initializer_list<WORD> keys);

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

  std::vector<InputStep> steps_;
  size_t next_ = 0;
  UINT interval_;
  UINT limitTicks_;
  UINT ticks_ = 0;
  UINT_PTR timer_ = 0;
};

}  // namespace zel::testing
