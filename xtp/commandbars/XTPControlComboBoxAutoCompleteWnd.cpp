// The shell's auto-completion: started by name from the shell library, and
// a thread hook that follows the suggestion drop-down so that it counts as
// a trusted window of the mouse manager while it shows.
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"

#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBarEditCtrl.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMouseManager.h"

CXTPControlComboBoxAutoCompleteWnd* CXTPControlComboBoxAutoCompleteWnd::s_pActive = nullptr;
HHOOK CXTPControlComboBoxAutoCompleteWnd::s_hHook = nullptr;

namespace {

constexpr wchar_t kAutoSuggestClass[] = L"Auto-Suggest Dropdown";

HRESULT ShellStart(HWND hWndEdit, DWORD dwFlags) {
  HMODULE hShell = ::LoadLibraryW(L"shlwapi.dll");
  if (!hShell) return E_FAIL;
  using PFN = CXTPControlComboBoxAutoCompleteWnd::PFNSHAUTOCOMPLETE;
  auto pfn = reinterpret_cast<PFN>(reinterpret_cast<void*>(::GetProcAddress(hShell, "SHAutoComplete")));
  HRESULT hr = pfn ? pfn(hWndEdit, dwFlags) : E_FAIL;
  ::FreeLibrary(hShell);
  return hr;
}

CXTPControlComboBoxAutoCompleteWnd::PFNSTARTER g_pfnStart = ShellStart;

BOOL IsSuggestionWindow(HWND hWnd) {
  wchar_t szClass[64] = {};
  return ::GetClassNameW(hWnd, szClass, 64) > 0 && lstrcmpW(szClass, kAutoSuggestClass) == 0;
}

}  // namespace

void CXTPControlComboBoxAutoCompleteWnd::SetStarter(PFNSTARTER pfn) {
  g_pfnStart = pfn ? pfn : ShellStart;
}

CXTPControlComboBoxAutoCompleteWnd::~CXTPControlComboBoxAutoCompleteWnd() {
  SetupHook(FALSE);
  DropSuggestions();
}

HRESULT CXTPControlComboBoxAutoCompleteWnd::Start(HWND hWndEdit, DWORD dwFlags) {
  m_hWndEdit = hWndEdit;
  return g_pfnStart(hWndEdit, dwFlags);
}

void CXTPControlComboBoxAutoCompleteWnd::DropSuggestions() {
  if (!m_hWndSuggestions) return;
  if (CXTPMouseManager* pMouse = XTPMouseManagerIfAny()) pMouse->RemoveTrustedWindow(m_hWndSuggestions);
  m_hWndSuggestions = nullptr;
}

void CXTPControlComboBoxAutoCompleteWnd::SetupHook(BOOL bSetup) {
  if (bSetup && !s_pActive) {
    HINSTANCE hInstance = AfxGetResourceHandle();
    if (!hInstance) hInstance = ::GetModuleHandleW(nullptr);
    s_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, CallWndProc, hInstance, ::GetCurrentThreadId());
    XTPKeyboardManager()->HookKeyboard(this);
    s_pActive = this;
  } else if (!bSetup && s_pActive == this) {
    if (s_hHook) ::UnhookWindowsHookEx(s_hHook);
    s_hHook = nullptr;
    if (CXTPKeyboardManager* pKeyboard = XTPKeyboardManagerIfAny()) pKeyboard->UnhookKeyboard(this);
    s_pActive = nullptr;
  }
  DropSuggestions();
}

void CXTPControlComboBoxAutoCompleteWnd::OnWindowPosChanged(HWND hWnd, const WINDOWPOS* pPos) {
  if (!m_hWndSuggestions && (pPos->flags & SWP_SHOWWINDOW) && IsSuggestionWindow(hWnd)) {
    m_hWndSuggestions = hWnd;
    XTPMouseManager()->AddTrustedWindow(hWnd);
    if (m_hWndEdit) ::PostMessageW(m_hWndEdit, XTP_WM_AUTOCOMPLETE_SHOWN, 0, 0);
  } else if (hWnd == m_hWndSuggestions && (pPos->flags & SWP_HIDEWINDOW)) {
    DropSuggestions();
  }
}

LRESULT CALLBACK CXTPControlComboBoxAutoCompleteWnd::CallWndProc(int nCode, WPARAM wParam,
                                                                  LPARAM lParam) {
  try {
    auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMsg && pMsg->message == WM_WINDOWPOSCHANGED && s_pActive &&
        pMsg->lParam)
      s_pActive->OnWindowPosChanged(pMsg->hwnd, reinterpret_cast<const WINDOWPOS*>(pMsg->lParam));
  } catch (...) {
    // The message goes on whatever the tracking did.
  }
  return ::CallNextHookEx(s_hHook, nCode, wParam, lParam);
}

void CXTPControlComboBoxAutoCompleteWnd::HideSuggestions() {
  if (m_hWndSuggestions && ::IsWindowVisible(m_hWndSuggestions))
    ::ShowWindow(m_hWndSuggestions, SW_HIDE);
}

BOOL CXTPControlComboBoxAutoCompleteWnd::PreTranslateKey(UINT nChar, LPARAM lParam) {
  if (!m_hWndSuggestions || ::GetKeyState(VK_MENU) < 0) return FALSE;
  if (nChar != VK_UP && nChar != VK_DOWN && nChar != VK_PRIOR && nChar != VK_NEXT) return FALSE;
  HWND hWndFirst = ::GetWindow(m_hWndSuggestions, GW_CHILD);
  HWND hWndList = hWndFirst ? ::GetWindow(::GetWindow(hWndFirst, GW_CHILD), GW_HWNDLAST) : nullptr;
  if (!hWndList) return FALSE;
  MSG msg = {hWndList, WM_KEYDOWN, nChar, lParam, 0, {0, 0}};
  return ::IsDialogMessageW(m_hWndSuggestions, &msg);
}

int CXTPControlComboBoxAutoCompleteWnd::OnHookMessage(HWND, UINT nMessage, WPARAM&, LPARAM&,
                                                      LRESULT&) {
  return nMessage == WM_MOUSEWHEEL && m_hWndSuggestions ? 2 : 0;
}
