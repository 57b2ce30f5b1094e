/*
 * Fills the painter's standard colours from the loaded theme set, with built-in defaults, and
 * draws push buttons from a theme picture. RefreshMetrics runs the base painter first and then
 * RefreshThemeColors, which looks keys up through ReadThemeColor and ReadIniColor. DrawButton goes
 * back to the base painter's button when DrawThemeButton returns FALSE.
 */
#include "xtp/datepicker/XTPDatePickerThemeOffice2007.h"

#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"

namespace {
// RGB() leaves the top byte zero, so 0xFFFFFFFF cannot equal a colour built with it and can stand
// for "no such key".
constexpr COLORREF kOffice2007Missing = static_cast<COLORREF>(-1);
constexpr COLORREF kOffice2007Transparent = RGB(255, 0, 255);
}  // namespace

COLORREF CXTPDatePickerThemeOffice2007::ReadIniColor(CXTPResourceImages* pImages, LPCTSTR pcszKey,
                                                     COLORREF clrDefault) {
  if (!pImages || !pImages->IsLoaded()) return clrDefault;
  const COLORREF clr = pImages->GetIniColor(L"DatePicker", pcszKey, kOffice2007Missing);
  return clr == kOffice2007Missing ? clrDefault : clr;
}

COLORREF CXTPDatePickerThemeOffice2007::ReadThemeColor(LPCTSTR pcszKey, COLORREF clrDefault) {
  return ReadIniColor(XTPResourceImages(), pcszKey, clrDefault);
}

void CXTPDatePickerThemeOffice2007::RefreshMetrics() {
  // The base goes first so that the theme's colours are the last ones written.
  CXTPDatePickerPaintManager::RefreshMetrics();
  RefreshThemeColors();
}

// The order matters, because later lines read members set by earlier ones: m_clrControlBack feeds
// m_clrDayBack, which feeds the non-month, day-name and week-number backs. Without a loaded set,
// white passes down that whole chain.
void CXTPDatePickerThemeOffice2007::RefreshThemeColors() {
  m_clrMonthBorder.SetStandardValue(ReadThemeColor(L"MonthBorder", RGB(154, 198, 255)));
  m_clrMonthHeaderBack.SetStandardValue(ReadThemeColor(L"MonthHeaderBack", RGB(191, 219, 255)));
  m_clrMonthHeaderText.SetStandardValue(ReadThemeColor(L"MonthHeaderText", RGB(0, 0, 0)));
  m_clrMonthHeaderButton.SetStandardValue(ReadThemeColor(L"MonthHeaderButton", RGB(111, 157, 217)));
  m_clrControlBack.SetStandardValue(ReadThemeColor(L"ControlBack", RGB(255, 255, 255)));
  m_clrHighlightToday.SetStandardValue(ReadThemeColor(L"HighlightToday", RGB(187, 85, 3)));
  m_clrDayBack.SetStandardValue(m_clrControlBack);
  m_clrDayText.SetStandardValue(ReadThemeColor(L"DayText", RGB(0, 0, 0)));
  m_clrSelectedDayBack.SetStandardValue(ReadThemeColor(L"SelectedDayBack", RGB(251, 200, 79)));
  // A theme that gives DayText but no SelectedDayText colours selected days with its DayText.
  m_clrSelectedDayText.SetStandardValue(ReadThemeColor(L"SelectedDayText", m_clrDayText));
  m_clrNonMonthDayBack.SetStandardValue(m_clrDayBack);
  m_clrNonMonthDayText.SetStandardValue(ReadThemeColor(L"NonMonthDayText", m_clr3DShadow));
  m_clrDaysOfWeekBack.SetStandardValue(m_clrDayBack);
  m_clrWeekNumberBack.SetStandardValue(m_clrDayBack);
  m_clrDaysOfWeekText.SetStandardValue(m_clrDayText);
  m_clrWeekNumberText.SetStandardValue(m_clrDayText);
  m_clrButtonText.SetStandardValue(RGB(0, 0, 0));
}

BOOL CXTPDatePickerThemeOffice2007::DrawThemeButton(CXTPResourceImages* pImages, CDC* pDC,
                                                    CRect rcButton, const CString& strButton,
                                                    BOOL bIsDown, BOOL bIsHighLight) {
  CXTPResourceImage* pImage = pImages ? pImages->GetImage(L"PUSHBUTTON") : nullptr;
  // Tested before any drawing, so FALSE means that the button's area is untouched and the caller
  // can paint it.
  if (!pDC || !pImage || !pImage->IsLoaded()) return FALSE;
  // Pressed wins over highlighted: with both flags set the state is 2, not 1.
  const int nState = bIsDown ? 2 : bIsHighLight ? 1 : 0;
  pImage->DrawImageTransparent(pDC, rcButton, CRect(4, 4, 4, 4), kOffice2007Transparent,
                               pImage->GetSource(nState, 5));
  pDC->SetBkMode(TRANSPARENT);
  DrawButtonCaption(pDC, rcButton, strButton);
  return TRUE;
}

void CXTPDatePickerThemeOffice2007::DrawButton(CDC* pDC, CRect rcButton, const CString& strButton,
                                               BOOL bIsDown, BOOL bIsHighLight) {
  if (!DrawThemeButton(XTPResourceImages(), pDC, rcButton, strButton, bIsDown, bIsHighLight))
    CXTPDatePickerPaintManager::DrawButton(pDC, rcButton, strButton, bIsDown, bIsHighLight);
}
