#include "zel/testing/NotificationRecorder.h"

#include "zel/testing/MessageRecorder.h"

namespace zel::testing {

void NotificationLog::Record(UINT message, const std::string& name, bool bText) {
  m_recorded[message] = {name, bText};
}

bool NotificationLog::Records(UINT message) const {
  return message == WM_NOTIFY || message == WM_COMMAND || m_recorded.count(message) != 0;
}

bool NotificationLog::Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (!Records(message)) return false;
  Notification n = {message, wParam, lParam, 0, 0, nullptr, {}};
  if (message == WM_NOTIFY && lParam) {
    const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    n.id = static_cast<UINT>(pHdr->idFrom);
    n.code = static_cast<int>(pHdr->code);
    n.hWndFrom = pHdr->hwndFrom;
  } else if (message == WM_COMMAND) {
    n.id = LOWORD(wParam);
    n.code = HIWORD(wParam);
    n.hWndFrom = reinterpret_cast<HWND>(lParam);
  }
  auto it = m_recorded.find(message);
  if (it != m_recorded.end() && it->second.bText && lParam)
    n.text = reinterpret_cast<LPCWSTR>(lParam);
  m_notifications.push_back(n);
  if (onMessage) onMessage(n);
  LRESULT lResult = 0;
  if (answer && answer(n, &lResult)) {
    *pResult = lResult;
    return true;
  }
  if (message == WM_NOTIFY) {
    auto code = notifyAnswers.find(n.code);
    if (code != notifyAnswers.end()) {
      *pResult = code->second;
      return true;
    }
  }
  auto given = answers.find(message);
  *pResult = given != answers.end() ? given->second : 0;
  return true;
}

std::vector<Notification> NotificationLog::Messages(UINT message) const {
  std::vector<Notification> found;
  for (const Notification& n : m_notifications)
    if (n.message == message) found.push_back(n);
  return found;
}

std::vector<WPARAM> NotificationLog::WParams() const {
  std::vector<WPARAM> wParams;
  for (const Notification& n : m_notifications) wParams.push_back(n.wParam);
  return wParams;
}

std::vector<int> NotificationLog::NotifyCodes() const {
  std::vector<int> codes;
  for (const Notification& n : Messages(WM_NOTIFY)) codes.push_back(n.code);
  return codes;
}

std::vector<int> NotificationLog::NotifyIds() const {
  std::vector<int> ids;
  for (const Notification& n : Messages(WM_NOTIFY)) ids.push_back(static_cast<int>(n.id));
  return ids;
}

int NotificationLog::CountNotify(int code) const {
  int count = 0;
  for (const Notification& n : m_notifications) count += n.message == WM_NOTIFY && n.code == code;
  return count;
}

std::vector<std::string> NotificationLog::Table() const {
  std::vector<std::string> rows;
  for (const Notification& n : m_notifications) {
    if (n.message == WM_NOTIFY || n.message == WM_COMMAND) {
      rows.push_back(MessageName(n.message) + " " + std::to_string(n.id) + " " +
                     std::to_string(n.code));
      continue;
    }
    auto it = m_recorded.find(n.message);
    const std::string name =
        it != m_recorded.end() && !it->second.name.empty() ? it->second.name : MessageName(n.message);
    rows.push_back(name + " " + std::to_string(static_cast<unsigned long long>(n.wParam)));
  }
  return rows;
}

NotificationRecorder::NotificationRecorder(RECT rc, DWORD dwStyle, HWND hParent) {
  static const ATOM atom = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &NotificationRecorder::Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"ZelNotificationRecorder";
    return ::RegisterClassW(&wc);
  }();
  (void)atom;
  m_hWnd = ::CreateWindowExW(0, L"ZelNotificationRecorder", L"", dwStyle, rc.left, rc.top,
                             rc.right - rc.left, rc.bottom - rc.top, hParent, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
  ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

NotificationRecorder::~NotificationRecorder() {
  if (m_hWnd) {
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    ::DestroyWindow(m_hWnd);
  }
}

LRESULT CALLBACK NotificationRecorder::Proc(HWND hWnd, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  auto* self = reinterpret_cast<NotificationRecorder*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
  LRESULT lResult = 0;
  // A test's hooks may throw (a failed assertion in a helper): never
  // through the window procedure.
  try {
    if (self && self->Handle(message, wParam, lParam, &lResult)) return lResult;
  } catch (...) {
    return 0;
  }
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

}  // namespace zel::testing
