#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007ChildPart.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"

using CTOO7WeekView = CXTPCalendarThemeOffice2007::CTOWeekView;

namespace {

CTOPrevNextEventButtons* WeekPrevNextButtonsOf(CXTPCalendarThemePart* pPart) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(pPart->GetTheme());
  return pTheme ? pTheme->GetPrevNextEventButtonsPartX() : nullptr;
}

}  // namespace

void CTOO7WeekView::SetEventPart(CTOWeekViewEvent* pPart) {
  SetOffice2007ChildPart(this, 0, L"Event", pPart, m_pEventPart);
}

void CTOO7WeekView::SetDayPart(CTOWeekViewDay* pPart) {
  SetOffice2007ChildPart(this, 1, L"Day", pPart, m_pDayPart);
}

CXTPCalendarThemePart* CTOO7WeekView::CreateChild0() {
  m_pEventPart = new CTOWeekViewEvent();
  m_pEventPart->SetInstanceName(L"Event");
  return m_pEventPart;
}

CXTPCalendarThemePart* CTOO7WeekView::CreateChild1() {
  m_pDayPart = new CTOWeekViewDay();
  m_pDayPart->SetInstanceName(L"Day");
  return m_pDayPart;
}

CXTPCalendarTheme::CTOWeekViewEvent* CTOO7WeekView::GetEventPart() { return m_pEventPart; }

CXTPCalendarTheme::CTOWeekViewDay* CTOO7WeekView::GetDayPart() { return m_pDayPart; }

void CTOO7WeekView::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarThemePart::RefreshMetrics(bRefreshChildren);
}

void CTOO7WeekView::AdjustLayout(CDC* pDC, const CRect& rc, BOOL bCallPostAdjustLayout) {
  if (!dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  CXTPCalendarTheme::CTOWeekView::AdjustLayout(pDC, rc, bCallPostAdjustLayout);
  if (CTOPrevNextEventButtons* pButtons = WeekPrevNextButtonsOf(this))
    pButtons->AdjustLayout(nullptr, pDC, rc);
}

void CTOO7WeekView::Draw(CCmdTarget* /*pObject*/, CDC* pDC) {
  if (!dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  // Every day and event fills gradients into this one DC.
  const CXTPColorManager::CLowResolutionScope depth(pDC ? pDC->GetSafeHdc() : nullptr);
  CXTPCalendarTheme::CTOWeekView::Draw(pDC);
  // Over the finished days.
  if (CTOPrevNextEventButtons* pButtons = WeekPrevNextButtonsOf(this)) pButtons->Draw(nullptr, pDC);
}
