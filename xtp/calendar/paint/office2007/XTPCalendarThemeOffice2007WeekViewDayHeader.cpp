// The Office 2007 week view's day header: its date picture by the locale's
// date order, or the view's classic header format, and its state flags.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekView.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

using CTOO7WeekViewDayHeader = CXTPCalendarThemeOffice2007::CTOWeekViewDayHeader;

namespace {

// The theme's picture "CalendarHeaderWVDay".
constexpr int kWeekViewDayHeaderBitmapID = -130;
// LOCALE_IDATE's answer for day, month, year.
constexpr int kDateOrderDayMonthYear = 1;

CXTPCalendarWeekViewDay* WeekHeaderDayOf(CCmdTarget* pObject) {
  auto* pDay = dynamic_cast<CXTPCalendarWeekViewDay*>(pObject);
  return pDay && pDay->GetView() ? pDay : nullptr;
}

}  // namespace

void CTOO7WeekViewDayHeader::Serialize(CArchive& ar) {
  m_strHeaderFormat.Serialize(ar);
  m_UseOffice2003HeaderFormat.Serialize(ar);
  CXTPCalendarTheme::CTOHeader::Serialize(ar);
}

void CTOO7WeekViewDayHeader::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  const BOOL bDayFirst =
      CXTPCalendarUtils::GetLocaleLong(LOCALE_IDATE) == kDateOrderDayMonthYear;
  m_strHeaderFormat.SetStandardValue(bDayFirst ? L"dddd, dd MMMM" : L"dddd, MMMM dd", FALSE);
  if (CXTPCalendarThemeOffice2007::CTOHeader* pThemeHeader = pTheme->GetHeaderPartX())
    SetStandardFrom(pThemeHeader);
  m_bkNormal.nBitmapID.SetStandardValue(kWeekViewDayHeaderBitmapID);
  m_bkSelected.nBitmapID.SetStandardValue(kWeekViewDayHeaderBitmapID);
  m_UseOffice2003HeaderFormat.SetStandardValue(FALSE);
}

void CTOO7WeekViewDayHeader::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"WeekViewDayHeader"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  m_strHeaderFormat.DoPropExchange(px, L"HeaderFormat");
  if (px->GetSchema() >= 24)
    m_UseOffice2003HeaderFormat.DoPropExchange(px, L"UseOffice2003HeaderFormat");
  CXTPCalendarTheme::CTOHeader::DoPropExchange(px);
}

void CTOO7WeekViewDayHeader::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) {
  CXTPCalendarWeekViewDay* pDay = WeekHeaderDayOf(pObject);
  if (!pDC || !pDay || pDay->GetDayIndex() != 0 || !m_UseOffice2003HeaderFormat.GetValue()) return;
  pDay->GetView()->ChooseHeaderFormat(pDC, rc.Width() - 4, m_TextLeftRight.fcsetNormal.GetFont());
}

void CTOO7WeekViewDayHeader::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarWeekViewDay* pDay = WeekHeaderDayOf(pObject);
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pDC || !pDay || !pTheme) return;
  XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& layout = pDay->m_LayoutTheme;
  CRect rcHeader = layout.m_rcDay;
  rcHeader.bottom = layout.m_rcDayHeader.bottom;

  DWORD dwFlags = 0;
  if (IsSelected(static_cast<CXTPCalendarViewDay*>(pDay))) dwFlags |= kSelected;
  if (IsToday(pDay)) dwFlags |= kToday;
  if (UpdateDayHeaderHot(pDay)) dwFlags |= kHot;
  CTOWeekView* pViewPart = pTheme->GetWeekViewPartX();
  CTOWeekViewDay* pDayPart = pViewPart ? pViewPart->GetDayPartX() : nullptr;
  if (pDayPart) dwFlags |= pDayPart->IsInRightColumn(pDay) ? kRightColumn : kLeftColumn;

  CString strLeft, strCenter, strRight;
  if (m_UseOffice2003HeaderFormat.GetValue()) {
    strRight = pDay->GetCaption();
  } else {
    strRight = CXTPCalendarUtils::FormatDate(pDay->GetDayDate(), m_strHeaderFormat.GetValue());
    pTheme->SendAskItemText(kItemLeftText, &strLeft, pDay);
    pTheme->SendAskItemText(kItemCenterText, &strCenter, pDay);
    pTheme->SendAskItemText(kItemRightText, &strRight, pDay);
  }
  Draw(pDC, rcHeader, dwFlags, strLeft, strCenter, strRight, FALSE);
}
