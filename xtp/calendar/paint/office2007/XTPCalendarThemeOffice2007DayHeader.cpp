// The Office 2007 day header: its settings, the weekday name that fits
// every day's column, and its texts and state flags.
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayHeader.h"

#include <algorithm>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewHeader.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

using CTODayHeader = CXTPCalendarThemeOffice2007::CTODayViewDayHeader;

namespace {

constexpr int kMaxDayNameLength = 100;

// A day of the day view that belongs to a view.
CXTPCalendarDayViewDay* DayViewDayOf(CCmdTarget* pObject) {
  // Null for another kind of object and for a day without a view, so callers may use GetView()
  // unchecked once they have a result.
  auto* pDay = dynamic_cast<CXTPCalendarDayViewDay*>(pObject);
  return pDay && pDay->GetView() ? pDay : nullptr;
}

// The weekday's locale name, Monday first.
CString WeekdayName(const COleDateTime& dt, BOOL bFull) {
  // GetDayOfWeek counts from Sunday = 1, while the locale constants start with Monday and follow
  // one another. Monday gives (2 + 5) % 7 = 0, Sunday (1 + 5) % 7 = 6.
  const int nIndex = (dt.GetDayOfWeek() + 5) % 7;
  const LCTYPE lcType =
      static_cast<LCTYPE>((bFull ? LOCALE_SDAYNAME1 : LOCALE_SABBREVDAYNAME1) + nIndex);
  return CXTPCalendarUtils::GetLocaleString(lcType, kMaxDayNameLength);
}

}  // namespace

void CTODayHeader::Serialize(CArchive& ar) {
  // The format flag comes before the base header's data; loading depends on this order.
  m_UseOffice2003HeaderFormat.Serialize(ar);
  CXTPCalendarTheme::CTOHeader::Serialize(ar);
}

void CTODayHeader::RefreshMetrics(BOOL bRefreshChildren) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  CXTPCalendarThemeOffice2007::CTOHeader::RefreshMetrics(bRefreshChildren);
  CTODayView* pViewPart = pTheme->GetDayViewPartX();
  // Runs after the header's own refresh, so that the values taken from the day view's header part
  // are the ones that remain.
  if (CTODayViewHeader* pViewHeader = pViewPart ? pViewPart->GetHeaderPartX() : nullptr)
    SetStandardFrom(pViewHeader);
  m_UseOffice2003HeaderFormat.SetStandardValue(FALSE);
}

void CTODayHeader::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  // Settings with a schema below 24 have no section for this header: the base values are exchanged
  // directly in pPX and the format flag keeps its value.
  if (pPX->GetSchema() < 24) {
    CXTPCalendarTheme::CTOHeader::DoPropExchange(pPX);
    return;
  }
  CXTPPropExchangeSection px(pPX->GetSection(L"DayViewDayHeader"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  m_UseOffice2003HeaderFormat.DoPropExchange(px, L"UseOffice2003HeaderFormat");
  CXTPCalendarTheme::CTOHeader::DoPropExchange(px);
}

CXTPCalendarThemePart* CTODayHeader::CreateChild0() {
  return CXTPCalendarThemeOffice2007::CTOHeader::CreateChild0();
}

void CTODayHeader::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) {
  CXTPCalendarDayViewDay* pDay = DayViewDayOf(pObject);
  // Only the first day measures, and the mode it finds serves all columns. It must therefore be
  // laid out before any day is drawn, and its width stands for the width of the others.
  if (!pDC || !pDay || pDay->GetDayIndex() != 0) return;
  m_nDayNameMode = kNoDayName;
  // In this format the view chooses the date format for the width. The mode stays kNoDayName,
  // which does no harm because Draw then takes the day's caption and does not read the mode.
  if (m_UseOffice2003HeaderFormat.GetValue()) {
    pDay->GetView()->ChooseHeaderFormat(pDC, rc.Width() - 4, m_TextCenter.fcsetNormal.GetFont());
    return;
  }
  int nFull = 0, nAbbreviated = 0;
  {
    CXTPFontDC font(pDC, m_TextCenter.fcsetNormal.GetFont());
    // All seven names are measured, not just those of the days shown, so the choice does not
    // change when the user moves to other days.
    for (int i = 0; i < 7; ++i) {
      const CString strFull = CXTPCalendarUtils::GetLocaleString(
          static_cast<LCTYPE>(LOCALE_SDAYNAME1 + i), kMaxDayNameLength);
      const CString strShort = CXTPCalendarUtils::GetLocaleString(
          static_cast<LCTYPE>(LOCALE_SABBREVDAYNAME1 + i), kMaxDayNameLength);
      nFull = std::max(nFull, static_cast<int>(pDC->GetTextExtent(strFull).cx));
      nAbbreviated = std::max(nAbbreviated, static_cast<int>(pDC->GetTextExtent(strShort).cx));
    }
  }
  int nDigits = 0;
  {
    CXTPFontDC font(pDC, m_TextLeftRight.fcsetNormal.GetFont());
    nDigits = pDC->GetTextExtent(CString(L"88")).cx;
  }
  // Room for a two-digit day number is kept on both sides, so the centred name stays clear of it.
  // With a width of 120 and 14 for the digits, 92 are free: a widest full name of 70 needs 74 and
  // fits; one of 90 needs 94, so the abbreviated names are tried.
  const int nFree = std::max(0, rc.Width() - 2 * nDigits);
  if (nFree >= nFull + 4)
    m_nDayNameMode = kFullDayName;
  else if (nFree >= nAbbreviated + 4)
    m_nDayNameMode = kAbbreviatedDayName;
}

void CTODayHeader::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarDayViewDay* pDay = DayViewDayOf(pObject);
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pDC || !pDay || !pTheme) return;
  XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& layout = pDay->m_LayoutTheme;
  const CRect rcHeader = layout.m_rcDayHeader;
  const COleDateTime dtDay = pDay->GetDayDate();

  DWORD dwFlags = 0;
  const int nIndex = pDay->GetDayIndex();
  // A view of one day gets both the first and the last column flag.
  if (nIndex == pDay->GetView()->GetViewDayCount() - 1) dwFlags |= kLastColumn;
  if (nIndex == 0) dwFlags |= kFirstColumn;
  if (IsSelected(static_cast<CXTPCalendarViewDay*>(pDay))) dwFlags |= kSelected;
  if (IsToday(pDay)) dwFlags |= kToday;
  if (UpdateDayHeaderHot(pDay)) dwFlags |= kHot;

  CString strLeft, strCenter, strRight;
  if (m_UseOffice2003HeaderFormat.GetValue()) {
    strCenter = pDay->GetCaption();
  } else {
    strLeft.Format(L"%d", dtDay.GetDay());
    if (m_nDayNameMode != kNoDayName)
      strCenter = WeekdayName(dtDay, m_nDayNameMode == kFullDayName);
    // The texts are passed by address after their defaults are set, so a handler can replace them
    // before they are drawn. The right text is empty unless a handler fills it. The Office 2003
    // caption is not offered to handlers here.
    pTheme->SendAskItemText(kItemLeftText, &strLeft, pDay);
    pTheme->SendAskItemText(kItemCenterText, &strCenter, pDay);
    pTheme->SendAskItemText(kItemRightText, &strRight, pDay);
  }
  Draw(pDC, rcHeader, dwFlags, strLeft, strCenter, strRight, FALSE);
}
