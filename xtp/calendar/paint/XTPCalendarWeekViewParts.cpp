// The classic week view parts: plain fills, frames and texts.
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"

void CXTPCalendarPaintManager::CWeekViewPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrBackground.SetStandardValue(m_pPaintManager->m_clrWindow.GetColor());
  m_clrTextColor.SetStandardValue(m_pPaintManager->m_clrButtonFaceText.GetColor());
  m_clrHeaderBackground.SetStandardValue(m_pPaintManager->m_clr3DFace.GetColor());
  m_clrTodayBackground.SetStandardValue(RGB(255, 239, 156));
  m_clrLine.SetStandardValue(m_pPaintManager->m_clr3DShadow.GetColor());
}

void CXTPCalendarPaintManager::CWeekViewPart::DrawView(CDC* pDC, CXTPCalendarWeekView* pView) {
  if (!pDC || !pView || !m_pPaintManager) return;
  pDC->FillSolidRect(pView->GetViewRect(), GetBackgroundColor());
  CXTPCalendarControl* pControl = pView->GetCalendarControl();
  const COLORREF clrLine = m_clrLine.GetColor();
  pDC->SetBkMode(TRANSPARENT);
  CFont* pOldFont = pDC->SelectObject(GetTextFont());
  for (int i = 0; i < pView->GetViewDayCount(); ++i) {
    CXTPCalendarWeekViewDay* pDay = pView->GetViewDay(i);
    if (!pDay) continue;
    const CRect rcDay = pDay->GetDayRect();
    // Each cell's right and bottom edges; the cells overlap the view's
    // left and top border by a pixel.
    pDC->FillSolidRect(rcDay.right - 1, rcDay.top, 1, rcDay.Height(), clrLine);
    pDC->FillSolidRect(rcDay.left, rcDay.bottom - 1, rcDay.Width(), 1, clrLine);
    CRect rcHeader = pDay->m_rcHeader;
    const BOOL bSelected = pDay->IsSelected();
    const BOOL bToday = pControl && pControl->IsToday(pDay->GetDayDate());
    COLORREF clrBack = bToday ? m_clrTodayBackground.GetColor() : m_clrHeaderBackground.GetColor();
    COLORREF clrText = GetTextColor();
    if (bSelected) {
      clrBack = ::GetSysColor(COLOR_HIGHLIGHT);
      clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    pDC->FillSolidRect(&rcHeader, clrBack);
    pDC->FillSolidRect(rcHeader.left, rcHeader.bottom - 1, rcHeader.Width(), 1, clrLine);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    CRect rcText(rcHeader);
    rcText.DeflateRect(4, 0);
    pDC->DrawText(pDay->GetCaption(), &rcText,
                  DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetTextColor(clrOld);
  }
  if (pOldFont) pDC->SelectObject(pOldFont);
}

void CXTPCalendarPaintManager::CWeekViewEventPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrBackground.SetStandardValue(m_pPaintManager->m_clrWindow.GetColor());
  m_clrTextColor.SetStandardValue(m_pPaintManager->m_clrWindowText.GetColor());
}

void CXTPCalendarPaintManager::CWeekViewEventPart::DrawEvent(
    CDC* pDC, CXTPCalendarWeekViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pDC || !pEvent || !m_pPaintManager) return;
  const CRect rcEvent = pViewEvent->GetEventRect();
  if (rcEvent.IsRectEmpty()) return;
  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  const BOOL bSelected = pViewEvent->IsSelected();
  const COLORREF clrBack = bSelected ? ::GetSysColor(COLOR_HIGHLIGHT) : GetBackgroundColor();
  if (uFlags & xtpCalendarMultiDayNoMultiDay) {
    if (bSelected) pDC->FillSolidRect(&rcEvent, clrBack);
  } else {
    pDC->FillSolidRect(&rcEvent, clrBack);
    const COLORREF clrFrame = m_pPaintManager->m_clrWindowText.GetColor();
    pDC->FillSolidRect(rcEvent.left, rcEvent.top, rcEvent.Width(), 1, clrFrame);
    pDC->FillSolidRect(rcEvent.left, rcEvent.bottom - 1, rcEvent.Width(), 1, clrFrame);
    if (uFlags & xtpCalendarMultiDayFirst)
      pDC->FillSolidRect(rcEvent.left, rcEvent.top, 1, rcEvent.Height(), clrFrame);
    if (uFlags & xtpCalendarMultiDayLast)
      pDC->FillSolidRect(rcEvent.right - 1, rcEvent.top, 1, rcEvent.Height(), clrFrame);
  }
  pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld =
      pDC->SetTextColor(bSelected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor());
  CFont* pOldFont = pDC->SelectObject(GetTextFont());
  const BOOL bClocks = pViewEvent->IsShowTimeAsClocks();
  const UINT uTimeFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX;
  auto drawTime = [&](CRect rc, const COleDateTime& dt, const CString& strText) {
    if (rc.Width() <= 0) return;
    if (bClocks)
      m_pPaintManager->DrawClock(pDC, dt, rc, clrBack, 1);
    else
      pDC->DrawText(strText, &rc, uTimeFormat);
  };
  if (uFlags & xtpCalendarMultiDayNoMultiDay) {
    drawTime(pViewEvent->GetFirstClockRect(), pEvent->GetStartTime(),
             pViewEvent->GetItemTextStartTime());
    drawTime(pViewEvent->GetLastClockRect(), pEvent->GetEndTime(),
             pViewEvent->GetItemTextEndTime());
  } else if (pViewEvent->GetEndTimeRect().Width() > 0) {
    m_pPaintManager->DrawClock(pDC, pEvent->GetEndTime(), pViewEvent->GetEndTimeRect(), clrBack, 1);
  }
  m_pPaintManager->DrawEventIcons(pDC, pViewEvent);
  CRect rcText = pViewEvent->GetTextRect();
  if (!(uFlags & xtpCalendarMultiDayNoMultiDay)) rcText.DeflateRect(3, 0);
  pDC->DrawText(pViewEvent->GetText(), &rcText,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (pOldFont) pDC->SelectObject(pOldFont);
  pDC->SetTextColor(clrOld);
}
