// The Office 2007 day view's boxes of timed events in the time cells: the
// box with its light edges, the busy strip (or, for an event shorter than
// a row, the strip of its real duration), the grippers of a selected box,
// its texts and icons, and the soft shadow below it.
#include <windows.h>

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarShadowDrawer.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"
#include "xtp/calendar/paint/theme/XTPTextDC.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPDrawHelpers.h"

using CTOO7SingleDay = CXTPCalendarThemeOffice2007::CTODayViewEvent_SingleDay;
using DayEventRow = CXTPCalendarThemeOffice2007EventRow;

namespace {

// The theme's colours of the boxes.
constexpr int kBoxBorderColorID = 120;
constexpr int kBoxSelectedBorderColorID = 5121;
constexpr int kBoxBackgroundLightColorID = 122;
constexpr int kBoxBackgroundDarkColorID = 123;
constexpr double kBoxShadowStrength = 90.0;
constexpr int kBoxTopLineOnly = 0x7FFFFFFF;

// The height of the top row's cell stands for every row. The group must not be null.
int BoxRowHeightOf(CXTPCalendarDayViewGroup* pGroup) {
  return pGroup->GetCellRect(pGroup->GetTopRow()).Height();
}

}  // namespace

// An event is short when its time bar, plus one pixel, is lower than a row: with rows of 20, a bar
// of 18 is short and one of 19 is not. Draw and DrawShadow both ask here, so the box and its
// shadow are indented alike.
BOOL CTOO7SingleDay::IsShortEvent(CXTPCalendarViewEvent* pViewEvent) {
  auto* pDayEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pViewEvent);
  CXTPCalendarDayViewGroup* pGroup = pDayEvent ? pDayEvent->GetTypedViewGroup() : nullptr;
  if (!pGroup) return FALSE;
  return pDayEvent->GetTimeBarRect().Height() + 1 < BoxRowHeightOf(pGroup);
}

void CTOO7SingleDay::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  RefreshStateColors(kBoxBorderColorID, kBoxBackgroundLightColorID, kBoxBackgroundDarkColorID,
                     kBoxSelectedBorderColorID);
  RefreshBusyStatusBrushes();
}

// E is the event's whole rectangle and F the box inside it. They are the same for a normal event;
// for a short one F starts further right and leaves a strip whose height follows the time bar B.
// The text rectangle T is derived from F, and the selection grippers from E.
void CTOO7SingleDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  auto* pViewEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pObject);
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarDayViewGroup* pGroup = pViewEvent ? pViewEvent->GetTypedViewGroup() : nullptr;
  if (!pDC || !pControl || !pEvent || !pGroup) return;
  if ((pViewEvent->IsMultiDayEvent() && !pViewEvent->IsVisible()) ||
      (pViewEvent->GetMultiDayFlags() & xtpCalendarMultiDaySlave))
    return;
  const CRect E = pViewEvent->GetEventRect();
  if (E.IsRectEmpty()) return;

  const int nRowHeight = BoxRowHeightOf(pGroup);
  const CRect B = pViewEvent->GetTimeBarRect();
  const BOOL bShort = IsShortEvent(pViewEvent);
  const BOOL bSel = pViewEvent->IsSelected();
  const int b = bSel ? 2 : 1;
  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclrBackground;
  GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground, -1, nullptr);

  CRect F = E;
  if (bShort) F.left = E.left + kShortEventIndent;
  pTheme->DrawEventShape(pDC, F, clrBorder, bSel, &grclrBackground);
  CRect T = F;
  T.left = F.left + 2;
  CBrush* pBrush = GetBusyStatusBrush(pEvent->GetBusyStatus());

  if (!bShort) {
    int nBarWidth = 0;
    // The call also reports the bar's width, which moves both the text and the highlight to the
    // right of it. When it returns false there is no bar, and the highlight runs inside the border
    // from the left edge.
    if (DrawBusyStatusBar(pDC, pViewEvent, pTheme, E, &nBarWidth)) {
      T.left = E.left + nBarWidth;
      pTheme->DrawEventHighlight(pDC, E.left + nBarWidth, E.top + b, E.right - b, &grclrBackground,
                                 0, kBoxTopLineOnly, TRUE);
    } else {
      pTheme->DrawEventHighlight(pDC, E.left + b, E.top + b, E.right - b, &grclrBackground, 3,
                                 E.bottom, TRUE);
    }
  } else {
    // The strip left of the box shows the real duration.
    CRect S(E.left, E.top, F.left + 6, B.bottom);
    // On paper the strip gets one flat blended colour. The border colour of 0 is never seen, since
    // all four sides are switched off.
    if (pDC->IsPrinting()) {
      FillGradientWithBorders(pDC, S, 0, FALSE, &grclrBackground, FALSE, FALSE, FALSE, FALSE);
    } else {
      // The part of the full-height gradient above the duration's end.
      const CRect rcFull(E.left, E.top, F.left + 6, E.bottom);
      // The gradient is computed over the full height but painted only within S. Its colours
      // therefore match the box beside it at the same height instead of being squeezed into the
      // short strip.
      XTPDrawHelpers()->FillGradient(pDC, &rcFull, grclrBackground, FALSE, &S);
    }
    if (pBrush) {
      // A monochrome pattern brush takes its colours from the DC's text and background colours, so
      // both are set before the fill.
      CXTPTextDC colours(pDC, clrBorderNotSel, RGB(255, 255, 255));
      const CRect rcPattern(E.left, E.top, F.left, B.bottom);
      pDC->FillRect(&rcPattern, pBrush);
    }
    DrawBorderLines(pDC, S, clrBorder, b, TRUE, TRUE, FALSE, FALSE);
    // S is trimmed between the calls so that the lines meet without crossing: the divider starts
    // below the top border and falls on F.left, the first pixel column of the box. For a selected
    // event the bottom line reaches one pixel further to join the thicker border.
    S.top += b;
    S.right = F.left + 1;
    if (pBrush) DrawBorderLines(pDC, S, clrBorderNotSel, 1, FALSE, FALSE, TRUE, FALSE);
    if (bSel) S.right += 1;
    DrawBorderLines(pDC, S, clrBorder, b, FALSE, FALSE, FALSE, TRUE);
    T.left = F.left;
    if (pBrush)
      pTheme->DrawEventHighlight(pDC, F.left + 1, E.top + b, E.right - b, &grclrBackground, 0,
                                 kBoxTopLineOnly, TRUE);
    else
      pTheme->DrawEventHighlight(pDC, E.left + b, E.top + b, E.right - b, &grclrBackground, 0,
                                 B.bottom - b, TRUE);
  }

  if (bSel) {
    // The grippers are five pixels wide and centred on the whole event, strip included: from 100
    // to 200 they take 148 to 153, each reaching one pixel outside the top or bottom edge.
    const int x = E.left + (E.right - E.left) / 2 - 2;
    DayEventRow::DrawGripper(this, pDC, CRect(x, E.top - 1, x + 5, E.top + 4));
    DayEventRow::DrawGripper(this, pDC, CRect(x, E.bottom - 4, x + 5, E.bottom + 1));
  }

  T.DeflateRect(3, 3);
  CEventFontsColorsSet& set = bSel ? m_fcsetSelected : m_fcsetNormal;
  // A markup subject takes the whole text rectangle, as the plain texts
  // do; the icons drawn last cover its end.
  const BOOL bMarkup = DayEventRow::RenderMarkup(this, pDC, pViewEvent, T, bSel);

  CRect I = T;
  const CSize szIcons = DrawIcons(pViewEvent, pDC, I, TRUE);
  const int h = I.Height();
  // The height compared here is already six less than the box's, so with rows of 20 a box needs a
  // height of 26 to count as tall. A tall box leaves the text its full width; in a lower one the
  // icons share the line with the text.
  if (h >= nRowHeight) {
    I.bottom -= 4;
  } else {
    if (nRowHeight - 4 > szIcons.cy) I.bottom = I.top + h / 2 + szIcons.cy / 2;
    I.left = std::min<int>(I.left + nRowHeight, I.right);
    // The text gives up the icons' width and a gap of two, but never falls below a row height less
    // two. In a narrow box the icons may then overlap it.
    T.right = std::max<int>(T.right - szIcons.cx - 2, T.left + nRowHeight - 2);
  }
  // The editor gets the text rectangle before it is widened for plain drawing below, so in a low
  // box it normally stays clear of the icons.
  pViewEvent->m_rcSubjectEditor = T;
  pViewEvent->AdjustSubjectEditor();

  if (!bMarkup) {
    const CString strSubject = pViewEvent->GetItemTextSubject();
    const CString strLocation = pViewEvent->GetItemTextLocation();
    CString strBody = pViewEvent->GetItemTextBody();
    // Rich-text bodies are not shown.
    if (strBody.Left(7) == L"{\\rtf1\\") strBody.Empty();
    CXTPCalendarOptions* pOptions = pControl->GetCalendarOptions();
    const UINT uFormat =
        pOptions && (pOptions->nAdditionalOptions & xtpCalendarOptDayViewNoWordBreak)
            ? DT_WORD_ELLIPSIS
            : DT_WORDBREAK;
    // The texts take the whole width; the icons drawn next cover their end.
    T.right = E.right - 5;
    pTheme->DrawEventTextParts(pDC, strSubject, strLocation, strBody, &set.fcsetSubject,
                               &set.fcsetLocation, &set.fcsetBody, T, L";", uFormat);
  }
  DrawIcons(pViewEvent, pDC, I, FALSE);
}

// The shadow belongs to the rounded style, so it is left out for flat boxes and on paper. It
// reaches five pixels to the right of the box and below it.
void CTOO7SingleDay::DrawShadow(CDC* pDC, CXTPCalendarViewEvent* pViewEvent) {
  if (!pDC || pDC->IsPrinting() || !pViewEvent) return;
  const CRect E = pViewEvent->GetEventRect();
  if (E.IsRectEmpty()) return;
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (pTheme && pTheme->IsFlatStyle()) return;

  CRect R = E;
  if (IsShortEvent(pViewEvent)) R.left = E.left + kShortEventIndent;
  // The right side with its corners and the bottom side, each copied off
  // the DC once; darkenings add up, so their order does not matter.
  const CRect rcsRight[] = {
      CRect(R.right, R.top + 11, R.right + 5, R.bottom),
      CRect(R.right, R.top + 5, R.right + 5, R.top + 11),
      CRect(R.right - 3, R.bottom - 3, R.right + 5, R.bottom + 5),
  };
  // Each mode belongs to the rectangle at the same position, and the counts passed below must
  // equal the array lengths. The third piece also reaches three pixels into the box, to fill the
  // gap left by the rounded corner.
  const int nModesRight[] = {5, 7, 8};
  const CRect rcsBottom[] = {
      CRect(R.left + 10, R.bottom, R.right, R.bottom + 5),
      CRect(R.left + 5, R.bottom, R.left + 10, R.bottom + 5),
  };
  const int nModesBottom[] = {6, 9};
  CXTPCalendarShadowDrawer shadow(pDC, kBoxShadowStrength);
  shadow.DrawShadowRects(rcsRight, nModesRight, 3);
  shadow.DrawShadowRects(rcsBottom, nModesBottom, 2);
}
