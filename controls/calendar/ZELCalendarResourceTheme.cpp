#include "controls/calendar/ZELCalendarResourceTheme.h"

#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/common/XTPResourceImages.h"

namespace {

constexpr LPCTSTR kIniSection = L"CalendarControl";
// The default of the INI reads: no colour has this value.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

}  // namespace

CXTPResourceImages* CZELCalendarResourceTheme::LoadedSet() const {
  return m_pResourceImages && m_pResourceImages->IsLoaded() ? m_pResourceImages : nullptr;
}

COLORREF CZELCalendarResourceTheme::GetColor(int nColorID, COLORREF clrBase) const {
  if (!m_pColorsSetPart) return clrBase;
  CXTPResourceImages* pSet = LoadedSet();
  if (pSet && IsBaseColorStandard()) {
    const COLORREF clr =
        pSet->GetIniColor(kIniSection, m_pColorsSetPart->GetColorName(nColorID), kNoColor);
    if (clr != kNoColor) return clr;
  }
  return m_pColorsSetPart->GetColor(nColorID, clrBase);
}

COLORREF CZELCalendarResourceTheme::GetColorByName(LPCTSTR pcszName, COLORREF clrDefault) {
  CXTPResourceImages* pSet = LoadedSet();
  if (!pSet || !pcszName) return clrDefault;
  const COLORREF clr = pSet->GetIniColor(kIniSection, pcszName, kNoColor);
  return clr == kNoColor ? clrDefault : clr;
}

CXTPResourceImage* CZELCalendarResourceTheme::GetBitmap(LPCTSTR pcszName) {
  // The theme's own list and set are the base theme's.
  CXTPResourceImages* pOwnSet = CXTPCalendarThemeOffice2007::m_pResourceImages;
  if (!pOwnSet || !m_pResourceImageList || !pcszName) return nullptr;
  CXTPResourceImages* pSet = LoadedSet();
  const BOOL bStandard = IsBaseColorStandard();
  if (pSet && bStandard)
    if (CXTPResourceImage* pImage = pSet->GetImage(pcszName)) return pImage;
  CString strOwn;
  strOwn.Format(L"Office2007_%s_BMP", pcszName);
  if (CXTPResourceImage* pImage = pOwnSet->GetImage(strOwn)) return pImage;
  if (pSet && !bStandard) return pSet->GetImage(pcszName);
  return nullptr;
}

// The flat style is the chosen set's too: read from the process's set, as
// the base theme does, a set that asks for it (the Office 2010 ones) would
// paint with another set's raised shapes. The parts read it as they
// refresh: settle it first.
void CZELCalendarResourceTheme::RefreshMetrics(BOOL bRefreshChildren) {
  CXTPCalendarThemeOffice2007::RefreshMetrics(FALSE);
  CXTPResourceImages* pSet = LoadedSet();
  m_bFlatStyle = pSet ? pSet->GetIniInt(kIniSection, L"FlatStyle", 0) : FALSE;
  if (bRefreshChildren && m_pColorsSetPart) CXTPCalendarThemePart::RefreshMetrics(TRUE);
}
