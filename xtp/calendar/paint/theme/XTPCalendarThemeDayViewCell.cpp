#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewCell.h"

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

using CTODayViewDayGroupCell = CXTPCalendarTheme::CTODayViewDayGroupCell;

void CTODayViewDayGroupCell::XTP_GROUP_CELL_COLOR_SET::Serialize(CArchive& ar) {
  clrBackground.Serialize(ar);
  clrBorderBottomInHour.Serialize(ar);
  clrBorderBottomHour.Serialize(ar);
  clrSelected.Serialize(ar);
}

void CTODayViewDayGroupCell::XTP_GROUP_CELL_COLOR_SET::DoPropExchange(CXTPPropExchange* pPX,
                                                                      LPCTSTR pcszName) {
  CXTPPropExchangeSection px(pPX->GetSection(pcszName));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"BackgroundColor", clrBackground);
  CXTPCalendarViewPart::PX_Color(px, L"BorderBottomInHourColor", clrBorderBottomInHour);
  CXTPCalendarViewPart::PX_Color(px, L"BorderBottomHourColor", clrBorderBottomHour);
  CXTPCalendarViewPart::PX_Color(px, L"SelectedColor", clrSelected);
}

void CTODayViewDayGroupCell::DrawCell(CDC* pDC, const CRect& rc, const XTP_DAY_CELL_DRAW_INFO& info,
                                      CXTPPropsStateContext* pContext) {
  CXTPCalendarDayViewGroup* pGroup = info.pViewGroup;
  CXTPCalendarDayView* pView = pGroup && pGroup->GetDayViewDay() ? pGroup->GetDayView() : nullptr;
  if (!pDC || !pView) return;
  if (pContext) pContext->SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(&info), kDrawCell);

  // Every visible cell but the first has its line along the top edge.
  const int nNotTop = info.nIndex != pView->GetTopRow() ? 1 : 0;
  const CRect rcFill(rc.left, rc.top + nNotTop, rc.right, rc.bottom);
  const CRect rcLine(rc.left, rc.top, rc.right, rc.top + nNotTop);
  XTP_GROUP_CELL_COLOR_SET& set = info.bWorkCell ? m_clrsetWorkCell : m_clrsetNonWorkCell;
  const COLORREF clrBack =
      info.bSelected ? set.clrSelected.GetColor() : set.clrBackground.GetColor();
  const COleDateTime dtStart(info.dtBeginTime);
  const BOOL bHourStart = dtStart.GetMinute() == 0;
  const COLORREF clrLine =
      bHourStart ? set.clrBorderBottomHour.GetColor() : set.clrBorderBottomInHour.GetColor();
  pDC->FillSolidRect(rcFill, clrBack);
  if (nNotTop) pDC->FillSolidRect(rcLine, clrLine);

  if (pContext) pContext->RestoreState();
}

void CTODayViewDayGroupCell::Serialize(CArchive& ar) {
  m_clrsetWorkCell.Serialize(ar);
  m_clrsetNonWorkCell.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CTODayViewDayGroupCell::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"DayViewDayGroupCell"));
  if (!px) return;
  m_clrsetWorkCell.DoPropExchange(px, L"WorkCell");
  m_clrsetNonWorkCell.DoPropExchange(px, L"NonWorkCell");
  CXTPCalendarThemePart::DoPropExchange(px);
}
