/*
 * Measures, lays out and paints the column of hours beside the day view, for either of its two
 * time scales. RefreshMetrics supplies the standard colours and fonts, and AdjustLayout stores the
 * rectangles in the scale's layout and the text metrics in this part; both have to run before
 * Draw. Draw passes through DrawScale, which paints one line per row when a row lasts an hour or
 * more and otherwise one block per hour with a large hour number. The large hour font is derived
 * state: its face follows the big base font while its height is fitted to the row height.
 */
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewTimeScale.h"

#include <algorithm>
#include <cstring>

#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeLayout.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeSystemTheme.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewTimeScale.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"

namespace {

using TimeScale = CXTPCalendarTheme::CTODayViewTimeScale;
using FontColorSet = CXTPCalendarTheme::CThemeFontColorSetValue;

// GetTextExtent measures with the font currently selected in the DC, so pFont is selected for the
// length of this call.
CSize TimeScaleTextSize(CDC* pDC, CFont* pFont, const CString& strText) {
  CXTPFontDC fnt(pDC, pFont);
  return pDC->GetTextExtent(strText);
}

// Without a view the answer is 1 minute, which is non-zero as a divisor and makes IsWholeHourScale
// say no.
int ScaleIntervalMinutes(CXTPCalendarDayViewTimeScale* pTS) {
  CXTPCalendarDayView* pView = pTS ? pTS->GetView() : nullptr;
  return pView ? CXTPCalendarUtils::GetTotalMinutes(pView->GetScaleInterval()) : 1;
}

BOOL IsWholeHourScale(CXTPCalendarDayViewTimeScale* pTS) {
  return ScaleIntervalMinutes(pTS) % 60 == 0;
}

// Pixels of a product of doubles, truncated; the margin keeps a product
// that is whole in double arithmetic whole under the x87's wider
// intermediates.
int TruncPixels(double dPixels) {
  // For example 19.999999999999996 becomes 20 instead of 19. Negative values are nudged downwards,
  // so -20 stays -20 and truncation towards zero works alike on both sides.
  return static_cast<int>(dPixels + (dPixels >= 0 ? 1e-9 : -1e-9));
}

void FillScaleRow(CDC* pDC, int x, int y, int cx, COLORREF clr) {
  pDC->FillSolidRect(x, y, cx, 1, clr);
}

void DrawScaleText(CDC* pDC, const CString& strText, CRect rc, UINT uFormat, FontColorSet* pSet) {
  CXTPFontDC fnt(pDC, pSet->GetFont(), pSet->GetColor());
  pDC->DrawText(strText, &rc, uFormat);
}

}  // namespace

CXTPCalendarTheme::CTODayViewTimeScale::CTODayViewTimeScale()
    : m_nMinutesColumnWidth(0), m_nCharWidth(0) {}

// Splits a time into hour, minutes and am/pm text. In 12-hour format without leading zeros 09:30
// gives "9" and "30" with strAmPm empty, unless bForceAmPm is set. Callers take a non-empty
// strAmPm as the sign to show it in place of the minutes.
CString CXTPCalendarTheme::CTODayViewTimeScale::FormatTimeParts(const XTP_LC_TIMEFORMAT& fmt,
                                                                COleDateTime t, BOOL bForceAmPm,
                                                                CString& strHour, CString& strMin,
                                                                CString& strAmPm) {
  strHour = t.Format(fmt.b12HFormat ? L"%I" : L"%H");
  // Only the first of two digits is dropped, so midnight in 24-hour format turns from "00" into
  // "0" and never into an empty text.
  if (!fmt.bLeadingZeroTime && strHour.GetLength() == 2 && strHour[0] == L'0')
    strHour = strHour.Mid(1);
  strMin = t.Format(L"%M");
  strAmPm.Empty();
  if (fmt.b12HFormat && (bForceAmPm || (strHour == L"12" && t.GetMinute() == 0))) {
    strAmPm = t.GetHour() < 12 ? fmt.strAM : fmt.strPM;
    strAmPm.MakeLower();
  }
  return strHour + fmt.strSeparator + strMin;
}

// The column must hold either the minutes or the am/pm text, so the wider one decides. When pDC or
// pTS is null, *pnCharWidth is left untouched and the caller's starting value stands.
int CXTPCalendarTheme::CTODayViewTimeScale::CalcMinutesColumnWidth(
    CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, int* pnCharWidth) {
  if (!pDC || !pTS) return 0;
  int nAmPm = 0;
  if (pTS->m_TimeFormat.b12HFormat) {
    CFont* pFont = m_fcsetAMPM.GetFont();
    nAmPm = std::max(TimeScaleTextSize(pDC, pFont, pTS->m_TimeFormat.strAM).cx,
                     TimeScaleTextSize(pDC, pFont, pTS->m_TimeFormat.strPM).cx) +
            TimeScaleTextSize(pDC, pFont, L" ").cx;
  }
  CFont* pFont = IsWholeHourScale(pTS) ? m_fcsetSmall.GetFont() : m_fcsetBigBase.GetFont();
  const int n00 = TimeScaleTextSize(pDC, pFont, L" 00").cx;
  // The measured text has three characters, so a third of it serves as the average character
  // width: 18 pixels give 6.
  if (pnCharWidth) *pnCharWidth = n00 / 3;
  return std::max(nAmPm, n00);
}

int CXTPCalendarTheme::CTODayViewTimeScale::CalcWidth(CDC* pDC, CXTPCalendarDayViewTimeScale* pTS,
                                                      int nRowHeight) {
  if (!pDC || !pTS) return 0;
  int nCharWidth = 0;
  int nWidth = CalcMinutesColumnWidth(pDC, pTS, &nCharWidth);
  nWidth += nCharWidth;
  // The hour font has to be fitted to the row height before "88" is measured with it below. Only
  // the height of this rectangle is read; the 500 has no effect.
  FitHourFont(pDC, CRect(0, 0, 500, nRowHeight));
  CFont* pFont = m_fcsetBigHourFont.GetFont();
  // Whole-hour rows print the hour in the small font, so that font is measured instead, with one
  // more character of room.
  if (IsWholeHourScale(pTS)) {
    pFont = m_fcsetSmall.GetFont();
    nWidth += nCharWidth;
  }
  nWidth += TimeScaleTextSize(pDC, pFont, L"88").cx + GetRightGap(pDC, pTS) + 4;
  // With a minutes column of 18, a character width of 6, "88" 26 wide and a gap of 4, a scale with
  // sub-hour rows gets 18 + 6 + 26 + 4 + 4 = 58. Narrower results are raised to 42.
  return std::max(nWidth, 42);
}

// Gives the row height the scale needs: the taller of the digits and the am/pm texts plus some
// air. Without a height formula, text 15 pixels high gives 15 * 12 / 10 + 1 = 19.
int CXTPCalendarTheme::CTODayViewTimeScale::CalcHeight(CDC* pDC,
                                                       CXTPCalendarDayViewTimeScale* pTS) {
  if (!pDC || !pTS) return 0;
  int nAmPm = 0;
  if (pTS->m_TimeFormat.b12HFormat)
    nAmPm = TimeScaleTextSize(pDC, m_fcsetAMPM.GetFont(),
                              pTS->m_TimeFormat.strAM + pTS->m_TimeFormat.strPM)
                .cy;
  CFont* pFont = IsWholeHourScale(pTS) ? m_fcsetSmall.GetFont() : m_fcsetBigBase.GetFont();
  const int nHeight = std::max(static_cast<int>(TimeScaleTextSize(pDC, pFont, L"01").cy), nAmPm);
  if (CTOFormula_MulDivC* pFormula = GetHeightFormula()) return pFormula->Calculate(nHeight);
  return nHeight * 12 / 10 + 1;
}

// The second time scale has no gap at its right edge, where DrawScale draws a separating line
// instead. The drawing methods treat 0 as a signal to keep half a character free there.
int CXTPCalendarTheme::CTODayViewTimeScale::GetRightGap(CDC* /*pDC*/,
                                                        CXTPCalendarDayViewTimeScale* pTS) {
  CXTPCalendarDayView* pView = pTS ? pTS->GetView() : nullptr;
  return pView && pView->GetTimeScale(2) == pTS ? 0 : 4;
}

void CXTPCalendarTheme::CTODayViewTimeScale::FitHourFont(CDC* pDC, const CRect& rcRow) {
  CFont* pFont = m_fcsetBigHourFont.GetFont();
  LOGFONT lf = {};
  if (!pDC || !pFont || !pFont->GetSafeHandle() || !pFont->GetLogFont(&lf)) return;
  const int nWanted = m_hourFontFormula.Calculate(rcRow.Height());
  const int cy = TimeScaleTextSize(pDC, pFont, L"88").cy;
  // A height of 0 would be the divisor in MulDiv below.
  if (cy <= 0) return;
  // Scales the font in proportion to the measured text: lfHeight -40 measured at 50 pixels with 25
  // wanted becomes -20. The sign survives, so a character height stays a character height.
  const LONG nHeight = ::MulDiv(lf.lfHeight, nWanted, cy);
  if (nHeight == lf.lfHeight) return;
  lf.lfHeight = nHeight;
  m_fcsetBigHourFont.m_fntFont.SetStandardLogFont(&lf);
}

// Copies face, weight and style of the big base font to the hour font but keeps the height
// FitHourFont found. bStandard chooses whether the result becomes the font's standard value or a
// custom value, which DrawScale resets after the labels.
void CXTPCalendarTheme::CTODayViewTimeScale::SyncHourFont(BOOL bStandard) {
  CFont* pBase = m_fcsetBigBase.GetFont();
  CFont* pHour = m_fcsetBigHourFont.GetFont();
  LOGFONT lf = {}, lfHour = {};
  if (!pBase || !pBase->GetSafeHandle() || !pBase->GetLogFont(&lf)) return;
  if (pHour && pHour->GetSafeHandle() && pHour->GetLogFont(&lfHour)) lf.lfHeight = lfHour.lfHeight;
  // lfHour stays all zero when there is no hour font yet, so the comparison then fails and the
  // base font is taken over whole.
  if (std::memcmp(&lf, &lfHour, sizeof(LOGFONT)) == 0) return;
  if (bStandard)
    m_fcsetBigHourFont.m_fntFont.SetStandardLogFont(&lf);
  else
    m_fcsetBigHourFont.m_fntFont.SetCustomLogFont(&lf);
}

void CXTPCalendarTheme::CTODayViewTimeScale::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarTheme* pTheme = GetTheme();
  if (!pTheme) return;
  if (CTOFormula_MulDivC* pFormula = GetHeightFormula()) pFormula->SetStandardValue(14, 10, 1);
  m_hourFontFormula.SetStandardValue(2, 1, -13);

  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarDayView* pView = pControl ? pControl->GetDayView() : nullptr;
  if (pView) {
    for (int i = 1; i <= 2; ++i)
      if (CXTPCalendarDayViewTimeScale* pTS = pView->GetTimeScale(i)) pTS->m_TimeFormat.Refresh();
  }

  m_clrBackground.SetStandardValue(::GetSysColor(COLOR_3DFACE));
  m_clrLine.SetStandardValue(::GetSysColor(COLOR_3DSHADOW));
  m_fcsetCaption.m_clrColor.SetStandardValue(::GetSysColor(COLOR_BTNTEXT));
  CFont* pBaseFont = pTheme->m_fntBaseFont.GetValue();
  for (FontColorSet* pSet : {&m_fcsetCaption, &m_fcsetAMPM, &m_fcsetSmall, &m_fcsetBigBase})
    pSet->m_fntFont.SetStandardFont(pBaseFont);
  // The order matters from here on: the caption's colour is read after its standard is set, then
  // handed to the other sets, and the hour font's colour is taken from the big base set last.
  const COLORREF clrCaption = m_fcsetCaption.GetColor();
  for (FontColorSet* pSet : {&m_fcsetAMPM, &m_fcsetSmall, &m_fcsetBigBase})
    pSet->m_clrColor.SetStandardValue(clrCaption);
  m_fcsetBigHourFont.m_clrColor.SetStandardValue(m_fcsetBigBase.GetColor());
  CFont* pHour = m_fcsetBigHourFont.GetFont();
  // An existing hour font keeps its fitted height. The first time there is none, and it starts as
  // a copy of the big base font, because FitHourFont can only rescale a font that exists.
  if (pHour && pHour->GetSafeHandle()) {
    SyncHourFont(TRUE);
  } else {
    LOGFONT lf = {};
    CFont* pBig = m_fcsetBigBase.GetFont();
    if (pBig && pBig->GetSafeHandle() && pBig->GetLogFont(&lf))
      m_fcsetBigHourFont.m_fntFont.SetStandardLogFont(&lf);
  }

  if (IsSystemThemeActive()) {
    m_grclrNowLineBk.SetStandardValue(::GetSysColor(COLOR_3DFACE), RGB(250, 203, 91), 0.5f);
    m_clrNowLine.SetStandardValue(RGB(187, 85, 3));
  } else {
    // Both ends of the gradient are the same colour here, so the band behind the marker comes out
    // flat.
    m_grclrNowLineBk.SetStandardValue(::GetSysColor(COLOR_3DFACE), ::GetSysColor(COLOR_3DFACE),
                                      0.5f);
    m_clrNowLine.SetStandardValue(::GetSysColor(COLOR_HIGHLIGHT));
  }
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  m_ShowMinutes.SetStandardValue(pOptions ? pOptions->bDayView_TimeScaleShowMinutes : FALSE);
}

void CXTPCalendarTheme::CTODayViewTimeScale::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPPropExchangeSection px(pPX->GetSection(L"DayViewTimeScale"));
  if (!px) return;
  // The section is emptied before storing so that values left from an earlier save do not mix with
  // the new ones.
  if (px->IsStoring()) px->EmptySection();
  CXTPCalendarViewPart::PX_Color(px, L"BackgroundColor", m_clrBackground);
  CXTPCalendarViewPart::PX_Color(px, L"LineColor", m_clrLine);
  m_fcsetCaption.DoPropExchange(px, L"Caption", pTheme);
  m_fcsetAMPM.DoPropExchange(px, L"AMPM", pTheme);
  m_fcsetSmall.DoPropExchange(px, L"Small", pTheme);
  // The hour font has no entry of its own, since SyncHourFont rebuilds it from this set.
  m_fcsetBigBase.DoPropExchange(px, L"BigBase", pTheme);
  CXTPCalendarViewPart::PX_GradientColor(px, L"NowLineBk", m_grclrNowLineBk);
  CXTPCalendarViewPart::PX_Color(px, L"NowLineColor", m_clrNowLine);
  m_ShowMinutes.DoPropExchange(px, L"ShowMinutes");
  CXTPCalendarThemePart::DoPropExchange(px);
}

// The fields follow each other with nothing here to mark them, so their order is the archive
// format: reading and writing share this one sequence, and moving a line makes existing archives
// unreadable.
void CXTPCalendarTheme::CTODayViewTimeScale::Serialize(CArchive& ar) {
  m_clrBackground.Serialize(ar);
  m_clrLine.Serialize(ar);
  m_fcsetCaption.Serialize(ar);
  m_fcsetAMPM.Serialize(ar);
  m_fcsetSmall.Serialize(ar);
  m_fcsetBigBase.Serialize(ar);
  m_grclrNowLineBk.Serialize(ar);
  m_clrNowLine.Serialize(ar);
  m_ShowMinutes.Serialize(ar);
  CXTPCalendarThemePart::Serialize(ar);
}

void CXTPCalendarTheme::CTODayViewTimeScale::AdjustLayout(CCmdTarget* pObject, CDC* pDC,
                                                          const CRect& rc) {
  auto* pTS = dynamic_cast<CXTPCalendarDayViewTimeScale*>(pObject);
  CXTPCalendarDayView* pView = pTS ? pTS->GetView() : nullptr;
  if (!pDC || !pView || !GetTheme()) return;
  pTS->m_Layout.m_rcTimeZone = rc;
  pTS->m_Layout.m_rcHeader = rc;
  // m_rcHeader holds the time cells, not a header: it begins where the all-day band ends, and the
  // strip above it receives the caption. The view's all-day rectangle must therefore be up to date
  // before this call.
  pTS->m_Layout.m_rcHeader.top = pView->GetAllDayEventsRectangle().bottom;
  pTS->m_Layout.m_nXPosition = rc.left;
  // The font is fitted again on each layout because the row height may have changed since the
  // width was calculated.
  FitHourFont(pDC, CRect(0, 0, 500, pView->GetRowHeight()));
  m_nMinutesColumnWidth = CalcMinutesColumnWidth(pDC, pTS, &m_nCharWidth);
}

BOOL CXTPCalendarTheme::CTODayViewTimeScale::IsNowLineVisible(CDC* pDC,
                                                              CXTPCalendarDayViewTimeScale* pTS) {
  CXTPCalendarDayView* pView = pTS ? pTS->GetView() : nullptr;
  if (!pDC || !pView || !GetTheme()) return FALSE;
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  const int nFlags = pOptions ? pOptions->nDayView_CurrentTimeMarkVisible : 0;
  if (!pTS->IsCurrentTimeScale()) return FALSE;
  // Bit 0x1 shows the marker only while today is on screen, bit 0x2 on other days as well. Bit 0x4
  // adds printing but shows nothing by itself: 1 means screen with today visible, 6 means any day,
  // printed too.
  const BOOL bVisible = pView->IsTodayVisible() ? (nFlags & 0x3) != 0 : (nFlags & 0x2) != 0;
  if (!bVisible) return FALSE;
  return !pDC->IsPrinting() || (nFlags & 0x4) != 0;
}

CRect CXTPCalendarTheme::CTODayViewTimeScale::GetNowLineRect(CDC* /*pDC*/,
                                                             CXTPCalendarDayViewTimeScale* pTS) {
  CXTPCalendarDayView* pView = pTS ? pTS->GetView() : nullptr;
  if (!pView) return CRect(0, 0, 0, 0);
  const XTP_CALENDAR_THEME_TIMESCALE_LAYOUT& layout = GetThemeLayoutTimeScale(pTS);
  const int nTop = pView->GetTopRow();
  const COleDateTime t0 = pView->GetCellTime(nTop);
  const int nSpan = CXTPCalendarUtils::GetTotalSeconds(
      pView->GetCellTime(nTop + pView->GetVisibleRowCount()) - t0);
  // No visible rows: no place for the marker.
  if (nSpan == 0) return CRect(0, 0, 0, 0);
  // Only times of day are compared, so the marker has a place even when today is not among the
  // days shown. A time before the top row gives a negative span and a position above the cells.
  const COleDateTimeSpan spNow =
      CXTPCalendarUtils::GetTimeOfDay(CXTPCalendarUtils::GetCurrentTime()) -
      COleDateTimeSpan(CXTPCalendarUtils::GetTimeOfDay(t0));
  const double dPxPerSecond =
      static_cast<double>(layout.m_rcHeader.bottom - layout.m_rcHeader.top) / nSpan;
  // If 450 pixels of cells starting at y = 100 cover 8 hours from 8:00, a second takes 1/64 pixel;
  // at 10:08, 7680 seconds after the top, y is 100 + 120 = 220.
  const int y = layout.m_rcHeader.top +
                static_cast<int>(CXTPCalendarUtils::GetTotalSeconds(spNow) * dPxPerSecond);
  const int h = ScaleIntervalMinutes(pTS) >= 60 ? 5 : 10;
  // The bottom is y + 1, so the last pixel row of the rectangle is y itself. DrawCurrentTimeMark
  // draws its line there, and the background band stops one row short of it.
  return CRect(layout.m_rcTimeZone.left + 5, y - h, layout.m_rcTimeZone.right - 1, y + 1);
}

void CXTPCalendarTheme::CTODayViewTimeScale::DrawCurrentTimeMarkBackground(CDC* pDC,
                                                                           const CRect& rc) {
  if (!pDC) return;
  CRect rcBand = rc;
  rcBand.bottom -= 1;
  XTPDrawHelpers()->FillGradient(pDC, &rcBand, m_grclrNowLineBk, FALSE);
}

void CXTPCalendarTheme::CTODayViewTimeScale::DrawCurrentTimeMark(CDC* pDC, const CRect& rc) {
  if (pDC) pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, m_clrNowLine.GetColor());
}

void CXTPCalendarTheme::CTODayViewTimeScale::DrawCaption(CDC* pDC, const CRect& rc,
                                                         const CString& strText,
                                                         CThemeFontColorSetValue* pFont) {
  if (!pDC) return;
  pDC->FillSolidRect(&rc, m_clrBackground.GetColor());
  if (!pFont) return;
  DrawScaleText(pDC, strText, CRect(rc.left + 1, rc.top + 2, rc.right - 2, rc.bottom - 2),
                DT_SINGLELINE | DT_BOTTOM, pFont);
}

void CXTPCalendarTheme::CTODayViewTimeScale::DrawOneLineCell(
    CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, const CRect& rc, const CString& strHour,
    const CString& strMin, CThemeFontColorSetValue* pHourFont, CThemeFontColorSetValue* pMinFont,
    CXTPPropsStateContext* pContext, XTP_TIME_SCALE_CELL_DRAW_INFO* pInfo) {
  if (!pDC || !pTS || !pHourFont || !pMinFont) return;
  const int nGap = GetRightGap(pDC, pTS);
  // x divides hour from minutes. With a right edge of 60, a minutes column of 18, a character
  // width of 6 and a gap of 4 it is 32; the hour is right-aligned up to it and the minutes start
  // just after it.
  int x = rc.right - (m_nMinutesColumnWidth + m_nCharWidth + nGap);
  if (nGap == 0) x -= m_nCharWidth / 2;
  x = std::max(x, static_cast<int>(rc.left));
  DrawScaleText(pDC, strHour, CRect(rc.left, rc.top, x, rc.bottom),
                DT_SINGLELINE | DT_VCENTER | DT_RIGHT, pHourFont);
  // Sent between the two texts, so a handler can change the look of the minutes without touching
  // the hour already drawn. The state is restored by DrawOneLineMode after the cell.
  if (pInfo && pContext) {
    pInfo->nMinutes = 0;
    pContext->SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(pInfo));
  }
  DrawScaleText(pDC, strMin, CRect(x + std::max(1, m_nCharWidth / 4), rc.top, rc.right, rc.bottom),
                DT_SINGLELINE | DT_VCENTER | DT_LEFT, pMinFont);
  FillScaleRow(pDC, rc.left + 5, rc.bottom - 1, rc.right - nGap - (rc.left + 5),
               m_clrLine.GetColor());
}

void CXTPCalendarTheme::CTODayViewTimeScale::DrawHourBlock(
    CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, const CRect& rc, int nRowsPerHour,
    const CString& strHour, const CString& strMin, CThemeFontColorSetValue* pHourFont,
    CThemeFontColorSetValue* pMinFont, CXTPPropsStateContext* pContext,
    XTP_TIME_SCALE_CELL_DRAW_INFO* pInfo) {
  if (!pDC || !pTS || !pHourFont || !pMinFont) return;
  const int nRowHeight = rc.Height() / std::max(nRowsPerHour, 1);
  const int nGap = GetRightGap(pDC, pTS);
  // R is the right end of the minutes and of the line under the block: the scale's gap, or half a
  // character where the gap is 0.
  const int R = rc.right - (nGap != 0 ? nGap : m_nCharWidth / 2);
  const CRect rcMin(
      std::max(static_cast<int>(rc.left), R + m_nCharWidth / 2 - m_nMinutesColumnWidth), rc.top + 2,
      R, rc.bottom);
  const CRect rcHour(rc.left, rc.top + 2, rcMin.left - m_nCharWidth / 2, rc.bottom);
  DrawScaleText(pDC, strHour, rcHour, DT_SINGLELINE | DT_RIGHT | DT_NOCLIP, pHourFont);

  // Read before the notifications, so this value decides for the whole block whether the lower
  // rows get labels at all. Each label then reads m_ShowMinutes again after its own notification,
  // which lets a handler hide a single one.
  const BOOL bShow = m_ShowMinutes.GetValue();
  const BOOL bActive = pContext && pContext->IsActive();
  if (pInfo && pContext) {
    pInfo->nMinutes = 0;
    pContext->SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(pInfo));
  }
  // With an inactive context the text beside the hour is drawn whatever m_ShowMinutes says; with
  // an active one a FALSE value drops it.
  if (!(bActive && !m_ShowMinutes.GetValue()))
    DrawScaleText(pDC, strMin, rcMin, DT_SINGLELINE | DT_LEFT | DT_NOCLIP, pMinFont);
  if (bActive) pContext->RestoreState();

  if (nRowsPerHour >= 2) {
    const int nLineLeft =
        std::max(static_cast<int>(rc.right) - std::max(nGap, 1) - m_nMinutesColumnWidth,
                 static_cast<int>(rc.left));
    // Four rows per hour give steps of 15 and the labels 15, 30 and 45; row 0 is the text already
    // drawn beside the hour.
    const int nStep = 60 / nRowsPerHour;
    for (int j = 1; j < nRowsPerHour; ++j) {
      const int y = rc.top + j * nRowHeight;
      FillScaleRow(pDC, nLineLeft, y - 1, m_nMinutesColumnWidth, m_clrLine.GetColor());
      // The short dividing lines are drawn even when the minute labels are off.
      if (!bShow) continue;
      if (pInfo && pContext) {
        pInfo->nMinutes = j * nStep;
        pContext->SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(pInfo));
      }
      if (m_ShowMinutes.GetValue()) {
        CString strMinute;
        strMinute.Format(L"%02d", j * nStep);
        DrawScaleText(pDC, strMinute, CRect(rcMin.left, y, rcMin.right, y + nRowHeight),
                      DT_SINGLELINE | DT_NOCLIP, pMinFont);
      }
      if (bActive) pContext->RestoreState();
    }
  }
  FillScaleRow(pDC, rc.left + 5, rc.bottom - 1, R - (rc.left + 5), m_clrLine.GetColor());
}

void CXTPCalendarTheme::CTODayViewTimeScale::Draw(CCmdTarget* pObject, CDC* pDC) {
  auto* pTS = dynamic_cast<CXTPCalendarDayViewTimeScale*>(pObject);
  if (!pDC || !pTS || !pTS->GetView()) return;
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pControl || !pControl->IsLayoutRTL()) {
    DrawScale(pTS, pDC);
    return;
  }
  // In a right-to-left window the scale is painted unmirrored into a bitmap and copied with a
  // negative source width. That flip cancels the mirroring of pDC, so the digits read normally.
  // The bitmap reaches from 0 to the scale's right and bottom edges, so DrawScale can use its
  // usual coordinates.
  const CRect rcScale = GetThemeLayoutTimeScale(pTS).m_rcTimeZone;
  CDC dcMem;
  CBitmap bmp;
  if (!dcMem.CreateCompatibleDC(pDC) ||
      !bmp.CreateCompatibleBitmap(pDC, rcScale.right, rcScale.bottom))
    return;
  CBitmap* pOld = dcMem.SelectObject(&bmp);
  ::SetLayout(dcMem.GetSafeHdc(), 0);
  DrawScale(pTS, &dcMem);
  pDC->StretchBlt(rcScale.left - 1, rcScale.top, rcScale.Width(), rcScale.Height(), &dcMem,
                  rcScale.right, rcScale.top, -rcScale.Width(), rcScale.Height(), SRCCOPY);
  // The bitmap has to leave the DC before its destructor runs, because GDI does not delete a
  // bitmap that is still selected.
  dcMem.SelectObject(pOld);
}

void CXTPCalendarTheme::CTODayViewTimeScale::DrawScale(CXTPCalendarDayViewTimeScale* pTS,
                                                       CDC* pDC) {
  CXTPCalendarDayView* pView = pTS->GetView();
  const int nScale = pView->GetTimeScale(1) == pTS ? 1 : 2;
  CXTPPropsStateContext scaleContext(this, kDrawScale);
  scaleContext.SendBeforeDrawThemeObject(nScale);

  const XTP_CALENDAR_THEME_TIMESCALE_LAYOUT& layout = GetThemeLayoutTimeScale(pTS);
  const CRect rcScale = layout.m_rcTimeZone;
  const CRect rcCells = layout.m_rcHeader;
  pDC->FillSolidRect(&rcScale, m_clrBackground.GetColor());
  pDC->SetBkMode(TRANSPARENT);
  const BOOL bNow = IsNowLineVisible(pDC, pTS);
  CRect rcNow;
  // The marker's band goes under the labels and its line is drawn over them, which is why the two
  // are painted at different points of this method.
  if (bNow) {
    rcNow = GetNowLineRect(pDC, pTS);
    DrawCurrentTimeMarkBackground(pDC, rcNow);
  }
  if (nScale == 2)
    pDC->FillSolidRect(rcCells.right - 1, rcCells.top, 1, rcCells.Height(), m_clrLine.GetColor());

  const int nRowHeight = pView->GetRowHeight();
  // The row height is a divisor further on, through the hour height in DrawHourMode. With none,
  // only the background, the band and the edge line are painted.
  if (nRowHeight <= 0) return;

  COleDateTimeSpan spCell = pView->GetScaleInterval();
  // An interval shorter than a minute is replaced by 5 minutes, so the pixel and row calculations
  // below have a usable length.
  if (CXTPCalendarUtils::GetTotalMinutes(spCell) < 1) spCell = COleDateTimeSpan(0, 0, 5, 0);
  const int nMinutes = std::max(1, CXTPCalendarUtils::GetTotalMinutes(spCell));
  const double dPxPerMinute = static_cast<double>(nRowHeight) / nMinutes;
  const int nShift = pTS->GetTimeshift();
  // Whole hours, cut off: 30 minutes give 0 and lead to hour blocks, 60 minutes give 1 and lead to
  // one line per row.
  const int nHours = static_cast<int>(CXTPCalendarUtils::GetTotalSeconds(spCell) / 3600);
  {
    CXTPPropsStateContext labelContext(this, kDrawLabel);
    if (nHours >= 1)
      DrawOneLineMode(pDC, pTS, nScale, nRowHeight, nShift, &labelContext);
    else
      DrawHourMode(pDC, pTS, nScale, nRowHeight, nShift, spCell, dPxPerMinute, &labelContext);
    labelContext.Clear();
  }
  // Drops the custom font that SyncHourFont may have set during the labels, so the next scale or
  // paint starts from the standard one again.
  m_fcsetBigHourFont.m_fntFont.ResetCustomValue();
  m_fcsetBigHourFont.m_clrColor.SetStandardValue(m_fcsetBigBase.GetColor());

  if (bNow) DrawCurrentTimeMark(pDC, rcNow);
  CXTPCalendarTheme* pTheme = GetTheme();
  if (scaleContext.IsActive() && pTheme && pTheme->GetCalendarControl() &&
      m_bSendBeforeDrawThemeObject && pTheme->IsBeforeDrawFlag(kDrawCaption))
    pTheme->GetCalendarControl()->SendNotification(XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT,
                                                   kDrawCaption, nScale);
  // Painted after the marker, so whatever part of the marker reaches above the cells into the
  // caption strip is covered.
  DrawCaption(pDC, CRect(rcScale.left, rcScale.top, rcScale.right, rcCells.top), pTS->GetCaption(),
              &m_fcsetCaption);
  pDC->FillSolidRect(rcCells.left, rcCells.top - 1, rcCells.Width(), 1, m_clrLine.GetColor());
}

void CXTPCalendarTheme::CTODayViewTimeScale::DrawOneLineMode(CDC* pDC,
                                                             CXTPCalendarDayViewTimeScale* pTS,
                                                             int nScale, int nRowHeight, int nShift,
                                                             CXTPPropsStateContext* pContext) {
  CXTPCalendarDayView* pView = pTS->GetView();
  const CRect rcCells = GetThemeLayoutTimeScale(pTS).m_rcHeader;
  const int nTop = pView->GetTopRow();
  CXTPCalendarTheme* pTheme = GetTheme();
  for (int i = 0; i < pView->GetVisibleRowCount(); ++i) {
    const CRect rc(rcCells.left, rcCells.top + i * nRowHeight, rcCells.right,
                   rcCells.top + (i + 1) * nRowHeight);
    const COleDateTime t = pView->GetCellTime(nTop + i) + COleDateTimeSpan(0, 0, nShift, 0);
    // Rows in the midnight and noon hours show am/pm in place of the minutes in 12-hour format;
    // 13:00 appears as "1" followed by the separator and "00".
    const BOOL bForce = t.GetHour() == 0 || t.GetHour() == 12;
    CString strHour, strMin, strAmPm;
    FormatTimeParts(pTS->m_TimeFormat, t, bForce, strHour, strMin, strAmPm);
    const CString strSecond =
        strAmPm.IsEmpty() ? pTS->m_TimeFormat.strSeparator + strMin : L" " + strAmPm;
    // The -1 marks the notification for the label as a whole; DrawOneLineCell sends the same
    // record again with 0 for the minutes text.
    XTP_TIME_SCALE_CELL_DRAW_INFO info = {nScale, nTop + i, t.m_dt, -1};
    if (pTheme && pTheme->IsBeforeDrawFlag(kDrawLabel))
      pContext->SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(&info));
    DrawOneLineCell(pDC, pTS, rc, strHour, strSecond, &m_fcsetSmall,
                    strAmPm.IsEmpty() ? &m_fcsetSmall : &m_fcsetAMPM, pContext, &info);
    pContext->RestoreState();
  }
}

void CXTPCalendarTheme::CTODayViewTimeScale::DrawHourMode(
    CDC* pDC, CXTPCalendarDayViewTimeScale* pTS, int nScale, int nRowHeight, int nShift,
    const COleDateTimeSpan& spCell, double dPxPerMinute, CXTPPropsStateContext* pContext) {
  CXTPCalendarDayView* pView = pTS->GetView();
  const CRect rcCells = GetThemeLayoutTimeScale(pTS).m_rcHeader;
  const int nMinutes = std::max(1, CXTPCalendarUtils::GetTotalMinutes(spCell));
  // d is the number of minutes that brings the shift to a whole hour: a shift of 330 gives 360 -
  // 330 = 30. k is the number of rows d takes, rounded up, so with 30-minute rows of 20 pixels the
  // first block starts 20 pixels below the top.
  const int d = (nShift / 60 + (nShift % 60 != 0 ? 1 : 0)) * 60 - nShift;
  const int k = d / nMinutes + (d % nMinutes != 0 ? 1 : 0);
  const int nOffset = TruncPixels(k * nMinutes * dPxPerMinute);
  // The span is a fraction of a day held as a double, so the 0.5 rounds the quotient instead of
  // cutting it: 30 minutes give 2 rows even if the division lands just under 2.
  const int nRowsPerHour =
      std::max(1, static_cast<int>(1.0 / 24 / static_cast<double>(spCell) + 0.5));
  const int nHourHeight = nRowsPerHour * nRowHeight;
  CRect rcBlock(rcCells.left, rcCells.top + nOffset, rcCells.right,
                rcCells.top + nOffset + nHourHeight);
  // Rounded up to include a partly visible hour: 490 pixels at 40 per hour give 13.
  int nHours = (rcCells.Height() + nHourHeight - 1) / nHourHeight;

  COleDateTime t = pView->GetCellTime(pView->GetTopRow()) + COleDateTimeSpan(0, 0, nShift + d, 0);
  // If the top row is not on a whole hour, the block is moved up to where its hour began. With
  // 8:30 on top and no shift, t becomes 8:00 and the block starts 30 minutes of pixels higher,
  // which takes one more hour to fill the bottom.
  if (t.GetMinute() != 0) {
    rcBlock.OffsetRect(0, -TruncPixels(t.GetMinute() * dPxPerMinute));
    t = COleDateTime(1899, 12, 30, t.GetHour(), 0, 0);
    ++nHours;
  }
  // Steps back hour by hour until no cells are left uncovered above the first block. In the case
  // of the 330-minute shift with 8:00 on top, 14:00 at offset 20 becomes 13:00 at offset -20. The
  // limit of 100 keeps the loop finite.
  for (int n = 0; rcBlock.top > rcCells.top && n < 100; ++n) {
    t -= COleDateTimeSpan(0, 1, 0, 0);
    rcBlock.OffsetRect(0, -nHourHeight);
    ++nHours;
  }
  // A view showing less than one hour can still straddle the boundary between two.
  if (pView->GetVisibleRowCount() < nRowsPerHour) nHours = std::max(nHours, 2);

  CXTPCalendarTheme* pTheme = GetTheme();
  BOOL bFirst = TRUE;
  for (int i = 0; i < nHours; ++i) {
    const COleDateTime tk = t + COleDateTimeSpan(0, i, 0, 0);
    // Taken before bFirst is cleared, so am/pm is forced on a block cut off at the top and also on
    // the first one that starts inside the cells; later blocks show it only at 12.
    const BOOL bForce = bFirst;
    if (rcBlock.top >= rcCells.top) bFirst = FALSE;
    CString strHour, strMin, strAmPm;
    FormatTimeParts(pTS->m_TimeFormat, tk, bForce, strHour, strMin, strAmPm);
    const CString strBeside = strAmPm.IsEmpty() ? strMin : strAmPm;
    XTP_TIME_SCALE_CELL_DRAW_INFO info = {
        nScale, tk.GetStatus() == COleDateTime::valid ? tk.GetHour() : -1, tk.m_dt, -1};
    if (pTheme && pTheme->IsBeforeDrawFlag(kDrawLabel)) {
      pContext->SendBeforeDrawThemeObject(reinterpret_cast<LPARAM>(&info));
      // A handler may have changed the big base set, and the hour font only copies it, so colour
      // and face are carried over before the block is drawn. The font goes in as a custom value,
      // which leaves the standard one from RefreshMetrics alone.
      m_fcsetBigHourFont.m_clrColor.SetStandardValue(m_fcsetBigBase.GetColor());
      SyncHourFont(FALSE);
    }
    DrawHourBlock(pDC, pTS, rcBlock, nRowsPerHour, strHour, strBeside, &m_fcsetBigHourFont,
                  strAmPm.IsEmpty() ? &m_fcsetBigBase : &m_fcsetAMPM, pContext, &info);
    if (pContext->IsActive()) pContext->RestoreState();
    rcBlock.OffsetRect(0, nHourHeight);
  }
}
