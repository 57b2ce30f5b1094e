// The classic week view parts: the view's background, middle line and day
// captions, and its event lines and bars.
#include <cmath>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

void WeekIconTitleFont(CFont& font) {
  LOGFONT lf;
  XTPDrawHelpers()->GetIconLogFont(&lf);
  // The font may still hold the handle of an earlier refresh, which must be freed before a new one
  // can be attached.
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}

void WeekFill(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr) {
  pDC->FillSolidRect(x, y, cx, cy, clr);
}

// The part's custom text colour, put back when the scope ends: the parts
// hand colours to the text operations through it, and leaving the drawn
// colour there would lose a program's own colour for good.
class WeekCustomTextScope {
 public:
  explicit WeekCustomTextScope(CXTPPaintManagerColor& clr)
      : m_clr(clr), m_clrSaved(clr.GetCustomColor()) {}
  ~WeekCustomTextScope() { m_clr.SetCustomValue(m_clrSaved); }
  // Not copyable, since a copy would put the colour back a second time, at the end of its own
  // life.
  WeekCustomTextScope(const WeekCustomTextScope&) = delete;
  WeekCustomTextScope& operator=(const WeekCustomTextScope&) = delete;

 private:
  // Held by reference, so the colour has to outlive the scope; here it is always a member of the
  // part that draws.
  CXTPPaintManagerColor& m_clr;
  COLORREF m_clrSaved;
};

}  // namespace

void CXTPCalendarPaintManager::CWeekViewPart::RefreshMetrics() {
  if (!m_pPaintManager) return;
  CXTPCalendarPaintManager* pm = m_pPaintManager;
  m_clrTextColor.SetStandardValue(pm->m_clrButtonFaceText.GetColor());
  m_clrSelectedHeaderText = RGB(255, 255, 255);
  m_clrHeaderText = pm->m_clrButtonFaceText.GetColor();
  m_clrBorder = pm->m_clr3DShadow.GetColor();
  WeekIconTitleFont(m_fntStandardText);
  const int nTheme = pm->GetPaintTheme();
  m_clrBackground.SetStandardValue(nTheme == 2 ? RGB(255, 255, 213) : RGB(255, 255, 255));
  // These values come last because they replace the general ones set above.
  if (nTheme == 3) {
    m_clrBackground.SetCustomValue(RGB(255, 255, 255));
    m_clrTextColor.SetStandardValue(RGB(38, 38, 38));
    m_clrSelectedHeaderText = m_clrHeaderText = RGB(38, 38, 38);
    m_clrBorder = RGB(225, 225, 225);
  }
}

void CXTPCalendarPaintManager::CWeekViewPart::DrawView(CDC* pDC, CXTPCalendarWeekView* pView) {
  if (!pDC || !pView || !m_pPaintManager) return;
  const CRect V = pView->GetViewRect();
  const int hh = pView->GetDayHeaderHeight();
  const int cw = pView->GetColumnWidth();
  pDC->FillSolidRect(&V, m_clrBackground.GetColor());
  {
    // The inner scope gives the DC its former pen back before the captions are drawn.
    CXTPPenDC pen(pDC->GetSafeHdc(), m_clrBorder);
    m_pPaintManager->DrawVerticalLine(pDC, V.left + cw - 1, V.top, V.Height());
  }
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  const COleDateTime dtToday(st.wYear, st.wMonth, st.wDay, 0, 0, 0);
  for (int i = 0; i < 7; ++i) {
    CXTPCalendarWeekViewDay* pDay = pView->GetViewDay(i);
    if (!pDay) continue;
    const COleDateTime dt = pDay->GetDayDate();
    // Dates are floating-point days, so they are compared with a tolerance of half a second (0.5 /
    // 86400 of a day) rather than for equality. The local date above is taken at midnight, so a
    // day matches only if its own date carries no time of day.
    const BOOL bToday = dt.GetStatus() == COleDateTime::valid &&
                        std::fabs(static_cast<DATE>(dt) - static_cast<DATE>(dtToday)) <= 0.5 / 86400;
    DrawDayCaption(pDC, pDay->GetDayRect(), hh, pDay->GetCaption(), bToday, pDay->IsSelected());
  }
}

// Paints in layers: the top border, the header fill, the line below it and finally the caption,
// aligned to the right.
void CXTPCalendarPaintManager::CWeekViewPart::DrawDayCaption(CDC* pDC, CRect rcDay,
                                                            int nHeaderHeight, CString strCaption,
                                                            BOOL bToday, BOOL bSelected) {
  CXTPCalendarPaintManager* pm = m_pPaintManager;
  if (!pDC || !pm) return;
  const int nTheme = pm->GetPaintTheme();
  // Only theme 2 marks the current day. Clearing the flag here keeps the tests below simple: in
  // the other themes the line under the header is always drawn.
  if (nTheme != 2) bToday = FALSE;
  const int l = rcDay.left, t = rcDay.top, r = rcDay.right, hh = nHeaderHeight;
  const CRect H(l + 2, t + 2, r - 1, t + hh + 1);
  CRect X(l + 3, t + 2, r - 4, t + hh);
  CRect K(l + 2, t + 2, r - 1, t + hh);
  {
    CXTPPenDC pen(pDC->GetSafeHdc(), m_clrBorder);
    pm->DrawHorizontalLine(pDC, l + 1, t, r - l + 1);
  }
  if (nTheme == 3) {
    pDC->FillSolidRect(&K, bSelected ? RGB(177, 214, 240) : RGB(225, 242, 250));
  } else if (bToday && bSelected) {
    pm->DrawHeader(pDC, K, FALSE, TRUE);
    const int w = GetTextExtent(pDC, strCaption).cx;
    // A day that is both today and selected shows the today header across its width and the
    // selected header just behind the caption. With K.right at 200 and a caption 60 wide, this
    // patch runs from 133 to 200: 3 pixels to the right of the text and 4 to the left.
    CRect K2(K.right - w - 7, K.top, K.right, K.bottom - 1);
    pm->DrawHeader(pDC, K2, TRUE, FALSE);
  } else {
    pm->DrawHeader(pDC, K, bSelected, bToday);
  }
  if (!bToday) {
    CRect rcLine(H.left, t + hh - 1, H.right, t + hh);
    if (!bSelected) rcLine.DeflateRect(2, 0);
    pDC->FillSolidRect(&rcLine, m_clrBorder);
  }
  pDC->SetBkMode(TRANSPARENT);
  WeekCustomTextScope keep(m_clrTextColor);
  // DrawText takes its colour from this member, not from an argument, so the caption's colour goes
  // in as the custom value and the scope object restores the old one on return.
  m_clrTextColor.SetCustomValue(bSelected ? m_clrSelectedHeaderText : m_clrHeaderText);
  DrawText(pDC, strCaption, &X, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
}

void CXTPCalendarPaintManager::CWeekViewEventPart::RefreshMetrics() {
  CXTPCalendarPaintManager* pm = m_pPaintManager;
  if (!pm) return;
  // Takes the colour from the week view part, so that part has to be refreshed before this one for
  // a theme change to arrive here.
  m_clrBackground.SetStandardValue(pm->GetWeekViewPart()->GetBackgroundColor());
  m_clrTextColor.SetStandardValue(pm->m_clrButtonFaceText.GetColor());
  m_clrSelectedText = RGB(255, 255, 255);
  m_clrTextNormalColor = pm->m_clrButtonFaceText.GetColor();
  WeekIconTitleFont(m_fntStandardText);
}

void CXTPCalendarPaintManager::CWeekViewEventPart::DrawEvent(
    CDC* pDC, CXTPCalendarWeekViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarPaintManager* pm = m_pPaintManager;
  if (!pDC || !pEvent || !pm) return;
  // Created before the first change of the colour, and alive until after DrawSubject, which still
  // needs the colour set below.
  WeekCustomTextScope keep(m_clrTextColor);
  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  const BOOL bBar = (uFlags & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayMiddle |
                               xtpCalendarMultiDayLast)) != 0;
  const BOOL bAllDay = pEvent->IsAllDayEvent();
  CXTPCalendarEventLabel* pLabel = pEvent->GetLabel();
  // A label with the number 0 counts as no label and leaves the fill colour alone.
  const BOOL bLabel = pLabel && pLabel->m_nLabelID != 0;
  const CRect E = pViewEvent->GetEventRect();
  CRect rcFill = E;
  COLORREF f = m_clrBackground.GetColor();
  m_clrTextColor.SetCustomValue(m_clrTextNormalColor);
  // The later assignment wins: the view's background, then white for bars and all-day events, then
  // the label's colour, and finally the highlight of a selected event.
  if (bBar || bAllDay) f = RGB(255, 255, 255);
  if (bLabel) f = pLabel->m_clrColor;
  if (pViewEvent->IsSelected()) {
    // The week layout's selection box is the row of the event.
    rcFill = pViewEvent->GetEventRowRect();
    // Only the left and right sides of the row are used; the height stays that of the event, so
    // the lines above and below are not painted over.
    rcFill.top = E.top;
    rcFill.bottom = E.bottom;
    f = pm->m_clrHighlight.GetColor();
    m_clrTextColor.SetCustomValue(m_clrSelectedText);
  }
  // The widened rectangle serves only timed events within one day; a bar or all-day event keeps
  // its own rectangle even when selected, so that fill and frame match.
  pDC->FillSolidRect(bBar || bAllDay ? &E : &rcFill, f);
  DrawBarFrame(pDC, E, pViewEvent);
  // A bar's clock places are its time rectangles in the layout.
  if (uFlags & xtpCalendarMultiDayFirst)
    pm->DrawClock(pDC, pEvent->GetStartTime(), pViewEvent->GetStartTimeRect(), f, 1);
  else if (uFlags & xtpCalendarMultiDayLast)
    pm->DrawClock(pDC, pEvent->GetEndTime(), pViewEvent->GetEndTimeRect(), f, 4);
  // Bars show their times as clocks at their ends, and all-day events have no times to show.
  if (!bBar && !bAllDay) DrawStartEndTimes(pDC, pViewEvent);
  pm->DrawEventIcons(pDC, pViewEvent);
  DrawSubject(pDC, pViewEvent);
}

void CXTPCalendarPaintManager::CWeekViewEventPart::DrawBarFrame(
    CDC* pDC, CRect rc, CXTPCalendarWeekViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pDC || !pEvent || !m_pPaintManager) return;
  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  const BOOL bBar = (uFlags & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayMiddle |
                               xtpCalendarMultiDayLast)) != 0;
  const BOOL bSelected = pViewEvent->IsSelected();
  const int w = bSelected ? 2 : 1;
  int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  // A selected bar grows by one pixel above and below. With a rectangle from 100 to 118, the
  // 2-pixel lines cover 99 to 101 and 117 to 119.
  if (bSelected && bBar) {
    t -= 1;
    b += 1;
  }
  const COLORREF clr = m_clrTextNormalColor;
  if (bBar || pEvent->IsAllDayEvent()) {
    WeekFill(pDC, l, t, r - l, w, clr);
    WeekFill(pDC, l, b - w, r - l, w, clr);
  }
  // An end is closed only where the event really begins or ends, so a middle piece stays open on
  // both sides and reads as continued. An all-day event without these flags gets just the top and
  // bottom lines.
  if (uFlags & xtpCalendarMultiDayFirst) WeekFill(pDC, l, t, 1, b - t, clr);
  if (uFlags & xtpCalendarMultiDayLast) WeekFill(pDC, r, t, 1, b - t, clr);
}

int CXTPCalendarPaintManager::CWeekViewEventPart::DrawStartEndTimes(
    CDC* pDC, CXTPCalendarWeekViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarPaintManager* pm = m_pPaintManager;
  if (!pDC || !pEvent || !pm) return 0;
  CXTPCalendarControl* pControl = pViewEvent->GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  const int nOptions = pOptions ? pOptions->nAdditionalOptions : 0;
  // Without a control or its options neither time is shown.
  const BOOL bShowStart = pOptions && (nOptions & xtpCalendarOptWeekViewShowStartTime);
  const BOOL bShowEnd = pOptions && (nOptions & xtpCalendarOptWeekViewShowEndTime);
  COLORREF k = pViewEvent->IsSelected() ? pm->m_clrHighlight.GetColor() : m_clrBackground.GetColor();
  if (CXTPCalendarEventLabel* pLabel = pEvent->GetLabel()) k = pLabel->m_clrColor;
  // The week layout keeps a line's time places in its clock rectangles.
  CRect rcStart = pViewEvent->GetFirstClockRect();
  CRect rcEnd = pViewEvent->GetLastClockRect();
  const BOOL bClocks = pViewEvent->IsShowTimeAsClocks();
  if (bShowStart) {
    if (bClocks)
      pm->DrawClock(pDC, pEvent->GetStartTime(), rcStart, k, 2);
    else
      DrawTextFitRight(pDC, pViewEvent->GetItemTextStartTime(), &rcStart);
  }
  // The end time needs the event's own consent as well as the option; the start time depends on
  // the option alone.
  if (pViewEvent->IsShowEndDate() && bShowEnd) {
    if (bClocks)
      pm->DrawClock(pDC, pEvent->GetEndTime(), rcEnd, k, 2);
    else
      DrawTextFitRight(pDC, pViewEvent->GetItemTextEndTime(), &rcEnd);
  }
  return 0;
}

void CXTPCalendarPaintManager::CWeekViewEventPart::DrawSubject(
    CDC* pDC, CXTPCalendarWeekViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  if (!pDC || !pEvent || !m_pPaintManager) return;
  CString strText = pViewEvent->GetItemTextSubject();
  const CString strLocation = pViewEvent->GetItemTextLocation();
  // A subject "Lunch" with the location "Room 2" becomes "Lunch (Room 2)"; the joined text is what
  // gets measured below.
  if (!strLocation.IsEmpty()) strText += L" (" + strLocation + L")";
  CRect rcText = pViewEvent->GetTextRect();
  const UINT uFlags = pViewEvent->GetMultiDayFlags();
  const BOOL bBar = (uFlags & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayMiddle |
                               xtpCalendarMultiDayLast)) != 0;
  // Text is centred only if it fits, because centring a longer one would cut off its beginning as
  // well as its end.
  const BOOL bCentre = !pViewEvent->IsTextLeftAligned() &&
                       GetTextExtent(pDC, strText).cx < rcText.Width();
  UINT uFormat = DT_SINGLELINE | DT_VCENTER;
  if (bCentre && (bBar || pEvent->IsAllDayEvent())) uFormat |= DT_CENTER;
  pDC->SetBkMode(TRANSPARENT);
  // Uses the text colour DrawEvent has put into the part; called on its own, it draws in whatever
  // colour the part holds.
  DrawText(pDC, strText, &rcText, uFormat);
}
