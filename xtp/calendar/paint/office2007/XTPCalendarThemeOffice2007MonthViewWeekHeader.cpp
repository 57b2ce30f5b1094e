#include <algorithm>
#include <cstdlib>

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewHeaders.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeLayout.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

using CTOO7WeekHeader = CXTPCalendarThemeOffice2007::CTOMonthViewWeekHeader;

namespace {

constexpr int kMaxLocaleText = 100;
// The theme binds it to the month view's week header picture.
constexpr int kWeekHeaderBitmapID = -123;

CXTPCalendarMonthView* WeekHeaderViewOf(CCmdTarget* pObject) {
  auto* pView = dynamic_cast<CXTPCalendarMonthView*>(pObject);
  return pView && pView->GetGrid() ? pView : nullptr;
}

CString NumberText(int n) {
  CString str;
  str.Format(L"%d", n);
  return str;
}

}  // namespace

void CTOO7WeekHeader::Serialize(CArchive& ar) {
  m_clrFreeSpaceBk.Serialize(ar);
  CXTPCalendarTheme::CTOHeader::Serialize(ar);
}

void CTOO7WeekHeader::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  {
    CXTPPropExchangeSection px(pPX->GetSection(L"MonthViewWeekHeader"));
    if (px) {
      if (px->IsStoring()) px->EmptySection();
      CXTPCalendarViewPart::PX_Color(px, L"FreeSpaceBkColor", m_clrFreeSpaceBk);
    }
  }
  // The header's own section lies beside this part's.
  CXTPCalendarTheme::CTOHeader::DoPropExchange(pPX);
}

void CTOO7WeekHeader::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  auto* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  if (!pTheme) return;
  SetStandardFrom(pTheme->GetHeaderPartX());
  m_clrFreeSpaceBk.SetStandardValue(
      pTheme->GetColorByName(L"MonthViewWeekHeaderFreeSpaceBk", RGB(227, 239, 255)));
  for (CHeaderBackground* pBack : {&m_bkNormal, &m_bkSelected, &m_bkToday, &m_bkTodaySelected})
    pBack->nBitmapID.SetStandardValue(kWeekHeaderBitmapID);

  // The text runs upward.
  LOGFONT lf = {};
  CFont* pFont = m_TextCenter.fcsetNormal.GetFont();
  if (pFont && pFont->GetLogFont(&lf)) {
    lf.lfEscapement = 900;
    lf.lfOrientation = 900;
    const CString strFace = XTPCalendarFontExists(L"Segoe UI")
                                ? CString(L"Segoe UI")
                                : XTPDrawHelpers()->GetDefaultFontFaceName();
    ::lstrcpynW(lf.lfFaceName, strFace, LF_FACESIZE);
    m_TextCenter.fcsetNormal.m_fntFont.SetStandardLogFont(&lf);
  }
  m_TextCenter.fcsetNormal.m_clrColor.SetStandardValue(RGB(0, 0, 0));
  if (CTOFormula_MulDivC* pFormula = GetHeightFormula()) pFormula->SetStandardValue(13, 10, 1);
}

int CTOO7WeekHeader::CalcWidth(CDC* pDC) {
  // The height formula across the column, for the turned font.
  return CalcHeight(pDC, -1);
}

CString CTOO7WeekHeader::FormatRange(LPCTSTR pcszDay1, LPCTSTR pcszMonth1, LPCTSTR pcszDay2,
                                     LPCTSTR pcszMonth2, LPCTSTR pcszSeparator, int nDateOrder) {
  const CString strMonth1 = pcszMonth1 ? pcszMonth1 : L"";
  const CString strMonth2 = pcszMonth2 ? pcszMonth2 : L"";
  const LPCTSTR d1 = pcszDay1 ? pcszDay1 : L"";
  const LPCTSTR d2 = pcszDay2 ? pcszDay2 : L"";
  const LPCTSTR sep = pcszSeparator ? pcszSeparator : L"";
  CString str;
  if (strMonth1 != strMonth2) {
    if (nDateOrder == 1)
      str.Format(L"%s%s%s - %s%s%s", d1, sep, (LPCTSTR)strMonth1, d2, sep, (LPCTSTR)strMonth2);
    else
      str.Format(L"%s%s%s - %s%s%s", (LPCTSTR)strMonth1, sep, d1, (LPCTSTR)strMonth2, sep, d2);
  } else if (nDateOrder == 1) {
    str.Format(L"%s - %s%s%s", d1, d2, sep, (LPCTSTR)strMonth2);
  } else {
    str.Format(L"%s%s%s - %s", (LPCTSTR)strMonth1, sep, d1, d2);
  }
  return str;
}

void CTOO7WeekHeader::FormatWeekRangeTexts(COleDateTime dtWeekBegin, CString* pstrNumeric,
                                           CString* pstrNames, int nMode) {
  const int nDateOrder = CXTPCalendarUtils::GetLocaleLong(LOCALE_IDATE);
  const CString strSep = CXTPCalendarUtils::GetLocaleString(LOCALE_SDATE, kMaxLocaleText);
  const COleDateTime dtEnd = dtWeekBegin + COleDateTimeSpan(6, 0, 0, 0);
  const BOOL bValid1 = dtWeekBegin.GetStatus() == COleDateTime::valid;
  const BOOL bValid2 = dtEnd.GetStatus() == COleDateTime::valid;
  const CString d1 = NumberText(bValid1 ? dtWeekBegin.GetDay() : -1);
  const CString d2 = NumberText(bValid2 ? dtEnd.GetDay() : -1);
  if ((nMode == kBothTexts || nMode == kNumericText) && pstrNumeric) {
    const CString m1 = NumberText(bValid1 ? dtWeekBegin.GetMonth() : -1);
    const CString m2 = NumberText(bValid2 ? dtEnd.GetMonth() : -1);
    *pstrNumeric = FormatRange(d1, m1, d2, m2, strSep, nDateOrder);
  }
  if ((nMode == kBothTexts || nMode == kNamesText) && pstrNames) {
    auto MonthName = [](const COleDateTime& dt, BOOL bValid) {
      if (!bValid) return NumberText(-1);
      return CXTPCalendarUtils::GetLocaleString(
          static_cast<LCTYPE>(LOCALE_SABBREVMONTHNAME1 + dt.GetMonth() - 1), kMaxLocaleText);
    };
    *pstrNames = FormatRange(d1, MonthName(dtWeekBegin, bValid1), d2, MonthName(dtEnd, bValid2),
                             L" ", nDateOrder);
  }
}

void CTOO7WeekHeader::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc) {
  CXTPCalendarMonthView* pView = WeekHeaderViewOf(pObject);
  if (!pDC || !pView || !dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  m_rcHeader = rc;
  CXTPCalendarViewDay* pFirst = pView->GetViewDay_(0);
  if (pView->GetGrid()->GetWeeksCount() < 1 || !pFirst) return;
  const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rLayout = GetThemeLayoutViewDay(pFirst);
  const int h = std::abs(rLayout.m_rcDay.bottom - rLayout.m_rcDayHeader.bottom);
  CString strNames;
  FormatWeekRangeTexts(pFirst->GetDayDate(), nullptr, &strNames, kNamesText);
  CXTPFontDC font(pDC, m_TextCenter.fcsetNormal.GetFont(), m_TextCenter.fcsetNormal.GetColor());
  const int cx = pDC->GetTextExtent(strNames).cx;
  // The first week decides for the whole column.
  m_bUseNumericText = h <= h / 10 + cx / 3 + cx;
}

CRect CTOO7WeekHeader::GetWeekRect(CXTPCalendarMonthView* pView, int nWeek) const {
  CXTPCalendarViewDay* pDay = pView ? pView->GetViewDay_(nWeek * 7) : nullptr;
  if (!pDay) return CRect(0, 0, 0, 0);
  const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& rLayout = GetThemeLayoutViewDay(pDay);
  return CRect(m_rcHeader.left + 3, rLayout.m_rcDayHeader.bottom - 1, m_rcHeader.right,
               rLayout.m_rcDay.bottom);
}

void CTOO7WeekHeader::DrawCenterText(CDC* pDC, const CRect& rc, DWORD /*dwFlags*/, LPCTSTR pcszText,
                                     int* /*pnWidth*/) {
  if (!pDC || !pcszText) return;
  // Turned text starts at its rectangle's top edge and runs upward.
  CRect r(rc.left + 1, rc.bottom - 3, rc.right - 1, rc.top + 3);
  const int nAvail = std::abs((rc.top + 3) - (rc.bottom - 3));
  const int cx = pDC->GetTextExtent(CString(pcszText)).cx;
  if (cx + 7 < nAvail) r.top = std::max(r.top - (nAvail - cx) / 2, r.bottom);
  pDC->DrawText(pcszText, -1, &r, DT_SINGLELINE | DT_NOPREFIX);
}

void CTOO7WeekHeader::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarMonthView* pView = WeekHeaderViewOf(pObject);
  if (!pDC || !pView || !dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme())) return;
  CXTPPropsStateContext context(this, kBeforeDraw);
  context.SendBeforeDrawThemeObject(LPARAM(-1));
  pDC->FillSolidRect(m_rcHeader, m_clrFreeSpaceBk.GetColor());

  // The column's values as its handler left them, for every week.
  if (context.IsActive()) SaveState();
  const int nWeeks = pView->GetGrid()->GetWeeksCount();
  for (int w = 0; w < nWeeks; ++w) {
    CXTPCalendarViewDay* pDay = pView->GetViewDay_(w * 7);
    if (!pDay) continue;
    const CRect rc = GetWeekRect(pView, w);
    context.SendBeforeDrawThemeObject(LPARAM(w));
    CString strText;
    FormatWeekRangeTexts(pDay->GetDayDate(), &strText, &strText,
                         m_bUseNumericText ? kNumericText : kNamesText);
    DrawBackground(pDC, rc, 0);
    {
      // The week's own font, out of the DC again before a restore frees it.
      CXTPFontDC font(pDC, m_TextCenter.fcsetNormal.GetFont(), m_TextCenter.fcsetNormal.GetColor());
      DrawCenterText(pDC, rc, 0, strText, nullptr);
    }
    if (w < nWeeks - 1 && context.IsActive()) RestoreState(FALSE);
  }
  if (context.IsActive()) RestoreState(TRUE);
}

BOOL CTOO7WeekHeader::OnLButtonDown(CCmdTarget* pObject, UINT /*nFlags*/, CPoint point) {
  CXTPCalendarMonthView* pView = WeekHeaderViewOf(pObject);
  CXTPCalendarTheme* pTheme = dynamic_cast<CXTPCalendarThemeOffice2007*>(GetTheme());
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  if (!pView || !pControl) return FALSE;
  const int nWeeks = pView->GetGrid()->GetWeeksCount();
  for (int w = 0; w < nWeeks; ++w) {
    CXTPCalendarViewDay* pDay = pView->GetViewDay_(w * 7);
    if (!pDay || !GetWeekRect(pView, w).PtInRect(point)) continue;
    const COleDateTime dtDay = pDay->GetDayDate();
    pView->SetSelection(dtDay, dtDay, FALSE, 0);
    pControl->SwitchActiveView(pControl->m_bMultiColumnWeek ? xtpCalendarWorkWeekView
                                                            : xtpCalendarFullWeekView);
    pControl->SetFocus();
    return TRUE;
  }
  return FALSE;
}
