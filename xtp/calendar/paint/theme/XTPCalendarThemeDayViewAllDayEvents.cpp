#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewAllDayEvents.h"

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayView.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

using CTODayViewDayGroupAllDayEvents = CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents;

CTODayViewDayGroupAllDayEvents::CColorsScope::CColorsScope(CTODayViewDayGroupAllDayEvents* pPart)
    : m_pPart(pPart) {
  if (!m_pPart) return;
  m_clrBackground = m_pPart->m_clrBackground;
  m_clrBackgroundSelected = m_pPart->m_clrBackgroundSelected;
  m_clrBottomBorder = m_pPart->m_clrBottomBorder;
}

CTODayViewDayGroupAllDayEvents::CColorsScope::~CColorsScope() {
  if (!m_pPart) return;
  m_pPart->m_clrBackground = m_clrBackground;
  m_pPart->m_clrBackgroundSelected = m_clrBackgroundSelected;
  m_pPart->m_clrBottomBorder = m_clrBottomBorder;
}

void CTODayViewDayGroupAllDayEvents::Draw(CCmdTarget* pObject, CDC* pDC) {
  auto* pGroup = dynamic_cast<CXTPCalendarDayViewGroup*>(pObject);
  if (!pDC || !pGroup || !pGroup->GetDayViewDay()) return;
  const CRect rc = pGroup->GetAllDayEventsRect();
  if (rc.IsRectEmpty()) return;
  CXTPCalendarTheme* pTheme = GetTheme();
  CTODayView* pViewPart = pTheme ? pTheme->GetDayViewPart() : nullptr;
  CTODayViewDay* pDayPart = pViewPart ? pViewPart->GetDayPart() : nullptr;
  CTODayViewDayGroup* pGroupPart = pDayPart ? pDayPart->GetGroupPart() : nullptr;
  const BOOL bSelected = pGroupPart && pGroupPart->IsAllDaySelected(pGroup);
  pDC->FillSolidRect(CRect(rc.left, rc.top, rc.right, rc.bottom - 1),
                     bSelected ? m_clrBackgroundSelected.GetColor() : m_clrBackground.GetColor());
  pDC->FillSolidRect(CRect(rc.left, rc.bottom - 1, rc.right, rc.bottom),
                     m_clrBottomBorder.GetColor());
}

void CTODayViewDayGroupAllDayEvents::Serialize(CArchive& ar) {
  m_clrBackground.Serialize(ar);
  m_clrBackgroundSelected.Serialize(ar);
  m_clrBottomBorder.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CTODayViewDayGroupAllDayEvents::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"DayViewDayGroupAllDayEvents"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"BackgroundColor", m_clrBackground);
  CXTPCalendarViewPart::PX_Color(px, L"BackgroundSelectedColor", m_clrBackgroundSelected);
  CXTPCalendarViewPart::PX_Color(px, L"BottomBorderColor", m_clrBottomBorder);
  CXTPCalendarThemePart::DoPropExchange(px);
}
