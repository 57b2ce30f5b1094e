// The edit laid over a cell: it opens with the raw value, hands the text
// back to the item when it loses the focus, and ends editing on Enter and
// Escape (Escape first restores the start text, so nothing changes).
#include <algorithm>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportInplaceEdit.h"
#include "xtp/report/XTPReportInplaceList.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportSection.h"

void CXTPReportInplaceControl::SetItemArgs(const XTP_REPORTRECORDITEM_ARGS* pArgs) {
  CXTPReportRow* pOldRow = pRow;
  CXTPReportColumn* pOldColumn = pColumn;
  CXTPReportRecordItem* pOldItem = pItem;
  if (pArgs) {
    if (pArgs->pRow) pArgs->pRow->InternalAddRef();
    if (pArgs->pColumn) pArgs->pColumn->InternalAddRef();
    if (pArgs->pItem) pArgs->pItem->InternalAddRef();
  }
  if (pOldRow) pOldRow->InternalRelease();
  if (pOldColumn) pOldColumn->InternalRelease();
  if (pOldItem) pOldItem->InternalRelease();
  if (pArgs) {
    pControl = pArgs->pControl;
    pRow = pArgs->pRow;
    pColumn = pArgs->pColumn;
    pItem = pArgs->pItem;
    rcItem = pArgs->rcItem;
  } else {
    pControl = nullptr;
    pRow = nullptr;
    pColumn = nullptr;
    pItem = nullptr;
    rcItem.SetRectEmpty();
  }
}

IMPLEMENT_DYNAMIC(CXTPReportInplaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CXTPReportInplaceEdit, CEdit)
  ON_WM_MOUSEACTIVATE()
  ON_WM_GETDLGCODE()
  ON_WM_KEYDOWN()
  ON_WM_SYSKEYDOWN()
  ON_WM_CHAR()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_CTLCOLOR_REFLECT()
  ON_CONTROL_REFLECT(EN_KILLFOCUS, OnEnKillfocus)
  ON_CONTROL_REFLECT(EN_CHANGE, OnEnChange)
END_MESSAGE_MAP()

CXTPReportInplaceEdit::~CXTPReportInplaceEdit() {
  if (GetSafeHwnd()) DestroyWindow();
  m_fntEdit.DeleteObject();
}

BOOL CXTPReportInplaceEdit::IsOpen() const {
  return GetSafeHwnd() && (GetStyle() & WS_VISIBLE);
}

void CXTPReportInplaceEdit::HideWindow() {
  if (GetSafeHwnd()) ShowWindow(SW_HIDE);
  SetItemArgs(nullptr);
}

void CXTPReportInplaceEdit::SetText(LPCTSTR lpszText) {
  m_bSetWindowText = TRUE;
  SetWindowText(lpszText);
  m_strText_prev = lpszText;
  m_bSetWindowText = FALSE;
}

void CXTPReportInplaceEdit::SetFont(CFont* pFont) {
  m_fntEdit.DeleteObject();
  LOGFONT lf = {};
  if (pFont && pFont->GetSafeHandle() && pFont->GetLogFont(&lf)) m_fntEdit.CreateFontIndirect(&lf);
  if (GetSafeHwnd())
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fntEdit.GetSafeHandle()), TRUE);
}

void CXTPReportInplaceEdit::Create(XTP_REPORTRECORDITEM_ARGS* pArgs) {
  if (pArgs == nullptr || pArgs->pControl == nullptr || pArgs->pItem == nullptr) return;
  SetItemArgs(pArgs);
  m_pSelectedConstraint = nullptr;

  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  if (pRow) pRow->FillMetrics(pColumn, pItem, pMetrics);
  if (!pControl->IsVirtualMode()) {
    if (pItem->IsKindOf(RUNTIME_CLASS(CXTPReportRecordItemText)))
      pMetrics->strText = static_cast<CXTPReportRecordItemText*>(pItem)->GetValue();
    else
      pMetrics->strText = pItem->GetCaption(pColumn);
  }
  CXTPReportRecordItemEditOptions* pOptions = pItem->GetEditOptions(pColumn);
  if (pOptions == nullptr) {
    pMetrics->InternalRelease();
    return;
  }
  CRect rect = rcItem;
  rect.DeflateRect(1, 1, 1, 2);
  m_clrText = pMetrics->clrForeground;
  m_strStartText = m_strText_prev = pMetrics->strText;

  DWORD dwStyle = (pOptions->m_dwEditStyle & ~static_cast<DWORD>(ES_CENTER | ES_RIGHT)) |
                  WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  if (pMetrics->nColumnAlignment & DT_RIGHT)
    dwStyle |= ES_RIGHT;
  else if (pMetrics->nColumnAlignment & DT_CENTER)
    dwStyle |= ES_CENTER;
  // The alignment counts too: a kept window would edit a right-aligned
  // column with the left alignment it was made with.
  const DWORD dwCompare = WS_CHILD | WS_VISIBLE | ES_READONLY | ES_CENTER | ES_RIGHT;
  if (GetSafeHwnd() && (GetStyle() & dwCompare) != (dwStyle & dwCompare)) DestroyWindow();
  if (GetSafeHwnd() == nullptr) CEdit::Create(dwStyle, rect, pControl, 0);
  if (GetSafeHwnd() == nullptr) {
    pMetrics->InternalRelease();
    SetItemArgs(nullptr);
    return;
  }
  if (pControl->GetExStyle() & WS_EX_RTLREADING) ModifyStyleEx(0, WS_EX_RTLREADING);
  SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(pOptions->m_nMaxLength), 0);
  SetFont(pMetrics->pFont);
  SetText(m_strStartText);
  SetMargins(1, 1);
  pMetrics->InternalRelease();

  if (rect.left < rect.right) {
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_SHOWWINDOW);
    SetFocus();
  } else {
    HideWindow();
  }
}

int CXTPReportInplaceEdit::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

UINT CXTPReportInplaceEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CXTPReportInplaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (pControl == nullptr) return;
  switch (nChar) {
    case VK_TAB:
      pControl->SetFocus();
      pControl->SendMessage(WM_CHAR, VK_TAB, 0);
      return;
    case VK_ESCAPE:
      SetText(m_strStartText);
      m_pSelectedConstraint = nullptr;
      return;
    case VK_F5:
      pControl->RecalculateFormulas(TRUE);
      return;
    case VK_RETURN:
      return;
    default:
      CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
  }
}

void CXTPReportInplaceEdit::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (pControl == nullptr) return;
  CEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CXTPReportInplaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (pControl == nullptr || nChar == VK_TAB) return;
  if (nChar == VK_ESCAPE || nChar == VK_RETURN) {
    pControl->EditItem(nullptr);
    return;
  }
  // Ctrl+A: the A key's scan code alone, so not an auto-repeat.
  if (nChar == 1 && nFlags == 0x1E) {
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET, 0, 0);
  }
  CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CXTPReportInplaceEdit::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (pControl && pRow && pItem) {
    CPoint pt = point;
    MapWindowPoints(pControl, &pt, 1);
    pRow->OnDblClick(pt);
  }
  CEdit::OnLButtonDblClk(nFlags, point);
}

HBRUSH CXTPReportInplaceEdit::CtlColor(CDC* pDC, UINT) {
  if (pDC) pDC->SetTextColor(m_clrText);
  return ::GetSysColorBrush(COLOR_WINDOW);
}

void CXTPReportInplaceEdit::OnEnKillfocus() {
  if (pControl == nullptr || pItem == nullptr) return;
  // The cell's own list taking the focus keeps the edit open; the list
  // gives the focus back or commits the edit when it closes.
  CXTPReportInplaceList* pList = pControl->m_pInplaceList;
  if (pList && pList->GetSafeHwnd() && pList->pItem == pItem) return;
  Commit();
}

void CXTPReportInplaceEdit::Commit() {
  if (pControl == nullptr || pItem == nullptr) return;
  pItem->OnValidateEdit(this);
  HideWindow();
}

void CXTPReportInplaceEdit::OnEnChange() {
  if (m_bSetWindowText || pControl == nullptr || pItem == nullptr) return;
  CString strTyped;
  GetWindowText(strTyped);
  CString strNew = strTyped;
  const BOOL bAccept = pItem->OnEditChanging(this, strNew);
  const BOOL bRewritten = strNew != strTyped;
  if (bAccept && !bRewritten) {
    m_strText_prev = strTyped;
    return;
  }
  const int nTyped = strTyped.GetLength();
  if (bRewritten) {
    SetText(strNew);
    const int nNew = strNew.GetLength();
    if (nNew == 0 || nTyped == 0) {
      SetSel(-1, 0);
    } else {
      int nPos = 0;
      const int nShorter = std::min(nNew, nTyped);
      while (nPos < nShorter && strNew[nPos] == strTyped[nPos]) nPos++;
      SetSel(nPos, nPos);
    }
    SendMessage(EM_SCROLLCARET, 0, 0);
    return;
  }
  // Refused: the previous text back, the replaced stretch selected.
  int nCaretStart = 0, nCaretEnd = 0;
  GetSel(nCaretStart, nCaretEnd);
  const CString strPrev = m_strText_prev;
  SetText(strPrev);
  const int nPrev = strPrev.GetLength();
  const int nShorter = std::min(nPrev, nTyped);
  int nFirst = 0;
  while (nFirst < nShorter && strPrev[nFirst] == strTyped[nFirst]) nFirst++;
  if (nFirst == nShorter) nFirst = 0;
  int nCommonEnd = 0;
  while (nCommonEnd < nShorter && strPrev[nPrev - 1 - nCommonEnd] == strTyped[nTyped - 1 - nCommonEnd])
    nCommonEnd++;
  const int nEnd = nCommonEnd == nShorter ? nPrev : nPrev - nCommonEnd;
  SetSel(nFirst, nEnd);
  SendMessage(EM_SCROLLCARET, 0, 0);
  if (nTyped > nPrev) {
    if (nCaretEnd == nTyped) SetSel(nCaretEnd, nCaretEnd);
    else if (nCaretEnd == 1) SetSel(0, 0);
  }
}
