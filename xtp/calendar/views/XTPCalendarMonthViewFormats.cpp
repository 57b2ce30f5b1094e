// The month view's day-header pictures from the locale's long date picture,
// fitted to the column width.
#include <algorithm>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

BOOL IsFormatLetter(wchar_t ch) { return ch && wcschr(L" dDmMyYgG", ch) != nullptr; }

BOOL IsOneOf(const CString& str, std::initializer_list<LPCWSTR> values) {
  for (LPCWSTR psz : values)
    if (str == psz) return TRUE;
  return FALSE;
}

void TrimTrailingSeparators(CString& str) { str.TrimRight(L" ,.-_=+|?/<>~`!@#$%^&*()"); }

}  // namespace

void CXTPCalendarMonthView::SplitDatePicture(const CString& strPicture, CStringArray& arTokens) {
  CString strToken;
  wchar_t chLast = 0;
  BOOL bLastLetter = FALSE;
  const int nLength = strPicture.GetLength();
  for (int i = 0; i < nLength; ++i) {
    const wchar_t ch = strPicture[i];
    if (ch == L'\'') {
      // A literal joins the token in front of it; '' inside stays literal.
      strToken += ch;
      for (++i; i < nLength; ++i) {
        strToken += strPicture[i];
        if (strPicture[i] != L'\'') continue;
        if (i + 1 < nLength && strPicture[i + 1] == L'\'') {
          strToken += strPicture[++i];
          continue;
        }
        break;
      }
      arTokens.Add(strToken);
      strToken.Empty();
      chLast = 0;
      continue;
    }
    const BOOL bLetter = IsFormatLetter(ch);
    if ((bLetter && bLastLetter && ch != chLast) || bLetter != bLastLetter) {
      if (!strToken.IsEmpty()) arTokens.Add(strToken);
      strToken.Empty();
    }
    strToken += ch;
    chLast = ch;
    bLastLetter = bLetter;
  }
  if (!strToken.IsEmpty()) arTokens.Add(strToken);
}

void CXTPCalendarMonthView::BuildDayHeaderFormats(const CString& strLongDate,
                                                  CString arFormats[4]) {
  CStringArray arTokens;
  SplitDatePicture(strLongDate, arTokens);
  CString strDM, strD;
  BOOL bDay = FALSE, bMonth = FALSE, bStop = FALSE;
  const int nCount = static_cast<int>(arTokens.GetSize());
  for (int i = 0; i < nCount; ++i) {
    const CString t = arTokens[i];
    const CString strNext = i + 1 < nCount ? arTokens[i + 1] : CString();
    if (!bDay && IsOneOf(t, {L"d", L"dd"})) {
      strDM += L"d" + strNext;
      strD += L"d" + strNext;
      bDay = TRUE;
    }
    if (!bMonth && IsOneOf(t, {L"M", L"MM", L"MMM", L"MMMM"})) {
      strDM += t + strNext;
      bMonth = TRUE;
    }
    if (!bStop) {
      if (IsOneOf(t, {L"ddd", L"dddd", L"gg", L"y", L"yy", L"yyyy"})) {
        bStop = TRUE;
        if (!bDay) {
          strD.Empty();
          if (!bMonth) strDM.Empty();
        }
      } else if (!bDay && !bMonth) {
        strDM += t;
        strD += t;
      }
    }
  }
  TrimTrailingSeparators(strDM);
  TrimTrailingSeparators(strD);
  if (!bDay && !bMonth) {
    strDM = L"M-d";
    strD = L"d";
  } else if (!bDay || !bMonth) {
    strDM += bDay ? L"-M" : L"-d";
    if (!bDay) strD = L"d";
  }
  arFormats[0] = strDM;
  arFormats[1] = strDM;
  arFormats[1].Replace(L"MMMM", L"MMM");
  arFormats[2] = arFormats[1];
  arFormats[2].Replace(L"MMM", L"MM");
  arFormats[3] = strD;
}

void CXTPCalendarMonthView::BuildDefaultDayHeaderFormats() {
  BuildDayHeaderFormats(CXTPCalendarUtils::GetLocaleString(LOCALE_SLONGDATE, 81),
                        m_arDefaultHeaderFormats);
}

void CXTPCalendarMonthView::AdjustDayHeaderFormats(CDC* pDC) {
  CXTPCalendarPainter* pPainter = GetPaintManager();
  if (!m_pGrid || !GetCalendarControl() || !pPainter || !pDC) return;
  BuildDefaultDayHeaderFormats();
  m_strLongDayHeaderFormat = GetHeaderFormat(0);
  m_strSmallDayHeaderFormat = GetHeaderFormat(3);
  if (!pPainter->HasMonthViewEventPart()) return;
  CXTPFontDC fontDC(pDC, pPainter->GetMonthViewEventFont());
  const int w = pDC->GetTextExtent(CString(L"WW")).cx;
  const int arMargins[3] = {3 * w / 2, w, w / 2};
  const int nColWidth = m_rcView.Width() / std::max(1, m_pGrid->GetColsCount());
  for (int nLevel = 0; nLevel < 3; ++nLevel) {
    m_strLongDayHeaderFormat = GetHeaderFormat(nLevel);
    if (GetFormatWidth(pDC, m_strLongDayHeaderFormat) < nColWidth - arMargins[nLevel]) break;
  }
}

CString CXTPCalendarMonthView::FormatDayDate(COleDateTime dtDay, BOOL bLong) const {
  const CString& strPicture =
      bLong || dtDay.GetDay() == 1 ? m_strLongDayHeaderFormat : m_strSmallDayHeaderFormat;
  CString strText;
  SYSTEMTIME st = {};
  if (dtDay.GetAsSystemTime(st)) strText = CXTPCalendarUtils::GetDateFormat(st, strPicture);
  if (strText.IsEmpty()) strText.Format(L"%d-%d", dtDay.GetMonth(), dtDay.GetDay());
  return strText;
}
