#include "xtp/report/XTPReportInplaceList.h"

#include <algorithm>

#include "xtp/common/XTPWndRect.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportInplaceEdit.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "xtp/report/XTPReportRow.h"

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
  // The entries in the cells' font.
  if (CXTPReportPaintManager* pPaint = pControl->GetPaintManager()) SetFont(pPaint->GetTextFont(), FALSE);
  const CString strCaption = pItem->GetCaption(pColumn);
  for (int i = 0; i < pConstraints->GetCount(); i++) {
    CXTPReportRecordItemConstraint* pConstraint = pConstraints->GetAt(i);
    const int nIndex = AddString(pConstraint->m_strConstraint);
    SetItemDataPtr(nIndex, pConstraint);
    if (pConstraint->m_strConstraint == strCaption) SetCurSel(nIndex);
  }
  const int nLines = std::min(GetCount(), m_nLinesCount);
  const int nHeight = nLines * GetItemHeight(0) + 2;
  CRect rcClient;
  pControl->GetClientRect(&rcClient);
  int nTop = rcStart.top;
  if (nTop + nHeight > rcClient.bottom && rcItem.top - nHeight >= rcClient.top) nTop = rcItem.top - nHeight;
  CXTPReportInplaceEdit* pEdit = CellEditor();
  m_hWndOwner = pEdit ? pEdit->GetSafeHwnd() : nullptr;
  SetWindowPos(nullptr, rcStart.left, nTop, rcStart.Width(), nHeight, SWP_NOZORDER | SWP_SHOWWINDOW);
  SetFocus();
  HookMouse();
  return TRUE;
}

void CXTPReportInplaceList::Close() {
  const BOOL bClosing = m_bClosing;
  m_bClosing = TRUE;
  if (m_pOpenList == this) UnhookMouse();
  if (GetSafeHwnd()) DestroyWindow();
  m_hWndOwner = nullptr;
  SetItemArgs(nullptr);
  m_bClosing = bClosing;
}

CXTPReportInplaceEdit* CXTPReportInplaceList::CellEditor() const {
  CXTPReportInplaceEdit* pEdit = pControl ? pControl->GetInplaceEdit() : nullptr;
  return pEdit && pItem && pEdit->IsOpen() && pEdit->pItem == pItem ? pEdit : nullptr;
}

void CXTPReportInplaceList::CloseTo(HWND hFocus) {
  m_bClosing = TRUE;
  if (hFocus && ::GetFocus() != hFocus) ::SetFocus(hFocus);
  Close();
  m_bClosing = FALSE;
}

void CXTPReportInplaceList::Apply() {
  if (GetSafeHwnd() == nullptr || pControl == nullptr || pItem == nullptr) return;
  const int nSel = GetCurSel();
  if (nSel < 0) return;
  auto* pConstraint = static_cast<CXTPReportRecordItemConstraint*>(GetItemDataPtr(nSel));
  if (pConstraint == nullptr) return;
  m_bApply = TRUE;
  // The cell is held while the owner hears of the choice.
  XTP_REPORTRECORDITEM_ARGS args;
  args.pControl = pControl;
  args.pRow = pRow;
  args.pColumn = pColumn;
  args.pItem = pItem;
  args.rcItem = rcItem;
  args.AddRef();
  CXTPReportControl* pReport = pControl;
  pReport->NotifyInplaceEdit(args.pRow, args.pItem, args.pColumn, pConstraint);
  if (CXTPReportInplaceEdit* pEdit = CellEditor()) {
    CloseTo(pEdit->GetSafeHwnd());
    pEdit->SetSelectedConstraint(pConstraint);
    pEdit->SetText(pConstraint->m_strConstraint);
    pEdit->SetSel(0, -1);
  } else {
    CloseTo(pReport->GetSafeHwnd());
    args.pItem->OnConstraintChanged(&args, pConstraint);
    pReport->RedrawControl();
    pReport->SendMessageToParent(args.pRow, args.pItem, args.pColumn, XTP_REPORT_NOTIFY_VALUE_CHANGED,
                                 nullptr, -1);
    if (pReport->GetSafeHwnd()) pReport->EditItem(nullptr);
  }
  if (args.pRow) args.pRow->InternalRelease();
  if (args.pColumn) args.pColumn->InternalRelease();
  if (args.pItem) args.pItem->InternalRelease();
}

void CXTPReportInplaceList::Cancel() {
  if (GetSafeHwnd() == nullptr || pControl == nullptr) return;
  CXTPReportControl* pReport = pControl;
  if (CXTPReportInplaceEdit* pEdit = CellEditor()) {
    CloseTo(pEdit->GetSafeHwnd());
    return;
  }
  CloseTo(pReport->GetSafeHwnd());
  if (pReport->GetSafeHwnd()) pReport->EditItem(nullptr);
}

BEGIN_MESSAGE_MAP(CXTPReportInplaceList, CListBox)
  ON_WM_GETDLGCODE()
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

UINT CXTPReportInplaceList::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CXTPReportInplaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  switch (nChar) {
    case VK_RETURN:
      Apply();
      return;
    case VK_ESCAPE:
      Cancel();
      return;
    default:
      CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
  }
}

void CXTPReportInplaceList::OnChar(UINT nChar, UINT, UINT) {
  // Enter and Escape acted on their keys; the list box's own search is
  // replaced by a prefix search over the characters typed without pause.
  if (nChar < 0x20) return;
  const DWORD dwNow = ::GetTickCount();
  if (dwNow - m_dwLastKeyTime > kSearchPause) m_strSearch.Empty();
  m_dwLastKeyTime = dwNow;
  m_strSearch += static_cast<wchar_t>(nChar);
  const int nFound = FindString(-1, m_strSearch);
  if (nFound != LB_ERR) SetCurSel(nFound);
}

void CXTPReportInplaceList::OnLButtonUp(UINT nFlags, CPoint point) {
  CListBox::OnLButtonUp(nFlags, point);
  BOOL bOutside = TRUE;
  ItemFromPoint(point, bOutside);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (!bOutside && rcClient.PtInRect(point)) Apply();
}

void CXTPReportInplaceList::OnMouseMove(UINT nFlags, CPoint point) {
  CListBox::OnMouseMove(nFlags, point);
  CRect rcClient;
  GetClientRect(&rcClient);
  if ((nFlags & MK_LBUTTON) || !rcClient.PtInRect(point)) return;
  BOOL bOutside = TRUE;
  const int nIndex = static_cast<int>(ItemFromPoint(point, bOutside));
  if (!bOutside && nIndex != GetCurSel()) SetCurSel(nIndex);
}

void CXTPReportInplaceList::OnKillFocus(CWnd* pNewWnd) {
  CListBox::OnKillFocus(pNewWnd);
  // A list that serves no cell is left as it is.
  if (m_bClosing || pControl == nullptr) return;
  // The focus went elsewhere (the hook's click outside among them): the
  // list closes; an editor the focus did not go to commits as it would
  // have had it lost the focus itself.
  CXTPReportInplaceEdit* pEdit = CellEditor();
  const HWND hNew = pNewWnd ? pNewWnd->GetSafeHwnd() : nullptr;
  Close();
  if (pEdit && hNew != pEdit->GetSafeHwnd()) pEdit->Commit();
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
