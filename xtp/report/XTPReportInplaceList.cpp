#include "xtp/report/XTPReportInplaceList.h"

#include "xtp/common/XTPWndRect.h"

CXTPReportInplaceList* CXTPReportInplaceList::m_pOpenList = nullptr;
HHOOK CXTPReportInplaceList::m_hMouseHook = nullptr;

CXTPReportInplaceList::~CXTPReportInplaceList() {
  // A list destroyed while open must not stay reachable from the hook.
  if (m_pOpenList == this) UnhookMouse();
}

BOOL CXTPReportInplaceList::HookMouse() {
  if (m_hMouseHook) UnhookWindowsHookEx(m_hMouseHook);
  m_hMouseHook = SetWindowsHookExW(WH_MOUSE, &MouseHookProc, nullptr, GetCurrentThreadId());
  m_pOpenList = m_hMouseHook ? this : nullptr;
  return m_hMouseHook != nullptr;
}

void CXTPReportInplaceList::UnhookMouse() {
  if (m_hMouseHook) UnhookWindowsHookEx(m_hMouseHook);
  m_hMouseHook = nullptr;
  m_pOpenList = nullptr;
}

LRESULT CALLBACK CXTPReportInplaceList::MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  try {
    CXTPReportInplaceList* pList = m_pOpenList;
    const auto* pHook = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    if (nCode != HC_ACTION || !pList || !pHook)
      return CallNextHookEx(m_hMouseHook, nCode, wParam, lParam);

    const CXTPWndScreenRect rcList(pList->m_hWnd);
    if (rcList.PtInRect(pHook->pt)) return CallNextHookEx(m_hMouseHook, nCode, wParam, lParam);

    switch (wParam) {
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_NCLBUTTONDOWN:
      case WM_NCRBUTTONDOWN:
      case WM_NCMBUTTONDOWN: {
        HWND hFocus = pList->m_hWndOwner;
        if (!hFocus && pList->m_hWnd) hFocus = ::GetParent(pList->m_hWnd);
        ::SetFocus(hFocus);
        return 1;
      }
      default:
        return CallNextHookEx(m_hMouseHook, nCode, wParam, lParam);
    }
  } catch (...) {
    return CallNextHookEx(m_hMouseHook, nCode, wParam, lParam);
  }
}
