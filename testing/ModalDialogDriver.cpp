#include "zel/testing/ModalDialogDriver.h"

namespace zel::testing {

namespace {

thread_local ModalDialogDriver* t_pDriver = nullptr;

bool IsDialogWindow(HWND hWnd) {
  wchar_t cls[16] = {};
  ::GetClassNameW(hWnd, cls, 16);
  return lstrcmpW(cls, L"#32770") == 0;
}

std::wstring WindowText(HWND hWnd) {
  if (hWnd == nullptr) return {};
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(::GetWindowTextW(hWnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

BOOL CALLBACK CancelDialog(HWND hWnd, LPARAM) {
  if (IsDialogWindow(hWnd)) ::PostMessageW(hWnd, WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

struct OwnedSearch {
  HWND hOwner;
  HWND hFound;
};

BOOL CALLBACK FindOwned(HWND hWnd, LPARAM lParam) {
  auto* s = reinterpret_cast<OwnedSearch*>(lParam);
  if (IsDialogWindow(hWnd) && ::IsWindowVisible(hWnd) && ::GetWindow(hWnd, GW_OWNER) == s->hOwner) {
    s->hFound = hWnd;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

ModalDialogDriver::ModalDialogDriver(std::wstring caption, std::vector<Step> steps,
                                     unsigned timeoutMs, unsigned tickMs)
    : m_caption(std::move(caption)),
      m_steps(std::move(steps)),
      m_deadline(::GetTickCount64() + timeoutMs) {
  t_pDriver = this;
  m_hHook = ::SetWindowsHookExW(WH_CBT, &CbtProc, nullptr, ::GetCurrentThreadId());
  m_nTimer = ::SetTimer(nullptr, 0, tickMs, &TimerProc);
}

ModalDialogDriver::~ModalDialogDriver() {
  if (m_nTimer != 0) ::KillTimer(nullptr, m_nTimer);
  if (m_hHook != nullptr) ::UnhookWindowsHookEx(m_hHook);
  if (t_pDriver == this) t_pDriver = nullptr;
}

LRESULT CALLBACK ModalDialogDriver::CbtProc(int nCode, WPARAM wParam, LPARAM lParam) {
  ModalDialogDriver* p = t_pDriver;
  if (nCode == HCBT_ACTIVATE && p != nullptr) {
    HWND hWnd = reinterpret_cast<HWND>(wParam);
    if (IsDialogWindow(hWnd)) {
      bool bKnown = false;
      for (HWND h : p->m_seen) bKnown = bKnown || h == hWnd;
      if (!bKnown) p->m_seen.push_back(hWnd);
    }
  }
  return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void CALLBACK ModalDialogDriver::TimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (t_pDriver != nullptr) t_pDriver->Tick();
}

void ModalDialogDriver::Tick() {
  // A step that runs a modal loop of its own must not be entered again.
  if (m_bInStep) return;
  if (::GetTickCount64() > m_deadline) {
    m_bTimedOut = m_bTimedOut || m_hDlg == nullptr || ::IsWindow(m_hDlg);
    ::EnumThreadWindows(::GetCurrentThreadId(), &CancelDialog, 0);
    return;
  }
  if (m_hDlg == nullptr) {
    for (HWND h : m_seen)
      if (::IsWindow(h) && ::IsWindowVisible(h) && WindowText(h) == m_caption) m_hDlg = h;
    if (m_hDlg == nullptr) return;
  }
  if (!::IsWindow(m_hDlg) || m_nStepsRun >= m_steps.size()) return;
  m_bInStep = true;
  m_steps[m_nStepsRun++](m_hDlg);
  m_bInStep = false;
}

void ModalDialogDriver::SetText(HWND hDlg, int nID, const std::wstring& text) {
  ::SetDlgItemTextW(hDlg, nID, text.c_str());
}

std::wstring ModalDialogDriver::Text(HWND hDlg, int nID) {
  return WindowText(::GetDlgItem(hDlg, nID));
}

bool ModalDialogDriver::Click(HWND hDlg, int nID) {
  HWND hButton = ::GetDlgItem(hDlg, nID);
  if (hButton == nullptr || !::IsWindowEnabled(hButton)) return false;
  ::PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(hButton));
  return true;
}

bool ModalDialogDriver::IsEnabled(HWND hDlg, int nID) {
  HWND h = ::GetDlgItem(hDlg, nID);
  return h != nullptr && ::IsWindowEnabled(h);
}

bool ModalDialogDriver::IsVisible(HWND hDlg, int nID) {
  HWND h = ::GetDlgItem(hDlg, nID);
  return h != nullptr && (::GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
}

HWND ModalDialogDriver::FindOwnedDialog(HWND hOwner) {
  OwnedSearch s = {hOwner, nullptr};
  ::EnumThreadWindows(::GetCurrentThreadId(), &FindOwned, reinterpret_cast<LPARAM>(&s));
  return s.hFound;
}

std::wstring ModalDialogDriver::MessageBoxText(HWND hBox) {
  // The message box's text is its static 0xFFFF.
  return WindowText(::GetDlgItem(hBox, 0xFFFF));
}

void ModalDialogDriver::Answer(HWND hBox, int nButton) {
  ::PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
}

}  // namespace zel::testing
