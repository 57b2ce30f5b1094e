#include "server/tests/CallOutTesting.h"

namespace zel::testing {

namespace {
constexpr wchar_t kControlClass[] = L"ZelCallOutTestControl";
constexpr wchar_t kFormClass[] = L"ZelCallOutTestForm";

void RegisterClasses(WNDPROC pfnControl) {
  static bool s_bDone = false;
  if (s_bDone) return;
  WNDCLASSW wc{};
  wc.lpfnWndProc = pfnControl;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kControlClass;
  ::RegisterClassW(&wc);
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.lpszClassName = kFormClass;
  ::RegisterClassW(&wc);
  s_bDone = true;
}
}  // namespace

TestSite::TestSite(HWND hWndForm, const RECT& rcInForm) : m_hWndForm(hWndForm) {
  RegisterClasses(&TestSite::WndProc);
  m_hWnd = ::CreateWindowExW(0, kControlClass, L"control", WS_CHILD | WS_VISIBLE, rcInForm.left,
                             rcInForm.top, rcInForm.right - rcInForm.left,
                             rcInForm.bottom - rcInForm.top, hWndForm, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
  ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TestSite::~TestSite() {
  zel::HideCallOut(*this);
  m_callOut.DestroyWindow();
  if (m_hWnd) {
    ::SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    ::DestroyWindow(m_hWnd);
  }
}

POINT TestSite::ScreenPoint(int x, int y) const {
  POINT pt{x, y};
  ::ClientToScreen(m_hWnd, &pt);
  return pt;
}

BOOL TestSite::IsListed() const {
  const zel::CallOutList* pList = zel::FindFormCallOuts(m_hWndForm);
  return pList && pList->Find(const_cast<TestSite*>(this)) != nullptr;
}

LRESULT CALLBACK TestSite::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* pSite = reinterpret_cast<TestSite*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
  if (pSite) {
    if (message == WM_TIMER && wParam == ZEL_CALLOUT_TIMER_ID) ++pSite->m_nTimerMessages;
    if (message == ZEL_WM_CALLOUT_CLICKED) pSite->m_closedMessages.push_back(lParam);
    LRESULT lResult = 0;
    if (zel::HandleCallOutMessage(*pSite, message, wParam, lParam, &lResult)) return lResult;
  }
  return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND CreateForm() {
  RegisterClasses(&TestSite::WndProc);
  RECT rc{0, 0, 300, 200};
  ::AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
  return ::CreateWindowExW(0, kFormClass, L"form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                           rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

CString Fields(std::initializer_list<const wchar_t*> items) {
  CString text;
  bool bFirst = true;
  for (const wchar_t* item : items) {
    if (!bFirst) text += g_chFM;
    text += item;
    bFirst = false;
  }
  return text;
}

namespace {
HWND g_hWndWatched = nullptr;
std::vector<Title> g_titles;
HHOOK g_hHook = nullptr;

LRESULT CALLBACK RecordTitles(int nCode, WPARAM wParam, LPARAM lParam) {
  const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (nCode == HC_ACTION && pMsg->hwnd == g_hWndWatched && pMsg->message == TTM_SETTITLEW)
    g_titles.push_back(Title{static_cast<UINT>(pMsg->wParam),
                             reinterpret_cast<LPCWSTR>(pMsg->lParam)});
  return ::CallNextHookEx(g_hHook, nCode, wParam, lParam);
}
}  // namespace

CString GetToolText(CZELCallOut& callOut) {
  WCHAR szText[256] = {};
  TOOLINFO ti = callOut.m_ti;
  ti.lpszText = szText;
  ::SendMessageW(callOut.m_hWnd, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
  return szText;
}

void Balloon::SetUp() {
  m_hWndForm = CreateForm();
  ASSERT_TRUE(m_hWndForm);
  m_site = std::make_unique<TestSite>(m_hWndForm, RECT{20, 30, 120, 70});
  ASSERT_TRUE(m_site->m_callOut.CreateCallOut(m_site.get()));
  m_pt = m_site->ScreenPoint(30, 20);
  g_hWndWatched = CallOut().m_hWnd;
  g_titles.clear();
  g_hHook = m_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, RecordTitles, nullptr,
                                          ::GetCurrentThreadId());
  ASSERT_TRUE(m_hHook);
}

void Balloon::TearDown() {
  if (m_hHook) ::UnhookWindowsHookEx(m_hHook);
  g_hHook = nullptr;
  m_site.reset();
  ::DestroyWindow(m_hWndForm);
  EXPECT_EQ(zel::FindFormCallOuts(m_hWndForm), nullptr) << "a form list outlived its controls";
}

std::vector<Title>& Balloon::Titles() { return g_titles; }

}  // namespace zel::testing
