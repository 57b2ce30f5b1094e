/*
 * Paints days, day names and background in colours that RefreshMetrics sets. The constructor
 * creates the fonts and then calls RefreshMetrics. DrawDay fills a cell just for a selected day or
 * today, so other cells keep what DrawBackground painted before them.
 */
#include "xtp/datepicker/XTPDatePickerThemeOffice2013.h"

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/datepicker/XTPDatePickerControl.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"

namespace {
constexpr COLORREF kOffice2013Text = RGB(68, 68, 68);
constexpr COLORREF kOffice2013Today = RGB(153, 200, 233);
constexpr COLORREF kOffice2013OtherMonthText = RGB(128, 128, 128);
}  // namespace

CXTPDatePickerThemeOffice2013::CXTPDatePickerThemeOffice2013() {
  LOGFONT lf = {};
  XTPDrawHelpers()->GetIconLogFont(&lf);
  LOGFONT lfSmaller = lf;
  // A negative lfHeight gives the character height, so adding 1 makes the font smaller: -12
  // becomes -11. The header font below keeps the unchanged height and is bold.
  lfSmaller.lfHeight += 1;
  SetFontIndirect(&lfSmaller);
  lf.lfWeight = FW_BOLD;
  // An MFC font object has to give up its old handle before it takes a new one; DeleteObject on an
  // empty object just returns FALSE.
  m_fntMonthHeader.DeleteObject();
  m_fntMonthHeader.CreateFontIndirect(&lf);
  // During construction this virtual call runs this class's version, not an override in a class
  // derived from it.
  RefreshMetrics();
}

void CXTPDatePickerThemeOffice2013::RefreshMetrics() {
  CXTPDatePickerPaintManager::RefreshMetrics();
  m_grcBackground.SetStandardValue(RGB(255, 255, 255), RGB(240, 240, 240), 0.5f);
  m_clrMonthHeaderBack.SetCustomValue(RGB(240, 240, 240));
  // Magenta marks the days as unpainted: the background shows through.
  m_clrDayBack.SetCustomValue(RGB(255, 0, 255));
  m_clrSelectedDayBack.SetCustomValue(RGB(205, 230, 247));
  m_clrMonthHeaderText.SetCustomValue(kOffice2013Text);
  m_clrDayText.SetCustomValue(kOffice2013Text);
  m_clrNonMonthDayText.SetCustomValue(kOffice2013Text);
  m_clrDaysOfWeekText.SetCustomValue(kOffice2013Text);
  m_clrWeekNumberText.SetCustomValue(kOffice2013Text);
  m_clrHighlightToday.SetCustomValue(kOffice2013Today);
}

void CXTPDatePickerThemeOffice2013::DrawBackground(CDC* pDC, CRect rcClient) {
  if (!pDC) return;
  // The gradient appears while the control's back colour equals the system window colour; a
  // different colour is painted flat.
  if (GetControlBackColor() == ::GetSysColor(COLOR_WINDOW))
    XTPDrawHelpers()->FillGradient(pDC, &rcClient, m_grcBackground, FALSE);
  else
    pDC->FillSolidRect(&rcClient, GetControlBackColor());
}

// rcClient is left as it came, so no room is taken off for a border.
void CXTPDatePickerThemeOffice2013::DrawBorder(CDC*, const CXTPDatePickerControl*, CRect&, BOOL) {}

void CXTPDatePickerThemeOffice2013::DrawWeekNumbers(CDC*, CXTPDatePickerItemMonth*) {}

void CXTPDatePickerThemeOffice2013::DrawDaysOfWeek(CDC* pDC, CXTPDatePickerItemMonth* pMonth) {
  if (!pDC || !pMonth || !pMonth->m_pControl || pMonth->m_rcDaysOfWeek.IsRectEmpty()) return;
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(GetDaysOfWeekTextColor());
  DrawDayNames(pDC, pMonth, TRUE);
}

BOOL CXTPDatePickerThemeOffice2013::DrawDay(CDC* pDC, CXTPDatePickerItemDay* pDay) {
  BOOL bOwnMonth = FALSE;
  if (!pDC || !IsDayShown(pDay, &bOwnMonth)) return FALSE;
  CXTPDatePickerControl* pControl = pDay->GetDatePickerControl();
  BOOL bSelected = FALSE;
  // The metrics are released at the end of this method, so a return added in between must release
  // them too.
  XTP_DAYITEM_METRICS* pMetrics = CreateDayMetrics(pDay, bOwnMonth, &bSelected);
  const CRect rcDay = pDay->GetRect();
  const BOOL bToday = pControl && pControl->GetHighlightToday() && pDay->IsToday(pDay->GetDate());
  if (bToday) pMetrics->clrForeground = RGB(255, 255, 255);

  pDC->SetBkMode(TRANSPARENT);
  // White for today applies within the day's own month; a day of another month gets the grey text
  // even if it is today.
  pDC->SetTextColor(bOwnMonth ? pMetrics->clrForeground : kOffice2013OtherMonthText);
  if (bSelected) pDC->FillSolidRect(&rcDay, pMetrics->clrBackground);
  // Painted after the selection, so a selected today shows today's colour.
  if (bToday) pDC->FillSolidRect(&rcDay, kOffice2013Today);
  DrawDayNumber(pDC, pDay, pMetrics);
  DrawDayFocus(pDC, pDay, bToday);
  pMetrics->InternalRelease();
  return TRUE;
}
