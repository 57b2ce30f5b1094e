/*
 * Runs the calendar's window: its lifetime, properties, notifications and painting. A property is
 * stored, the layout is redone where sizes depend on it, and RedrawControl marks the cached bitmap
 * stale. OnPaint then copies the cache or has Draw fill it anew through the paint manager. While a
 * CUpdateBatch lives, redraws are only noted, and the end of the outermost batch carries them out.
 * Listeners hear of events through the connection, the owner window through WM_NOTIFY.
 */
#include "xtp/datepicker/XTPDatePickerControl.h"

#include <algorithm>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPCalendarMsgNotifier.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerDaysCollection.h"
#include "xtp/datepicker/XTPDatePickerIds.h"
#include "xtp/datepicker/XTPDatePickerItemDay.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"
#include "xtp/datepicker/XTPDatePickerList.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"
#include "xtp/datepicker/XTPDatePickerThemeOffice2013.h"


// WM_PRINTCLIENT and WM_TIMECHANGE go through ON_MESSAGE, so their handlers take the raw
// parameters and return the message's result themselves.
BEGIN_MESSAGE_MAP(CXTPDatePickerControl, CWnd)
  ON_WM_CREATE()
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_WM_CANCELMODE()
  ON_MESSAGE(WM_TIMECHANGE, OnTimeChange)
  ON_WM_SIZE()
  ON_WM_SYSCOLORCHANGE()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_GETDLGCODE()
  ON_WM_DESTROY()
  ON_WM_ENABLE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_CAPTURECHANGED()
  ON_WM_SETCURSOR()
  ON_WM_TIMER()
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CXTPDatePickerControl::CXTPDatePickerControl()
    : m_pPaintManager(new CXTPDatePickerPaintManager()),
      m_pConnection(new CXTPNotifyConnection()),
      m_pSelectedDays(new CXTPDatePickerDaysCollection(this)),
      m_arMonthNames(new CString[12]),
      m_arDayOfWeekNames(new CString[7]),
      m_lcidActiveLocale(CXTPCalendarUtils::GetActiveLCID()),
      m_pSink(new CXTPNotifySink()) {
  // A null date means that this end of the range is not set; GetRange reports only valid ones.
  m_dtMinRange.SetStatus(COleDateTime::null);
  m_dtMaxRange.SetStatus(COleDateTime::null);
  // Today always comes from the calendar's clock, which hosts and tests can fix.
  m_dtToday = CXTPCalendarUtils::GetCurrentTime();
  // The first month shown is kept as the first day of today's month.
  m_dtFirstMonth = m_dtToday;
  CXTPCalendarUtils::SetMonthDay(m_dtFirstMonth, 1);

  // The class must exist before Create names it.
  RegisterWindowClass();
  AddButton(XTP_IDS_DATEPICKER_TODAY);
  AddButton(XTP_IDS_DATEPICKER_NONE);
  InitNames();
  m_dtFocused.SetStatus(COleDateTime::null);
  m_dtSelectionStart.SetStatus(COleDateTime::null);
  Populate();

  // Both registrations point back to this object, so the destructor has to undo them.
  XTPCalendarMsgNotifier()->Advise(this, WM_TIMECHANGE);
  m_pSink->Advise(XTPResourceImages()->GetConnection(), XTP_NC_RESOURCEIMAGES_CHANGED,
                  new CXTPNotifySinkClassDelegate<CXTPDatePickerControl>(
                      this, &CXTPDatePickerControl::OnResourceImagesChanged));
}

CXTPDatePickerControl::~CXTPDatePickerControl() {
  // Comes first, so that no time change is passed on to a control that is being taken apart.
  XTPCalendarMsgNotifier()->Unadvise(this, 0);
  ClearMonths();
  if (m_pPaintManager) m_pPaintManager->InternalRelease();
  m_pPaintManager = nullptr;
  if (m_pListControl) {
    // The list's window goes before its C++ object, so no message can reach a deleted one.
    m_pListControl->DestroyWindow();
    delete m_pListControl;
    m_pListControl = nullptr;
  }
  if (m_pSelectedDays) m_pSelectedDays->InternalRelease();
  m_pSelectedDays = nullptr;
  // The timer belongs to the window and can be stopped only while the window exists.
  if (m_nTimerID && m_hWnd) KillTimer(m_nTimerID);
  m_nTimerID = 0;
  if (m_hWnd) DestroyWindow();
  // The array holds plain pointers, and the buttons belong to the control.
  for (INT_PTR i = 0; i < m_arrButtons.GetSize(); ++i) delete m_arrButtons[i];
  m_arrButtons.RemoveAll();
  delete[] m_arMonthNames;
  delete[] m_arDayOfWeekNames;
  // Released after the window is destroyed, so a notification sent on the way down still finds the
  // connection.
  if (m_pConnection) m_pConnection->InternalRelease();
  m_pSink->UnadviseAll();
  delete m_pSink;
}

void CXTPDatePickerControl::OnFinalRelease() {
  if (m_hWnd) DestroyWindow();
  // Only a control flagged for it deletes itself; others belong to whoever made them. No member
  // may be touched after this line.
  if (m_bDeleteOnFinalRelease) delete this;
}

const wchar_t CXTPDatePickerControl::kClassName[] = L"XTPDatePicker";

BOOL CXTPDatePickerControl::RegisterWindowClass() {
  // CS_DBLCLKS is needed for the double click messages to arrive. The brush is a system colour
  // index plus one, as Win32 expects it in a window class. A failure throws, so the function does
  // not return FALSE.
  if (!CXTPDrawHelpers::RegisterWndClass(nullptr, kClassName,
                                         CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,
                                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)))
    AfxThrowResourceException();
  return TRUE;
}

BOOL CXTPDatePickerControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                                   CCreateContext* pContext) {
  return CWnd::Create(kClassName, nullptr, dwStyle, rect, pParentWnd, nID, pContext);
}

void CXTPDatePickerControl::PreSubclassWindow() {
  // Also covers a control attached to an existing window, as in a dialog: its WM_CREATE is over by
  // then, so OnCreate does not run for it.
  CWnd::PreSubclassWindow();
  CRect rc;
  GetClientRect(&rc);
  AdjustLayout(rc);
}

// --- Update batches ---

CXTPDatePickerControl::CUpdateBatch::CUpdateBatch(CXTPDatePickerControl& control)
    : m_control(control) {
  // Batches nest; the count says how many are open.
  ++m_control.m_nUpdateBatch;
}

CXTPDatePickerControl::CUpdateBatch::~CUpdateBatch() {
  CXTPDatePickerControl& c = m_control;
  // An inner batch leaves the held work to the outermost one.
  if (--c.m_nUpdateBatch > 0) return;
  // Nothing may leave a destructor; what fails here fails as it would unbatched.
  try {
    if (c.m_bLayoutHeld) {
      // The count is already 0 and the flag is cleared before the call, so the layout is done now
      // and not held again.
      c.m_bLayoutHeld = FALSE;
      c.AdjustLayout(c.m_rcControl);
    }
    // Read after the layout, so the drawing uses the new positions. 0 means nothing was asked for,
    // 1 an invalidation, 2 an update at once.
    const int nRedraw = c.m_nRedrawHeld;
    c.m_nRedrawHeld = 0;
    if (nRedraw) c.RedrawControl(nRedraw == 2);
  } catch (CException* e) {
    // MFC throws exceptions as pointers, and the handler has to free them.
    e->Delete();
  } catch (...) {
  }
}

// --- Painter ---

void CXTPDatePickerControl::SetPaintManager(CXTPDatePickerPaintManager* pPaintManager) {
  // The control takes over the caller's reference, so nothing is added to the count here. Null
  // brings back the default painter.
  if (m_pPaintManager) m_pPaintManager->InternalRelease();
  m_pPaintManager = pPaintManager ? pPaintManager : new CXTPDatePickerPaintManager();
  m_pPaintManager->RefreshMetrics();
  RedrawControl(FALSE);
}

void CXTPDatePickerControl::SetPaintTheme(int nTheme) {
  // Theme 3 has a painter class of its own, and lower numbers use the default one. A higher number
  // keeps the present painter and only changes its theme.
  if (nTheme == 3)
    SetPaintManager(new CXTPDatePickerThemeOffice2013());
  else if (nTheme < 3)
    SetPaintManager(new CXTPDatePickerPaintManager());
  m_pPaintManager->SetPaintTheme(nTheme);
  // SetPaintManager refreshed the metrics before the theme number was known, so they are computed
  // again.
  m_pPaintManager->RefreshMetrics();
}

void CXTPDatePickerControl::OnResourceImagesChanged(DWORD, WPARAM, LPARAM) {
  // The other themes do not react to a change of the resource images.
  if (m_pPaintManager && m_pPaintManager->GetPaintTheme() == 4) {
    m_pPaintManager->RefreshMetrics();
    RedrawControl(FALSE);
  }
}

// --- Properties ---

void CXTPDatePickerControl::SetButtonsVisible(BOOL bShowToday, BOOL bShowNone) {
  if (CXTPDatePickerButton* p = m_arrButtons.Find(XTP_IDS_DATEPICKER_TODAY)) p->m_bVisible = bShowToday;
  if (CXTPDatePickerButton* p = m_arrButtons.Find(XTP_IDS_DATEPICKER_NONE)) p->m_bVisible = bShowNone;
  // An empty rectangle means that the control has no size yet, and there is nothing to arrange or
  // draw.
  if (!m_rcControl.IsRectEmpty()) {
    AdjustLayout(m_rcControl);
    RedrawControl(FALSE);
  }
}

BOOL CXTPDatePickerControl::IsTodayButtonVisible() {
  const CXTPDatePickerButton* p = m_arrButtons.Find(XTP_IDS_DATEPICKER_TODAY);
  return p && p->m_bVisible;
}

BOOL CXTPDatePickerControl::IsNoneButtonVisible() {
  const CXTPDatePickerButton* p = m_arrButtons.Find(XTP_IDS_DATEPICKER_NONE);
  return p && p->m_bVisible;
}

void CXTPDatePickerControl::SetShowWeekNumbers(BOOL bShow) {
  m_bShowWeekNumbers = bShow;
  // Layout before redraw, so that the painting finds the new positions.
  AdjustLayout(m_rcControl);
  RedrawControl(FALSE);
}

void CXTPDatePickerControl::SetBorderStyle(int nStyle) {
  m_nBorderStyle = nStyle;
  AdjustLayout(m_rcControl);
  RedrawControl(FALSE);
}

void CXTPDatePickerControl::SetShowNonMonthDays(BOOL bShow) {
  if (m_bShowNonMonthDays == bShow) return;
  m_bShowNonMonthDays = bShow;
  // Only the first month shows days of the month before it, and only the last one days of the
  // month after. With a single month both calls go to the same item.
  if (m_arrMonths.GetSize() > 0) {
    m_arrMonths[0]->SetShowDaysBefore(bShow);
    m_arrMonths[m_arrMonths.GetSize() - 1]->SetShowDaysAfter(bShow);
  }
  RedrawControl(FALSE);
}

void CXTPDatePickerControl::SetGridSize(int nRows, int nCols, BOOL bRestrictMode) {
  // The size asked for is both the present grid and its upper limit.
  m_nRows = m_nMaxRows = nRows;
  m_nColumns = m_nMaxColumns = nCols;
  m_bRestrictMode = bRestrictMode;
  Populate();
}

void CXTPDatePickerControl::SetLayoutRTL(BOOL bRightToLeft) {
  const CXTPOSVersion& os = XTPOSVersion();
  // Mirrored windows need Windows 2000 or later, or a system enabled for Middle East languages.
  // Elsewhere the call changes nothing, not even the flag.
  const BOOL bSupported = (os.dwPlatformId == VER_PLATFORM_WIN32_NT && os.dwMajorVersion >= 5) ||
                          ::GetSystemMetrics(SM_MIDEASTENABLED) != 0;
  if (!bSupported) return;
  m_bRightToLeft = bRightToLeft;
  // Without a window the flag is only remembered, and OnCreate calls this again.
  if (m_hWnd) {
    // The first argument is the style to remove, the second the one to add.
    ModifyStyleEx(bRightToLeft ? 0 : WS_EX_LAYOUTRTL, bRightToLeft ? WS_EX_LAYOUTRTL : 0);
    InitNames();
    RedrawControl();
  }
}

CString CXTPDatePickerControl::GetMonthName(int nMonth) const {
  // Months count from 1 and the array from 0, so 12 reads element 11. Both 0 and 13 give an empty
  // string.
  if (nMonth < 1 || nMonth > 12) return CString();
  return m_arMonthNames[nMonth - 1];
}

CString CXTPDatePickerControl::GetDayOfWeekName(int nDayOfWeek) const {
  if (nDayOfWeek < 1 || nDayOfWeek > 7) return CString();
  return m_arDayOfWeekNames[nDayOfWeek - 1];
}

void CXTPDatePickerControl::SetMonthName(int nMonth, const CString& strName) {
  // A number out of range is ignored.
  if (nMonth >= 1 && nMonth <= 12) m_arMonthNames[nMonth - 1] = strName;
}

void CXTPDatePickerControl::SetDayOfWeekName(int nDayOfWeek, const CString& strName) {
  if (nDayOfWeek >= 1 && nDayOfWeek <= 7) m_arDayOfWeekNames[nDayOfWeek - 1] = strName;
}

CXTPDatePickerItemMonth* CXTPDatePickerControl::GetMonthItem(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_arrMonths.GetSize()) return nullptr;
  return m_arrMonths[nIndex];
}

BOOL CXTPDatePickerControl::GetToday(COleDateTime& refDateTime) const {
  refDateTime = m_dtToday;
  return TRUE;
}

void CXTPDatePickerControl::SetToday(const COleDateTime& refDateTime) {
  // Holds until the next WM_TIMECHANGE, when OnTimeChange puts the clock's date back.
  m_dtToday = refDateTime;
  RedrawControl(FALSE);
}

DWORD CXTPDatePickerControl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const {
  // Bit 1 stands for the minimum and bit 2 for the maximum, so 3 means that both were copied. An
  // end that is not set leaves the caller's date untouched and its bit clear.
  DWORD dwResult = 0;
  if (pMinRange && m_dtMinRange.GetStatus() == COleDateTime::valid) {
    *pMinRange = m_dtMinRange;
    dwResult |= 1;
  }
  if (pMaxRange && m_dtMaxRange.GetStatus() == COleDateTime::valid) {
    *pMaxRange = m_dtMaxRange;
    dwResult |= 2;
  }
  return dwResult;
}

BOOL CXTPDatePickerControl::SetRange(const COleDateTime* pMinRange,
                                     const COleDateTime* pMaxRange) {
  // A null pointer keeps that end as it is. Each scroll by 0 follows its assignment, so it runs
  // with the new limit in place.
  if (pMinRange) {
    m_dtMinRange = *pMinRange;
    ScrollLeft(0);
  }
  if (pMaxRange) {
    m_dtMaxRange = *pMaxRange;
    ScrollRight(0);
  }
  return TRUE;
}

void CXTPDatePickerControl::SetRange(const COleDateTime& dtMinRange,
                                     const COleDateTime& dtMaxRange,
                                     const COleDateTime& dtMinStored,
                                     const COleDateTime& dtMaxStored) {
  // The first pair is in force while the two scrolls run; the second pair is what stays in the
  // fields afterwards.
  SetRange(&dtMinRange, &dtMaxRange);
  m_dtMinRange = dtMinStored;
  m_dtMaxRange = dtMaxStored;
}

void CXTPDatePickerControl::SetDayMetricsCallback(PFNDAYMETRICSCALLBACK pfnCallback,
                                                  void* pCallbackParam) {
  m_pfnCallback = pfnCallback;
  m_pCallbackParam = pCallbackParam;
}

void CXTPDatePickerControl::GetDayMetrics(const COleDateTime& dtDay,
                                          XTP_DAYITEM_METRICS* pDayItemMetrics) {
  // Listeners come first and the callback second, on the same metrics, so the callback has the
  // last word. The day travels as a number in wParam.
  SendNotification(XTP_NC_DATEPICKERGETDAYMETRICS,
                   static_cast<WPARAM>(CXTPDatePickerDaysCollection::DayNumber(dtDay)),
                   reinterpret_cast<LPARAM>(pDayItemMetrics));
  if (!m_pfnCallback) return;
  try {
    m_pfnCallback(this, dtDay, pDayItemMetrics, m_pCallbackParam);
  } catch (CException* e) {
    // An exception from the callback ends here, and the day keeps what was filled in up to then.
    e->Delete();
  } catch (...) {
  }
}

void CXTPDatePickerControl::SetDayBackgroundCallback(PFNDAYBACKGROUNDCALLBACK pfnCallback,
                                                     void* pCallbackParam) {
  m_pfnDayBackgroundCallback = pfnCallback;
  m_pDayBackgroundCallbackParam = pCallbackParam;
}

CXTPDatePickerControl::PFNDAYBACKGROUNDCALLBACK CXTPDatePickerControl::GetDayBackgroundCallback()
    const {
  return m_pfnDayBackgroundCallback;
}

BOOL CXTPDatePickerControl::DrawDayBackground(CDC* pDC, CRect rcDay, const COleDateTime& dtDay) {
  // FALSE when there is no callback; otherwise the callback's own answer is passed on.
  if (!m_pfnDayBackgroundCallback) return FALSE;
  return m_pfnDayBackgroundCallback(pDC, rcDay, &dtDay, m_pDayBackgroundCallbackParam);
}

BOOL CXTPDatePickerControl::GetMinReqRect(RECT* pRect) { return GetMinReqRect(pRect, 1, 1); }

BOOL CXTPDatePickerControl::GetMinReqRect(RECT* pRect, int nRows, int nCols) {
  if (!pRect) return FALSE;
  // Measured on the desktop's DC, so the size can be asked for before the control has a window.
  CWindowDC dc(CWnd::GetDesktopWindow());
  const CSize szMonth = m_pPaintManager->CalcMonthSize(&dc);
  CRect rcBorder(0, 0, 0, 0);
  // With a null DC and FALSE the border is only measured, by shrinking an empty rectangle. One
  // pixel a side would give (1, 1, -1, -1), and top - bottom then adds 2 to the height.
  m_pPaintManager->DrawBorder(nullptr, this, rcBorder, FALSE);
  int nHeight = szMonth.cy * nRows + rcBorder.top - rcBorder.bottom;
  const int nWidth = szMonth.cx * nCols + rcBorder.left - rcBorder.right;
  // The buttons stand below the months, so they add to the height and not to the width.
  if (m_arrButtons.GetVisibleCount() > 0) nHeight += CalcButtonsSize().cy;
  ::SetRect(pRect, 0, 0, nWidth, nHeight);
  return TRUE;
}

BOOL CXTPDatePickerControl::SizeMinReq(BOOL bRepaint) {
  CRect rc;
  if (!GetMinReqRect(&rc)) return FALSE;
  UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  if (!bRepaint) nFlags |= SWP_NOREDRAW;
  SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), nFlags);
  return TRUE;
}

void CXTPDatePickerControl::UpdateLocale() {
  InitNames();
  AdjustLayout(m_rcControl);
}

// --- Notifications ---

void CXTPDatePickerControl::SendNotification(DWORD dwCode, WPARAM wParam, LPARAM lParam) {
  if (m_pConnection) m_pConnection->SendEvent(dwCode, wParam, lParam, 0);
}

LRESULT CXTPDatePickerControl::NotifyOwner(UINT nCode, NMHDR* pHdr) {
  if (!m_hWnd) return 0;
  NMHDR hdrLocal = {};
  // A code without further data can go out with a null pHdr. The local header lives long enough,
  // because SendMessageW returns only after the owner has handled it.
  NMHDR* pNM = pHdr ? pHdr : &hdrLocal;
  pNM->hwndFrom = m_hWnd;
  pNM->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  pNM->code = nCode;
  CWnd* pOwner = GetOwner();
  const HWND hTarget = pOwner ? pOwner->GetSafeHwnd() : nullptr;
  // Without a living owner window the answer is 0, the same as from an owner that does not handle
  // the code.
  if (!hTarget || !::IsWindow(hTarget)) return 0;
  return ::SendMessageW(hTarget, WM_NOTIFY, pNM->idFrom, reinterpret_cast<LPARAM>(pNM));
}

// --- Drawing ---

void CXTPDatePickerControl::RedrawControl() { RedrawControl(TRUE); }

void CXTPDatePickerControl::RedrawControl(BOOL bUpdateNow) {
  // Set even when the redraw is held or locked, so the next paint, whatever causes it, does not
  // copy the old bitmap.
  m_bChanged = TRUE;
  if (m_nUpdateBatch > 0) {
    // The stronger request wins: a 1 after a 2 leaves 2, and the batch ends with an update at
    // once.
    m_nRedrawHeld = (std::max)(m_nRedrawHeld, bUpdateNow ? 2 : 1);
    return;
  }
  // While updates are locked only the stale mark is left.
  if (m_hWnd && m_nLockUpdateCount == 0) {
    InvalidateRect(nullptr, FALSE);
    if (bUpdateNow) UpdateWindow();
  }
}

void CXTPDatePickerControl::Draw(CDC* pDC) {
  CRect rcClient;
  GetClientRect(&rcClient);
  // The whole window in one pass: each day number is measured once.
  // The painter lives through the pass even when the drawing replaces it.
  struct Pass {
    CXTPDatePickerPaintManager* p;
    explicit Pass(CXTPDatePickerPaintManager* pPainter) : p(pPainter) {
      p->InternalAddRef();
      p->BeginDrawPass();
    }
    // Runs also when the drawing throws. It uses its own pointer, as m_pPaintManager may be
    // another painter by now, and it ends the pass before giving the reference back.
    ~Pass() {
      p->EndDrawPass();
      p->InternalRelease();
    }
  } pass(m_pPaintManager);
  // Later layers cover earlier ones: background, months, buttons, and the border on top.
  m_pPaintManager->DrawBackground(pDC, rcClient);
  for (INT_PTR i = 0; i < m_arrMonths.GetSize(); ++i) m_arrMonths[i]->Draw(pDC);
  DrawButtons(pDC);
  m_pPaintManager->DrawBorder(pDC, this, rcClient, TRUE);
}

void CXTPDatePickerControl::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  CDC memDC;
  memDC.CreateCompatibleDC(&dc);
  // Nothing has changed since the last drawing, for instance when another window was moved away:
  // the cached bitmap is enough.
  if (!m_bChanged && m_bmpCache.GetSafeHandle()) {
    CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
    return;
  }
  // The CBitmap has to be empty before a new bitmap can be attached to it.
  m_bmpCache.DeleteObject();
  // Made from the window's DC. A new memory DC holds a monochrome bitmap, and one compatible with
  // it would have no colours.
  m_bmpCache.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height());
  CBitmap* pOld = memDC.SelectObject(&m_bmpCache);
  Draw(&memDC);
  // The disabled look becomes part of the cache, which is why OnEnable has to mark it stale.
  if (!IsWindowEnabled()) CXTPImageManager::DisableBitmap(memDC.GetSafeHdc(), rc);
  dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
  // A bitmap can be selected into only one DC at a time, so the cache has to be free for the next
  // paint.
  memDC.SelectObject(pOld);
  // Comes last: if Draw throws, the mark stays and the next paint tries again.
  m_bChanged = FALSE;
}

LRESULT CXTPDatePickerControl::OnPrintClient(WPARAM wParam, LPARAM) {
  // Draws straight into the caller's DC, past the cache, and leaves the cache as it is.
  if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) Draw(pDC);
  return 1;
}

// Claims that the background is done. OnPaint covers the whole client area, so erasing it first
// would only flicker.
BOOL CXTPDatePickerControl::OnEraseBkgnd(CDC*) { return TRUE; }

// --- Other messages ---

int CXTPDatePickerControl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  const int nResult = CWnd::OnCreate(lpCreateStruct);
  CRect rc;
  GetClientRect(&rc);
  AdjustLayout(rc);
  // Applies a direction that was chosen before the window existed.
  if (m_bRightToLeft) SetLayoutRTL(TRUE);
  return nResult;
}

void CXTPDatePickerControl::OnCancelMode() { CWnd::OnCancelMode(); }

LRESULT CXTPDatePickerControl::OnTimeChange(WPARAM, LPARAM) {
  Default();
  // Replaces any date given to SetToday.
  m_dtToday = CXTPCalendarUtils::GetCurrentTime();
  RedrawControl(FALSE);
  return 0;
}

void CXTPDatePickerControl::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  CRect rc;
  GetClientRect(&rc);
  AdjustLayout(rc);
}

void CXTPDatePickerControl::OnSysColorChange() {
  // The metrics come first, since the layout is computed from the painter's sizes.
  m_pPaintManager->RefreshMetrics();
  AdjustLayout(m_rcControl);
  RedrawControl(FALSE);
}

void CXTPDatePickerControl::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
  // Redrawn at once, and not from the cache, which still holds the look without the focus.
  RedrawControl();
}

void CXTPDatePickerControl::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  RedrawControl();
}

// Without this a dialog would take the arrow keys to move between its controls.
UINT CXTPDatePickerControl::OnGetDlgCode() { return DLGC_WANTARROWS; }

void CXTPDatePickerControl::OnDestroy() {
  // A modal loop must not go on without its window, so it is ended with IDABORT.
  if (m_bIsModal && ContinueModal()) EndModalLoop(IDABORT);
  CWnd::OnDestroy();
}

void CXTPDatePickerControl::OnEnable(BOOL) { RedrawControl(FALSE); }
