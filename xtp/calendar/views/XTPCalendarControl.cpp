/*
 * Builds the calendar window with its options, painter, data provider and views, and takes them
 * apart again in the destructor. Changes are meant to run inside scope objects: CUpdateContext
 * holds back layout and redraw, CViewChangedContext the view notification, and the outermost scope
 * to close does the work once. Events leave through one notify connection, which the caption bar
 * and other listeners subscribe to. The remaining methods hand out timers, read the options with
 * fallbacks for when there are none, and tell the current day.
 */
#include "xtp/calendar/views/XTPCalendarControl.h"

#include <algorithm>

#include "mfc/win/View.h"
#include "xtp/calendar/model/XTPCalendarMemoryDataProvider.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPCalendarMsgNotifier.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/markup/XTPMarkupContext.h"

// Windows gives the same number for the same name throughout the session, so these cannot clash
// with private WM_USER messages. The message map below routes both.
const UINT xtp_wm_UserAction = ::RegisterWindowMessageW(L"XTPCalendarUserAction");
const UINT xtp_wm_SwitchView = ::RegisterWindowMessageW(L"XTPCalendarSwitchView");
// The years 100 to 9999 are the range a COleDateTime can hold.
const COleDateTime xtpCalendarDateTime_min(100, 1, 1, 0, 0, 0);
const COleDateTime xtpCalendarDateTime_max(9999, 12, 31, 0, 0, 0);

const wchar_t CXTPCalendarControl::kClassName[] = L"XTPCalendar";

IMPLEMENT_DYNAMIC(CXTPCalendarControl, CWnd)

BEGIN_MESSAGE_MAP(CXTPCalendarControl, CWnd)
  ON_WM_PAINT()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_ENABLE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_TIMECHANGE, OnTimeChange)
  ON_REGISTERED_MESSAGE(XTP_WM_TIMEZONECHANGED, OnTimeZoneChanged)
  ON_REGISTERED_MESSAGE(xtp_wm_SwitchView, OnSwitchView)
  ON_REGISTERED_MESSAGE(xtp_wm_UserAction, OnUserAction)
  ON_WM_SYSCOLORCHANGE()
  ON_WM_DESTROY()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_RBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_CONTEXTMENU()
  ON_WM_SETCURSOR()
  ON_WM_CHAR()
  ON_WM_KEYDOWN()
  ON_WM_SYSKEYDOWN()
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_GETDLGCODE()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_CAPTURECHANGED()
  ON_COMMAND(ID_EDIT_UNDO, OnUndo)
  ON_COMMAND(ID_EDIT_CUT, OnEditCut)
  ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
  ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
  ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
  ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCut)
  ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCopy)
  ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePaste)
END_MESSAGE_MAP()

// --- Construction and destruction ---

CXTPCalendarControl::CXTPCalendarControl()
    : m_nWheelScrollLines(1),
      m_bUpdateOnEventChange(TRUE),
      m_bEnableToolTips(TRUE),
      m_nPopulateTimerID(0),
      m_nRedrawTimerID(0),
      m_dwRemindersAdviseID(0),
      m_spanRemindersPeriod(1.0 / 12),
      m_wResourceLangID(0x0400),
      m_nMouseMode(0),
      m_bReadOnlyMode(FALSE),
      m_bTimelineMode(FALSE),
      m_nRequestedViewType(0),
      m_nTimelineScale(0),
      m_bMultiColumnWeek(FALSE),
      m_bPrintViewLinked(FALSE),
      m_bMouseSuspended(FALSE),
      m_bTipBelowCursor(FALSE),
      m_bAskOccurrenceOrSeries(TRUE),
      m_bOccurrenceByDefault(FALSE),
      m_pSink(nullptr),
      m_nLockViewChanged(0),
      m_bViewChanged(FALSE),
      m_pRemindersMonitor(nullptr),
      m_bChanged(TRUE),
      m_nLockRedraw(0),
      m_nLockUpdate(0),
      m_dwPendingUpdate(0),
      m_pActiveView(nullptr),
      m_pDayView(nullptr),
      m_pMonthView(nullptr),
      m_pWeekView(nullptr),
      m_pTimeLineView(nullptr),
      m_pResources(nullptr),
      m_pTheme(nullptr),
      m_pPaintManager(nullptr),
      m_pConnection(nullptr),
      m_pOptions(nullptr),
      m_pTip(nullptr),
      m_nNextTimerID(10),
      m_bEnableSendNotifications(TRUE) {
  // An invalid date means that no day has been set, and GetToday then asks the clock.
  m_dtToday.SetStatus(COleDateTime::invalid);
  RegisterWindowClass();

  m_pConnection = new CXTPNotifyConnection();
  m_pSink = new CXTPNotifySink();
  if (CXTPResourceManager* pManager = XTPResourceManager())
    m_wResourceLangID = pManager->GetResourcesLangID();

  m_pPaintManager = CXTPCalendarPainter::CreatePaintManager();
  // The painter learns its calendar before anything below uses it, such as the default label
  // colours.
  m_pPaintManager->SetCalendarControl(this);
  m_strUndoUIText = L"&Undo\tAlt+BackSpace, Ctrl+Z";
  m_strRedoUIText = L"&Redo\tAlt+BackSpace, Ctrl+Z";

  m_pOptions = new CXTPCalendarOptions();
  m_pResources = new CXTPCalendarResourcesNf();
  CXTPCalendarMemoryDataProvider* pData = new CXTPCalendarMemoryDataProvider();
  pData->Open();
  SetDataProvider(pData, TRUE);
  // Gives up the reference that came with new, leaving the provider to the calendar.
  pData->InternalRelease();
  AdviseToDataProvider();
  m_pPaintManager->SetDefaultLabelColors();

  // Both subscriptions are undone by the single Unadvise in the destructor.
  XTPCalendarMsgNotifier()->Advise(this, WM_TIMECHANGE);
  XTPCalendarMsgNotifier()->Advise(this, XTP_WM_TIMEZONECHANGED);

  // The views are only made here. None is active until PreSubclassWindow activates the default
  // one.
  m_pMonthView = new CXTPCalendarMonthView(this);
  m_pWeekView = new CXTPCalendarWeekView(this);
  m_pDayView = new CXTPCalendarDayView(this);
  m_pTimeLineView = new CXTPCalendarTimeLineView(this);
  m_pTip = new CXTPCalendarTip();
}

namespace {
template <class T>
void ReleaseView(T*& pView, BOOL bDetach) {
  if (!pView) return;
  if (bDetach) pView->SetCalendarControl(nullptr);
  pView->InternalRelease();
  pView = nullptr;
}
}  // namespace

void CXTPCalendarControl::SetMarkupContext(CXTPMarkupContext* pContext) {
  // The new context is referenced before the old one is released, so setting the same one again
  // does not lose it.
  if (pContext) pContext->AddRef();
  if (m_pMarkupContext) m_pMarkupContext->Release();
  m_pMarkupContext = pContext;
}

CXTPCalendarControl::~CXTPCalendarControl() {
  // The notifier destroys its window once its last client has gone.
  XTPCalendarMsgNotifier()->Unadvise(this, 0);

  m_dwRemindersAdviseID = 0;
  if (m_pResources) m_pResources->InternalRelease();
  m_pResources = nullptr;
  // The active view carries a reference of its own, besides the one held by the member for its
  // kind, so it is released separately.
  if (m_pActiveView) m_pActiveView->InternalRelease();
  m_pActiveView = nullptr;

  // A view that outlives the window never reaches it.
  ReleaseView(m_pDayView, TRUE);
  ReleaseView(m_pWeekView, TRUE);
  ReleaseView(m_pMonthView, TRUE);
  ReleaseView(m_pTimeLineView, FALSE);
  if (m_pPaintManager) m_pPaintManager->InternalRelease();
  m_pPaintManager = nullptr;
  if (m_pTheme) {
    // The theme may outlive this object through other references, so it is unbound before it is
    // released.
    m_pTheme->SetCalendarControl(nullptr);
    m_pTheme->InternalRelease();
  }
  m_pTheme = nullptr;
  if (m_pConnection) m_pConnection->InternalRelease();
  m_pConnection = nullptr;
  m_pRemindersMonitor = nullptr;
  if (m_pOptions) m_pOptions->InternalRelease();
  m_pOptions = nullptr;
  // After the views: their boxes' markup was parsed in it.
  SetMarkupContext(nullptr);

  if (m_pTip) {
    // The tip's window has to go before the C++ object that handles its messages.
    if (m_pTip->GetSafeHwnd()) m_pTip->DestroyWindow();
    delete m_pTip;
  }
  m_pTip = nullptr;
  if (m_hWnd) DestroyWindow();
  if (m_pSink) {
    m_pSink->UnadviseAll();
    delete m_pSink;
  }
  m_pSink = nullptr;
  m_bmpCache.DeleteObject();
}

void CXTPCalendarControl::OnFinalRelease() {
  // The base deletes the object only when it was marked for it, which the
  // calendar never does.
  CWnd::OnFinalRelease();
}

BOOL CXTPCalendarControl::RegisterWindowClass(HINSTANCE hInstance) {
  return CXTPDrawHelpers::RegisterWndClass(hInstance, kClassName,
                                           CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
}

BOOL CXTPCalendarControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return Create(kClassName, nullptr, dwStyle, rect, pParentWnd, nID, nullptr);
}

BOOL CXTPCalendarControl::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                                 const RECT& rect, CWnd* pParentWnd, UINT nID,
                                 CCreateContext* pContext) {
  // The child style is added whatever the caller passes.
  return CWnd::Create(lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                      pContext);
}

// MFC calls this for created and for subclassed windows alike, so a view is activated either way.
void CXTPCalendarControl::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  ActivateDefaultView();
}

CScrollBar* CXTPCalendarControl::GetScrollBarCtrl(int nBar) const {
  // A calendar inside a document view scrolls with the view's bars.
  CWnd* pParent = GetParent();
  if (pParent && pParent->IsKindOf(RUNTIME_CLASS(CView))) return pParent->GetScrollBarCtrl(nBar);
  // Null tells the caller that there is no separate control, and the window's own standard bars
  // are used.
  return nullptr;
}

// --- Scopes ---

CXTPCalendarControl::CUpdateContext::CUpdateContext(CXTPCalendarControl* pControl, DWORD dwFlags)
    : m_pControl(pControl), m_dwFlags(dwFlags) {
  if (!m_pControl) return;
  if (m_dwFlags & (xtpCalendarUpdateLayout | xtpCalendarUpdateScrollBar)) {
    // The outermost scope starts with a clean slate, and nested ones add to what is already
    // pending.
    if (m_pControl->m_nLockUpdate == 0) m_pControl->m_dwPendingUpdate = 0;
    if (m_dwFlags & xtpCalendarUpdateScrollBar)
      m_pControl->m_dwPendingUpdate |= xtpCalendarUpdateScrollBar;
    ++m_pControl->m_nLockUpdate;
  }
  // Each of the two redraw flags counts separately. A scope with both raises the lock by two, and
  // the destructor lowers it by two.
  if (m_dwFlags & xtpCalendarUpdateRedraw) ++m_pControl->m_nLockRedraw;
  if (m_dwFlags & xtpCalendarUpdateRedrawIfNeed) ++m_pControl->m_nLockRedraw;
}

// Layout is finished before the redraw locks are opened, so the painting sees the new positions.
// The flags must be those of the constructor, or the counts would drift.
CXTPCalendarControl::CUpdateContext::~CUpdateContext() {
  if (!m_pControl) return;
  if (m_dwFlags & (xtpCalendarUpdateLayout | xtpCalendarUpdateScrollBar))
    m_pControl->EndUpdate(m_dwFlags & xtpCalendarUpdateScrollBar);
  if (m_dwFlags & xtpCalendarUpdateRedraw) {
    --m_pControl->m_nLockRedraw;
    // This flag forces the redraw by marking the control as changed, whereas the RedrawIfNeed case
    // below relies on something else having marked it. EndUpdate does mark it, so layout together
    // with RedrawIfNeed always redraws once no lock is left.
    m_pControl->m_bChanged = TRUE;
    if (m_pControl->m_nLockRedraw == 0) m_pControl->RedrawControl(FALSE);
  }
  if (m_dwFlags & xtpCalendarUpdateRedrawIfNeed) {
    --m_pControl->m_nLockRedraw;
    if (m_pControl->m_nLockRedraw == 0 && m_pControl->m_bChanged) m_pControl->RedrawControl(FALSE);
  }
}

// Closes one update level. With two nested scopes the count goes from 2 to 1 without any layout,
// then to 0, where layout runs once. A scroll bar request from either scope is kept until then.
void CXTPCalendarControl::EndUpdate(DWORD dwUpdateFlags) {
  --m_nLockUpdate;
  m_dwPendingUpdate |= dwUpdateFlags & xtpCalendarUpdateScrollBar;
  m_bChanged = TRUE;
  if (m_nLockUpdate == 0) {
    // The scroll bars are adjusted after the layout, on which their ranges depend.
    AdjustLayout();
    if (m_dwPendingUpdate) AdjustScrollBar(-1);
    m_dwPendingUpdate = 0;
  }
}

CXTPCalendarControl::CViewChangedContext::CViewChangedContext(CXTPCalendarView* pView) {
  // A null view, or one without a calendar, gives a scope that does nothing.
  Init(pView ? pView->GetCalendarControl() : nullptr, 1);
}

CXTPCalendarControl::CViewChangedContext::CViewChangedContext(CXTPCalendarControl* pControl,
                                                              int eType) {
  Init(pControl, eType);
}

void CXTPCalendarControl::CViewChangedContext::Init(CXTPCalendarControl* pControl, int eType) {
  m_pControl = pControl;
  m_eType = eType;
  // Only a count is raised here. Whether the view counts as changed is settled when the scope
  // closes.
  if (m_pControl) ++m_pControl->m_nLockViewChanged;
}

CXTPCalendarControl::CViewChangedContext::~CViewChangedContext() {
  if (!m_pControl) return;
  // Type 1 reports a change by itself. Another type merely holds the notification back and sends
  // it only if a change was recorded meanwhile.
  if (m_eType == 1) m_pControl->m_bViewChanged = TRUE;
  --m_pControl->m_nLockViewChanged;
  if (m_pControl->m_nLockViewChanged == 0 && m_pControl->m_bViewChanged) {
    // Cleared before sending, so a listener that opens a scope of its own starts afresh and does
    // not repeat this notification. Three nested scopes of type 1 thus send one event.
    m_pControl->m_bViewChanged = FALSE;
    m_pControl->SendNotification(XTP_NC_CALENDARVIEWWASCHANGED, 0, 0);
  }
}

// --- Timers and notifications ---

UINT CXTPCalendarControl::StartTimer(UINT uTimeOut_ms) {
  if (!m_hWnd) return 0;
  // IDs below 10 are never handed out here, which keeps them free for timers with fixed numbers.
  if (m_nNextTimerID < 10) m_nNextTimerID = 10;
  const UINT uID = m_nNextTimerID;
  // A failed start returns 0 and leaves the counter alone, so the same ID is tried next time.
  if (!SetTimer(uID, uTimeOut_ms, nullptr)) return 0;
  ++m_nNextTimerID;
  // When the counter overflows it wraps to 0 and is lifted back to 10.
  if (m_nNextTimerID < 10) m_nNextTimerID = 10;
  return uID;
}

// The old timer is stopped first, as the new one gets a different ID. Without a window, or on
// failure, the caller's ID becomes 0.
void CXTPCalendarControl::RestartTimer(UINT& rnTimerID, UINT uElapse) {
  if (rnTimerID && m_hWnd) KillTimer(rnTimerID);
  rnTimerID = StartTimer(uElapse);
}

void CXTPCalendarControl::SendNotification(DWORD EventCode, WPARAM wParam, LPARAM lParam) {
  // The switch silences only this path. SendNotificationAlways passes it by.
  if (m_bEnableSendNotifications) SendNotificationAlways(EventCode, wParam, lParam);
}

// Lets a caller skip preparing an event that nobody would receive. It tests the same switch and
// connection that SendNotification depends on.
BOOL CXTPCalendarControl::IsNotifying(DWORD dwCode) const {
  return m_bEnableSendNotifications && m_pConnection && m_pConnection->IsAdvised(dwCode);
}

void CXTPCalendarControl::SendNotificationAlways(DWORD EventCode, WPARAM wParam, LPARAM lParam) {
  if (m_pConnection) m_pConnection->SendEvent(EventCode, wParam, lParam);
}

// --- Options ---

int CXTPCalendarControl::GetFirstDayOfWeek() const {
  if (!m_pOptions) return 1;
  // A stored value out of range is brought to the nearest end: 0 gives 1 and 9 gives 7.
  return std::max(1, std::min(m_pOptions->nFirstDayOfTheWeek, 7));
}

void CXTPCalendarControl::SetFirstDayOfWeek(int nFirstDayOfWeek) {
  // Unlike the getter, the setter refuses a value out of range and leaves the option unchanged,
  // without a notification.
  if (!m_pOptions || nFirstDayOfWeek < 1 || nFirstDayOfWeek > 7) return;
  m_pOptions->nFirstDayOfTheWeek = nFirstDayOfWeek;
  OnOptionsChanged(-1);
}

void CXTPCalendarControl::OnOptionsChanged(int nOptionRelation) {
  SendNotification(XTP_NC_CALENDAROPTIONSWASCHANGED, static_cast<WPARAM>(nOptionRelation), 0);
  // Each change restarts the 250 ms wait, so a burst leads to one timer tick. Changes at 0, 100
  // and 200 ms give a single tick at about 450 ms. Listeners are told of each change at once.
  if (m_hWnd) {
    KillTimer(kRefreshMetricsTimerID);
    SetTimer(kRefreshMetricsTimerID, 250, nullptr);
  }
}

void CXTPCalendarControl::GetWorkDayStartTime(COleDateTime& dtTime) const {
  // Without options the caller's value is left untouched, so it should be initialised beforehand.
  if (m_pOptions) dtTime = m_pOptions->dtWorkDayStartTime;
}

void CXTPCalendarControl::GetWorkDayStartTime(int& nHour, int& nMin, int& nSec) const {
  if (!m_pOptions) return;
  const COleDateTime& dt = m_pOptions->dtWorkDayStartTime;
  // A time that cannot be converted gives -1 for each part.
  const BOOL bValid = dt.GetStatus() == COleDateTime::valid;
  nHour = bValid ? dt.GetHour() : -1;
  nMin = bValid ? dt.GetMinute() : -1;
  nSec = bValid ? dt.GetSecond() : -1;
}

BOOL CXTPCalendarControl::MonthView_IsCompressWeekendDays() const {
  if (!m_pOptions) return FALSE;
  // Weekend days are compressed only when the week starts on day 2. With any other first day the
  // option has no effect.
  return std::min(m_pOptions->nFirstDayOfTheWeek, 7) == 2 && m_pOptions->bMonthView_CompressWeekendDays;
}

BOOL CXTPCalendarControl::MonthView_IsShowEndDate() const {
  return m_pOptions ? m_pOptions->bMonthView_ShowEndDate : FALSE;
}

COleDateTime CXTPCalendarControl::GetToday() const {
  // A valid fixed day takes precedence over the system clock, and IsToday follows it too.
  if (m_dtToday.GetStatus() == COleDateTime::valid) return m_dtToday;
  return CXTPCalendarUtils::GetCurrentTime();
}

BOOL CXTPCalendarControl::IsToday(const COleDateTime& dtDate) const {
  // Both sides lose their time of day, so 23:59 and 00:01 of one date compare as equal.
  return CXTPCalendarUtils::IsEqual(CXTPCalendarUtils::ResetTime(dtDate),
                                    CXTPCalendarUtils::ResetTime(GetToday()));
}

BOOL CXTPCalendarControl::IsLayoutRTL() const {
  if (!m_hWnd) return FALSE;
  const OSVERSIONINFOW& os = XTPOSVersion();
  const BOOL bCanTell = (os.dwPlatformId == VER_PLATFORM_WIN32_NT && os.dwMajorVersion >= 5) ||
                        ::GetSystemMetrics(SM_MIDEASTENABLED) != 0;
  // The extended style counts only on NT 5 and later or on a system enabled for Middle East
  // languages. Elsewhere the answer is left to right.
  return bCanTell && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

void CXTPCalendarControl::OnTimelineScrolled() {
  // The caption bar of a hosting print view shows the scrolled dates at once.
  CWnd* pParent = m_hWnd ? GetParent() : nullptr;
  // The bar is found through a function pointer that may be null, and then nothing is done.
  CWnd* pBar = pParent && s_pfnPrintViewCaptionBarOf ? s_pfnPrintViewCaptionBarOf(pParent) : nullptr;
  if (pBar && pBar->GetSafeHwnd() && pBar->IsWindowVisible())
    pBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
