#include "zel/testing/InputScript.h"

#include "zel/testing/KeyInput.h"

namespace zel::testing {

namespace {

InputScript* g_playing = nullptr;

void Button(DWORD flags) {
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  ::SendInput(1, &in, sizeof(INPUT));
}

DWORD DownFlag(WORD vk) {
  return vk == VK_RBUTTON ? MOUSEEVENTF_RIGHTDOWN
         : vk == VK_MBUTTON ? MOUSEEVENTF_MIDDLEDOWN
                            : MOUSEEVENTF_LEFTDOWN;
}

DWORD UpFlag(WORD vk) {
  return vk == VK_RBUTTON ? MOUSEEVENTF_RIGHTUP
         : vk == VK_MBUTTON ? MOUSEEVENTF_MIDDLEUP
                            : MOUSEEVENTF_LEFTUP;
}

// Buttons a script may leave held: released when it ends.
void ReleaseHeldButtons() {
  for (WORD vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
    if (::GetAsyncKeyState(vk) < 0) Button(UpFlag(vk));
}

// Keys a script may leave held: released when it ends.
void ReleaseHeldKeys() {
  for (WORD vk : {VK_MENU, VK_SHIFT, VK_CONTROL})
    if (::GetAsyncKeyState(vk) < 0) SendKeyEdge(vk, true);
}

}  // namespace

InputScript::InputScript(std::vector<InputStep> steps, UINT intervalMs, UINT limitMs)
    : steps_(std::move(steps)),
      interval_(intervalMs),
      limitTicks_(intervalMs ? limitMs / intervalMs : limitMs) {}

InputScript::~InputScript() {
  if (timer_) ::KillTimer(nullptr, timer_);
  if (g_playing == this) g_playing = nullptr;
  ReleaseHeldButtons();
  ReleaseHeldKeys();
}

void InputScript::Start() {
  g_playing = this;
  timer_ = ::SetTimer(nullptr, 0, interval_, &Tick);
}

std::vector<InputStep> InputScript::MovesTo(POINT from, POINT to, int count) {
  std::vector<InputStep> steps;
  for (int i = 1; i <= count; ++i)
    steps.push_back({InputStep::MoveTo,
                     {from.x + (to.x - from.x) * i / count, from.y + (to.y - from.y) * i / count}});
  return steps;
}

std::vector<InputStep> InputScript::Keys(std::initializer_list<WORD> keys) {
  std::vector<InputStep> steps;
  for (WORD vk : keys) steps.push_back({InputStep::Key, {}, vk});
  return steps;
}

void CALLBACK InputScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  InputScript* s = g_playing;
  if (s == nullptr) return;
  if (++s->ticks_ > s->limitTicks_) {
    ReleaseHeldButtons();
    ReleaseHeldKeys();
    TypeKey(VK_ESCAPE);
    return;
  }
  if (s->Finished()) return;
  const InputStep& step = s->steps_[s->next_++];
  switch (step.kind) {
    case InputStep::MoveTo:
      MovePointer(step.pt);
      break;
    case InputStep::Press:
      Button(DownFlag(step.vk));
      break;
    case InputStep::Release:
      Button(UpFlag(step.vk));
      break;
    case InputStep::Escape:
      TypeKey(VK_ESCAPE);
      break;
    case InputStep::Key:
      TypeKey(step.vk);
      break;
    case InputStep::KeyDown:
      SendKeyEdge(step.vk, false);
      break;
    case InputStep::KeyUp:
      SendKeyEdge(step.vk, true);
      break;
  }
}

}  // namespace zel::testing
