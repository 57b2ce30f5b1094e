/*
 * Keeps a table of colour ids with amounts and makes each colour on request by lightening or
 * darkening a base colour. The base is a copy of the theme's, taken in RefreshMetrics, so a
 * changed theme colour shows here after the next refresh.
 */
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"

#include <iterator>

#include "xtp/common/XTPDrawHelpers.h"

CXTPCalendarTheme::CTOColorsSet::CTOColorsSet() : m_clrBase(RGB(128, 128, 128)), m_nDarkColorIDStart(10000) {
  // FALSE puts off allocating the 199 buckets until the first colour is added.
  m_mapColors.InitHashTable(199, FALSE);
}

COLORREF CXTPCalendarTheme::CTOColorsSet::GetColor(int nColorID, COLORREF clrBase) {
  const COLORREF clr = clrBase == COLORREF(-1) ? m_clrBase : clrBase;
  const int nValue = GetColorValue(nColorID);
  // With the default start of 10000, id 9999 is lightened and id 10000 darkened.
  return nColorID < m_nDarkColorIDStart ? CXTPDrawHelpers::LightenColor(nValue, clr)
                                        : CXTPDrawHelpers::DarkenColor(nValue, clr);
}

int CXTPCalendarTheme::CTOColorsSet::GetColorValue(int nColorID) {
  const auto* pPair = m_mapColors.PLookup(nColorID);
  return pPair ? pPair->value.nValue : 0;
}

CString CXTPCalendarTheme::CTOColorsSet::GetColorName(int nColorID) {
  const auto* pPair = m_mapColors.PLookup(nColorID);
  return pPair ? CString(pPair->value.szName) : CString();
}

void CXTPCalendarTheme::CTOColorsSet::SetColor(int nColorID, LPCTSTR pcszName, int nValue) {
  COLOR_RECORD record = {};
  record.nColorID = nColorID;
  // The copy ends with a terminator even when it cuts the name.
  if (pcszName) lstrcpynW(record.szName, pcszName, static_cast<int>(std::size(record.szName)));
  record.nValue = nValue;
  m_mapColors.SetAt(nColorID, record);
}

void CXTPCalendarTheme::CTOColorsSet::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  if (CXTPCalendarTheme* pTheme = GetTheme()) m_clrBase = pTheme->m_clrBaseColor.GetColor();
}
