// The classic painter's day-view event part in its least form: a framed
// box or bar with the time bar and the subject.
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"

void CXTPCalendarPaintManager::CDayViewEventPart::RefreshMetrics() {
  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_WINDOW));
  m_clrTextColor.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
  LOGFONT lf;
  XTPDrawHelpers()->GetIconLogFont(&lf);
  m_fntStandardText.DeleteObject();
  m_fntStandardText.CreateFontIndirect(&lf);
}

void CXTPCalendarPaintManager::CDayViewEventPart::Draw(CDC* pDC,
                                                       CXTPCalendarViewEvent* pViewEvent) {
  if (!pDC || !pViewEvent) return;
  const CRect rcEvent = pViewEvent->GetEventRect();
  if (rcEvent.IsRectEmpty()) return;
  pDC->FillSolidRect(&rcEvent, GetBackgroundColor());
  pDC->Draw3dRect(&rcEvent, GetTextColor(), GetTextColor());
  if (pViewEvent->IsKindOf(RUNTIME_CLASS(CXTPCalendarDayViewEvent))) {
    auto* pDayEvent = static_cast<CXTPCalendarDayViewEvent*>(pViewEvent);
    const CRect rcBar = pDayEvent->GetTimeBarRect();
    if (!pDayEvent->IsMultiDayEvent() && rcBar.top != CXTPCalendarDayViewEvent::kNoTimeBar &&
        rcBar.bottom != CXTPCalendarDayViewEvent::kNoTimeBar && !rcBar.IsRectEmpty())
      pDC->FillSolidRect(&rcBar, ::GetSysColor(COLOR_HIGHLIGHT));
  }
  CRect rcText = pViewEvent->GetTextRect();
  rcText.IntersectRect(&rcText, &rcEvent);
  const CString strSubject = pViewEvent->GetItemTextSubject();
  CXTPFontDC fnt(pDC, GetTextFont(), GetTextColor());
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strSubject, strSubject.GetLength(), &sz);
  pViewEvent->SetTextOverflow(sz.cx > rcText.Width());
  pDC->SetBkMode(TRANSPARENT);
  ::DrawTextW(pDC->GetSafeHdc(), strSubject, strSubject.GetLength(), &rcText,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}
