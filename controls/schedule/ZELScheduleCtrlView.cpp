// The Schedule control's properties that live in its current view: the
// view's switches, time axis and appearance, forwarded to the view; the
// choice of view, which builds the new one as a copy of the current one;
// and the shown date through the date picker pane. Without a view every
// getter reads 0 or empty and every setter does nothing.
#include <algorithm>

#include "controls/schedule/ZELScheduleCtrl.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "controls/schedule/views/ZELScheduleDayHorz.h"
#include "controls/schedule/views/ZELScheduleMultiHorz.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// RDW_ERASE works only along with RDW_INVALIDATE, and RDW_UPDATENOW has the window painted before
// RedrawWindow returns.
constexpr UINT kRedrawNow = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

// Every text getter returns through here. The BSTR is a fresh allocation that the caller owns and
// frees with SysFreeString.
BSTR Alloc(const CString& s) { return s.AllocSysString(); }

// The view kinds by their names; "Week" names a kind no view has.
constexpr int kWeekKind = 3;
// The index is the number that GetViewType reports and MakeView switches on, so the order of the
// names must stay in step with both.
constexpr const wchar_t* kViewNames[] = {L"SingleDay", L"SingleDayHorz", L"MultiDayHorz", L"Week"};

// Upper and lower case count as equal. A name not in the table, the empty one included, gives 0,
// so SetView with an empty text asks for the SingleDay view.
int ViewKindOf(const CString& strName) {
  for (int i = 0; i < 4; ++i)
    if (strName.CompareNoCase(kViewNames[i]) == 0) return i;
  return 0;
}

}  // namespace

// A flag of the view: read 0 or 1, written as value != 0, then the step.
#define ZEL_SCHEDULE_VIEW_FLAG(Name, member, after)                                 \
  long CZELScheduleCtrl::Get##Name() { return m_pView && m_pView->member ? 1 : 0; } \
  void CZELScheduleCtrl::Set##Name(long nValue) {                                   \
    if (!m_pView) return;                                                           \
    m_pView->member = nValue != 0 ? 1 : 0;                                          \
    after;                                                                          \
  }

// A step of (void)0 only stores the flag. The time bar flags lay the view out again before the
// repaint, so that it paints with the new layout.
ZEL_SCHEDULE_VIEW_FLAG(AllowLeadTime, m_bAllowLeadTime, (void)0)
ZEL_SCHEDULE_VIEW_FLAG(AllowTrailTime, m_bAllowTrailTime, (void)0)
ZEL_SCHEDULE_VIEW_FLAG(EnableLeadTrailDisplay, m_bLeadTrailDisplay, InvalidateView())
ZEL_SCHEDULE_VIEW_FLAG(EnableMouseMoveEvent, m_bMouseMoveEvents, (void)0)
ZEL_SCHEDULE_VIEW_FLAG(PreventConflict, m_bPreventConflict, (void)0)
ZEL_SCHEDULE_VIEW_FLAG(LeftTimeBar, m_bLeftTimeBar, m_pView->RecalcLayout(); InvalidateView())
ZEL_SCHEDULE_VIEW_FLAG(RightTimeBar, m_bRightTimeBar, m_pView->RecalcLayout(); InvalidateView())

#undef ZEL_SCHEDULE_VIEW_FLAG

void CZELScheduleCtrl::InvalidateView() {
  // Only marks the window for a later paint, so several property changes in a row can share one.
  // It does nothing before the view has a window, which lets setters call it unconditionally.
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->Invalidate(TRUE);
}

long CZELScheduleCtrl::GetAutosize() { return m_pView ? m_pView->m_nAutosize : 0; }
void CZELScheduleCtrl::SetAutosize(long nValue) {
  if (!m_pView) return;
  m_pView->m_nAutosize = nValue;
  m_pView->Refresh();
}

long CZELScheduleCtrl::GetEntityMinSize() { return m_pView ? m_pView->m_nEntityMinSize : 0; }
void CZELScheduleCtrl::SetEntityMinSize(long nValue) {
  // Stored without a refresh or repaint, unlike the autosize above.
  if (m_pView) m_pView->m_nEntityMinSize = nValue;
}

long CZELScheduleCtrl::GetDaysToScroll() { return m_pView ? m_pView->m_nDaysToScroll : 0; }
void CZELScheduleCtrl::SetDaysToScroll(long nValue) {
  if (m_pView) m_pView->m_nDaysToScroll = nValue;
}

long CZELScheduleCtrl::GetHoverTime() { return m_pView ? m_pView->m_nHoverTime : 0; }
void CZELScheduleCtrl::SetHoverTime(long nValue) {
  // Zero and negative values are ignored and the former time stays.
  if (m_pView && nValue > 0) m_pView->m_nHoverTime = nValue;
}

BSTR CZELScheduleCtrl::GetFreezeEntity() {
  return Alloc(m_pView ? m_pView->GetFrozenEntityId() : CString());
}
void CZELScheduleCtrl::SetFreezeEntity(LPCTSTR lpszValue) {
  if (m_pView) m_pView->SetFrozenEntity(lpszValue);
}

BSTR CZELScheduleCtrl::GetConflictBehavior() {
  if (!m_pView) return Alloc(CString());
  // The class flag counts only while the all flag is set, so it is tested second.
  if (!m_pView->m_bConflictAll) return Alloc(L"Entity");
  return Alloc(m_pView->m_bConflictByClass ? L"AllClass" : L"All");
}
// Matches parts of the text in any case. "clas" is looked for first and implies "all": "Class"
// sets both flags and reads back as "AllClass", while "all" sets the first alone. Any other text,
// or null, clears both and reads back as "Entity".
void CZELScheduleCtrl::SetConflictBehavior(LPCTSTR lpszValue) {
  if (!m_pView) return;
  CString s(lpszValue ? lpszValue : L"");
  s.MakeLower();
  const bool bClass = s.Find(L"clas") >= 0;
  const bool bAll = bClass || s.Find(L"all") >= 0;
  m_pView->m_bConflictAll = bAll ? 1 : 0;
  m_pView->m_bConflictByClass = bClass ? 1 : 0;
  InvalidateView();
}

long CZELScheduleCtrl::GetInterval() { return m_pView ? m_pView->m_nInterval : 0; }
void CZELScheduleCtrl::SetInterval(long nValue) {
  // The interval must divide an hour evenly: 15 passes, 45 is refused because 60 % 45 is 15. The
  // test for values below 1 stands first, so the remainder is never taken by zero.
  if (!m_pView || nValue < 1 || nValue > 60 || 60 % nValue != 0) return;
  m_pView->m_nInterval = nValue;
  m_pView->Refresh();
  m_pView->ScrollToCurrentDay();
}

long CZELScheduleCtrl::GetIntervalSize() { return m_pView ? m_pView->m_nIntervalSize : 0; }
void CZELScheduleCtrl::SetIntervalSize(long nValue) {
  if (!m_pView) return;
  // Only the multi-day view lays out intervals below 4 pixels.
  if (nValue < 4 && m_pView->GetViewType() != 2) return;
  m_pView->m_nIntervalSize = nValue;
  m_pView->Refresh();
}

long CZELScheduleCtrl::GetRedraw() { return m_pView && m_pView->m_bRedraw ? 1 : 0; }
// The control window and its shown panes are switched even when there is no view. Switching on
// also redraws each of them, because changes made in the meantime have not been painted.
void CZELScheduleCtrl::SetRedraw(long nValue) {
  const BOOL bOn = nValue != 0;
  if (GetSafeHwnd()) SendMessage(WM_SETREDRAW, bOn, 0);
  if (m_pView) {
    // The flag is set before the refresh, so Refresh already runs with redrawing on. GetRedraw
    // reads this flag, not the window's state.
    m_pView->m_bRedraw = bOn ? 1 : 0;
    if (bOn) m_pView->Refresh();
  }
  if (m_panes.m_bShowDatePicker && m_wndDatePicker.GetSafeHwnd()) {
    m_wndDatePicker.SendMessage(WM_SETREDRAW, bOn, 0);
    if (bOn) m_wndDatePicker.RedrawControl();
  }
  if (m_panes.m_bShowTree && m_wndTree.GetSafeHwnd()) {
    m_wndTree.SendMessage(WM_SETREDRAW, bOn, 0);
    if (bOn) m_wndTree.RedrawWindow(nullptr, nullptr, kRedrawNow);
  }
}

BSTR CZELScheduleCtrl::GetTimeRange() {
  CString s;
  // The bounds are kept in minutes but read as whole hours: 480, 1080 and an interval group of 2
  // give the fields 8, 18 and 2. The division drops minutes, so a start of 510 would also read 8.
  if (m_pView)
    s.Format(L"%d%c%d%c%d", m_pView->m_nStartMinute / 60, g_chFM, m_pView->m_nEndMinute / 60,
             g_chFM, m_pView->m_nIntervalGroup);
  return Alloc(s);
}
void CZELScheduleCtrl::SetTimeRange(LPCTSTR lpszValue) {
  if (!m_pView) return;
  CStringArgs fields(lpszValue ? lpszValue : L"", g_chFM);
  fields.Trim();
  // The first two fields are hours, the third the interval group. An empty or non-numeric field
  // arrives as 0, not as the value in force.
  m_pView->SetTimeRange(_wtoi(fields.GetAt(0)), _wtoi(fields.GetAt(1)), _wtoi(fields.GetAt(2)));
}

// --- The view itself ---

BSTR CZELScheduleCtrl::GetView() {
  if (!m_pView) return Alloc(CString());
  const int nKind = m_pView->GetViewType();
  return Alloc(nKind >= 0 && nKind <= kWeekKind ? kViewNames[nKind] : L"");
}

// Needs a current view, since each constructor copies from it. The caller owns the result; a kind
// without a class gives null.
CZELSchedule* CZELScheduleCtrl::MakeView(int nKind) const {
  switch (nKind) {
    case 0:
      return new CZELScheduleDay(*m_pView);
    case 1:
      return new CZELScheduleDayHorz(*m_pView);
    case 2:
      return new CZELScheduleMultiHorz(*m_pView);
    default:
      return nullptr;
  }
}

void CZELScheduleCtrl::SetView(LPCTSTR lpszValue) {
  const int nKind = ViewKindOf(lpszValue ? lpszValue : L"");
  // Naming the kind already shown returns here, without even a refresh.
  if (!m_pView || nKind == m_pView->GetViewType()) return;
  // Leaves the current view in place, so GetView goes on reading its name. Returning here also
  // keeps MakeView from being asked for a kind that gives null.
  if (nKind == kWeekKind) {
    m_pView->Refresh();
    return;
  }
  CZELSchedule* pOld = m_pView;
  const HWND hOld = pOld->GetSafeHwnd();
  // The multi-day view's window maps let go of the old window first; the
  // day views' only once the new window exists.
  if (nKind == 2 && hOld) UnregisterChildWindow(hOld);
  std::unique_ptr<CZELSchedule> pNew(MakeView(nKind));
  // If the window can't be created, the unique_ptr deletes the new view and the old one stays
  // current.
  if (!pNew->CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), L"Schedule",
                      WS_CHILD | WS_VISIBLE, GetViewRect(), this, ZEL_SCHEDULE_VIEW_ID)) {
    // Only the multi-day path has unregistered the old window by now, so only that path has to
    // register it again.
    if (nKind == 2 && hOld) RegisterChildWindow(pOld);
    return;
  }
  if (nKind != 2 && hOld) UnregisterChildWindow(hOld);
  // The new view becomes current before the old window goes, so whatever runs during the
  // destruction and uses m_pView reaches the new one.
  m_pView = pNew.release();
  RegisterChildWindow(m_pView);
  // The window is destroyed while its object is still whole, so its last messages find their
  // handlers; only then is the object deleted.
  if (pOld->GetSafeHwnd()) pOld->DestroyWindow();
  delete pOld;
  m_pView->Refresh();
}

// --- Date and first day of the week, in the date picker pane ---

long CZELScheduleCtrl::GetDate() {
  // One variable takes both ends: the last selected day; with nothing
  // selected it keeps the zero date.
  COleDateTime day;
  if (m_wndDatePicker.GetSafeHwnd()) m_wndDatePicker.GetSelRange(day, day);
  return CZELDataDate(day).GetInternalDays();
}

void CZELScheduleCtrl::SetDate(long nValue) {
  if (!m_pView) return;
  CZELDataDate date;
  CString text;
  // SetInternal takes the day number as text, hence the detour through a string.
  text.Format(L"%ld", nValue);
  date.SetInternal(text);
  int nYear = 0, nMonth = 0, nDay = 0;
  CZELData::DaysToDate(date.GetDays(), nYear, nMonth, nDay);
  const COleDateTime day(nYear, nMonth, nDay, 0, 0, 0);
  if (m_wndDatePicker.GetSafeHwnd()) {
    // The selection is set even while the pane is hidden, because GetDate reads the date from
    // there and not from the view.
    m_wndDatePicker.SetSelRange(day, day);
    if (m_panes.m_bShowDatePicker) {
      m_wndDatePicker.EnsureVisible(day);
      m_wndDatePicker.RedrawControl();
    }
  }
  m_pView->SetDate(date, TRUE);
  // Comes after the view has its new date, so the tree is refreshed against that day.
  RefreshTreeAppts();
}

long CZELScheduleCtrl::GetFirstDayOfWeek() {
  return m_wndDatePicker.GetSafeHwnd() ? m_wndDatePicker.GetFirstDayOfWeek() : 0;
}
void CZELScheduleCtrl::SetFirstDayOfWeek(long nValue) {
  // Depends on the pane's window, not on the view. Outside 1 to 7 nothing changes; the getter's 0
  // for a missing window therefore can't be written back.
  if (!m_wndDatePicker.GetSafeHwnd() || nValue < 1 || nValue > 7) return;
  // An unchanged day skips the populate below.
  if (nValue == m_wndDatePicker.GetFirstDayOfWeek()) return;
  m_wndDatePicker.SetFirstDayOfWeek(static_cast<int>(nValue));
  m_wndDatePicker.Populate();
}

// --- Appearance ---

BSTR CZELScheduleCtrl::GetAppointmentMetrics() {
  return Alloc(m_pView ? m_pView->GetApptMetricsText() : CString());
}
void CZELScheduleCtrl::SetAppointmentMetrics(LPCTSTR lpszValue) {
  if (!m_pView) return;
  // Null is handed on as it is, whereas the colour and layout setters turn it into an empty text.
  m_pView->SetApptMetricsText(lpszValue);
  InvalidateView();
}

// A colour of the view: reads the text its parse kept.
#define ZEL_SCHEDULE_VIEW_COLOR(Name, member, after)               \
  BSTR CZELScheduleCtrl::Get##Name() {                             \
    return Alloc(m_pView ? m_pView->member.GetText() : CString()); \
  }                                                                \
  void CZELScheduleCtrl::Set##Name(LPCTSTR lpszValue) {            \
    if (!m_pView) return;                                          \
    m_pView->member.Parse(lpszValue ? lpszValue : L"");            \
    after;                                                         \
  }

// The first two colours repaint at once; the select border colour is only stored.
ZEL_SCHEDULE_VIEW_COLOR(ConflictColor, m_clrConflict, InvalidateView())
ZEL_SCHEDULE_VIEW_COLOR(CurrentTimeColor, m_clrCurrentTime, InvalidateView())
ZEL_SCHEDULE_VIEW_COLOR(SelectBorderColor, m_clrSelectBorder, (void)0)

#undef ZEL_SCHEDULE_VIEW_COLOR

BSTR CZELScheduleCtrl::GetDateHeaderFormat() {
  return Alloc(m_pView ? m_pView->m_strDateHeaderFormat : CString());
}
void CZELScheduleCtrl::SetDateHeaderFormat(LPCTSTR lpszValue) {
  if (!m_pView) return;
  m_pView->m_strDateHeaderFormat = lpszValue ? lpszValue : L"";
  InvalidateView();
}

BSTR CZELScheduleCtrl::GetGuides() {
  CString s;
  if (m_pView) {
    // Field i shows bit i, lowest first: a value of 5 reads as 1, 0, 1, 0.
    for (int i = 0; i < 4; ++i) {
      if (i) s += g_chFM;
      s += (m_pView->m_nGuides & (1 << i)) ? L'1' : L'0';
    }
  }
  return Alloc(s);
}
void CZELScheduleCtrl::SetGuides(LPCTSTR lpszValue) {
  if (!m_pView) return;
  CStringArgs fields(lpszValue ? lpszValue : L"", g_chFM);
  fields.Trim();
  for (int i = 0; i < 4; ++i) {
    const CString field = fields.GetAt(i);
    // An empty field leaves its guide as it was, so one guide can be changed alone. With the value
    // at 5, the fields 0, empty, empty, 1 clear bit 0 and set bit 3, which gives 12.
    if (field.IsEmpty()) continue;
    if (_wtoi(field) != 0)
      m_pView->m_nGuides = static_cast<BYTE>(m_pView->m_nGuides | (1 << i));
    else
      m_pView->m_nGuides = static_cast<BYTE>(m_pView->m_nGuides & ~(1 << i));
  }
}

// The layouts take no step argument because each of them repaints after a change. Null sets the
// empty text.
#define ZEL_SCHEDULE_VIEW_LAYOUT(Name, member)                     \
  BSTR CZELScheduleCtrl::Get##Name() {                             \
    return Alloc(m_pView ? m_pView->member.GetText() : CString()); \
  }                                                                \
  void CZELScheduleCtrl::Set##Name(LPCTSTR lpszValue) {            \
    if (!m_pView) return;                                          \
    m_pView->member.SetText(lpszValue ? lpszValue : L"");          \
    InvalidateView();                                              \
  }

ZEL_SCHEDULE_VIEW_LAYOUT(Layout, m_layout)
ZEL_SCHEDULE_VIEW_LAYOUT(LeadLayout, m_leadLayout)
ZEL_SCHEDULE_VIEW_LAYOUT(TrailLayout, m_trailLayout)

#undef ZEL_SCHEDULE_VIEW_LAYOUT

BSTR CZELScheduleCtrl::GetScheduleFonts() {
  return Alloc(m_pView ? m_pView->GetFontsText() : CString());
}
void CZELScheduleCtrl::SetScheduleFonts(LPCTSTR lpszValue) {
  if (!m_pView) return;
  m_pView->SetFontsText(lpszValue);
  // A repaint only; the setter asks for no refresh of the view.
  InvalidateView();
}
