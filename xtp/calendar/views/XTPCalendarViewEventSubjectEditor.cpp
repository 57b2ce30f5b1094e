/*
 * Offers each message of the subject editor to its calendar control first, and to the edit window
 * only when the control declines it. The coloured editor gets its look from three handlers that
 * depend on each other: erasing paints the box's colour, the text is drawn transparent over it,
 * and a change of the text asks for a new erase.
 */
#include "xtp/calendar/views/XTPCalendarViewEventSubjectEditor.h"

#include <windowsx.h>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPDrawHelpers.h"

IMPLEMENT_DYNAMIC(CXTPCalendarViewEventSubjectEditor, CEdit)
IMPLEMENT_DYNAMIC(CXTPCalendarViewEventSubjectEditorColored, CXTPCalendarViewEventSubjectEditor)

BEGIN_MESSAGE_MAP(CXTPCalendarViewEventSubjectEditor, CEdit)
  ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CXTPCalendarViewEventSubjectEditor::CXTPCalendarViewEventSubjectEditor(
    CXTPCalendarControl* pControl)
    : m_pControl(pControl) {}

UINT CXTPCalendarViewEventSubjectEditor::OnGetDlgCode() {
  // Arrows, Tab, Enter and Esc reach the editor, not a dialog.
  return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
}

BOOL CXTPCalendarViewEventSubjectEditor::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                                  LRESULT* pResult) {
  if (!m_pControl) return CEdit::OnWndMsg(message, wParam, lParam, pResult);
  LPARAM lControlParam = lParam;
  if (message == WM_MOUSEMOVE && m_hWnd && m_pControl->GetSafeHwnd()) {
    // A move at (5, 3) in an editor placed at (40, 20) of the control reaches the control as (45,
    // 23); the edit window still gets its own coordinates.
    POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ::MapWindowPoints(m_hWnd, m_pControl->GetSafeHwnd(), &pt, 1);
    lControlParam = MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
  }
  // The control may end the edit here, which deletes this object: nothing
  // of it is touched after a TRUE answer.
  if (m_pControl->OnEditorMessage(message, wParam, lControlParam, pResult)) return TRUE;
  return CEdit::OnWndMsg(message, wParam, lParam, pResult);
}

// --- The coloured editor ---

BEGIN_MESSAGE_MAP(CXTPCalendarViewEventSubjectEditorColored, CXTPCalendarViewEventSubjectEditor)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR_REFLECT()
  ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

CXTPCalendarViewEventSubjectEditorColored::CXTPCalendarViewEventSubjectEditorColored(
    CXTPCalendarControl* pControl, CXTPCalendarViewEvent* pViewEvent, COLORREF clrBackground)
    : CXTPCalendarViewEventSubjectEditor(pControl), m_pViewEvent(pViewEvent) {
  if (m_pViewEvent) m_grclrBk.SetStandardValue(clrBackground, clrBackground, 0.5f);
}

BOOL CXTPCalendarViewEventSubjectEditorColored::OnEraseBkgnd(CDC* pDC) {
  if (!m_pViewEvent || !m_pControl || !pDC || !m_hWnd) return FALSE;
  // The whole box is converted to editor coordinates, so the fill is placed by the box and not by
  // the editor: a box starting 10 pixels further left gives rc.left = -10.
  CRect rc = m_pViewEvent->GetEventRect();
  m_pControl->ClientToScreen(&rc);
  ScreenToClient(&rc);
  CRect rcClient;
  GetClientRect(&rcClient);
  XTPDrawHelpers()->FillGradient(pDC, &rc, m_grclrBk, FALSE, &rcClient);
  return TRUE;
}

HBRUSH CXTPCalendarViewEventSubjectEditorColored::CtlColor(CDC* pDC, UINT /*nCtlColor*/) {
  if (pDC) pDC->SetBkMode(TRANSPARENT);
  // A null brush for a single-line editor leaves the background to the parent. The hollow brush of
  // a multi-line editor paints nothing, so the erased colour stays.
  if (!(GetStyle() & ES_MULTILINE)) return nullptr;
  // One process-wide wrapper of the stock hollow brush, made on first use.
  static CBrush* s_pHollow = [] {
    auto* pBrush = new CBrush();
    pBrush->Attach(::GetStockObject(HOLLOW_BRUSH));
    return pBrush;
  }();
  return static_cast<HBRUSH>(s_pHollow->GetSafeHandle());
}

void CXTPCalendarViewEventSubjectEditorColored::OnChange() {
  // Transparent text does not cover the old letters, so TRUE asks for an erase as well.
  if (m_hWnd) Invalidate(TRUE);
}
