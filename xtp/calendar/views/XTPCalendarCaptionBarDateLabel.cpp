// The caption bar's date label: the active view's shown range in the
// locale's long-date picture, which the program may replace.
#include <algorithm>

#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarNotifications.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPOSVersion.h"

// Formats the first and last day of the active view, leaves out the parts the two dates share, and
// draws the result on one line. Draw asks the view for its dates at each visible paint, passes
// them to FormatDateRange and keeps the answer in m_strText. RefreshMetrics copies the theme's
// text font and colour and then replaces the height, so the theme must have set both before it
// calls its parts; its own RefreshMetrics keeps that order.
void CXTPCalendarCaptionBarTheme::CDateLabelPart::RefreshMetrics() {
  if (!m_pTheme) return;
  m_clrText.SetStandardValue(m_pTheme->m_clrText.GetColor());
  LOGFONT lf;
  ZeroMemory(&lf, sizeof(lf));
  if (CFont* pFont = m_pTheme->GetTextFont()) pFont->GetLogFont(&lf);
  if (!m_pTheme->m_bOneRow) {
    lf.lfHeight = -20;
  } else {
    const OSVERSIONINFOW& os = XTPOSVersion();
    lf.lfHeight = (os.dwPlatformId == VER_PLATFORM_WIN32_NT && os.dwMajorVersion >= 6) ? -14 : -18;
  }
  m_fntDate.SetStandardLogFont(&lf);
}

void CXTPCalendarCaptionBarTheme::CDateLabelPart::Draw(CDC* pDC) {
  if (!m_bVisible) return;
  CXTPFontDC font(pDC, m_fntDate.GetValue(), m_clrText.GetColor());
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  CXTPCalendarControl* pCalendar = m_pTheme ? m_pTheme->GetCalendarControl() : nullptr;
  CXTPCalendarView* pView = pCalendar ? pCalendar->GetActiveView() : nullptr;
  // Without an active view m_strText keeps the text of the last paint, and that text is drawn
  // again.
  if (pView) {
    const int nDays = pView->GetViewDayCount();
    const COleDateTime dtFirst = pView->GetViewDayDate(0);
    // A view that reports no days is asked for day 0 at both ends, which gives a single date.
    const COleDateTime dtLast = pView->GetViewDayDate(nDays > 0 ? nDays - 1 : 0);
    m_strText = FormatDateRange(dtFirst, dtLast, pView->GetViewType() != xtpCalendarMonthView);
  }
  if (!m_strText.IsEmpty()) {
    CRect rcText = m_rcRect;
    // Raising the top by 6 moves the vertically centred line up by 3 pixels.
    rcText.top -= 6;
    UINT uFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (m_pTheme && !m_pTheme->m_bShowScrollButtons && m_pTheme->GetPaintTheme() < 4) {
      uFormat |= DT_CENTER;
      // The max keeps the right edge from passing the left one when the label is narrower than 9
      // pixels.
      rcText.right = std::max(rcText.left, rcText.right - 9);
    }
    RECT rc = rcText;
    ::DrawTextW(pDC->GetSafeHdc(), m_strText, m_strText.GetLength(), &rc, uFormat);
  }
  pDC->SetBkMode(nOldMode);
}

// Makes one date picture for each end and removes a shared month or year from one of them. In
// day-month-year order, 3 to 9 March 2024 keeps the day for the first date and day, month and year
// for the last.
CString CXTPCalendarCaptionBarTheme::CDateLabelPart::FormatDateRange(COleDateTime dtFirst, COleDateTime dtLast,
                                                                      BOOL bShowDays) {
  const int nOrder = CXTPCalendarUtils::GetLocaleLong(LOCALE_ILDATE);
  CString strFirst = CXTPCalendarUtils::GetLocaleString(LOCALE_SLONGDATE, 256);
  strFirst = CXTPCalendarUtils::RemoveFormatPart(strFirst, L'g');
  // In a Windows date picture dddd and ddd are weekday names, while d and dd are the day number,
  // which has to stay.
  strFirst = CXTPCalendarUtils::RemoveFormatToken(strFirst, L"dddd");
  strFirst = CXTPCalendarUtils::RemoveFormatToken(strFirst, L"ddd");
  if (!bShowDays) strFirst = CXTPCalendarUtils::RemoveFormatPart(strFirst, L'd');
  CString strLast = strFirst;

  CString strText;
  if (CXTPCalendarUtils::IsEqual(dtFirst, dtLast)) {
    strText = CXTPCalendarUtils::FormatDate(dtFirst, strFirst);
  } else {
    // Months are compared without their years.
    if (dtFirst.GetMonth() == dtLast.GetMonth()) {
      // Order 1 is day-month-year, so a shared month stays with the last date; in the other orders
      // it stays with the first.
      if (nOrder == 1)
        strFirst = CXTPCalendarUtils::RemoveFormatPart(strFirst, L'M');
      else
        strLast = CXTPCalendarUtils::RemoveFormatPart(strLast, L'M');
    }
    if (dtFirst.GetYear() == dtLast.GetYear()) {
      // Order 2 is year-month-day, where a shared year leads the text and so stays with the first
      // date.
      if (nOrder == 2)
        strLast = CXTPCalendarUtils::RemoveFormatPart(strLast, L'y');
      else
        strFirst = CXTPCalendarUtils::RemoveFormatPart(strFirst, L'y');
    }
    if (!strFirst.IsEmpty()) strText = CXTPCalendarUtils::FormatDate(dtFirst, strFirst);
    // The removals can leave a picture empty; then its date and the dash are both left out.
    if (!strFirst.IsEmpty() && !strLast.IsEmpty()) strText += L" - ";
    if (!strLast.IsEmpty()) strText += CXTPCalendarUtils::FormatDate(dtLast, strLast);
  }

  CXTPCalendarControl* pCalendar = m_pTheme ? m_pTheme->GetCalendarControl() : nullptr;
  CXTPCalendarView* pView = pCalendar ? pCalendar->GetActiveView() : nullptr;
  if (!pView) return strText;
  const DWORD dwFlags = pCalendar->GetItemTextRequestFlags();
  const int nType = pView->GetViewType();
  int nItem = 0;
  if ((dwFlags & 0x300) && nType == xtpCalendarDayView)
    nItem = 0x300;
  else if ((dwFlags & 0x400) &&
           (nType == xtpCalendarWorkWeekView || nType == xtpCalendarWeekView || nType == xtpCalendarFullWeekView))
    nItem = 0x400;
  else if ((dwFlags & 0x500) && nType == xtpCalendarMonthView)
    nItem = 0x500;
  if (!nItem) return strText;
  XTP_CALENDAR_ITEMTEXT_REQUEST request;
  request.nItem = nItem;
  // The receiver changes the label through this pointer to a local, so it must not keep the
  // request after the send returns.
  request.pstrText = &strText;
  request.nWeekNumber = CXTPCalendarUtils::GetWeekOfYear(dtFirst);
  pCalendar->SendNotificationAlways(XTP_NC_CALENDAR_GETITEMTEXT, reinterpret_cast<WPARAM>(&request), 0);
  return strText;
}
