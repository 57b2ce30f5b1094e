// The classic timeline parts: event boxes with their duration bar, picture
// and subject, and the day, week and month scales with their date labels,
// pointers, ticks and the highlight of the current hour or day.
#include <algorithm>
#include <cmath>

#include "mfc/win/Module.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/paint/XTPCalendarTimeLineLabelFormat.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr LPCWSTR kTimeLineEventImage = L"XTP_IDB_CALENDAR_TLV_EVENT";
// At most this many date labels in a band.
constexpr int kTimeLineMaxLabels = 100;

// The image set every timeline event picture belongs to, made on first use
// and released at exit.
class TimeLineImageSet {
 public:
  // The set is a static local of TimeLineImages, so this runs at program exit, and only if some
  // part asked for the set.
  ~TimeLineImageSet() {
    if (m_pImages) m_pImages->InternalRelease();
  }
  CXTPResourceImages* Get() {
    if (!m_pImages) m_pImages = new CXTPResourceImages();
    return m_pImages;
  }

 private:
  CXTPResourceImages* m_pImages = nullptr;
};

CXTPResourceImages* TimeLineImages() {
  static TimeLineImageSet s_set;
  return s_set.Get();
}

// The parts of a date, or -1 in each when it cannot be converted.
SYSTEMTIME TimeLineParts(const COleDateTime& dt) {
  SYSTEMTIME st = {};
  if (dt.GetStatus() != COleDateTime::valid || !::VariantTimeToSystemTime(dt.m_dt, &st)) {
    // 0xFFFF is the mark that TimeLinePart turns into -1. Code that compares a date with the
    // current one tests wYear for it first, since two dates that both failed to convert would
    // otherwise count as equal.
    st.wYear = st.wMonth = st.wDay = st.wHour = st.wMinute = 0xFFFF;
    st.wDayOfWeek = 0xFFFF;
  }
  return st;
}

int TimeLinePart(WORD w) { return w == 0xFFFF ? -1 : static_cast<int>(w); }

void TimeLineFill(CDC* pDC, int l, int t, int r, int b, COLORREF clr) {
  const CRect rc(l, t, r, b);
  pDC->FillSolidRect(&rc, clr);
}

// The date labels of one band: one per day (or month for unit 64) from the
// day of dtStart, each with its pointer triangle; rcSpan gives the band's
// left and the room to the right, rcText the labels' top and bottom.
void TimeLineDateLabels(CDC* pDC, const CRect& rcSpan, const CRect& rcText,
                        const COleDateTime& dtStart, double dSpan, int nUnit, LPCTSTR pcszFormat,
                        COLORREF clrPointer) {
  // Starting from the day's beginning makes the first position zero or negative. With dtStart at
  // 06:00 and one minute per pixel, x is -360 and xNext is 1080.
  COleDateTime dt = CXTPCalendarUtils::ResetTime(dtStart);
  const int nWidth = rcSpan.Width();
  CBrush brPointer;
  brPointer.CreateSolidBrush(clrPointer);
  for (int n = 0; n < kTimeLineMaxLabels; ++n) {
    COleDateTime dtNext = dt + COleDateTimeSpan(1.0);
    if (nUnit == 64) {
      // Going back to the first of the month before shifting keeps every later label on a month's
      // first day. From 17 March the next label falls on 1 April, while the first label keeps the
      // day of dtStart.
      dtNext.SetDate(dt.GetYear(), dt.GetMonth(), 1);
      CXTPCalendarUtils::ShiftDate_Month(dtNext, 1);
    }
    const int x = static_cast<int>(static_cast<double>(dt - dtStart) / dSpan);
    const int xNext = static_cast<int>(static_cast<double>(dtNext - dtStart) / dSpan);
    if (x > nWidth) break;
    // A label that begins left of the band is held at its left edge, so the date in progress stays
    // readable. The right side stops 15 pixels before the next label's position, which leaves room
    // for the pointer.
    CRect rc(rcSpan.left + 5 + std::max(x, 0), rcText.top, rcSpan.left + xNext - 15, rcText.bottom);
    const CString strText = CXTPCalendarUtils::FormatDate(dt, pcszFormat);
    SIZE sz = {0, 0};
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), strText, strText.GetLength(), &sz);
    int x0;
    // Text that does not fit before the next label is aligned to the right instead, so it ends in
    // front of that label and loses its beginning. The pointer follows the end of the text in both
    // cases: 4 pixels after it, or at the edge of the rectangle.
    if (sz.cx < rc.Width()) {
      pDC->DrawText(strText, &rc, DT_SINGLELINE | DT_VCENTER);
      x0 = rc.left + 4 + sz.cx;
    } else {
      rc.left = rcSpan.left;
      pDC->DrawText(strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
      x0 = rc.right;
    }
    const int y = rcText.bottom - 9;
    // A triangle that points down: its top edge is 9 pixels long and its tip lies 5 pixels lower,
    // at x0 + 4.
    const POINT pts[3] = {{x0, y}, {x0 + 9, y}, {x0 + 4, y + 5}};
    CRgn rgn;
    if (rgn.CreatePolygonRgn(pts, 3, ALTERNATE)) pDC->FillRgn(&rgn, &brPointer);
    dt = dtNext;
  }
}

// Where the ticks of a scale go. Tick i stands at the scale's left plus nOffset + i * nWidth and
// means the time dtFirst + i * spInterval. Only the values of a successful TimeLineTicksOf may be
// used.
struct TimeLineTicks {
  COleDateTimeSpan spInterval;
  int nWidth = 0;
  double dSpan = 0;
  COleDateTime dtFirst;
  int nOffset = 0;
  int nCount = 0;
};

// The ticks of the scale's parameters; FALSE when the pixel span or the
// tick width is not positive (nothing can be placed).
BOOL TimeLineTicksOf(CXTPCalendarTLV_TimeScaleParams* pParams, const COleDateTime& dtStart,
                     const CRect& rcScale, TimeLineTicks* pTicks) {
  pTicks->spInterval = pParams->GetScaleIntervalSpan();
  pTicks->nWidth = pParams->GetScaleIntervalWidth();
  pTicks->dSpan = static_cast<double>(pParams->GetTimePerPixel());
  // Written as !(dSpan > 0) so that a NaN is refused too; infinity needs the separate test. Both
  // dSpan and nWidth are divisors below.
  if (!(pTicks->dSpan > 0) || pTicks->nWidth <= 0 || !std::isfinite(pTicks->dSpan)) return FALSE;
  pTicks->dtFirst = pParams->CalcScaleIntervalBegin(dtStart);
  pTicks->nOffset = static_cast<int>(static_cast<double>(pTicks->dtFirst - dtStart) / pTicks->dSpan);
  // The offset is added to the width because ticks that start left of the scale use up part of the
  // count. With an offset of -20, a width of 600 and 50 pixels per tick this gives 620 / 50 + 1 =
  // 13 ticks, the last one at 580.
  pTicks->nCount = (std::abs(pTicks->nOffset) + rcScale.Width()) / pTicks->nWidth + 1;
  return TRUE;
}

}  // namespace

// An unknown scale gives null, so the result has to be tested before use. The parts still belong
// to the manager.
CXTPCalendarViewPart* CXTPCalendarPaintManager::GetTimeLineTimeScalePart(int nScaleID) {
  switch (nScaleID) {
    case xtpTSPID_Day: return m_pTimeLineViewTimeScalePart_Day;
    case xtpTSPID_Week: return m_pTimeLineViewTimeScalePart_Week;
    case xtpTSPID_Month: return m_pTimeLineViewTimeScalePart_Month;
    default: return nullptr;
  }
}

// --- The event part ---

CXTPCalendarPaintManager::CTimeLineViewPart::CTimeLineViewPart(CXTPCalendarViewPart* pParentPart)
    : CXTPCalendarTimeLineViewPart(pParentPart) {
  // The qualified name says which version runs: during construction a call cannot reach an
  // override in a derived class.
  CTimeLineViewPart::CreateImageObjects();
}

CXTPCalendarPaintManager::CTimeLineViewPart::~CTimeLineViewPart() {
  if (m_pEventImage) m_pEventImage->InternalRelease();
  m_pEventImage = nullptr;
}

void CXTPCalendarPaintManager::CTimeLineViewPart::CreateImageObjects() {
  // Calling this again keeps the existing image object. It only ties the object to the shared set;
  // the picture itself is loaded in RefreshMetrics.
  if (!m_pEventImage) m_pEventImage = new CXTPResourceImage(TimeLineImages());
}

void CXTPCalendarPaintManager::CTimeLineViewPart::RefreshMetrics() {
  if (m_pEventImage) {
    const HMODULE hResources = XTPGetResourceModule();
    // The resource module is used only if it really holds the picture; otherwise the program's own
    // instance is searched. A null module handle also leads to the program's instance.
    const BOOL bThere = hResources && ::FindResourceW(hResources, kTimeLineEventImage, L"PNG");
    m_pEventImage->LoadFile(bThere ? hResources : AfxGetInstanceHandle(), kTimeLineEventImage);
  }
  // Only standard values are written here and below, so this method sets no custom colour.
  m_clrEventBar.SetStandardValue(::GetSysColor(COLOR_ACTIVECAPTION));
  m_clrEventBarLine.SetStandardValue(RGB(255, 0, 0));
  m_clrEventBackground.SetStandardValue(::GetSysColor(COLOR_WINDOW));
  m_clrEventBorder.SetStandardValue(::GetSysColor(COLOR_HIGHLIGHT));
  m_clrEventText.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
  m_clrSelectedBackground.SetStandardValue(::GetSysColor(COLOR_HIGHLIGHT));
  m_clrSelectedText.SetStandardValue(::GetSysColor(COLOR_HIGHLIGHTTEXT));
  m_clrGroupBackground.SetStandardValue(::GetSysColor(COLOR_WINDOW));
  m_clrGroupText.SetStandardValue(::GetSysColor(COLOR_WINDOWTEXT));
}

CSize CXTPCalendarPaintManager::CTimeLineViewPart::GetEventImageSize() const {
  // While no picture is loaded the size is zero, so the layout reserves no room for it and the
  // text moves to the left.
  return m_pEventImage && m_pEventImage->IsLoaded() ? m_pEventImage->GetExtent() : CSize(0, 0);
}

CSize CXTPCalendarPaintManager::CTimeLineViewPart::CalcEventSize(
    CDC* pDC, CXTPCalendarTimeLineViewEvent* pViewEvent) {
  CXTPCalendarTimeLineView* pView = pViewEvent ? pViewEvent->GetTimeLineView() : nullptr;
  if (!pDC || !pViewEvent || !pViewEvent->GetEvent() || !pView) return CSize(0, 0);
  const CSize szImage = GetEventImageSize();
  // The group selects the part's font once for all its boxes.
  CFont* pFont = GetTextFont();
  // Comparing the font handles shows whether the DC already holds the part's font. If it does, the
  // text is measured directly; if not, the part's own GetTextExtent does the work.
  const BOOL bSelected =
      pFont && ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT) == pFont->GetSafeHandle();
  const CString strSubject = pViewEvent->GetItemTextSubject();
  const CSize szText = bSelected ? pDC->GetTextExtent(strSubject) : GetTextExtent(pDC, strSubject);
  // The limit applies to the text alone; picture and padding are added afterwards. A 16 x 16
  // picture with a text of 300 x 13 and a limit of 200 gives 16 + 200 + 10 = 226 by 16 + 10 = 26.
  const int nText = std::min(static_cast<int>(szText.cx), pView->GetMaxEventWidth());
  return CSize(szImage.cx + nText + 10,
               std::max(static_cast<int>(szImage.cy), static_cast<int>(szText.cy)) + 10);
}

// Moves the box to its place on the DC, records that place, leaves early if nothing of it can be
// seen, and then paints from back to front: selection, duration bar, picture, focus frame and
// subject.
void CXTPCalendarPaintManager::CTimeLineViewPart::DrawEvent(
    CDC* pDC, const CRect& rcGroup, CXTPCalendarTimeLineViewEvent* pViewEvent) {
  CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  CXTPCalendarTimeLineView* pView = pViewEvent ? pViewEvent->GetTimeLineView() : nullptr;
  if (!pDC || !pEvent || !pView) return;
  CRect rc = pViewEvent->GetEventRect();
  if (!pDC->IsPrinting()) {
    // On the screen, a box that starts above the group's top is left out as a whole, not cut.
    if (rc.top < rcGroup.top) {
      // Not drawn: nothing of it may answer a hit test.
      pViewEvent->SetDrawnRect(CRect(0, 0, 0, 0));
      return;
    }
    // The shift puts the group's top at y = 70: with a group top of 120, a box at 150 is drawn at
    // 100. A printed page takes the layout's rectangle unchanged.
    rc.OffsetRect(0, 70 - rcGroup.top);
  }
  rc.right -= 2;
  rc.bottom -= 2;
  // Recorded before the clip tests, so a box that a partial repaint skips still has its current
  // place for hit tests.
  pViewEvent->SetDrawnRect(rc);
  const int nImage = m_pEventImage && m_pEventImage->IsLoaded() ? m_pEventImage->GetWidth() : 0;
  // A box and subject outside the DC's clip box show nothing: above or
  // below it, or left of it with the text's room too.
  CRect rcClip = m_rcGroupClip;
  // DrawGroup supplies the clip box through the members; a call from elsewhere reads it here. If
  // it is empty or cannot be read, bClip is FALSE and the box is painted without any clip test.
  const BOOL bClip = m_bGroupClip || (::GetClipBox(pDC->GetSafeHdc(), &rcClip) != ERROR &&
                                      !rcClip.IsRectEmpty());
  if (bClip && (rc.top >= rcClip.bottom || rc.bottom <= rcClip.top ||
                rc.right + 3 + nImage <= rcClip.left))
    return;
  CRect rcText(rc.left + 3 + nImage, rc.top, rc.right + 3 + nImage, rc.bottom - 3);
  CXTPCalendarControl* pControl = pView->GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  // Without compact events the subject is fitted to the window. With a client area from 0 to 800,
  // a text from -50 to 400 becomes 0 to 400 and stays readable, and one from 100 to 160 becomes
  // 100 to 800 and may run on to the window's edge. A text that lies wholly to the left is not
  // moved.
  if (pOptions && !pOptions->bTimelineCompactEvents && pControl->GetSafeHwnd()) {
    CRect cl;
    pControl->GetClientRect(&cl);
    if (rcText.left < cl.left && rcText.right > cl.right) {
      rcText.left = cl.left;
      rcText.right = cl.right;
    } else if (rcText.left < cl.left) {
      if (rcText.right > cl.left) rcText.left = cl.left;
    } else if (rcText.left > cl.left) {
      rcText.right = cl.right;
    }
  }
  CRect rcSeen;
  // Tested again now that the text rectangle is final: the box may be out of sight while its
  // subject is not, so both have to miss the clip box.
  if (bClip && !rcSeen.IntersectRect(&rc, &rcClip) && !rcSeen.IntersectRect(&rcText, &rcClip))
    return;
  const BOOL bSelected = pViewEvent->IsSelected();
  if (bSelected) pDC->FillSolidRect(&rc, m_clrSelectedBackground.GetColor());

  // The bar's length comes from the event's duration, whereas CalcEventSize measures only picture
  // and subject, so bar and box can differ in width. It is 7 pixels high, its top row in a second
  // colour.
  const CRect rcBar(rc.left + 1, rc.top + 1, rc.left + 1 + pViewEvent->GetTimeSpanWidth(),
                    rc.top + 8);
  pDC->FillSolidRect(&rcBar, pView->GetColor(xtpTLVColorEventFrame));
  TimeLineFill(pDC, rcBar.left, rcBar.top, rcBar.right, rcBar.top + 1,
               pView->GetColor(xtpTLVColorSelectedEvent));

  if (nImage > 0) {
    const CSize sz = m_pEventImage->GetExtent();
    // The picture is placed from the bottom of the box, 5 pixels above it, which keeps it level
    // with the subject rather than with the bar.
    const CRect rcImage(rc.left + 1, rc.bottom - 5 - sz.cy, rc.left + 1 + sz.cx, rc.bottom - 5);
    m_pEventImage->DrawImage(pDC, rcImage, m_pEventImage->GetSource(0, 1));
  }

  COLORREF clrText = GetTextColor();
  if (bSelected) {
    pDC->SetTextColor(CXTPColorManager::GetColor(COLOR_HIGHLIGHTTEXT));
    // The focus frame is drawn by XOR, so a second call with the same rectangle would remove it
    // again. It has to follow the selection fill, which would cover it.
    pDC->DrawFocusRect(&rc);
    clrText = m_clrSelectedText.GetColor();
  }
  pDC->SetBkMode(TRANSPARENT);
  // Selects font and colour for the subject until the method returns, and replaces the text colour
  // set for the focus frame.
  CXTPFontDC fnt(pDC, GetTextFont(), clrText);

  pDC->DrawText(pViewEvent->GetItemTextSubject(), &rcText,
                DT_SINGLELINE | DT_BOTTOM | DT_NOCLIP | DT_END_ELLIPSIS);
}

// Draws the boxes in index order, so where two overlap the later one lies on top.
void CXTPCalendarPaintManager::CTimeLineViewPart::DrawGroup(CDC* pDC, const CRect& rcGroup,
                                                            CXTPCalendarTimeLineViewGroup* pGroup) {
  if (!pDC || !pGroup) return;
  // The clip box is read once for all the group's boxes.
  m_bGroupClip = ::GetClipBox(pDC->GetSafeHdc(), &m_rcGroupClip) != ERROR &&
                 !m_rcGroupClip.IsRectEmpty();
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
    DrawEvent(pDC, rcGroup, pGroup->GetViewEvent(i));
  // The stored clip box is valid only during this loop. If the flag stayed set, a later direct
  // call of DrawEvent would test against an old clip box.
  m_bGroupClip = FALSE;
}

// --- The scale parts ---

CXTPCalendarTimeLineViewTimeScalePart::~CXTPCalendarTimeLineViewTimeScalePart() {
  m_fntScaleCustom.DeleteObject();
  m_fntScaleStandard.DeleteObject();
}

void CXTPCalendarTimeLineViewTimeScalePart::RefreshMetrics() {
  LOGFONT lf;
  XTPDrawHelpers()->GetIconLogFont(&lf);
  // A negative height asks for the height of the characters themselves, without the internal
  // leading.
  lf.lfHeight = -22;
  lf.lfCharSet = XTPResourceManager()->GetFontCharSet();
  // The old font has to go first, because a CFont can hold just one GDI handle and this method may
  // run many times.
  m_fntScaleStandard.DeleteObject();
  m_fntScaleStandard.CreateFontIndirect(&lf);
}

// Measures the header row and stores its height, which the drawing methods use to place the band
// and the labels below it; it therefore has to run before them, and again when the scale font
// changes. Without a DC the last measured height is used.
int CXTPCalendarTimeLineViewTimeScalePart::CalcHeight(CDC* pDC) {
  if (!pDC) return m_nRowHeight + 30;
  CXTPFontDC fnt(pDC, GetScaleFont());
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(pDC->GetSafeHdc(), L"W1", 2, &sz);
  // The row is the text height enlarged by 38/27 in whole numbers: a text 27 pixels high gives a
  // row of 38 and a scale of 68.
  m_nRowHeight = sz.cy * 38 / 27;
  return m_nRowHeight + 30;
}

CString CXTPCalendarTimeLineViewTimeScalePart::GetLabelFormat(int nUnit) {
  return XTPCalendarTimeLineLabelFormat(nUnit, CXTPCalendarUtils::GetLocaleLong(LOCALE_ILDATE),
                                        CXTPCalendarUtils::GetLocaleString(LOCALE_SLONGDATE, 128));
}

void CXTPCalendarTimeLineViewTimeScalePart::DrawHeaderLabels(
    CDC* pDC, const CRect& rcScale, CXTPCalendarTimeLineView* pView, int nUnit) {
  CXTPCalendarTimeLineViewTimeScale* pScale = pView ? pView->GetTimeScale() : nullptr;
  CXTPCalendarTLV_TimeScaleParams* pParams = pScale ? pScale->GetTimeScaleParams() : nullptr;
  if (!pDC || !pParams) return;
  // Band and line are painted before the time per pixel is checked, so a scale that cannot place
  // labels still gets its background.
  const CRect rcBand(rcScale.left, rcScale.top, rcScale.right, rcScale.top + m_nRowHeight);
  pDC->FillSolidRect(&rcBand, pView->GetColor(xtpTLVColorScaleBackground));
  TimeLineFill(pDC, rcBand.left, rcBand.bottom - 1, rcBand.right, rcBand.bottom,
               pView->GetColor(xtpTLVColorScaleLine));
  pDC->SetBkMode(TRANSPARENT);
  const double dSpan = static_cast<double>(pParams->GetTimePerPixel());
  // A scale of no time per pixel has no place for a label.
  if (!(dSpan > 0) || !std::isfinite(dSpan)) return;
  const COLORREF clrText = pView->GetColor(xtpTLVColorScaleText);
  CXTPFontDC fnt(pDC, GetScaleFont(), clrText);
  TimeLineDateLabels(pDC, rcScale, rcScale, pScale->GetStartViewDate(), dSpan, nUnit,
                     GetLabelFormat(nUnit), clrText);
}

void CXTPCalendarPaintManager::CTimeLineViewTimeScalePart_Day::DrawTopBand(
    CDC* pDC, const CRect& rcScale, CXTPCalendarTimeLineView* pView) {
  if (!pDC || !pView) return;
  const CRect rc(rcScale.left, rcScale.top, rcScale.right, rcScale.top + m_nRowHeight);
  pDC->FillSolidRect(&rc, pView->GetColor(xtpTLVColorScaleBackground));
  TimeLineFill(pDC, rc.left, rc.bottom - 1, rc.right, rc.bottom, RGB(0, 0, 0));
}

void CXTPCalendarPaintManager::CTimeLineViewTimeScalePart_Day::Draw(CDC* pDC, CRect rcScale,
                                                                    CXTPCalendarTimeLineView* pView) {
  CXTPCalendarTimeLineViewTimeScale* pScale = pView ? pView->GetTimeScale() : nullptr;
  if (!pDC || !pScale) return;
  pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrLine = pView->GetColor(xtpTLVColorScaleLine);
  pDC->FillSolidRect(&rcScale, pView->GetColor(xtpTLVColorScaleBackground));
  TimeLineFill(pDC, rcScale.left, rcScale.bottom - 1, rcScale.right, rcScale.bottom, clrLine);
  CXTPCalendarTLV_TimeScaleParams* pParams = pScale->GetTimeScaleParams();
  if (!pParams) return;
  const COleDateTime dtStart = pScale->GetStartViewDate();
  CXTPFontDC fnt(pDC, GetScaleFont(), GetTextColor());
  DrawHeaderLabels(pDC, rcScale, pView, 16);
  // This fills the band again, over anything DrawHeaderLabels left there, so the band's own date
  // labels have to be drawn after it.
  DrawTopBand(pDC, rcScale, pView);
  // The band's labels need a time per pixel, the ticks a width too.
  const double dSpan = static_cast<double>(pParams->GetTimePerPixel());
  if (!(dSpan > 0) || !std::isfinite(dSpan)) return;
  const CRect rcBand(rcScale.left, rcScale.top, rcScale.right, rcScale.top + m_nRowHeight);
  // TimeLineDateLabels writes in the DC's current text colour; the colour passed to it is only for
  // the pointers.
  pDC->SetTextColor(GetTextColor());
  TimeLineDateLabels(pDC, rcBand, rcBand, dtStart, dSpan, 16,
                     CXTPCalendarUtils::GetLocaleString(LOCALE_SLONGDATE, 128),
                     pView->GetColor(xtpTLVColorScaleText));
  TimeLineTicks ticks;
  if (!TimeLineTicksOf(pParams, dtStart, rcScale, &ticks)) return;

  // Read once per paint, so that all ticks are compared with the same moment.
  const SYSTEMTIME now = TimeLineParts(CXTPCalendarUtils::GetCurrentTime());
  // The view's seventh colour marks the current period; its system
  // highlight colour is not the scale's.
  const COLORREF clrHighlight = pView->GetColor(xtpTLVColorScaleTick);
  for (int i = 0; i < ticks.nCount; ++i) {
    // Computed from the first tick each time instead of adding up, so rounding errors do not grow
    // along the scale.
    const COleDateTime t = ticks.dtFirst + COleDateTimeSpan(static_cast<double>(ticks.spInterval) * i);
    const int x = rcScale.left + ticks.nOffset + i * ticks.nWidth;
    const SYSTEMTIME st = TimeLineParts(t);
    // With half-hour ticks, 10:00 gets a long tick and a label and 10:30 just a short tick. A time
    // that could not be converted has 0xFFFF minutes and so gets no label either.
    const BOOL bHour = st.wMinute == 0;
    const CRect rcTick = bHour ? CRect(x, rcScale.bottom - 10, x + 2, rcScale.bottom)
                               : CRect(x, rcScale.bottom - 8, x + 1, rcScale.bottom);
    pDC->FillSolidRect(&rcTick, clrLine);
    if (!bHour) continue;
    CRect rcLabel(x + 1, rcScale.top + m_nRowHeight + 7, x + 1 + ticks.nWidth, rcTick.top - 1);
    CString strHour;
    strHour.Format(L"%d", TimeLinePart(st.wHour));
    // The highlight is filled before the hour is written, as it would otherwise cover the number.
    if (st.wYear != 0xFFFF && st.wYear == now.wYear && st.wMonth == now.wMonth &&
        st.wDay == now.wDay && st.wHour == now.wHour)
      pDC->FillSolidRect(&rcLabel, clrHighlight);
    pDC->DrawText(strHour, &rcLabel, DT_SINGLELINE | DT_VCENTER);
  }
}

namespace {

// The abbreviated name of the date's day of the week (Monday first).
CString TimeLineDayName(const SYSTEMTIME& st) {
  if (st.wDayOfWeek == 0xFFFF) return CString();
  // SYSTEMTIME counts the days from Sunday = 0, but the locale's names start with Monday. Sunday
  // becomes (0 + 6) % 7 = 6, the seventh name, and Wednesday (3 + 6) % 7 = 2, the third.
  const int nMondayFirst = (st.wDayOfWeek + 6) % 7;
  return CXTPCalendarUtils::GetLocaleString(LOCALE_SABBREVDAYNAME1 + nMondayFirst, 128);
}

}  // namespace

void CXTPCalendarPaintManager::CTimeLineViewTimeScalePart_Week::Draw(CDC* pDC, CRect rcScale,
                                                                     CXTPCalendarTimeLineView* pView) {
  DrawDays(pDC, rcScale, pView, FALSE);
}

void CXTPCalendarPaintManager::CTimeLineViewTimeScalePart_Month::Draw(
    CDC* pDC, CRect rcScale, CXTPCalendarTimeLineView* pView) {
  DrawDays(pDC, rcScale, pView, TRUE);
}

// Draws the week and the month scale, one label per tick. With bMonth set, the first of a month
// gets a longer tick, Sundays get a red one, and the day name shrinks to one letter.
void CXTPCalendarTimeLineViewTimeScalePart::DrawDays(CDC* pDC, const CRect& rcScale,
                                                                    CXTPCalendarTimeLineView* pView,
                                                                    BOOL bMonth) {
  CXTPCalendarTimeLineViewTimeScale* pScale = pView ? pView->GetTimeScale() : nullptr;
  if (!pDC || !pScale) return;
  const COLORREF clrLine = pView->GetColor(xtpTLVColorScaleLine);
  const COLORREF clrBack = pView->GetColor(xtpTLVColorScaleBackground);
  pDC->FillSolidRect(&rcScale, clrBack);
  DrawHeaderLabels(pDC, rcScale, pView, 64);
  TimeLineFill(pDC, rcScale.left, rcScale.bottom - 1, rcScale.right, rcScale.bottom, clrLine);
  CXTPCalendarTLV_TimeScaleParams* pParams = pScale->GetTimeScaleParams();
  TimeLineTicks ticks;
  // Leaving here still shows the background, the header and the bottom line.
  if (!pParams || !TimeLineTicksOf(pParams, pScale->GetStartViewDate(), rcScale, &ticks)) return;
  const SYSTEMTIME now = TimeLineParts(CXTPCalendarUtils::GetCurrentTime());
  const COLORREF clrHighlight = pView->GetColor(xtpTLVColorScaleTick);
  CXTPFontDC fnt(pDC, GetTextFont(), GetTextColor());
  pDC->SetBkMode(TRANSPARENT);
  for (int i = 0; i < ticks.nCount; ++i) {
    const COleDateTime t = ticks.dtFirst + COleDateTimeSpan(static_cast<double>(ticks.spInterval) * i);
    const int x = rcScale.left + ticks.nOffset + i * ticks.nWidth;
    const SYSTEMTIME st = TimeLineParts(t);
    const BOOL bFirstOfMonth = bMonth && st.wDay == 1;
    const CRect rcTick = bFirstOfMonth ? CRect(x, rcScale.bottom - 10, x + 2, rcScale.bottom)
                                       : CRect(x, rcScale.bottom - 8, x + 1, rcScale.bottom);
    pDC->FillSolidRect(&rcTick, clrLine);
    // Painted over the tick just drawn. A date that failed to convert has 0xFFFF as its weekday
    // and is not mistaken for a Sunday.
    if (bMonth && st.wDayOfWeek == 0) pDC->FillSolidRect(&rcTick, RGB(255, 0, 0));
    // The label ends one pixel above its tick: 11 for the tick of 10 pixels, 9 for the one of 8.
    CRect rcLabel(x + 1, rcScale.top + m_nRowHeight + 7, x + 1 + ticks.nWidth,
                  rcScale.bottom - (bFirstOfMonth ? 11 : 9));
    CString strName = TimeLineDayName(st);
    // Where the locale's short name is "Wed", the 14th reads "Wed 14" on the week scale and "W 14"
    // on the month scale.
    if (bMonth) strName = strName.Left(1);
    CString strText;
    strText.Format(L"%s %d", strName.GetString(), TimeLinePart(st.wDay));
    pDC->SetBkColor(clrBack);
    if (st.wYear != 0xFFFF && st.wYear == now.wYear && st.wMonth == now.wMonth && st.wDay == now.wDay)
      pDC->FillSolidRect(&rcLabel, clrHighlight);
    pDC->SetTextColor(GetTextColor());
    pDC->DrawText(strText, &rcLabel, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
  }
}
