#include "xtp/report/XTPReportInplaceList.h"

#include <algorithm>

#include "xtp/common/XTPWndRect.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"

CXTPReportInplaceList* CXTPReportInplaceList::m_pOpenList = nullptr;
HHOOK CXTPReportInplaceList::m_hMouseHook = nullptr;

CXTPReportInplaceList::~CXTPReportInplaceList() {
  // A list destroyed while open must not stay reachable from the hook.
  if (m_pOpenList == this) UnhookMouse();
}

BOOL CXTPReportInplaceList::Create(XTP_REPORTRECORDITEM_ARGS* pArgs,
                                   CXTPReportRecordItemConstraints* pConstraints) {
  if (pArgs == nullptr || pArgs->pControl == nullptr || pArgs->pItem == nullptr || pConstraints == nullptr ||
      pConstraints->GetCount() == 0)
    return FALSE;
  Close();
  SetItemArgs(pArgs);
  m_bApply = FALSE;
  m_strSearch.Empty();
  const CRect rcStart(rcItem.left, rcItem.bottom, rcItem.right, rcItem.bottom + 10);
  if (!CListBox::Create(WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, rcStart, pControl, 0)) {
    SetItemArgs(nullptr);
    return FALSE;
  }
  const CString strCaption = pItem->GetCaption(pColumn);
  for (int i = 0; i < pConstraints->GetCount(); i++) {
    CXTPReportRecordItemConstraint* pConstraint = pConstraints->GetAt(i);
    const int nIndex = AddString(pConstraint->m_strConstraint);
    SetItemDataPtr(nIndex, pConstraint);
    if (pConstraint->m_strConstraint == strCaption) SetCurSel(nIndex);
  }
  const int nLines = std::min(GetCount(), m_nLinesCount);
  SetWindowPos(nullptr, rcStart.left, rcStart.top, rcStart.Width(), nLines * GetItemHeight(0) + 2,
               SWP_NOZORDER | SWP_SHOWWINDOW);
  SetFocus();
  HookMouse();
  return TRUE;
}

void CXTPReportInplaceList::Close() {
  if (m_pOpenList == this) UnhookMouse();
  if (GetSafeHwnd()) DestroyWindow();
  SetItemArgs(nullptr);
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
