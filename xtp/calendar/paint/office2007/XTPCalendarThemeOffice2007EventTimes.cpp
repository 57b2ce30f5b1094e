// An Office 2007 event's busy bar and the start and end times at the two
// ends of a bar.
#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/theme/XTPTextDC.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// The shape is drawn 12 wide, but the event's own background covers it again from pixel 5 on, so
// only a narrow strip of the busy brush stays visible.
constexpr LONG kBusyBarWidth = 12;
constexpr LONG kBusyBarOwnBackground = 5;

}  // namespace

// Paints in two layers, first the busy brush and then the event's background over its right part.
// Without a DC, an event or a brush for the busy status it returns FALSE, with a width of 0 and
// nothing painted.
BOOL CXTPCalendarThemeOffice2007::CTOEvent::DrawBusyStatusBar(CDC* pDC,
                                                              CXTPCalendarViewEvent* pViewEvent,
                                                              CXTPCalendarThemeOffice2007* pTheme,
                                                              const CRect& rcEvent, int* pnWidth) {
  if (pnWidth) *pnWidth = 0;
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pDC || !pEvent) return FALSE;

  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclrBackground;
  GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground);
  const BOOL bSelected = pViewEvent->IsSelected();
  CBrush* pBrush = GetBusyStatusBrush(pEvent->GetBusyStatus());
  if (!pBrush) return FALSE;

  CRect rcBar = rcEvent;
  rcBar.right = std::min(rcEvent.left + kBusyBarWidth, rcEvent.right);
  {
    // A pattern brush paints its two colours with the DC's.
    CXTPTextDC colours(pDC, clrBorderNotSel, RGB(255, 255, 255));
    // The caller's theme comes first, then the part's own. If neither exists the rounded shape is
    // used.
    if (!pTheme) pTheme = GetThemeX();
    if (pTheme && pTheme->IsFlatStyle())
      DrawFlatEventShapeBrush(pDC, rcBar, clrBorder, bSelected, pBrush);
    else
      DrawRoundedEventShape(pDC, rcBar, clrBorder, bSelected, nullptr, pBrush);

    // For an event starting at 0 the bar covers 0 to 12 and this second layer 5 to 13. The line
    // drawn at pixel 5 then separates the strip from the background.
    rcBar.right += 1;
    rcBar.left = std::min(rcBar.left + kBusyBarOwnBackground, rcBar.right);
    FillGradientWithBorders(pDC, rcBar, clrBorder, bSelected, &grclrBackground, FALSE, TRUE, FALSE,
                            TRUE);
    pDC->FillSolidRect(CRect(rcBar.left, rcBar.top, rcBar.left + 1, rcBar.bottom), clrBorder);
  }
  // The 5 pixels of the strip plus the 1 pixel line.
  if (pnWidth) *pnWidth = 6;
  return TRUE;
}

void CXTPCalendarThemeOffice2007::CTOEvent::DrawMultiDayTime(DWORD dwMultiDayFlags,
                                                             CXTPCalendarViewEvent* pViewEvent,
                                                             CDC* pDC, const CRect& rc,
                                                             BOOL bStartAsClock, BOOL bEndAsClock,
                                                             CRect& rcText) {
  // 0x2 is passed on below as the bar's real beginning and 0x8 as its real end. A piece from the
  // middle of a long event has neither, and rcText stays as the caller set it.
  if ((dwMultiDayFlags & (0x2 | 0x8)) == 0) return;
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pEvent || pEvent->IsAllDayEvent()) return;
  // Only an event with both ends at midnight is treated as having no times to show; one from 00:00
  // to 14:30 goes on.
  if (CXTPCalendarUtils::IsZeroTime(pEvent->GetStartTime()) &&
      CXTPCalendarUtils::IsZeroTime(pEvent->GetEndTime()))
    return;
  DrawStartEndTimes(pDC, rc, pViewEvent, (dwMultiDayFlags & 0x2) != 0, (dwMultiDayFlags & 0x8) != 0,
                    bStartAsClock, bEndAsClock);
  // Read even if DrawStartEndTimes returned early, so the view event's text rectangle must already
  // hold a valid layout.
  rcText = pViewEvent->GetTextRect();
}

// Puts the start at the left end and the end at the right end of rc, then leaves the text
// rectangle between them. The option flags and the bar's real ends together decide which of the
// two is painted.
void CXTPCalendarThemeOffice2007::CTOEvent::DrawStartEndTimes(CDC* pDC, const CRect& rc,
                                                              CXTPCalendarViewEvent* pViewEvent,
                                                              BOOL bBegins, BOOL bEnds,
                                                              BOOL bStartAsClock,
                                                              BOOL bEndAsClock) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pDC || !pEvent) return;

  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  // Without options neither time is shown, whereas a missing event control does not hold back the
  // end time.
  const DWORD dwOptions = pOptions ? static_cast<DWORD>(pOptions->nAdditionalOptions) : 0;
  CXTPCalendarControl* pEventControl = pViewEvent->GetCalendarControl();
  const BOOL bShowEnd = pEventControl ? pEventControl->MonthView_IsShowEndDate() : TRUE;
  const BOOL bStart = (dwOptions & xtpCalendarOptMonthViewShowStartTime) && bBegins;
  const BOOL bEnd = bShowEnd && (dwOptions & xtpCalendarOptMonthViewShowEndTime) && bEnds;

  CFont* pFont = nullptr;
  COLORREF clr = COLORREF(-1);
  GetTimeFontColor(pFont, clr, pViewEvent->IsSelected());
  CXTPFontDC fnt(pDC, pFont, clr);

  const CString strStart = pViewEvent->GetItemTextStartTime();
  const CString strEnd = pViewEvent->GetItemTextEndTime();
  const CSize szStart = pDC->GetTextExtent(strStart);
  const CSize szEnd = pDC->GetTextExtent(strEnd);
  // Does not suppress a time that is switched on; it only decides whether a bar showing neither
  // still gets its rectangles set. With both texts 40 wide that takes a width of at least 186, as
  // 92 must be below half.
  const BOOL bFits = szStart.cx + 12 + szEnd.cx < rc.Width() / 2;
  if (!bFits && !bStart && !bEnd) return;

  CRect rcStart = rc;
  rcStart.left = std::min(rc.left + 6L, rc.right);
  rcStart.right = std::min(rcStart.left + szStart.cx + 2, rc.right);
  if (bStart) {
    if (bStartAsClock)
      CXTPCalendarThemeOffice2007::DrawClockGlyph(pDC, pEvent->GetStartTime(), rcStart);
    else
      pDC->DrawText(strStart, &rcStart, DT_VCENTER | DT_SINGLELINE);
  } else {
    // Collapsed to no width, so the text begins directly at the 6 pixel margin.
    rcStart.right = rcStart.left;
  }

  CRect rcEnd = rc;
  rcEnd.right = std::max(rc.right - 6L, rc.left);
  rcEnd.left = std::max(rcEnd.right - szEnd.cx - 2, rc.left);
  if (bEnd) {
    if (bEndAsClock)
      CXTPCalendarThemeOffice2007::DrawClockGlyph(pDC, pEvent->GetEndTime(), rcEnd);
    else
      pDC->DrawText(strEnd, &rcEnd, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  } else {
    // Collapses onto its left edge, so the text still stops where the end time would have begun.
    rcEnd.right = rcEnd.left;
  }

  pViewEvent->m_rcStartTime = rcStart;
  pViewEvent->m_rcEndTime = rcEnd;
  // Only the sides change; top and bottom remain from the layout. With rc from 0 to 300 and both
  // times shown as texts 40 wide, the start is 6 to 48, the end 252 to 294 and the text 48 to 252.
  pViewEvent->m_rcText.left = rcStart.right;
  pViewEvent->m_rcText.right = rcEnd.left;
}

void CXTPCalendarThemeOffice2007::CTOEvent::GetTimeFontColor(CFont*& pFont, COLORREF& clr,
                                                             BOOL bSelected) {
  CThemeFontColorSetValue& set =
      bSelected ? m_fcsetSelected.fcsetStartEnd : m_fcsetNormal.fcsetStartEnd;
  pFont = set.GetFont();
  clr = set.GetColor();
}
