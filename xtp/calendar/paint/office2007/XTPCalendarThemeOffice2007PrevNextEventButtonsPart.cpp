// The theme's child 7 and the views' calls that reach it.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"

// The pair is also kept as a typed pointer, through which the methods below forward the view's
// calls; while it is null they report no hit.
CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::CreateChild7() {
  m_pPrevNextEventButtonsPart = new CTOPrevNextEventButtons();
  m_pPrevNextEventButtonsPart->SetInstanceName(L"PrevNextEventButtons");
  return m_pPrevNextEventButtonsPart;
}

CXTPCalendarThemePart* CXTPCalendarThemeOffice2007::GetPrevNextEventButtonsPart() {
  return m_pPrevNextEventButtonsPart;
}

void CXTPCalendarThemeOffice2007::SetPrevNextEventButtonsPart(CTOPrevNextEventButtons* pPart) {
  // The old pair stops its search and its subscriptions even when someone
  // else keeps it; the new one subscribes now, not at the next refresh.
  if (m_pPrevNextEventButtonsPart && m_pPrevNextEventButtonsPart != pPart)
    m_pPrevNextEventButtonsPart->OnDetachCalendar();
  m_pPrevNextEventButtonsPart = pPart;
  // The pair is put in its slot before the refresh, because its RefreshMetrics subscribes only
  // when it can reach a theme and the control's connection.
  SetPartAt(7, pPart, L"PrevNextEventButtons");
  if (pPart) pPart->RefreshMetrics(TRUE);
}

int CXTPCalendarThemeOffice2007::HitTestPrevNextEventButtons(CPoint point) {
  // The address of a real point is passed, so the pair's fallback to the cursor position for a
  // null pointer is not used here.
  return m_pPrevNextEventButtonsPart ? m_pPrevNextEventButtonsPart->HitTest(&point) : 0;
}

BOOL CXTPCalendarThemeOffice2007::OnPrevNextEventButtonsLButtonDown(UINT nFlags, CPoint point) {
  return m_pPrevNextEventButtonsPart &&
         m_pPrevNextEventButtonsPart->OnLButtonDown(nullptr, nFlags, point);
}

void CXTPCalendarThemeOffice2007::OnPrevNextEventButtonsMouseMove(UINT nFlags, CPoint point) {
  if (m_pPrevNextEventButtonsPart) m_pPrevNextEventButtonsPart->OnMouseMove(nullptr, nFlags, point);
}

// On FALSE both rectangles are left as the caller set them. TRUE does not mean that the buttons
// show: a hidden one gives an empty rectangle.
BOOL CXTPCalendarThemeOffice2007::GetPrevNextEventButtonRects(CRect& rcFirst, CRect& rcSecond) {
  CTOPrevNextEventButtons* pPair = m_pPrevNextEventButtonsPart;
  if (!pPair || !pPair->GetPrevButton() || !pPair->GetNextButton()) return FALSE;
  rcFirst = pPair->GetPrevButton()->GetRect();
  rcSecond = pPair->GetNextButton()->GetRect();
  return TRUE;
}
