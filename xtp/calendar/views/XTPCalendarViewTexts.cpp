// The view base's time texts and the choice of the day-header picture
// for the width a header has.
#include <string>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

constexpr int kCustomTimeFormat = 1;

}  // namespace

void CXTPCalendarView::ResetTimeFormat() {
  if (m_timeFormat.nCustom == kCustomTimeFormat) return;
  const CString strSeparator = CXTPCalendarUtils::GetLocaleString(LOCALE_STIME, 16);
  const BOOL b24Hour = _wtoi(CXTPCalendarUtils::GetLocaleString(LOCALE_ITIME, 16)) == 1;
  const BOOL bLeadingZero = _wtoi(CXTPCalendarUtils::GetLocaleString(LOCALE_ITLZERO, 16)) == 1;
  const BOOL bMarkFirst = _wtoi(CXTPCalendarUtils::GetLocaleString(LOCALE_ITIMEMARKPOSN, 16)) == 1;
  CString strPicture = b24Hour ? (bLeadingZero ? L"HH" : L"H") : (bLeadingZero ? L"hh" : L"h");
  strPicture += strSeparator;
  strPicture += L"mm";
  if (!b24Hour) strPicture = bMarkFirst ? CString(L"tt ") + strPicture : strPicture + L"tt";
  m_timeFormat.strTimeFormat = strPicture;
  m_timeFormat.b24Hour = b24Hour;
  m_timeFormat.strAM = CXTPCalendarUtils::GetLocaleString(LOCALE_S1159, 20);
  m_timeFormat.strPM = CXTPCalendarUtils::GetLocaleString(LOCALE_S2359, 20);
}

void CXTPCalendarView::SetTimeFormat(LPCTSTR pcszPicture, BOOL b24Hour) {
  m_timeFormat.strTimeFormat = pcszPicture ? pcszPicture : L"";
  m_timeFormat.b24Hour = b24Hour;
  m_timeFormat.nCustom = kCustomTimeFormat;
}

CString CXTPCalendarView::FormatEventTime(COleDateTime dt) const {
  CString strText;
  // An empty picture would give the locale's own format.
  if (!m_timeFormat.strTimeFormat.IsEmpty())
    strText = CXTPCalendarUtils::FormatTime(dt, m_timeFormat.strTimeFormat);
  if (strText.IsEmpty()) strText.Format(L"%d:%02d", dt.GetHour(), dt.GetMinute());
  if (!m_timeFormat.b24Hour) {
    const CString* arDesignators[] = {&m_timeFormat.strAM, &m_timeFormat.strPM};
    for (const CString* pDesignator : arDesignators) {
      if (pDesignator->IsEmpty()) continue;
      CString strLower = *pDesignator;
      strLower.MakeLower();
      strText.Replace(*pDesignator, strLower);
    }
  }
  return strText;
}

CString CXTPCalendarView::GetMaxTimeText() const {
  CString strText = FormatEventTime(COleDateTime(1899, 12, 30, 23, 59, 59));
  if (m_pControl && (m_pControl->GetItemTextRequestFlags() &
                     (xtpCalendarItemText_EventStartTimeText | xtpCalendarItemText_EventEndTimeText))) {
    XTP_CALENDAR_ITEMTEXT_REQUEST request;
    request.nItem = xtpCalendarItemText_EventStartTimeText;
    request.pstrText = &strText;
    m_pControl->SendNotificationAlways(XTP_NC_CALENDAR_GETITEMTEXT,
                                       reinterpret_cast<WPARAM>(&request), 0);
  }
  return strText;
}

void CXTPCalendarView::CalculateHeaderFormats() {
  CString strLong = CXTPCalendarUtils::GetLocaleString(LOCALE_SLONGDATE, 81);
  RemoveYearPart(strLong);
  m_arDefaultHeaderFormats[0] = strLong;
  m_arDefaultHeaderFormats[1] = strLong;
  m_arDefaultHeaderFormats[1].Replace(L"MMMM", L"MMM");
  m_arDefaultHeaderFormats[2] = m_arDefaultHeaderFormats[1];
  m_arDefaultHeaderFormats[2].Replace(L"dddd", L"ddd");
  CString strShort = CXTPCalendarUtils::GetLocaleString(LOCALE_SSHORTDATE, 81);
  RemoveYearPart(strShort);
  m_arDefaultHeaderFormats[3] = strShort;
}

CString CXTPCalendarView::GetHeaderFormat(int nKind) const {
  if (nKind < 0 || nKind > 3) return CString();
  return m_arHeaderFormats[nKind].IsEmpty() ? m_arDefaultHeaderFormats[nKind]
                                            : m_arHeaderFormats[nKind];
}

void CXTPCalendarView::RemoveYearPart(CString& strFormat) {
  strFormat = CXTPCalendarUtils::RemoveFormatPart(strFormat, L'y');
}

CString CXTPCalendarView::GetLongestName(CDC* pDC, CString strFormat, BOOL bMonths) {
  if (!pDC) return CString();
  // Kept per language too: a theme lays out without the base, which
  // empties the store, and would measure a changed language's names with
  // the old ones.
  std::wstring strKey(strFormat.GetString());
  strKey += L'\x1';
  strKey += std::to_wstring(CXTPCalendarUtils::GetActiveLCID());
  std::vector<CString>& arTexts = m_mapNameTexts[{strKey, bMonths}];
  if (arTexts.empty()) {
    const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
    COleDateTime dt(dtNow.GetYear(), 1, 20, 0, 0, 0);
    for (int i = 0; i < (bMonths ? 12 : 7); ++i) {
      arTexts.push_back(CXTPCalendarUtils::FormatDate(dt, strFormat));
      if (bMonths)
        CXTPCalendarUtils::ShiftDate_Month(dt, 1);
      else
        dt += COleDateTimeSpan(1.0);
    }
  }
  CString strLongest;
  int nMax = -1;
  for (const CString& strText : arTexts) {
    const int cx = pDC->GetTextExtent(strText).cx;
    if (cx > nMax) {
      nMax = cx;
      strLongest = strText;
    }
  }
  return strLongest;
}

int CXTPCalendarView::GetFormatWidth(CDC* pDC, CString strFormat) {
  if (!pDC) return 1;
  struct Token {
    LPCWSTR pszToken;
    BOOL bMonths;
  };
  static const Token s_arTokens[] = {{L"yyyy", FALSE}, {L"yyy", FALSE}, {L"yy", FALSE},
                                     {L"y", FALSE},    {L"MMMM", TRUE}, {L"MMM", TRUE},
                                     {L"dddd", FALSE}, {L"ddd", FALSE}, {L"dd", FALSE},
                                     {L"d", FALSE}};
  for (const Token& token : s_arTokens)
    if (strFormat.Find(token.pszToken) >= 0)
      strFormat.Replace(token.pszToken, GetLongestName(pDC, token.pszToken, token.bMonths));
  return pDC->GetTextExtent(strFormat).cx;
}

void CXTPCalendarView::ChooseHeaderFormat(CDC* pDC, int nWidth, CFont* pFont) {
  if (!m_pControl || !pDC || !pFont) return;
  CalculateHeaderFormats();
  CXTPFontDC fnt(pDC, pFont);
  static const int s_arMargins[4] = {40, 35, 20, 0};
  for (int nKind = 0; nKind < 4; ++nKind) {
    m_strDayHeaderFormat = GetHeaderFormat(nKind);
    if (GetFormatWidth(pDC, m_strDayHeaderFormat) < nWidth - s_arMargins[nKind]) break;
  }
}

bool CXTPCalendarView::HeaderFormatKey::operator==(const HeaderFormatKey& other) const {
  if (nWidth != other.nWidth || hFont != other.hFont || nDpi != other.nDpi || lcid != other.lcid ||
      strChosen != other.strChosen)
    return false;
  for (int i = 0; i < 4; ++i)
    if (arFormats[i] != other.arFormats[i]) return false;
  return true;
}

void CXTPCalendarView::ChooseHeaderFormatOnce(CDC* pDC, int nWidth, CFont* pFont) {
  if (!m_pControl || !pDC || !pFont) return;
  CalculateHeaderFormats();
  HeaderFormatKey key;
  key.nWidth = nWidth;
  key.hFont = static_cast<HFONT>(pFont->GetSafeHandle());
  key.nDpi = ::GetDeviceCaps(pDC->GetSafeHdc(), LOGPIXELSX);
  key.lcid = CXTPCalendarUtils::GetActiveLCID();
  for (int i = 0; i < 4; ++i) key.arFormats[i] = GetHeaderFormat(i);
  // A picture the program set since is chosen over again.
  key.strChosen = GetDayHeaderFormat();
  if (key == m_headerFormatKey) return;
  ChooseHeaderFormat(pDC, nWidth, pFont);
  key.strChosen = GetDayHeaderFormat();
  m_headerFormatKey = key;
}
