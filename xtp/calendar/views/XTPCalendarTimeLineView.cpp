/*
 * Turns a start date and a time per pixel into a scrollable strip of event boxes. Populate fetches
 * the events around the visible time, sorts them by start and gives them to one new group, which
 * makes the boxes; AdjustLayout then places the scale strip and stacks the groups below it, and
 * Draw and HitTest work on the result. The scale object holds the start date, so ScrollH, ShowDay
 * and SetStartViewDate all change it there and end in Populate. A new box has an empty drawn
 * rectangle, so HitTest cannot find it before it has been painted.
 */
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarTimeLineView, CXTPCalendarView)

BOOL CXTPCalendarTimeLineView::s_bDatePickerReopenGuard = FALSE;

namespace {

constexpr double kHitMaxSpanDays = 3615897.0;
constexpr int kPopulateMarginDays = 45;
// One horizontal scroll unit moves the axis by this many pixels.
constexpr int kScrollStepPixels = 4;

// The collection's start order: by the start as a linear day count,
// the whole comparison only between equal starts.
void SortByStart(CArray<CXTPCalendarEvent*, CXTPCalendarEvent*>& ar) {
  struct Keyed {
    double dStart;
    CXTPCalendarEvent* pEvent;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(static_cast<size_t>(ar.GetSize()));
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) {
    CXTPCalendarEvent* p = ar[i];
    // Before 1899 the fraction counts forward from the day's start.
    const double d = p ? p->GetStartTime().m_dt : 0.0;
    // A stored value of -1.25 is 6:00 on day -1: the whole part -1 plus 0.25 gives -0.75, which
    // sorts after that day's midnight at -1.0. The raw value would sort before it.
    const double dWhole = std::trunc(d);
    // A null entry gets a key below any real date, so nulls gather at the front and the array
    // keeps its length when it is written back.
    keyed.push_back({p ? dWhole + std::fabs(d - dWhole) : -1.0e300, p});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.dStart != b.dStart) return a.dStart < b.dStart;
    return CXTPCalendarEvents::CompareEventsByStart(&a.pEvent, &b.pEvent) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) ar[static_cast<INT_PTR>(i)] = keyed[i].pEvent;
}

// The events already collected, found by what IsEqualIDs compares: two
// plain events by their IDs; where a recurring event takes part, by the
// pattern and the whole second its occurrence starts in. Two starts within
// one second lie in the same or neighbouring seconds, so three buckets hold
// every candidate, and IsEqualIDs itself decides. The second index is made
// when the first recurring event comes, so plain events alone cost one
// look-up each.
class SeenEvents {
 public:
  SeenEvents() { m_byID.reserve(1024); }
  // A plain event that misses by ID still goes on to the second index, because an event stored
  // there may match it by IsEqualIDs. While only plain events have been added, the ID look-up
  // alone decides.
  BOOL Contains(const CXTPCalendarEvent* pEvent) const {
    if (IsPlain(pEvent)) {
      auto it = m_byID.find(pEvent->GetEventID());
      if (it != m_byID.end() && it->second->IsEqualIDs(pEvent)) return TRUE;
    }
    if (!m_bSecondIndex) return FALSE;
    const long long nSecond = SecondOf(pEvent);
    for (long long s = nSecond - 1; s <= nSecond + 1; ++s) {
      auto range = m_bySecond.equal_range(Key(pEvent->GetRecurrencePatternID(), s));
      for (auto it = range.first; it != range.second; ++it)
        if (it->second->IsEqualIDs(pEvent)) return TRUE;
    }
    return FALSE;
  }
  void Add(const CXTPCalendarEvent* pEvent) {
    // The event must join m_all before the second index is built: the loop below then indexes it
    // together with all earlier ones. Added afterwards, the first recurring event would be missing
    // from the index.
    m_all.push_back(pEvent);
    if (IsPlain(pEvent)) m_byID.emplace(pEvent->GetEventID(), pEvent);
    if (!m_bSecondIndex && !IsPlain(pEvent)) {
      m_bSecondIndex = TRUE;
      for (const CXTPCalendarEvent* p : m_all) Index(p);
    } else if (m_bSecondIndex) {
      Index(pEvent);
    }
  }

 private:
  static BOOL IsPlain(const CXTPCalendarEvent* p) {
    return p->GetRecurrenceState() == xtpCalendarRecurrenceNotRecurring;
  }
  static unsigned long long Key(DWORD dwPattern, long long nSecond) {
    // The low 40 bits are left for the second, and the top 8 bits of the pattern fall out of the
    // shift. Two different pairs may therefore share a key; that costs one more IsEqualIDs call
    // but gives no wrong match, since a bucket only supplies candidates.
    return (static_cast<unsigned long long>(dwPattern) << 40) ^ static_cast<unsigned long long>(nSecond);
  }
  // An exception stands for the occurrence it replaced.
  static long long SecondOf(const CXTPCalendarEvent* p) {
    const COleDateTime dt = p->GetRecurrenceState() == xtpCalendarRecurrenceException
                                ? p->GetRException_StartTimeOrig()
                                : p->GetStartTime();
    // floor keeps each bucket one second wide on both sides of zero; a plain cast would put -0.5
    // and 0.5 into the same second. A start stored a hair below a whole second lands one bucket
    // early, which the search over three buckets covers.
    return static_cast<long long>(std::floor(dt.m_dt * 86400.0));
  }
  void Index(const CXTPCalendarEvent* p) {
    m_bySecond.emplace(Key(p->GetRecurrencePatternID(), SecondOf(p)), p);
  }
  // One plain event per ID: two plain events are equal exactly when
  // their IDs are.
  std::unordered_map<DWORD, const CXTPCalendarEvent*> m_byID;
  std::unordered_multimap<unsigned long long, const CXTPCalendarEvent*> m_bySecond;
  // Every event added, kept so that the second index can be built late. The pointers are borrowed:
  // no reference is taken, so the events must outlive this object.
  std::vector<const CXTPCalendarEvent*> m_all;
  BOOL m_bSecondIndex = FALSE;
};

COleDateTime TimeLineLocalNow() {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  return COleDateTime(st);
}

}  // namespace

CXTPCalendarTimeLineView::CXTPCalendarTimeLineView(CXTPCalendarControl* pCalendarControl)
    : CXTPCalendarView(pCalendarControl),
      m_bShowGroupSeparators(FALSE),
      m_nDayScaleMaxEventWidth(200),
      m_nWeekScaleMaxEventWidth(100),
      m_nMaxEventWidth(50),
      m_pTimeScale(nullptr),
      m_nHScrollPos(-1),
      m_nVScrollPos(0),
      m_rcLastPopulate(0, 0, 0, 0),
      m_pGroups(nullptr) {
  m_pTimeScale = new CXTPCalendarTimeLineViewTimeScale(this);
  // Fills m_arColors, which the initializer list leaves unset, so that GetColor has defined values
  // even before the first layout.
  RefreshColors();
  m_pGroups = new CXTPCalendarTimeLineViewGroups();
}

CXTPCalendarTimeLineView::~CXTPCalendarTimeLineView() {
  // The base class clean-up runs first, while the scale and the groups still exist. Both are
  // reference counted, so they are released here and not deleted.
  CXTPCalendarView::OnBeforeDestroy();
  if (m_pTimeScale) m_pTimeScale->InternalRelease();
  m_pTimeScale = nullptr;
  if (m_pGroups) m_pGroups->InternalRelease();
  m_pGroups = nullptr;
}

CXTPCalendarTimeLineViewGroup* CXTPCalendarTimeLineView::GetGroup(int nIndex) const {
  // The callers loop over the groups and test for null themselves, so an index out of range is
  // answered with null and no assertion.
  if (!m_pGroups || nIndex < 0 || nIndex >= m_pGroups->GetCount()) return nullptr;
  return m_pGroups->GetAt(nIndex);
}

COLORREF CXTPCalendarTimeLineView::GetColor(int nIndex) const {
  if (nIndex < 0 || nIndex >= xtpTLVColorCount) return RGB(0, 0, 0);
  return m_arColors[nIndex];
}

// With the widths set in the constructor this is 200 on the day scale, 100 on the week scale and
// 50 on any other, also when there are no scale parameters and the ID is 0.
int CXTPCalendarTimeLineView::GetMaxEventWidth() const {
  switch (GetTimeScaleID()) {
    case xtpTSPID_Day: return m_nDayScaleMaxEventWidth;
    case xtpTSPID_Week: return m_nWeekScaleMaxEventWidth;
    default: return m_nMaxEventWidth;
  }
}

// --- Population ---

void CXTPCalendarTimeLineView::Populate() {
  if (IsEditingSubject()) EndEditSubject(1, TRUE);
  // Example with 0.01 days a pixel and a view 800 pixels wide: a start at day 100.5 shows 8 days,
  // so the query runs from day 100 - 45 = 55 to day 108 + 45 = 153. Without scale parameters the
  // visible span is 0 and only the margins around the start day remain.
  const COleDateTime dtStart = GetStartViewDate();
  CXTPCalendarTLV_TimeScaleParams* pParams = m_pTimeScale ? m_pTimeScale->GetTimeScaleParams() : nullptr;
  const double dPerPixel = pParams ? static_cast<double>(pParams->GetTimePerPixel()) : 0.0;
  const COleDateTime dtFrom =
      CXTPCalendarUtils::ResetTime(dtStart) - COleDateTimeSpan(static_cast<double>(kPopulateMarginDays));
  const COleDateTimeSpan spVisible(m_rcView.Width() * dPerPixel);
  const COleDateTime dtTo = CXTPCalendarUtils::ResetTime(dtStart + spVisible) +
                            COleDateTimeSpan(static_cast<double>(kPopulateMarginDays));

  CXTPCalendarEventsPtr ptrEvents = RetrieveEvents(dtFrom, dtTo);
  // PackRows in the group relies on start order and does not sort again, so the sorting has to
  // happen before the boxes are made.
  if (ptrEvents && ptrEvents->GetCount() > 1) SortByStart(ptrEvents->GetArray());
  m_pGroups->RemoveAll();
  auto* pGroup = new CXTPCalendarTimeLineViewGroup(this);
  m_pGroups->Add(pGroup);
  pGroup->PopulateEvents(ptrEvents.GetInterfacePtr());
  // Runs after the new boxes exist, because the selection has to be applied to them and not to the
  // ones just removed.
  ReselectEvents();
  // Remembers the rectangle this population was made for; AdjustLayout populates again only when
  // the view's rectangle differs from it.
  m_rcLastPopulate = m_rcView;
}

CXTPCalendarEventsPtr CXTPCalendarTimeLineView::RetrieveEvents(COleDateTime dtFrom, COleDateTime dtTo) {
  CXTPCalendarResources* pResources = m_pControl ? m_pControl->GetResources() : nullptr;
  // Only the first resource is asked, even when the control has several.
  CXTPCalendarResource* pResource =
      pResources && pResources->GetCount() > 0 ? pResources->GetAt(0) : nullptr;
  CXTPCalendarData* pData = pResource ? pResource->GetDataProvider() : nullptr;
  if (!pData) return CXTPCalendarEventsPtr();

  CXTPCalendarEventsPtr ptrResult(new CXTPCalendarEvents());
  SeenEvents seen;
  const COleDateTime dtLast = CXTPCalendarUtils::ResetTime(dtTo);
  // The last day is included. IsEqual catches a date that differs from dtLast only by rounding,
  // and ResetTime after each step puts the date back on midnight so that such errors do not add up
  // over the loop.
  for (COleDateTime dtDay = CXTPCalendarUtils::ResetTime(dtFrom);
       dtDay < dtLast || CXTPCalendarUtils::IsEqual(dtDay, dtLast);
       dtDay = CXTPCalendarUtils::ResetTime(dtDay + COleDateTimeSpan(1.0))) {
    CXTPCalendarEventsPtr ptrDay = pData->RetrieveDayEvents(dtDay);
    if (!ptrDay) continue;
    for (int i = 0; i < ptrDay->GetCount(); ++i) {
      CXTPCalendarEvent* pEvent = ptrDay->GetAt(i);
      // An event that comes back for several days is kept from the first of them. The result is
      // thus in order of discovery, not of start; Populate does the sorting.
      if (!pEvent || seen.Contains(pEvent)) continue;
      seen.Add(pEvent);
      ptrResult->Add(pEvent);
    }
  }
  return ptrResult;
}

void CXTPCalendarTimeLineView::SelectEvent(CXTPCalendarEvent* pEvent, BOOL bSelect) {
  if (!pEvent) return;
  CXTPCalendarControl::CUpdateContext upd(m_pControl, xtpCalendarUpdateRedraw);
  CXTPCalendarEventPtr ptrEvent(pEvent, TRUE);
  for (int g = 0; g < GetGroupsCount(); ++g) {
    CXTPCalendarTimeLineViewGroup* pGroup = GetGroup(g);
    for (int e = 0; pGroup && e < pGroup->GetViewEventsCount(); ++e) {
      CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e);
      CXTPCalendarEvent* pShown = pViewEvent ? pViewEvent->GetEvent() : nullptr;
      // The IDs alone are not enough: the start and end must agree as well. The loop goes on after
      // a match, so every box that shows the event is selected or deselected.
      if (pShown && pShown->IsEqualIDs(pEvent) && pShown->IsEqualStartEnd(pEvent))
        SelectViewEvent(pViewEvent, bSelect);
    }
  }
}

// --- Layout and drawing ---

void CXTPCalendarTimeLineView::AdjustLayout(CDC* pDC, const CRect& rcView, BOOL bCallPostAdjustLayout) {
  RefreshColors();
  // The rectangle must be set before Populate, which takes the visible span from its width.
  m_rcView = rcView;
  ResetTimeFormat();
  if (bCallPostAdjustLayout) OnPostAdjustLayout();
  if (!m_pTimeScale) return;
  m_pTimeScale->AdjustLayout(m_rcView);
  // The stored rectangle starts out empty, so the first layout with a real size populates. Later
  // layouts of the same size only place the existing boxes again.
  if (m_rcView != m_rcLastPopulate) Populate();
  int nTop = m_pTimeScale->GetRect().bottom + kGroupGap;
  for (int g = 0; g < GetGroupsCount(); ++g) {
    CXTPCalendarTimeLineViewGroup* pGroup = GetGroup(g);
    if (!pGroup) continue;
    CRect rcGroup(m_rcView);
    rcGroup.top = nTop;
    pGroup->AdjustLayout(pDC, rcGroup);
    // The group sets its own bottom from its number of rows, so the next top is known only after
    // its layout. With the strip ending at 60, the first group starts at 62; three rows make it
    // end at 62 + 2 + 78 + 1 = 143, where the next one begins.
    nTop = pGroup->GetRect().bottom;
  }
}

void CXTPCalendarTimeLineView::Draw(CDC* pDC) {
  if (!pDC) return;
  pDC->FillSolidRect(&m_rcView, GetColor(xtpTLVColorBackground));
  if (!m_pTimeScale) return;
  m_pTimeScale->Draw(pDC);
  for (int g = 0; g < GetGroupsCount(); ++g) {
    CXTPCalendarTimeLineViewGroup* pGroup = GetGroup(g);
    if (!pGroup) continue;
    pGroup->Draw(pDC, m_nVScrollPos);
    if (m_bShowGroupSeparators) {
      const CRect rc = pGroup->GetRect();
      pDC->FillSolidRect(m_rcView.left, rc.bottom, m_rcView.Width(), 2,
                         GetColor(xtpTLVColorEventFrame));
    }
  }
}

void CXTPCalendarTimeLineView::RefreshColors() {
  // Paint theme 3 brings fixed colours for the first six entries; the last four are the same under
  // every theme. System colours are read again at each layout, so a change in Windows shows after
  // the next one.
  const BOOL bTheme3 = m_pControl && m_pControl->GetPaintTheme() == 3;
  m_arColors[0] = bTheme3 ? RGB(0, 114, 198) : ::GetSysColor(COLOR_ACTIVECAPTION);
  m_arColors[1] = bTheme3 ? RGB(26, 26, 26) : RGB(255, 0, 0);
  m_arColors[2] = bTheme3 ? RGB(225, 242, 250) : RGB(224, 224, 224);
  m_arColors[3] = bTheme3 ? RGB(120, 120, 120) : RGB(0, 0, 255);
  m_arColors[4] = bTheme3 ? RGB(240, 50, 40) : RGB(255, 0, 0);
  m_arColors[5] = bTheme3 ? RGB(26, 26, 26) : ::GetSysColor(COLOR_WINDOWTEXT);
  m_arColors[6] = RGB(192, 192, 192);
  m_arColors[7] = ::GetSysColor(COLOR_HIGHLIGHT);
  m_arColors[8] = ::GetSysColor(COLOR_WINDOW);
  m_arColors[9] = ::GetSysColor(COLOR_WINDOWTEXT);
}

// --- The visible time ---

COleDateTime CXTPCalendarTimeLineView::GetStartViewDate() const {
  return m_pTimeScale ? m_pTimeScale->GetStartViewDate() : TimeLineLocalNow();
}

void CXTPCalendarTimeLineView::SetStartViewDate(COleDateTime dt) {
  if (m_pTimeScale) m_pTimeScale->SetStartViewDate(dt);
  Populate();
}

void CXTPCalendarTimeLineView::ShowDay(const COleDateTime& dt, BOOL /*bSelect*/) { SetStartViewDate(dt); }

COleDateTime CXTPCalendarTimeLineView::GetViewDayDate(int /*nIndex*/) const {
  return CXTPCalendarUtils::ResetTime(GetStartViewDate());
}

int CXTPCalendarTimeLineView::GetTimeScaleID() const {
  CXTPCalendarTLV_TimeScaleParams* pParams = m_pTimeScale ? m_pTimeScale->GetTimeScaleParams() : nullptr;
  return pParams ? pParams->GetScaleID() : 0;
}

void CXTPCalendarTimeLineView::SetTimeScaleID(int nScaleID) {
  if (!m_pTimeScale) return;
  // Declared before the change, so that the context closes only after the new scale is set.
  CXTPCalendarControl::CUpdateContext all(m_pControl, xtpCalendarUpdateAll);
  m_pTimeScale->SetTimeScaleID(nScaleID);
}

// --- Scrolling ---

BOOL CXTPCalendarTimeLineView::GetScrollBarInfoH(SCROLLINFO* pSI, int* pnStep) {
  if (!pSI) return FALSE;
  pSI->nMin = 0;
  // For a view 817 pixels wide and a scroll bar of 17 the range ends at 800 and the page is 40. On
  // other scales nPage is left as the caller passed it, so the structure must come in initialized.
  // The page is kept from going below 0 because a negative number would become huge as UINT.
  pSI->nMax = m_rcView.Width() - ::GetSystemMetrics(SM_CXVSCROLL);
  const int nScaleID = GetTimeScaleID();
  if (nScaleID == xtpTSPID_Day || nScaleID == xtpTSPID_Week || nScaleID == xtpTSPID_Month)
    pSI->nPage = static_cast<UINT>(std::max(0, pSI->nMax * 5 / 100));
  pSI->nPos = m_nHScrollPos;
  if (pnStep) *pnStep = kScrollStepPixels;
  return TRUE;
}

void CXTPCalendarTimeLineView::ScrollH(int nPos, int /*nTargetPos*/) {
  CXTPCalendarTLV_TimeScaleParams* pParams = m_pTimeScale ? m_pTimeScale->GetTimeScaleParams() : nullptr;
  const double dPerPixel = pParams ? static_cast<double>(pParams->GetTimePerPixel()) : 0.0;
  // Only the difference between the positions counts: from 100 to 110 at 0.01 days a pixel the
  // time moves 10 * 4 * 0.01 = 0.4 days. This is why OnScrollEnd can reset the position without
  // touching the time.
  const double dShift = static_cast<double>(nPos - m_nHScrollPos) * kScrollStepPixels * dPerPixel;
  m_nHScrollPos = nPos;
  SetStartViewDate(GetStartViewDate() + COleDateTimeSpan(dShift));
  if (m_pControl) {
    // The new population may have changed the rows.
    m_pControl->AdjustScrollBar(SB_VERT);
    m_pControl->OnTimelineScrolled();
  }
}

void CXTPCalendarTimeLineView::OnScrollEnd(int nBar) {
  if (nBar != 0) return;
  SCROLLINFO si = {sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollBarInfoH(&si);
  const int nPage = static_cast<int>(si.nPage);
  // With a range to 800 and a page of 40 the thumb is kept between 40 and 720: a position of 790
  // becomes 720, and the initial -1 becomes 40.
  m_nHScrollPos = std::min(std::max(si.nMin + nPage, m_nHScrollPos), si.nMax - 2 * nPage);
  if (m_pControl) m_pControl->AdjustScrollBar(SB_HORZ);
}

BOOL CXTPCalendarTimeLineView::GetScrollBarInfoV(SCROLLINFO* pSI) {
  int nBottom = 0;
  for (int g = 0; g < GetGroupsCount(); ++g)
    if (CXTPCalendarTimeLineViewGroup* pGroup = GetGroup(g))
      nBottom = std::max(nBottom, static_cast<int>(pGroup->GetRect().bottom));
  // FALSE means that no vertical bar is needed, and the structure stays untouched. With a bottom
  // of 700 and a height of 500 the range is 0 to 700 with a page of 500, so Windows lets the thumb
  // go up to 201.
  if (GetGroupsCount() == 0 || nBottom <= m_rcView.Height() || !pSI) return FALSE;
  pSI->nMin = 0;
  pSI->nMax = nBottom;
  pSI->nPage = static_cast<UINT>(m_rcView.Height());
  pSI->nPos = m_nVScrollPos;
  return TRUE;
}

// Only stores the offset; the rows keep their layout and are shifted when the groups are drawn.
void CXTPCalendarTimeLineView::ScrollV(int nPos, int /*nTargetPos*/) { m_nVScrollPos = nPos; }

// --- Hit testing ---

BOOL CXTPCalendarTimeLineView::HitTest(CPoint pt, XTP_CALENDAR_HITTESTINFO* pHitTest) {
  if (!pHitTest) return FALSE;
  // The hit code is written only for a point on the scale; elsewhere the caller's value stays.
  if (m_pTimeScale && m_pTimeScale->HitTest(pt)) pHitTest->uHitCode = xtpCalendarHitTestTimeLineScale;
  const COleDateTime dtStart = GetStartViewDate();
  CXTPCalendarTLV_TimeScaleParams* pParams = m_pTimeScale ? m_pTimeScale->GetTimeScaleParams() : nullptr;
  const double dOffset = pt.x * (pParams ? static_cast<double>(pParams->GetTimePerPixel()) : 0.0);
  // An offset beyond the limit would not fit a time span, so the view's start is reported in its
  // place.
  pHitTest->dt = std::fabs(dOffset) > kHitMaxSpanDays ? dtStart : dtStart + COleDateTimeSpan(dOffset);
  pHitTest->nGroup = -1;
  pHitTest->nEvent = 0;
  pHitTest->pViewEvent = nullptr;
  for (int g = 0; g < GetGroupsCount(); ++g) {
    CXTPCalendarTimeLineViewGroup* pGroup = GetGroup(g);
    for (int e = 0; pGroup && e < pGroup->GetViewEventsCount(); ++e) {
      CXTPCalendarTimeLineViewEvent* pViewEvent = pGroup->GetViewEvent(e);
      // Tests where the painter last drew the box, not the layout rectangle. The first box that
      // contains the point wins.
      if (!pViewEvent || !pViewEvent->GetDrawnRect().PtInRect(pt)) continue;
      pHitTest->nGroup = e;
      pHitTest->nEvent = pViewEvent->GetEvent() ? static_cast<int>(pViewEvent->GetEvent()->GetEventID()) : 0;
      pHitTest->pViewEvent = pViewEvent;
      return TRUE;
    }
  }
  // TRUE also when no box was hit, since the time under the point is filled in anyway; a caller
  // has to look at pViewEvent to know whether there is a box.
  return TRUE;
}

CRect CXTPCalendarTimeLineView::GetTooltipRect(CPoint pt, const XTP_CALENDAR_HITTESTINFO& hit) {
  if (!hit.pViewEvent) return CRect(0, 0, 0, 0);
  CRect rc = hit.pViewEvent->GetEventRect();
  // Moves the rectangle sideways until its left edge is at the pointer, with size and height on
  // screen unchanged: a box from 100 to 300 with the pointer at 180 gives 180 to 480 - 100 = 380.
  rc.OffsetRect(pt.x - rc.left, 0);
  return rc;
}
