#include "zel/testing/MessageRecorder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace zel::testing {

namespace {

// Hook procedures get no context: the recorder of this thread.
thread_local MessageRecorder* t_pRecorder = nullptr;

struct NamedMessage {
  UINT message;
  const char* name;
};

#define ZEL_MESSAGE(m) \
  { m, #m }
constexpr NamedMessage kNames[] = {
    ZEL_MESSAGE(WM_CREATE),
    ZEL_MESSAGE(WM_DESTROY),
    ZEL_MESSAGE(WM_MOVE),
    ZEL_MESSAGE(WM_SIZE),
    ZEL_MESSAGE(WM_ACTIVATE),
    ZEL_MESSAGE(WM_SETFOCUS),
    ZEL_MESSAGE(WM_KILLFOCUS),
    ZEL_MESSAGE(WM_ENABLE),
    ZEL_MESSAGE(WM_SETTEXT),
    ZEL_MESSAGE(WM_GETTEXT),
    ZEL_MESSAGE(WM_PAINT),
    ZEL_MESSAGE(WM_CLOSE),
    ZEL_MESSAGE(WM_ERASEBKGND),
    ZEL_MESSAGE(WM_SHOWWINDOW),
    ZEL_MESSAGE(WM_ACTIVATEAPP),
    ZEL_MESSAGE(WM_SETCURSOR),
    ZEL_MESSAGE(WM_MOUSEACTIVATE),
    ZEL_MESSAGE(WM_WINDOWPOSCHANGING),
    ZEL_MESSAGE(WM_WINDOWPOSCHANGED),
    ZEL_MESSAGE(WM_NOTIFY),
    ZEL_MESSAGE(WM_CONTEXTMENU),
    ZEL_MESSAGE(WM_NCCREATE),
    ZEL_MESSAGE(WM_NCDESTROY),
    ZEL_MESSAGE(WM_NCHITTEST),
    ZEL_MESSAGE(WM_NCPAINT),
    ZEL_MESSAGE(WM_NCACTIVATE),
    ZEL_MESSAGE(WM_GETDLGCODE),
    ZEL_MESSAGE(WM_KEYDOWN),
    ZEL_MESSAGE(WM_KEYUP),
    ZEL_MESSAGE(WM_CHAR),
    ZEL_MESSAGE(WM_SYSKEYDOWN),
    ZEL_MESSAGE(WM_SYSKEYUP),
    ZEL_MESSAGE(WM_COMMAND),
    ZEL_MESSAGE(WM_SYSCOMMAND),
    ZEL_MESSAGE(WM_TIMER),
    ZEL_MESSAGE(WM_MOUSEMOVE),
    ZEL_MESSAGE(WM_LBUTTONDOWN),
    ZEL_MESSAGE(WM_LBUTTONUP),
    ZEL_MESSAGE(WM_LBUTTONDBLCLK),
    ZEL_MESSAGE(WM_RBUTTONDOWN),
    ZEL_MESSAGE(WM_RBUTTONUP),
    ZEL_MESSAGE(WM_RBUTTONDBLCLK),
    ZEL_MESSAGE(WM_MBUTTONDOWN),
    ZEL_MESSAGE(WM_MBUTTONUP),
    ZEL_MESSAGE(WM_MOUSEWHEEL),
    ZEL_MESSAGE(WM_PARENTNOTIFY),
    ZEL_MESSAGE(WM_CAPTURECHANGED),
    ZEL_MESSAGE(WM_MOUSEHOVER),
    ZEL_MESSAGE(WM_MOUSELEAVE),
    ZEL_MESSAGE(WM_PRINT),
    ZEL_MESSAGE(WM_PRINTCLIENT),
    ZEL_MESSAGE(WM_USER),
    ZEL_MESSAGE(WM_APP),
};
#undef ZEL_MESSAGE

}  // namespace

MessageRecorder::MessageRecorder() {
  if (t_pRecorder) throw std::logic_error("MessageRecorder: one a thread at a time");
  const DWORD thread = ::GetCurrentThreadId();
  m_hSent = ::SetWindowsHookExW(WH_CALLWNDPROC, &CallWndProc, nullptr, thread);
  m_hPosted = ::SetWindowsHookExW(WH_GETMESSAGE, &GetMsgProc, nullptr, thread);
  if (!m_hSent || !m_hPosted) {
    if (m_hSent) ::UnhookWindowsHookEx(m_hSent);
    if (m_hPosted) ::UnhookWindowsHookEx(m_hPosted);
    throw std::runtime_error("MessageRecorder: cannot hook the thread's messages");
  }
  t_pRecorder = this;
}

MessageRecorder::~MessageRecorder() {
  ::UnhookWindowsHookEx(m_hSent);
  ::UnhookWindowsHookEx(m_hPosted);
  t_pRecorder = nullptr;
}

void MessageRecorder::Watch(HWND hWnd, const std::string& name) {
  m_watched.push_back({hWnd, name});
}

LRESULT CALLBACK MessageRecorder::CallWndProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && t_pRecorder) {
    const auto* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
    t_pRecorder->Record(p->hwnd, p->message, p->wParam, p->lParam, false);
  }
  return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT CALLBACK MessageRecorder::GetMsgProc(int nCode, WPARAM wParam, LPARAM lParam) {
  // A message only peeked at is not received yet.
  if (nCode == HC_ACTION && wParam == PM_REMOVE && t_pRecorder) {
    const auto* p = reinterpret_cast<const MSG*>(lParam);
    t_pRecorder->Record(p->hwnd, p->message, p->wParam, p->lParam, true);
  }
  return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void MessageRecorder::Record(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, bool bPosted) {
  if (!NameOf(hWnd)) return;
  try {
    m_messages.push_back({hWnd, message, wParam, lParam, bPosted});
  } catch (...) {
    // No exception may leave a hook; a lost row shows as a failed check.
  }
}

const std::string* MessageRecorder::NameOf(HWND hWnd) const {
  for (const Watched& w : m_watched)
    if (w.hWnd == hWnd) return &w.name;
  return nullptr;
}

std::vector<std::string> MessageRecorder::Table(std::initializer_list<UINT> shown) const {
  std::vector<std::string> rows;
  for (const RecordedMessage& m : m_messages) {
    if (std::find(shown.begin(), shown.end(), m.message) == shown.end()) continue;
    const std::string* name = NameOf(m.hWnd);
    rows.push_back((name ? *name : std::string("?")) + " " + MessageName(m.message));
  }
  return rows;
}

std::string MessageName(UINT message) {
  for (const NamedMessage& n : kNames)
    if (n.message == message) return n.name;
  char text[16];
  std::snprintf(text, sizeof(text), "0x%04X", message);
  return text;
}

}  // namespace zel::testing
