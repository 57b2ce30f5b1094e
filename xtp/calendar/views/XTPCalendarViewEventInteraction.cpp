// What an event box does with the mouse, its timer and the focus: its
// markup element sees the button messages, the resize and move areas set
// the window's cursor mode, a body whose text overflows arms the box's own
// tooltip, and the box opens, reads, places and closes the subject editor.
#include <windows.h>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewEventSubjectEditor.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupUIElement.h"

namespace {

constexpr int kMultiDayTestOffset = 10;
constexpr int kColoredPaintStyle = 3;
constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;

// Keeps the low 16 bits of each coordinate, so a negative one survives: x = -5 travels as 0xFFFB,
// and a signed read such as GET_X_LPARAM gives -5 again.
LPARAM MarkupPointParam(CPoint pt) {
  return MAKELPARAM(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
}

}  // namespace

// --- Markup ---

BOOL CXTPCalendarViewEvent::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                     LRESULT* pResult) {
  // A box without markup answers FALSE, which tells the caller the message was not handled;
  // pResult is then left as it was, so callers set it to 0 first.
  CXTPMarkupContext* pContext = m_pMarkupUIElement ? m_pMarkupUIElement->GetMarkupContext() : nullptr;
  if (!pContext) return FALSE;
  return pContext->OnWndMsg(m_pMarkupUIElement, message, wParam, lParam, pResult);
}

BOOL CXTPCalendarViewEvent::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_bShowingToolTip) HideToolTip();
  LRESULT lResult = 0;
  return OnWndMsg(WM_LBUTTONDOWN, nFlags, MarkupPointParam(point), &lResult);
}

BOOL CXTPCalendarViewEvent::OnLButtonUp(UINT nFlags, CPoint point) {
  LRESULT lResult = 0;
  return OnWndMsg(WM_LBUTTONUP, nFlags, MarkupPointParam(point), &lResult);
}

BOOL CXTPCalendarViewEvent::OnLButtonDblClk(UINT nFlags, CPoint point) {
  LRESULT lResult = 0;
  return OnWndMsg(WM_LBUTTONDBLCLK, nFlags, MarkupPointParam(point), &lResult);
}

// --- Mouse and tooltip ---

void CXTPCalendarViewEvent::OnMouseMove(UINT nFlags, CPoint point) {
  CXTPCalendarView* pView = GetView();
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pView || !pControl) return;
  {
    LRESULT lResult = 0;
    // The markup's answer is dropped: the box does its own cursor and tooltip work even when an
    // element has handled the move.
    OnWndMsg(WM_MOUSEMOVE, nFlags, MarkupPointParam(point), &lResult);
  }
  const BOOL bIdle = pView->GetDraggingMode() == 0;
  // The whole of a multi-day bar answers as its left end does.
  CPoint ptTest = point;
  // With a bar from x = 100 to 400 and the mouse at 350, the tests below use x = 110 and the real
  // y.
  if (IsMultiDay() && m_rcEvent.PtInRect(point)) ptTest.x = m_rcEvent.left + kMultiDayTestOffset;

  XTP_CALENDAR_HITTESTINFO hitBox, hitView;
  // The box must be hit by its own test and also be the one the view finds there, so it does not
  // react where the view names another box.
  if (HitTest(ptTest, &hitBox) && pView->HitTest(ptTest, &hitView) &&
      (hitView.uHitCode & xtpCalendarHitTestEventAreaMask) && hitView.pViewEvent == this) {
    const UINT uCode = hitView.uHitCode;
    const int eMode = pView->GetDraggingMode(&hitView);
    // Asked on each move over the box's event area, before the cursor changes. A TRUE answer
    // leaves the cursor mode alone, and the move may then still count as one over the text.
    const BOOL bRefused =
        pView->SendEditOperationNotification(XTP_NC_CALENDAR_BEFORE_EVENT_EDIT_OPERATION, eMode, this);
    if (!bRefused && (uCode & (xtpCalendarHitTestEventResizeHArea | xtpCalendarHitTestEventResizeVArea |
                               xtpCalendarHitTestEventDragArea))) {
      // Horizontal resize wins over vertical when both bits are set, and dragging is what remains.
      // All three go on to the end of the method, where a shown tip is hidden.
      if (uCode & xtpCalendarHitTestEventResizeHArea)
        pControl->m_nMouseMode = 2;
      else if (uCode & xtpCalendarHitTestEventResizeVArea)
        pControl->m_nMouseMode = 1;
      else
        pControl->m_nMouseMode = 3;
    } else if (uCode & xtpCalendarHitTestEventTextArea) {
      const BOOL bButton = (nFlags & MK_LBUTTON) != 0;
      CXTPCalendarResources* pResources = pView->GetResources();
      // A multi-day bar gets a tip only when the view has more than one resource.
      BOOL bArm = !IsMultiDay() || (pResources && pResources->GetCount() > 1);
      if (!bIdle || IsEditingSubject() || pView->IsEditingSubject()) bArm = FALSE;
      // With the button up, the move ends here and a tip already on screen stays. With it down,
      // control falls through to the end of the method, which hides the tip.
      if (!bArm || m_bShowingToolTip || bButton) {
        if (!bButton) return;
      } else {
        // A timer already running is left alone, so the delay counts from the first move over the
        // text and is not restarted by later ones. Text that fits arms nothing.
        if (m_bTextOutOfBorders && !m_nTimerID_ShowToolTip)
          m_nTimerID_ShowToolTip = SetTimer(GetShowToolTipDelay());
        return;
      }
    }
  } else if (m_nTimerID_ShowToolTip) {
    KillTimer(static_cast<UINT>(m_nTimerID_ShowToolTip));
    m_nTimerID_ShowToolTip = 0;
  }
  if (m_bShowingToolTip) HideToolTip();
}

BOOL CXTPCalendarViewEvent::OnTimer(UINT_PTR uTimerID) {
  // The field holds 0 while no timer runs, so an id of 0 must not match it. FALSE tells the caller
  // that the timer is not this box's.
  if (uTimerID == 0 || uTimerID != m_nTimerID_ShowToolTip) return FALSE;
  ShowToolTip();
  return TRUE;
}

void CXTPCalendarViewEvent::ShowToolTip() {
  // Windows timers repeat, so this one is stopped at its first tick. Clearing the id also lets a
  // later mouse move arm it again if a check below returns without a tip.
  if (m_nTimerID_ShowToolTip) {
    KillTimer(static_cast<UINT>(m_nTimerID_ShowToolTip));
    m_nTimerID_ShowToolTip = 0;
  }
  CXTPCalendarControl* pControl = GetCalendarControl();
  // Not while the editor or another window has the focus.
  if (!pControl || !pControl->GetSafeHwnd() || ::GetFocus() != pControl->GetSafeHwnd()) return;
  const CString strText = GetTooltipText();
  if (strText.IsEmpty()) return;
  pControl->ShowToolTip(strText, m_rcToolTip, GetSubjectEditorFont(), FALSE);
  m_bShowingToolTip = TRUE;
}

void CXTPCalendarViewEvent::HideToolTip() {
  if (CXTPCalendarControl* pControl = GetCalendarControl()) pControl->HideToolTip();
  m_bShowingToolTip = FALSE;
}

// --- Selection ---

BOOL CXTPCalendarViewEvent::IsSelected() const {
  CXTPCalendarView* pView = GetView();
  CXTPCalendarViewEvents* pSelected = pView ? pView->GetSelectedViewEvents() : nullptr;
  return pSelected && pSelected->Find(GetEvent()) >= 0;
}

void CXTPCalendarViewEvent::SetSelected(BOOL bSelect) {
  if (CXTPCalendarView* pView = GetView()) pView->SelectViewEvent(this, bSelect);
}

// --- The subject editor ---

CXTPCalendarViewEvent* CXTPCalendarViewEvent::StartEditSubject() {
  // The caller must use the returned box, since the editor may sit on the master; null means no
  // editor was made. A master already editing is returned as it is, because starting again would
  // throw away the typed text.
  if (CXTPCalendarViewEvent* pMaster = GetMasterEvent()) {
    if (pMaster != this) {
      // A bar is always edited on its master.
      if (pMaster->IsEditingSubject()) return pMaster;
      return pMaster->StartEditSubject();
    }
  }
  if (m_pSubjectEditor) {
    if (m_pSubjectEditor->GetSafeHwnd()) m_pSubjectEditor->DestroyWindow();
    delete m_pSubjectEditor;
    m_pSubjectEditor = nullptr;
  }
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pControl || !pControl->GetSafeHwnd()) return nullptr;
  if (m_bShowingToolTip) HideToolTip();

  CXTPCalendarEvent* pEvent = GetEvent();
  const BOOL bWide = (pEvent && pEvent->IsAllDayEvent()) || IsMultiDay();
  if (CXTPCalendarPainter* pTheme = pControl->GetTheme()) {
    // The theme's editor comes with its font, text and caret set.
    m_pSubjectEditor = pTheme->CreateSubjectEditor(this);
    if (!m_pSubjectEditor) return nullptr;
    m_pSubjectEditor->SendMessage(EM_EMPTYUNDOBUFFER, 0, 0);
    return this;
  } else {
    CXTPCalendarPainter* pPaintManager = pControl->GetPaintManager();
    CXTPCalendarViewEventSubjectEditor* pEditor = nullptr;
    if (pPaintManager && pPaintManager->GetPaintTheme() == kColoredPaintStyle) {
      CXTPCalendarEventLabel* pLabel = pEvent ? pEvent->GetLabel() : nullptr;
      const COLORREF clr = pLabel ? pLabel->m_clrColor : RGB(255, 255, 255);
      pEditor = new CXTPCalendarViewEventSubjectEditorColored(pControl, this, clr);
      if (bWide) m_rcSubjectEditor.left += 4;
    } else {
      pEditor = new CXTPCalendarViewEventSubjectEditor(pControl);
    }
    m_pSubjectEditor = pEditor;
    DWORD dwStyle = GetSubjectEditorStyle() | kChildVisible;
    if (bWide) dwStyle |= ES_CENTER;
    // On failure the object is deleted and the pointer cleared, so the methods that test the
    // pointer see no edit in progress.
    if (!pEditor->Create(dwStyle, m_rcSubjectEditor, pControl, 0)) {
      delete m_pSubjectEditor;
      m_pSubjectEditor = nullptr;
      return nullptr;
    }
  }
  m_pSubjectEditor->SetFocus();
  if (CFont* pFont = GetSubjectEditorFont()) m_pSubjectEditor->SetFont(pFont, TRUE);
  m_pSubjectEditor->SetWindowText(pEvent ? pEvent->GetSubject() : CString());
  // The caret goes to the start with nothing selected, so the first key typed inserts and does not
  // replace the subject.
  m_pSubjectEditor->SendMessage(EM_SETSEL, 0, 0);
  m_pSubjectEditor->SendMessage(EM_EMPTYUNDOBUFFER, 0, 0);
  return this;
}

CString CXTPCalendarViewEvent::GetEditingSubject() const {
  if (!m_pSubjectEditor || !m_pSubjectEditor->GetSafeHwnd()) return CString();
  CString strText;
  m_pSubjectEditor->GetWindowText(strText);
  // The multi-line editor writes "\r\r\n" for its soft breaks; a subject
  // keeps no line break.
  static const LPCWSTR s_arBreaks[] = {L" \r\r\n ", L" \r\r\n", L"\r\r\n ", L"\r\n", L"\n", L"\r"};
  // The order matters: longer breaks, with the blanks beside them, go before the single
  // characters. "Team \r\r\nlunch" becomes "Team lunch" through the second entry; with the single
  // characters first, it would get four blanks.
  for (LPCWSTR pszBreak : s_arBreaks) strText.Replace(pszBreak, L" ");
  return strText;
}

CString CXTPCalendarViewEvent::EndEditSubject() {
  if (!m_pSubjectEditor) return CString();
  // Read before the window is destroyed, since the text lives in it. An empty result can mean no
  // editor or an emptied subject, and the event itself is not changed here.
  const CString strText = GetEditingSubject();
  CWnd* pEditor = m_pSubjectEditor;
  // Cleared before the window goes: destroying a focused window sends messages, and the editor
  // offers them to the control, which may come back to this box. A nested call then finds no
  // editor and deletes nothing twice.
  m_pSubjectEditor = nullptr;
  if (pEditor->GetSafeHwnd()) pEditor->DestroyWindow();
  delete pEditor;
  return strText;
}

void CXTPCalendarViewEvent::AdjustSubjectEditor() {
  if (!m_pSubjectEditor || !m_pSubjectEditor->GetSafeHwnd()) return;
  m_pSubjectEditor->MoveWindow(m_rcSubjectEditor.left, m_rcSubjectEditor.top,
                               m_rcSubjectEditor.Width(), m_rcSubjectEditor.Height(), FALSE);
}

void CXTPCalendarViewEvent::OnBeforeDestroy() {
  // The group and day may be going too: they are reached only when needed.
  if (IsEditingSubject()) {
    if (CXTPCalendarView* pView = GetView()) pView->EndEditSubject(1, FALSE);
  }
  // A timer left running would outlive the box it was set for.
  if (m_nTimerID_ShowToolTip) {
    KillTimer(static_cast<UINT>(m_nTimerID_ShowToolTip));
    m_nTimerID_ShowToolTip = 0;
  }
  if (m_bShowingToolTip) HideToolTip();
  CXTPCalendarWMHandler::OnBeforeDestroy();
}
