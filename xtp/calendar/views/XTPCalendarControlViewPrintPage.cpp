// One printed or previewed page of the calendar print view: header and
// footer, the date band with its small month calendars, and the calendar
// framed in what is left; in black and white (or undecorated) through a
// grey bitmap.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarControlView.h"
#include "xtp/calendar/views/XTPCalendarControlViewPrintOptions.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPPrintPageHeaderFooter.h"

namespace {

const COLORREF kBandColor = RGB(229, 229, 229);
const COLORREF kTodayFrameColor = RGB(82, 82, 82);
const COLORREF kBlack = RGB(0, 0, 0);

BOOL IsCalendarLayoutRTL(CXTPCalendarControl* pCalendar) {
  return pCalendar && pCalendar->GetSafeHwnd() && (pCalendar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// The next calendar to the left starts 1.1 widths further.
int CalendarStep(int nWidth) { return nWidth * 11 / 10; }

// Text colour, background mode and font of a DC, put back when the scope
// ends.
class CTextStateScope {
 public:
  explicit CTextStateScope(CDC* pDC)
      : m_pDC(pDC),
        m_clrText(pDC->GetTextColor()),
        m_nBkMode(pDC->GetBkMode()),
        m_hFont(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT)) {}
  ~CTextStateScope() {
    m_pDC->SetTextColor(m_clrText);
    m_pDC->SetBkMode(m_nBkMode);
    ::SelectObject(m_pDC->m_hDC, m_hFont);
    if (m_pDC->m_hAttribDC != m_pDC->m_hDC) ::SelectObject(m_pDC->m_hAttribDC, m_hFont);
  }
  CTextStateScope(const CTextStateScope&) = delete;
  CTextStateScope& operator=(const CTextStateScope&) = delete;

 private:
  CDC* m_pDC;
  COLORREF m_clrText;
  int m_nBkMode;
  HGDIOBJ m_hFont;
};

}  // namespace

CRect CXTPCalendarControlView::GetPageArea(CDC* pDC, CPrintInfo* pInfo) {
  const CRect rcMargins = m_pPrintOptions->GetMarginsLogical(pDC);
  CRect rcArea = pInfo->m_rectDraw;
  rcArea.left += rcMargins.left;
  rcArea.top += rcMargins.top;
  rcArea.right -= rcMargins.right;
  rcArea.bottom -= rcMargins.bottom;
  return rcArea;
}

void CXTPCalendarControlView::RenderPage(CDC* pDC, CPrintInfo* pInfo) {
  if (!pDC || !pInfo || !m_pPrintOptions) return;
  const CRect rcArea = GetPageArea(pDC, pInfo);

  if (!m_pPrintOptions->m_bBlackWhitePrinting && m_bDrawPageDecorations) {
    DrawPage(pDC, pInfo, rcArea);
    return;
  }

  const int nWidth = rcArea.Width();
  const int nHeight = rcArea.Height();
  if (nWidth <= 0 || nHeight <= 0) return;
  CDC memDC;
  if (!memDC.CreateCompatibleDC(pDC)) return;
  m_bmpPage.DeleteObject();
  if (!m_bmpPage.CreateCompatibleBitmap(pDC, nWidth, nHeight)) return;
  CBitmap* pOldBitmap = memDC.SelectObject(&m_bmpPage);
  const CRect rcPage(0, 0, nWidth, nHeight);
  memDC.FillSolidRect(&rcPage, RGB(255, 255, 255));
  DrawPage(&memDC, pInfo, rcPage);
  const int nLightness = std::clamp(m_pPrintOptions->m_nBlackWhiteContrast, 0, 255);
  XTPDrawGrayscaleDC(memDC.GetSafeHdc(), &rcPage, nLightness);
  pDC->BitBlt(rcArea.left, rcArea.top, nWidth, nHeight, &memDC, 0, 0, SRCCOPY);
  memDC.SelectObject(pOldBitmap);
  memDC.DeleteDC();
}

CRect CXTPCalendarControlView::LayoutPageBands(CDC* pDC, CPrintInfo* pInfo, CRect rcArea,
                                               BOOL bCalculateOnly) {
  m_rcHeader = rcArea;
  m_rcFooter = rcArea;
  CXTPPrintPageHeaderFooter* pHeader = m_pPrintOptions->GetPageHeader();
  CXTPPrintPageHeaderFooter* pFooter = m_pPrintOptions->GetPageFooter();
  const CString strTitle = CXTPPrintPageHeaderFooter::GetParentFrameTitle(this);
  if (pHeader) pHeader->FormatTexts(pInfo, strTitle, 0);
  if (pFooter) pFooter->FormatTexts(pInfo, strTitle, 0);

  if (m_bDrawPageDecorations) {
    if (pFooter) {
      pFooter->Draw(pDC, m_rcFooter, TRUE);
      rcArea.bottom -= m_rcFooter.Height();
    }
    if (pHeader) {
      pHeader->Draw(pDC, m_rcHeader, bCalculateOnly);
      rcArea.top += m_rcHeader.Height();
    }
  }

  int nTop = rcArea.top;
  if (m_bDrawPageDecorations && m_pPrintOptions->m_bPrintDateHeader &&
      (m_bDateHeaderOnEveryPage || pInfo->m_nCurPage == 1)) {
    m_rcDateHeader = rcArea;
    DrawDateHeader(bCalculateOnly, pDC, &m_rcDateHeader);
    nTop = m_rcDateHeader.bottom + 2;
  }
  return CRect(rcArea.left + 2, nTop + 2, rcArea.right - 2, rcArea.bottom - 2);
}

void CXTPCalendarControlView::DrawPage(CDC* pDC, CPrintInfo* pInfo, CRect rcArea) {
  if (!pDC || !pInfo || !m_pPrintOptions) return;
  const CRect rcBody = LayoutPageBands(pDC, pInfo, rcArea, FALSE);
  CXTPPrintPageHeaderFooter* pFooter = m_pPrintOptions->GetPageFooter();
  m_rcCalendar = LayoutCalendarForPage(pDC, rcBody, pInfo);
  m_rcBody = rcBody;

  if (m_pCalendar) {
    pDC->IntersectClipRect(&m_rcCalendar);
    m_pCalendar->OnDraw(pDC);
    pDC->SelectClipRgn(nullptr);
  }

  // Two 1-unit outlines: a 2-unit frame just outside the calendar.
  CRect rcFrame = m_rcCalendar;
  for (int i = 0; i < 2; ++i) {
    rcFrame.InflateRect(1, 1);
    pDC->Draw3dRect(&rcFrame, kBlack, kBlack);
  }

  if (m_bDrawPageDecorations && pFooter) pFooter->Draw(pDC, m_rcFooter, FALSE);
}

int CXTPCalendarControlView::GetDateHeaderInfo(COleDateTime& dtFirst, COleDateTime& dtSecond,
                                               CString& strText1, CString& strText2,
                                               CString& strText3) {
  strText1.Empty();
  strText2.Empty();
  strText3.Empty();
  dtFirst = COleDateTime(0.0);
  dtSecond = COleDateTime(0.0);
  CXTPCalendarView* pView = m_pCalendar ? m_pCalendar->GetActiveView() : nullptr;
  if (!pView) return 0;
  const int nType = pView->GetViewType();
  const BOOL bMultiColumn = m_pCalendar->m_bMultiColumnWeek;

  if (nType == 0 || nType == 1 || ((nType == 2 || nType == 4) && bMultiColumn)) {
    CXTPCalendarDayView* pDayView = m_pCalendar->GetDayView();
    if (!pDayView) return 0;
    const int nDays = pDayView->GetViewDayCount();
    // Without a day shown this is today's date (the day view's rule).
    dtFirst = pDayView->GetViewDayDate(0);
    strText1 = CXTPCalendarUtils::FormatDate(dtFirst, L"d MMMM");
    if (nDays < 1) return 1;
    if (nDays > 1) {
      dtSecond = pDayView->GetViewDayDate(nDays - 1);
      strText2 = CXTPCalendarUtils::FormatDate(dtSecond, L"d MMMM");
      const BOOL bSameMonth =
          dtFirst.GetYear() == dtSecond.GetYear() && dtFirst.GetMonth() == dtSecond.GetMonth();
      return bSameMonth ? 1 : 2;
    }
    // Monday is the first of the locale's day names.
    const int nDayName = (dtFirst.GetDayOfWeek() + 5) % 7;
    strText3 = CXTPCalendarUtils::GetLocaleString(LOCALE_SDAYNAME1 + nDayName, 100);
    return 1;
  }

  if (nType == 2 || nType == 4) {
    const int nDays = pView->GetViewDayCount();
    // A view without days has no dates to name.
    if (nDays < 1) return 0;
    dtFirst = pView->GetViewDayDate(0);
    dtSecond = pView->GetViewDayDate(nDays - 1);
    CString strPicture = pView->GetDayHeaderFormat();
    if (strPicture.IsEmpty()) strPicture = L"d MMMM";
    strText1 = CXTPCalendarUtils::FormatDate(dtFirst, strPicture);
    strText2 = CXTPCalendarUtils::FormatDate(dtSecond, strPicture);
    return 1;
  }

  if (nType == 3) {
    CXTPCalendarMonthView* pMonthView = m_pCalendar->GetMonthView();
    CXTPCalendarMonthView::CMonthViewGrid* pGrid = pMonthView ? pMonthView->GetGrid() : nullptr;
    const int nWeeks = pGrid ? pGrid->GetWeeksCount() : 0;
    if (nWeeks <= 0) return 0;
    const int nLastRowDay = 7 * nWeeks - 7;
    if (pMonthView->GetViewDayCount() <= std::max(6, nLastRowDay)) return 0;
    const COleDateTime dtA = pMonthView->GetViewDayDate(6);
    const COleDateTime dtB = pMonthView->GetViewDayDate(nLastRowDay);
    dtFirst = dtA;
    strText1 = CXTPCalendarUtils::FormatDate(dtA, L"MMMM yyyy");
    if (dtB.GetYear() != dtA.GetYear() || dtB.GetMonth() != dtA.GetMonth()) {
      dtSecond = dtB;
      strText2 = CXTPCalendarUtils::FormatDate(dtB, L"MMMM yyyy");
      return 2;
    }
    return 1;
  }
  return 0;
}

void CXTPCalendarControlView::DrawDateHeader(BOOL bCalculateOnly, CDC* pDC, CRect* prcHeader) {
  if (!pDC || !prcHeader || !m_pPrintOptions) return;
  COleDateTime dtFirst, dtSecond;
  CString strText1, strText2, strText3;
  const int nCount = GetDateHeaderInfo(dtFirst, dtSecond, strText1, strText2, strText3);
  if (!strText2.IsEmpty()) strText1 += L" -";

  const BOOL bRTL = IsCalendarLayoutRTL(m_pCalendar);
  const BOOL bAdjacent = nCount == 1 && m_pPrintOptions->m_bDateHeaderAdjacentMonths;
  if (bAdjacent && dtFirst.GetStatus() == COleDateTime::valid) {
    // The rightmost calendar shows the month after the header's own.
    CXTPCalendarUtils::ShiftDate_Month(dtFirst, bRTL ? -1 : 1);
  }

  CRect rcMeasure = *prcHeader;
  DrawMonthCalendar(TRUE, pDC, dtFirst, &rcMeasure);
  const int nCalendarWidth = rcMeasure.Width();
  const int nCalendarHeight = rcMeasure.Height();
  const int nStep = CalendarStep(nCalendarWidth);
  const int nRightX = prcHeader->right - nStep;

  CTextStateScope textState(pDC);
  CFont fontHeader, fontWeekDay;
  fontHeader.CreateFontIndirect(&m_pPrintOptions->m_lfDateHeaderFont);
  fontWeekDay.CreateFontIndirect(&m_pPrintOptions->m_lfDateHeaderWeekDayFont);
  pDC->SelectObject(&fontHeader);
  const CSize szText1 = pDC->GetTextExtent(strText1);
  pDC->SelectObject(&fontWeekDay);
  const CSize szWeekDay = pDC->GetTextExtent(CString(L"WD"));

  const int nHeight =
      std::max<int>(szText1.cy * 225 / 100 + szWeekDay.cy * 125 / 100, nCalendarHeight * 11 / 10);
  prcHeader->bottom = prcHeader->top + nHeight;
  const int nCalendarTop = prcHeader->top + nHeight / 2 - nCalendarHeight / 2;
  if (bCalculateOnly) return;

  pDC->SetTextColor(kBlack);
  pDC->SetBkMode(TRANSPARENT);

  // Without dates (a timeline page) the band holds no calendar.
  struct MonthAt {
    COleDateTime dtMonth;
    int nLeft;
  };
  MonthAt months[3];
  int nMonths = 0;
  if (nCount > 1) {
    months[nMonths++] = {dtFirst, nRightX - nStep};
    months[nMonths++] = {dtSecond, nRightX};
  } else if (nCount == 1) {
    months[nMonths++] = {dtFirst, nRightX};
  }
  if (bAdjacent) {
    COleDateTime dtMonth = dtFirst;
    for (int i = 1; i <= 2; ++i) {
      CXTPCalendarUtils::ShiftDate_Month(dtMonth, bRTL ? 1 : -1);
      months[nMonths++] = {dtMonth, nRightX - i * nStep};
    }
  }

  if (!m_pPrintOptions->m_bBlackWhitePrinting) pDC->FillSolidRect(prcHeader, kBandColor);
  pDC->Draw3dRect(prcHeader, kBlack, kBlack);

  int nLeftmost = nRightX;
  for (int i = 0; i < nMonths; ++i) {
    CRect rcMonth(months[i].nLeft, nCalendarTop, months[i].nLeft, nCalendarTop);
    DrawMonthCalendar(FALSE, pDC, months[i].dtMonth, &rcMonth);
    nLeftmost = std::min(nLeftmost, months[i].nLeft);
  }

  CRect rcText(prcHeader->left + 10, prcHeader->top + 5, nLeftmost - 20, prcHeader->bottom - 5);
  const UINT uFormat = DT_WORDBREAK | DT_NOPREFIX;
  pDC->SelectObject(&fontHeader);
  CRect rcText1 = rcText;
  const int nHeight1 = pDC->DrawText(strText1, &rcText1, uFormat);
  int nText3Top = rcText.top;
  if (!strText2.IsEmpty()) {
    CRect rcText2 = rcText;
    rcText2.top = rcText.top + szText1.cy / 4 + nHeight1;
    nText3Top = rcText2.top;
    if (rcText2.top < rcText2.bottom) pDC->DrawText(strText2, &rcText2, uFormat);
  }
  if (!strText3.IsEmpty()) {
    pDC->SelectObject(&fontWeekDay);
    CRect rcText3 = rcText;
    rcText3.top = nText3Top + szWeekDay.cy / 5 + nHeight1;
    if (rcText3.top < rcText3.bottom) pDC->DrawText(strText3, &rcText3, uFormat);
  }
}

void CXTPCalendarControlView::DrawMonthCalendar(BOOL bCalculateOnly, CDC* pDC, COleDateTime dtMonth,
                                                CRect* prcMonth) {
  if (!pDC || !prcMonth || !m_pPrintOptions) return;
  CTextStateScope textState(pDC);
  LOGFONT lfSmall = m_pPrintOptions->m_lfDateHeaderCalendarFont;
  lfSmall.lfHeight = lfSmall.lfHeight * 8 / 10;
  CFont fontNormal, fontSmall;
  fontNormal.CreateFontIndirect(&m_pPrintOptions->m_lfDateHeaderCalendarFont);
  fontSmall.CreateFontIndirect(&lfSmall);
  pDC->SelectObject(&fontNormal);
  const CSize sz88 = pDC->GetTextExtent(CString(L"88"));

  const int nCellWidth = sz88.cx * 13 / 10;
  const int nRowHeight = sz88.cy * 11 / 10;
  const int nTitleHeight = sz88.cy * 13 / 10;
  const int nLeft = prcMonth->left;
  const int nTop = prcMonth->top;
  prcMonth->right = nLeft + 9 * nCellWidth;
  prcMonth->bottom = nTop + sz88.cy + 6 * nRowHeight + nTitleHeight;
  if (bCalculateOnly || dtMonth.GetStatus() != COleDateTime::valid) return;
  const int nRight = prcMonth->right;
  const int nBottom = prcMonth->bottom;

  CXTPCalendarOptions* pOptions = m_pCalendar ? m_pCalendar->GetCalendarOptions() : nullptr;
  const int nFirstDayOfWeek = pOptions ? std::clamp(pOptions->nFirstDayOfTheWeek, 1, 7) : 1;
  const int nYear = dtMonth.GetYear();
  const int nMonth = dtMonth.GetMonth();
  const COleDateTime dtFirst(nYear, nMonth, 1, 0, 0, 0);
  const int nDaysInMonth = CXTPCalendarUtils::GetDaysInMonth(dtFirst);

  // Index 0 is Sunday.
  CString arDayNames[7];
  const BOOL bRTL = IsCalendarLayoutRTL(m_pCalendar);
  for (int i = 0; i < 7; ++i) {
    arDayNames[i] = CXTPCalendarUtils::GetLocaleString(LOCALE_SABBREVDAYNAME1 + (i + 6) % 7, 100);
    if (bRTL && !arDayNames[i].IsEmpty()) {
      const int nLength = arDayNames[i].GetLength();
      arDayNames[i] =
          arDayNames[i].Find(L' ') >= 0 ? arDayNames[i].Mid(nLength - 1, 1) : arDayNames[i].Left(1);
    }
  }

  pDC->SetTextColor(kBlack);
  pDC->SetBkMode(TRANSPARENT);

  CString strTitle;
  strTitle.Format(
      L"%s  %d",
      CXTPCalendarUtils::GetLocaleString(LOCALE_SMONTHNAME1 + nMonth - 1, 100).GetString(), nYear);
  CRect rcTitle(nLeft + nCellWidth, nTop, nRight, nBottom);
  pDC->DrawText(strTitle, &rcTitle, DT_SINGLELINE | DT_CENTER);

  for (int c = 0; c < 7; ++c) {
    CRect rcCell(nLeft + nCellWidth * (c + 1), nTop + nRowHeight, nLeft + nCellWidth * (c + 2),
                 nBottom);
    pDC->DrawText(arDayNames[(nFirstDayOfWeek - 1 + c) % 7], &rcCell, DT_SINGLELINE | DT_RIGHT);
  }

  const int nRuleY = nTop + sz88.cy + nTitleHeight - 1;
  pDC->FillSolidRect(nLeft + nCellWidth, nRuleY, nRight - nLeft - nCellWidth, 1, kBlack);
  pDC->FillSolidRect(nLeft + nCellWidth, nRuleY, 1, nBottom - nRuleY, kBlack);

  const int nFirstDay = 1 - (dtFirst.GetDayOfWeek() - nFirstDayOfWeek + 7) % 7;
  // The week is counted at the row's last day moved back by the first-week
  // setting.
  const int nFirstWeekDays = m_pCalendar ? m_pCalendar->m_nFirstWeekOfYear : 1;
  const COleDateTime dtWeekDay =
      dtFirst + COleDateTimeSpan(double(nFirstDay + 5 - (nFirstWeekDays - 1)));
  const int nFirstWeek = (dtWeekDay.GetDayOfYear() - 1) / 7 + 1;

  int nToday = 0;
  const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
  if (dtNow.GetStatus() == COleDateTime::valid && dtNow.GetYear() == nYear &&
      dtNow.GetMonth() == nMonth)
    nToday = dtNow.GetDay();

  CBrush brToday;
  brToday.CreateSolidBrush(kTodayFrameColor);
  const int nTodayShift = std::max(1, nCellWidth / 5);
  for (int r = 0; r < 6; ++r) {
    const int nRowTop = nTop + sz88.cy + nTitleHeight + r * nRowHeight;
    const int nDay = nFirstDay + 7 * r;
    if (nDay <= nDaysInMonth) {
      int nWeek = nFirstWeek + r;
      // A January whose first row is the old year's last week counts the
      // new year's weeks from its second row on: numbering on from week 52
      // and wrapping past 53 would show week 1 twice.
      if (nMonth == 1 && nFirstWeek > 50 && r >= 1) nWeek = r;
      if (nWeek > 53) nWeek -= 53;
      CString strWeek;
      strWeek.Format(L"%d", nWeek);
      pDC->SelectObject(&fontSmall);
      CRect rcWeek(nLeft, nRowTop, nLeft + nCellWidth - 2, nBottom);
      pDC->DrawText(strWeek, &rcWeek, DT_SINGLELINE | DT_RIGHT);
      pDC->SelectObject(&fontNormal);
    }
    for (int c = 0; c < 7; ++c) {
      const int nCellDay = nDay + c;
      if (nCellDay < 1 || nCellDay > nDaysInMonth) continue;
      const int nCellLeft = nLeft + nCellWidth * (c + 1);
      CRect rcCell(nCellLeft, nRowTop, nCellLeft + nCellWidth, nBottom);
      CString strDay;
      strDay.Format(L"%d", nCellDay);
      pDC->DrawText(strDay, &rcCell, DT_SINGLELINE | DT_RIGHT);
      if (nCellDay == nToday) {
        CRect rcToday(nCellLeft + nTodayShift, nRowTop, nCellLeft + nCellWidth + nTodayShift,
                      nRowTop + nRowHeight);
        pDC->FrameRect(&rcToday, &brToday);
      }
    }
  }
}
