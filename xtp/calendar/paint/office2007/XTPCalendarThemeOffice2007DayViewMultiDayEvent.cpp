// The Office 2007 day view's bars of all-day and multi-day events in the
// all-day area: rounded at the event's real ends, squared with an arrow
// and the "From" or "To" date where the event runs on beyond the shown
// days, the subject and location centred with the icons.
#include <windows.h>

#include <algorithm>

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007EventRow.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeLayout.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPResourceManager.h"

using CTOO7MultiDay = CXTPCalendarThemeOffice2007::CTODayViewEvent_MultiDay;
using DayEventRow = CXTPCalendarThemeOffice2007EventRow;

namespace {

// The theme's colours of the bars.
constexpr int kBarBorderColorID = 10;
constexpr int kBarSelectedBorderColorID = 5011;
constexpr int kBarBackgroundLightColorID = 12;
constexpr int kBarBackgroundDarkColorID = 13;
constexpr int kBarFromToDatesColorID = 20;
// A bar's end at the event's real start or end stands this far inside
// its column.
constexpr int kBarRealEndInset = 8;
// What a squared end covers of the bar.
constexpr int kBarSquaredEnd = 7;
// The "From" and "To" texts' distance from their arrows.
constexpr int kBarFromToGap = 5;

}  // namespace

// Each value is set as a standard value from the theme's colours, its base font, the string
// resources and the user's locale. Without the theme the old values stay.
void CTOO7MultiDay::RefreshMetrics(BOOL /*bRefreshChildren*/) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  if (!pTheme) return;
  RefreshStateColors(kBarBorderColorID, kBarBackgroundLightColorID, kBarBackgroundDarkColorID,
                     kBarSelectedBorderColorID);

  // Day-first locales put the day before the month.
  const LPCTSTR pcszDate =
      CXTPCalendarUtils::GetLocaleLong(LOCALE_IDATE) == 1 ? L": d MMM" : L": MMM d";
  // The loaded word and the date pattern are joined into one format string, which FormatFromToDate
  // later passes whole to FormatDate.
  m_strDateFormatFrom.SetStandardValue(
      XTPResourceManager()->LoadString(XTP_IDS_CALENDAR_FROM) + pcszDate, TRUE);
  m_strDateFormatTo.SetStandardValue(
      XTPResourceManager()->LoadString(XTP_IDS_CALENDAR_TO) + pcszDate, TRUE);
  m_bShowFromToAlways.SetStandardValue(FALSE);

  CFont* pBase = pTheme->m_fntBaseFont.GetValue();
  const COLORREF clrDates = pTheme->GetColor(kBarFromToDatesColorID, COLORREF(-1));
  // The normal and the selected set get the same font and colour for the dates, so by default
  // selecting a bar does not change how its dates look.
  for (CEventFontsColorsSet* pSet : {&m_fcsetNormal, &m_fcsetSelected}) {
    pSet->fcsetStartEnd.m_fntFont.SetStandardFont(pBase);
    pSet->fcsetStartEnd.m_clrColor.SetStandardValue(clrDates);
  }
}

// When storing, the section is emptied first so that entries of an earlier save cannot survive
// beside the new ones. If the section cannot be had, nothing is exchanged.
void CTOO7MultiDay::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPPropExchangeSection px(pPX->GetSection(L"DayViewEvent_MultiDay"));
  if (!px) return;
  if (px->IsStoring()) px->EmptySection();
  m_strDateFormatFrom.DoPropExchange(px, L"DateFormatFrom");
  m_strDateFormatTo.DoPropExchange(px, L"DateFormatTo");
  CXTPCalendarThemeOffice2007::CTOEvent::DoPropExchange(px);
}

// An archive holds no names, only a sequence: both formats come first, then the base class's data.
// Reading and writing share this order, so changing it makes existing archives unreadable.
void CTOO7MultiDay::Serialize(CArchive& ar) {
  m_strDateFormatFrom.Serialize(ar);
  m_strDateFormatTo.Serialize(ar);
  CXTPCalendarThemeOffice2007::CTOEvent::Serialize(ar);
}

// Only top and bottom are set; left and right stay the caller's. With the all-day area starting at
// 60 and rows 18 high, place 2 gives 96 to 114. If the active view is not a day view, the
// rectangle is left alone.
void CTOO7MultiDay::CalcEventVerticalRect(CRect& rc, int nEventPlaceNumber) {
  CXTPCalendarTheme* pTheme = GetTheme();
  CXTPCalendarControl* pControl = pTheme ? pTheme->GetCalendarControl() : nullptr;
  auto* pView = pControl ? dynamic_cast<CXTPCalendarDayView*>(pControl->GetActiveView()) : nullptr;
  if (!pView) return;
  const XTP_CALENDAR_THEME_DAYVIEW_LAYOUT& L = GetThemeLayoutDayView(pView);
  rc.top = L.m_rcAllDayEvents.top + nEventPlaceNumber * L.m_nAllDayEventHeight;
  rc.bottom = rc.top + L.m_nAllDayEventHeight;
}

// The passed rectangle is not used: the horizontal extent comes from the event's own m_rcEventMax
// and the vertical one from its place number. The results go straight into the event's rectangles,
// which Draw reads later.
void CTOO7MultiDay::AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& /*rc*/,
                                 int nEventPlaceNumber) {
  auto* pViewEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pObject);
  CXTPCalendarDayViewGroup* pGroup = pViewEvent ? pViewEvent->GetTypedViewGroup() : nullptr;
  if (!pDC || !pGroup || !pViewEvent->GetEvent() || !pGroup->GetViewDay() ||
      !pViewEvent->GetDayView())
    return;
  if (!pViewEvent->IsMultiDayEvent()) return;
  const UINT uFlags = pViewEvent->GetMultiDayFlags();

  // Across, the bar spans the column the view's own layout gave it.
  CRect& rcSelection = pViewEvent->m_rcSelection;
  rcSelection.left = pViewEvent->m_rcEventMax.left;
  rcSelection.right = pViewEvent->m_rcEventMax.right;
  CalcEventVerticalRect(rcSelection, nEventPlaceNumber);
  // Hit tests look for the bar in its row.
  pViewEvent->m_rcEventMax.top = rcSelection.top;
  pViewEvent->m_rcEventMax.bottom = rcSelection.bottom;

  // The selection rectangle keeps the full column while the event rectangle draws back at each
  // real end. In a column from 100 to 300, an event that both starts and ends there gets 108 to
  // 292; one that only starts there gets 108 to 300.
  CRect& rcEvent = pViewEvent->m_rcEvent;
  rcEvent = rcSelection;
  if (uFlags & xtpCalendarMultiDayFirst) rcEvent.left += kBarRealEndInset;
  if (uFlags & xtpCalendarMultiDayLast) rcEvent.right -= kBarRealEndInset;
  pViewEvent->m_rcText = rcEvent;
}

// The start is formatted as it stands. For kToDate an end at exactly midnight is moved back one
// minute, so an event ending on 12 March at 0:00 is shown as running to 11 March.
CString CTOO7MultiDay::FormatFromToDate(CXTPCalendarViewEvent* pViewEvent, int nType) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pEvent) return CString();
  if (nType == kFromDate)
    return CXTPCalendarUtils::FormatDate(pEvent->GetStartTime(), m_strDateFormatFrom.GetValue());
  COleDateTime dtEnd = pEvent->GetEndTime();
  // An end at midnight closes the day before.
  if (nType == kToDate && CXTPCalendarUtils::IsZeroTime(dtEnd))
    dtEnd -= COleDateTimeSpan(0, 0, 1, 0);
  return CXTPCalendarUtils::FormatDate(dtEnd, m_strDateFormatTo.GetValue());
}

BOOL CTOO7MultiDay::DrawFromText(CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                                 CThemeFontColorSetValue* pFontColor, CRect& rcText, int nX) {
  return DrawFromToText(pViewEvent, pDC, pFontColor, rcText, nX, kFromDate);
}

BOOL CTOO7MultiDay::DrawToText(CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                               CThemeFontColorSetValue* pFontColor, CRect& rcText, int nX) {
  return DrawFromToText(pViewEvent, pDC, pFontColor, rcText, nX, kToDate);
}

// Here nX is the inner edge of the arrow the text stands beside. The result tells whether the text
// was drawn, and rcText tells the caller where the remaining room begins. If the bar is too
// narrow, rcText becomes a zero-width rectangle at nX; on the earlier returns it is not touched.
BOOL CTOO7MultiDay::DrawFromToText(CXTPCalendarViewEvent* pViewEvent, CDC* pDC,
                                   CThemeFontColorSetValue* pFontColor, CRect& rcText, int nX,
                                   int nType) {
  if (!pDC || !pViewEvent || !pViewEvent->GetEvent() || !pFontColor) return FALSE;
  CXTPFontDC fnt(pDC, pFontColor->GetFont(), pFontColor->GetColor());
  const CString strText = FormatFromToDate(pViewEvent, nType);
  const CRect rcEvent = pViewEvent->GetEventRect();
  if (rcEvent.IsRectEmpty()) return FALSE;
  // The width has to be measured after the font is selected above, as the fit test and the text's
  // rectangle both depend on it.
  const int w = pDC->GetTextExtent(strText).cx;
  // For a text 40 wide, a bar below 120 never shows it, one from 120 to 239 shows it only when
  // m_bShowFromToAlways is set, and one of 240 or more has room in any case.
  if (rcEvent.Width() < 3 * w || (rcEvent.Width() / 2 < 3 * w && !m_bShowFromToAlways.GetValue())) {
    rcText.SetRect(nX, rcEvent.top, nX, rcEvent.bottom);
    return FALSE;
  }
  UINT uFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  if (nType == kFromDate) {
    // With an arrow ending at 20 and a text 40 wide, the "From" text takes 25 to 65. The "To" text
    // is the mirror image: an arrow starting at 300 gives 255 to 295.
    rcText.SetRect(nX + kBarFromToGap, rcEvent.top, nX + kBarFromToGap + w, rcEvent.bottom);
  } else {
    rcText.SetRect(nX - kBarFromToGap - w, rcEvent.top, nX - kBarFromToGap, rcEvent.bottom);
    uFormat |= DT_RIGHT;
  }
  CRect rcDraw = rcText;
  pDC->DrawText(strText, &rcDraw, uFormat);
  return TRUE;
}

// The bar is painted in layers: the rounded shape, then squared pieces over the ends that run on,
// then arrows and dates, and last the texts and icons. T starts as the inside of the bar and
// shrinks with each arrow or date drawn, so the order of these steps decides what room the subject
// gets.
void CTOO7MultiDay::Draw(CCmdTarget* pObject, CDC* pDC) {
  CXTPCalendarThemeOffice2007* pTheme = GetThemeX();
  auto* pViewEvent = dynamic_cast<CXTPCalendarDayViewEvent*>(pObject);
  if (!pDC || !pTheme || !pViewEvent || !pViewEvent->GetEvent()) return;
  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  if ((pViewEvent->IsMultiDayEvent() && !pViewEvent->IsVisible()) ||
      (uFlags & xtpCalendarMultiDaySlave))
    return;
  const CRect E = pViewEvent->GetEventRect();
  if (E.IsRectEmpty()) return;
  const CRect S = pViewEvent->GetSelectionRect();
  const BOOL bBegins = (uFlags & xtpCalendarMultiDayFirst) != 0;
  const BOOL bEnds = (uFlags & xtpCalendarMultiDayLast) != 0;
  const BOOL bFromTo = m_bShowFromToAlways.GetValue();

  const BOOL bSel = pViewEvent->IsSelected();
  COLORREF clrBorder = 0, clrBorderNotSel = 0;
  CXTPPaintManagerColorGradient grclrBackground;
  GetEventColors(pDC, pViewEvent, clrBorder, clrBorderNotSel, grclrBackground, -1, nullptr);
  CEventFontsColorsSet& set = bSel ? m_fcsetSelected : m_fcsetNormal;

  pTheme->DrawEventShape(pDC, E, clrBorder, bSel, &grclrBackground);
  // A selected bar has a border two pixels thick. The highlights start this far in so that they do
  // not paint over it.
  const int b = bSel ? 2 : 1;
  if (bBegins)
    pTheme->DrawEventHighlight(pDC, E.left + b, E.top + b, E.right - b, &grclrBackground, 3,
                               E.bottom, TRUE);

  CRect T(E.left + 3, E.top + 2, E.right - 3, E.bottom - 2);
  const int m = E.top + E.Height() / 2;
  BOOL bLeftArrow = FALSE, bFromAttempted = FALSE, bFromDrawn = FALSE;
  if (!bBegins) {
    // The squared piece hides the rounded corners at this end. Its right side gets no border line,
    // so it runs into the bar without a seam, and the width is held to the column for very narrow
    // bars.
    const CRect rcSquare(S.left, S.top, std::min<int>(E.left + kBarSquaredEnd, S.right), S.bottom);
    FillGradientWithBorders(pDC, rcSquare, clrBorder, bSel, &grclrBackground, TRUE, TRUE, FALSE,
                            TRUE);
    pTheme->DrawEventHighlight(pDC, E.left + b, E.top + b, E.right - b, &grclrBackground, 0,
                               E.bottom - b, TRUE);
    T.left = S.left;
    CRect rcArrow;
    bLeftArrow = DrawArrowLeft(pViewEvent, pDC, rcArrow, 0);
    if (bLeftArrow) T.left = rcArrow.right;
    // A bar that runs on at both ends always tries its "From" date. One whose real end is in view
    // tries it only when the dates are set to show always.
    if (bLeftArrow && (bEnds ? bFromTo : TRUE)) {
      bFromAttempted = TRUE;
      CRect rcFrom;
      bFromDrawn = DrawFromText(pViewEvent, pDC, &set.fcsetStartEnd, rcFrom, rcArrow.right);
      if (bFromDrawn) T.left = rcFrom.right;
    }
  } else if (bSel) {
    // The gripper is a square of five pixels centred on the bar's height and reaching one pixel
    // outside it. It is drawn only at a real start or end, and only while the bar is selected.
    DayEventRow::DrawGripper(this, pDC, CRect(E.left - 1, m - 2, E.left + 4, m + 3));
  }

  if (!bEnds) {
    const CRect rcSquare(std::max<int>(S.left, E.right - kBarSquaredEnd), S.top, S.right, S.bottom);
    FillGradientWithBorders(pDC, rcSquare, clrBorder, bSel, &grclrBackground, FALSE, TRUE, TRUE,
                            TRUE);
    pTheme->DrawEventHighlight(pDC, rcSquare.left, E.top + b, S.right - b, &grclrBackground, 0,
                               0x7FFFFFFF, FALSE);
    T.right = S.right;
    // A bar too short for its left arrow gets no right arrow either.
    if (bBegins || bLeftArrow) {
      CRect rcArrow;
      const BOOL bRightArrow = DrawArrowRight(pViewEvent, pDC, rcArrow);
      if (bRightArrow) T.right = rcArrow.left;
      // When the "From" date was tried and found no room, the "To" date is left out as well, so
      // that a bar running on at both ends shows both dates or neither.
      if (bRightArrow && (bBegins ? bFromTo : TRUE) && (!bFromAttempted || bFromDrawn)) {
        CRect rcTo;
        if (DrawToText(pViewEvent, pDC, &set.fcsetStartEnd, rcTo, rcArrow.left))
          T.right = rcTo.left;
      }
    }
  } else if (bSel) {
    DayEventRow::DrawGripper(this, pDC, CRect(E.right - 4, m - 2, E.right + 1, m + 3));
  }

  CString strSubject = pViewEvent->GetItemTextSubject();
  const CString strLocation = pViewEvent->GetItemTextLocation();
  if (!strLocation.IsEmpty()) strSubject += L";";
  // The editor's rectangle is taken before the texts are centred, so editing can use all the room
  // between the arrows and dates.
  pViewEvent->m_rcSubjectEditor = T;
  pViewEvent->AdjustSubjectEditor();

  CRect I = T;
  if (!DayEventRow::DrawMarkup(this, pDC, pViewEvent, T, I, bSel)) {
    // DT_CALCRECT makes this a measuring call that draws nothing. The size is needed before the
    // texts and icons can be placed together.
    const CSize szText =
        DrawTwoTexts(pDC, strSubject, strLocation, &set.fcsetSubject, &set.fcsetLocation, T,
                     DT_CALCRECT | DT_VCENTER, DT_CENTER | DT_VCENTER);
    // The icons' area starts one bar height further right, which keeps a square at the left for
    // the text. The minimum stops the area from turning inside out in a short bar.
    I.left = std::min<int>(I.right, I.left + T.Height());
    const CSize szIcons = DrawIcons(pViewEvent, pDC, I, TRUE);
    // With 20 pixels of height and icons 12 high, the bottom edge rises by 5, about half the spare
    // height.
    if (I.Height() > szIcons.cy) I.bottom -= 1 + (I.Height() - szIcons.cy) / 2;
    const int nTotal = szText.cx + szIcons.cx;
    if (nTotal + 5 < T.Width()) {
      // Texts and icons centred together.
      const int d = (T.Width() - nTotal) / 2 - 2;
      T.left += d;
      T.right = T.left + szText.cx + 2;
      I.right -= d;
    } else {
      // Without room for centring, the text keeps its left edge and gives up the width of the
      // icons and a gap of two.
      T.right = T.right - 2 - szIcons.cx;
    }
    DrawTwoTexts(pDC, strSubject, strLocation, &set.fcsetSubject, &set.fcsetLocation, T, DT_VCENTER,
                 DT_CENTER | DT_VCENTER);
    DrawIcons(pViewEvent, pDC, I, FALSE);
  }
}
