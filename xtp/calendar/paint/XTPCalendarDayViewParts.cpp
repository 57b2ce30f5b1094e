// The classic painter's day-view parts beside the time scale: the control
// part, the time cells, the day and group headers, the all-day area and
// its scroll icons.
#include <algorithm>

#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// The old handle goes first because CreateFontIndirect attaches a new one to the CFont, which must
// be empty by then. This lets RefreshMetrics call the helper again on a font that already exists.
// The font must not be selected into a DC at that moment.
void SetIconTitleFont(CFont& font) {
  LOGFONT lf;
  XTPDrawHelpers()->GetIconLogFont(&lf);
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

// Day indexes count from 0. There is no null check here, so callers test pDay first.
BOOL IsFirstDay(CXTPCalendarViewDay* pDay) { return pDay->GetDayIndex() == 0; }

// A day without a view counts as not last, so its header gets the shortened right line. In a view
// of 7 days the last index is 6.
BOOL IsLastDay(CXTPCalendarViewDay* pDay) {
  CXTPCalendarView* pView = pDay->GetView();
  return pView && pDay->GetDayIndex() == pView->GetViewDayCount() - 1;
}

BOOL IsFirstGroup(CXTPCalendarViewGroup* pGroup) { return pGroup->GetGroupIndex() == 0; }

// The group counterpart of IsLastDay: the index is compared with the group count of the group's
// own day, so each day has its own last group.
BOOL IsLastGroup(CXTPCalendarViewGroup* pGroup) {
  CXTPCalendarViewDay* pDay = pGroup->GetViewDay();
  return pDay && pGroup->GetGroupIndex() == pDay->GetViewGroupsCount() - 1;
}

// The side lines of a day or group header: the left one in clrLeft, the
// right one in clrRight, both shortened unless the header is at the edge.
void DrawHeaderLines(CDC* pDC, const CRect& rc, BOOL bFirst, BOOL bLast, COLORREF clrLeft,
                     COLORREF clrRight) {
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  // The top line spans the full width in the left colour. The right line is painted last, so on
  // the last header, where it starts at the top row, it takes over the corner pixel.
  pDC->FillSolidRect(l, t, r - l, 1, clrLeft);
  // f is the gap above a side line and g the total height taken off it. For a header with t = 0
  // and b = 20 that is not the first, the left line starts at row 2 and is 17 high, so it ends at
  // row 18 and leaves row 19 free. For the first header both are 0 and the line runs the full 20
  // rows.
  int f = bFirst ? 0 : 2, g = bFirst ? 0 : 3;
  pDC->FillSolidRect(l, t + f, 1, b - g - t, clrLeft);
  f = bLast ? 0 : 2;
  g = bLast ? 0 : 3;
  pDC->FillSolidRect(r - 1, t + f, 1, b - g - t, clrRight);
}

}  // namespace

// Copies the manager's current colours and the system icon font into this part's standard values.
// The manager's own colours must be up to date before this runs, because they are read once here
// and not again while painting.
void CXTPCalendarPaintManager::CControlPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrTextColor.SetStandardValue(m_pPaintManager->m_clrButtonFaceText.GetColor());
  m_clrBackground.SetStandardValue(m_pPaintManager->m_clr3DFace.GetColor());
  SetIconTitleFont(m_fntStandardText);
  // Theme 3's darker text is a standard value, so a program's own colour
  // outlives refreshes and theme changes.
  if (m_pPaintManager->GetPaintTheme() == 3) m_clrTextColor.SetStandardValue(RGB(38, 38, 38));
}

void CXTPCalendarPaintManager::CControlPart::DrawBackground(CDC* pDC, const CRect& rc) {
  if (pDC) pDC->FillSolidRect(&rc, GetBackgroundColor());
}

void CXTPCalendarPaintManager::CControlPart::DrawFrame(CDC* pDC, const CRect& rc) {
  if (pDC && m_pPaintManager) {
    // The same colour is used for both pairs of sides, which gives a flat frame instead of a
    // raised or sunken one.
    const COLORREF clr = m_pPaintManager->m_clr3DShadow.GetColor();
    pDC->Draw3dRect(&rc, clr, clr);
  }
}

// Stores its result in pInfo->clrBackgroundColor, which DrawCell later reads. DrawCell does not
// call this method, so the field has to be filled before the cell is drawn. Without a manager even
// a selected cell gets the ordinary background.
void CXTPCalendarPaintManager::CDayViewCellPart::GetCellBackgroundColor(
    CDC* pDC, XTP_CALENDAR_DAY_CELL_INFO* pInfo) {
  if (!pDC || !pInfo) return;
  pInfo->clrBackgroundColor = pInfo->bSelected && m_pPaintManager
                                  ? m_pPaintManager->m_clrHighlight.GetColor()
                                  : GetBackgroundColor();
}

// Paints from left to right and from back to front: the busy strip with its dividers, the cell
// background, the hour line, then the interval line at the bottom. The lines must follow the
// background, which would cover them otherwise.
void CXTPCalendarPaintManager::CDayViewCellPart::DrawCell(CDC* pDC,
                                                          CXTPCalendarDayViewGroup* pGroup,
                                                          CRect rc,
                                                          XTP_CALENDAR_DAY_CELL_INFO* pInfo) {
  if (!pDC || !m_pPaintManager || !pGroup || !pInfo) return;
  CXTPCalendarPaintManager* pPM = m_pPaintManager;
  const BOOL bTheme3 = pPM->GetPaintTheme() == 3;
  const COleDateTime dt(pInfo->dtBeginTime);
  // w is the width of the strip left of the cell, including its closing divider. With rc.left =
  // 100 the busy colour fills columns 100 to 105, the divider is column 106 and the cell starts at
  // 107. In theme 3 w is 1, so rcDivider is empty and just the divider at column 100 remains.
  int w = 7;
  COLORREF clrDivider = pPM->m_clrWindowText.GetColor();
  if (bTheme3) {
    w = 1;
    clrDivider = m_clrHourLine.GetColor();
  }
  const int l0 = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  const CRect rcDivider(l0, t, l0 + w - 1, b);
  pDC->FillSolidRect(&rcDivider, pPM->m_clrWindow.GetColor());
  // A status of -1 means there is nothing to show, and the strip keeps the window colour painted
  // just before.
  const int nBusy = pGroup->GetBusyStatus(dt);
  if (nBusy != -1) pPM->FillBusyStatus(pDC, &rcDivider, nBusy);
  CXTPCalendarViewDay* pDay = pGroup->GetViewDay();
  // The extra line at the strip's left edge separates this group from the one before it, so the
  // first group of the first day goes without.
  if ((pDay && !IsFirstDay(pDay)) || !IsFirstGroup(pGroup))
    pDC->FillSolidRect(l0, t, 1, b - t, clrDivider);
  pDC->FillSolidRect(l0 + w - 1, t, 1, b - t, clrDivider);
  const int l = l0 + w;
  const CRect rcBack(l, t, r, b);
  if (pPM->GetPaintTheme() <= 1 && !pInfo->bSelected) {
    // A one-pixel checkerboard of the background and the pattern colour.
    static const WORD kBits[2] = {0xAA, 0x55};
    // The brush is built on first use and kept. Its bitmap is monochrome and holds no colours, so
    // a change of theme or colour needs no new brush. If creation fails, the next call tries
    // again, reusing the bitmap if that much succeeded.
    if (!m_brChecker.GetSafeHandle() &&
        (m_bmpChecker.GetSafeHandle() || m_bmpChecker.CreateBitmap(8, 2, 1, 1, kBits)))
      m_brChecker.CreatePatternBrush(&m_bmpChecker);
    // A monochrome pattern brush takes its two colours from the DC's text and background colours
    // at the time of the fill. Both are set just for this fill and put back, so that later text is
    // not drawn in the cell's colour.
    const COLORREF clrOldText = pDC->SetTextColor(pInfo->clrBackgroundColor);
    const COLORREF clrOldBk = pDC->SetBkColor(m_clrPattern.GetColor());
    pDC->FillRect(&rcBack, &m_brChecker);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkColor(clrOldBk);
  } else {
    pDC->FillSolidRect(&rcBack, pInfo->clrBackgroundColor);
  }
  // The hour line lies at t - 1, the bottom row of the cell above, and replaces that cell's
  // interval line. Cells therefore need to be drawn from top to bottom. A 10:00 cell with t = 200
  // draws on row 199. Midnight is left out because it starts the day.
  if (dt.GetMinute() == 0 && dt.GetHour() != 0)
    pDC->FillSolidRect(l, t - 1, r - l, 1, m_clrHourLine.GetColor());
  if (bTheme3) {
    CXTPCalendarDayView* pView = pGroup->GetDayView();
    // Without a view both ends stay at 0.0, far before a real cell time, so the test below fails
    // and the dotted line is drawn.
    COleDateTime s(0.0), e(0.0);
    if (pView) pView->GetSelection(&s, &e);
    const COleDateTimeSpan spCell = pView ? pView->GetCellDuration() : COleDateTimeSpan(0.0);
    // The cell in which the selection ends gets no dotted line. With 30-minute cells and a
    // selection from 9:00 to 9:45, the 9:00 cell ends at 9:30, before the selection does, and
    // keeps its line; the 9:30 cell ends at 10:00 and returns here.
    if (s <= dt && dt <= e && dt + spCell >= e) return;
    CPen pen;
    pen.CreatePen(PS_DOT, 1, pInfo->bSelected ? RGB(255, 255, 255) : m_clrIntervalLine.GetColor());
    // penDC is declared after pen and so is destroyed first, which takes the pen out of the DC
    // before the pen itself is deleted.
    CXTPPenDC penDC(pDC, &pen);
    pDC->MoveTo(l, b - 1);
    pDC->LineTo(r, b - 1);
  } else {
    pDC->FillSolidRect(l, b - 1, r - l, 1, m_clrIntervalLine.GetColor());
  }
}

// Themes 2 and 3 leave m_clrPattern alone because DrawCell uses the pattern just for themes up to
// 1. In theme 1 yellow and white give a visible checkerboard; in the default theme both colours
// are white and the fill looks solid.
void CXTPCalendarPaintManager::CDayViewWorkCellPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  switch (m_pPaintManager->GetPaintTheme()) {
    case 3:
      m_clrBackground.SetStandardValue(RGB(255, 255, 255));
      m_clrIntervalLine.SetStandardValue(RGB(225, 225, 225));
      m_clrHourLine.SetStandardValue(RGB(225, 225, 225));
      break;
    case 2:
      m_clrBackground.SetStandardValue(RGB(255, 255, 213));
      m_clrIntervalLine.SetStandardValue(RGB(243, 228, 177));
      m_clrHourLine.SetStandardValue(RGB(234, 208, 152));
      break;
    default:
      m_clrBackground.SetStandardValue(m_pPaintManager->GetPaintTheme() == 1 ? RGB(255, 255, 0)
                                                                             : RGB(255, 255, 255));
      m_clrPattern.SetStandardValue(RGB(255, 255, 255));
      m_clrIntervalLine.SetStandardValue(RGB(128, 128, 128));
      m_clrHourLine.SetStandardValue(RGB(128, 128, 128));
      break;
  }
}

void CXTPCalendarPaintManager::CDayViewNonworkCellPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  // Each case must assign all four colours, since they are passed on together after the switch and
  // have no starting values.
  COLORREF clrBack, clrPattern, clrInterval, clrHour;
  switch (m_pPaintManager->GetPaintTheme()) {
    case 3:
      clrBack = RGB(240, 240, 240), clrPattern = RGB(255, 244, 188);
      clrInterval = clrHour = RGB(225, 225, 225);
      break;
    case 2:
      clrBack = clrPattern = RGB(255, 244, 188);
      clrInterval = RGB(243, 228, 177), clrHour = RGB(234, 208, 152);
      break;
    case 1:
      clrBack = RGB(255, 255, 0), clrPattern = RGB(128, 128, 128);
      clrInterval = clrHour = RGB(128, 128, 128);
      break;
    default:
      clrBack = clrPattern = RGB(212, 208, 200);
      clrInterval = clrHour = RGB(128, 128, 128);
      break;
  }
  m_clrBackground.SetStandardValue(clrBack);
  m_clrPattern.SetStandardValue(clrPattern);
  m_clrIntervalLine.SetStandardValue(clrInterval);
  m_clrHourLine.SetStandardValue(clrHour);
}

void CXTPCalendarPaintManager::CDayViewHeaderPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrLine.SetStandardValue(RGB(255, 255, 255));
  // Theme 3's light blue is a standard value, so it neither hides a
  // program's colour nor outlives the theme; other themes leave the
  // background to the parent part.
  m_clrBackground.SetStandardValue(m_pPaintManager->GetPaintTheme() == 3 ? RGB(225, 242, 250)
                                                                         : XTP_COLOR_UNSET);
}

// Theme 3 is drawn completely in its own branch, with a flat fill and left-aligned capitals. The
// other themes let the manager draw the header, then add the side lines and centred text on top.
void CXTPCalendarPaintManager::CDayViewHeaderPart::DrawHeader(CDC* pDC,
                                                              CXTPCalendarDayViewDay* pViewDay,
                                                              CRect rc, CString strText) {
  if (!pDC || !m_pPaintManager || !pViewDay || !pViewDay->GetView()) return;
  CXTPCalendarPaintManager* pPM = m_pPaintManager;
  CXTPCalendarControl* pControl = pPM->GetCalendarControl();
  const BOOL bToday = pControl && pControl->IsToday(pViewDay->GetDayDate());
  pDC->FillSolidRect(&rc, GetBackgroundColor());
  pDC->SetBkMode(TRANSPARENT);
  if (pPM->GetPaintTheme() == 3) {
    const COLORREF clrOldText = pDC->GetTextColor();
    // Declared outside the block for today because pFont may point to it until the text has been
    // drawn. If the font's description can't be read, pFont stays on the ordinary font.
    CFont fntBold;
    CFont* pFont = GetTextFont();
    if (bToday) {
      pDC->FillSolidRect(&rc, RGB(153, 200, 233));
      pDC->SetTextColor(RGB(255, 255, 255));
      LOGFONT lf = {};
      if (pFont->GetSafeHandle() && pFont->GetLogFont(&lf)) {
        lf.lfWeight = FW_BOLD;
        fntBold.CreateFontIndirect(&lf);
        pFont = &fntBold;
      }
    }
    // strText was passed by value, so the caller's string keeps its case.
    strText.MakeUpper();
    rc.left += 10;
    {
      CXTPFontDC fnt(pDC, pFont);
      ::DrawTextW(pDC->GetSafeHdc(), strText, strText.GetLength(), &rc,
                  DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    pDC->SetTextColor(clrOldText);
    return;
  }
  pPM->DrawHeader(pDC, rc, FALSE, bToday);
  DrawHeaderLines(pDC, rc, IsFirstDay(pViewDay), IsLastDay(pViewDay), m_clrLine.GetColor(),
                  pPM->m_clr3DShadow.GetColor());
  // The text is kept two pixels off each side line. This has to come after DrawHeaderLines, which
  // needs the full rectangle.
  rc.left += 2;
  rc.right -= 2;
  DrawTextFitCenter(pDC, strText, &rc);
}

void CXTPCalendarPaintManager::CDayViewGroupHeaderPart::RefreshMetrics() {
  m_clrLine.SetStandardValue(RGB(255, 255, 255));
}

void CXTPCalendarPaintManager::CDayViewGroupHeaderPart::DrawHeader(CDC* pDC,
                                                                   CXTPCalendarDayViewGroup* pGroup,
                                                                   CRect rc, CString strText) {
  if (!pDC || !m_pPaintManager || !pGroup || !pGroup->GetViewDay()) return;
  CXTPCalendarViewDay* pDay = pGroup->GetViewDay();
  pDC->FillSolidRect(&rc, GetBackgroundColor());
  m_pPaintManager->DrawHeader(pDC, rc, FALSE, FALSE);
  // A group header counts as the edge only when both its day and its group do. With two days of
  // two groups, the second group of the first day has both side lines shortened, although it is
  // the last in its day.
  DrawHeaderLines(pDC, rc, IsFirstDay(pDay) && IsFirstGroup(pGroup),
                  IsLastDay(pDay) && IsLastGroup(pGroup), m_clrLine.GetColor(),
                  m_pPaintManager->m_clr3DShadow.GetColor());
  rc.left += 2;
  rc.right -= 2;
  pDC->SetBkMode(TRANSPARENT);
  DrawTextFitCenter(pDC, strText, &rc);
}

void CXTPCalendarPaintManager::CDayViewAllDayEventsPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  m_clrBackground.SetStandardValue(m_pPaintManager->GetPaintTheme() == 3
                                       ? RGB(255, 255, 255)
                                       : m_pPaintManager->m_clr3DShadow.GetColor());
}

void CXTPCalendarPaintManager::CDayViewAllDayEventsPart::DrawAllDayArea(
    CDC* pDC, CXTPCalendarDayViewGroup* pGroup, CRect rc, BOOL bSelected) {
  if (!pDC || !m_pPaintManager || !pGroup || !pGroup->GetViewDay()) return;
  CXTPCalendarPaintManager* pPM = m_pPaintManager;
  const BOOL bTheme3 = pPM->GetPaintTheme() == 3;
  const COLORREF clrLeft = bTheme3 ? RGB(225, 225, 225) : RGB(0, 0, 0);
  if (bTheme3) {
    pDC->FillSolidRect(&rc, bSelected ? RGB(153, 200, 233) : GetBackgroundColor());
  } else if (bSelected) {
    // Outside theme 3 the ordinary area is filled with the shadow colour, so a selected one stands
    // out through the window colour and is closed off by shadow lines at top and bottom.
    pDC->FillSolidRect(&rc, pPM->m_clrWindow.GetColor());
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, pPM->m_clr3DShadow.GetColor());
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, pPM->m_clr3DShadow.GetColor());
  } else {
    pDC->FillSolidRect(&rc, GetBackgroundColor());
  }
  // The separator skips the first and last row, so it does not cut through the shadow lines of a
  // selected area. With top 10 and bottom 40 it covers rows 11 to 38. The first group of the first
  // day has no neighbour on its left and gets none.
  if (!IsFirstDay(pGroup->GetViewDay()) || !IsFirstGroup(pGroup))
    pDC->FillSolidRect(rc.left, rc.top + 1, 1, rc.Height() - 2, clrLeft);
}

void CXTPCalendarPaintManager::CDayViewAllDayEventScrollIconsPart::DrawScrollIcons(
    CDC* pDC, CXTPCalendarDayViewGroup* /*pGroup*/, BOOL bShowUp, BOOL bShowDown,
    const CRect* prcUp, const CRect* prcDown, BOOL bHighlightUp, BOOL bHighlightDown) {
  // Nothing to draw on without a DC.
  if (!pDC) return;
  // The lightened black is for an icon at rest; a highlighted icon is drawn in full black.
  const COLORREF clr = CXTPDrawHelpers::LightenColor(130, RGB(0, 0, 0));
  // The flag and the rectangle are both required, so a caller may pass null for an icon that is
  // not shown. The down icon below follows the same rule.
  if (bShowUp && prcUp) {
    const CRect& rc = *prcUp;
    // The tip sits at the middle column, rounded down: for left 10 and right 21 it is 15.
    const int mid = rc.left + (rc.right - rc.left) / 2;
    CXTPDrawHelpers::FillTriangle(pDC, bHighlightUp ? RGB(0, 0, 0) : clr,
                                  CPoint(rc.left, rc.bottom), CPoint(mid, rc.top),
                                  CPoint(rc.right, rc.bottom));
  }
  if (bShowDown && prcDown) {
    const CRect& rc = *prcDown;
    const int mid = rc.left + (rc.right - rc.left) / 2;
    CXTPDrawHelpers::FillTriangle(pDC, bHighlightDown ? RGB(0, 0, 0) : clr, CPoint(rc.left, rc.top),
                                  CPoint(mid, rc.bottom), CPoint(rc.right, rc.top));
  }
}
