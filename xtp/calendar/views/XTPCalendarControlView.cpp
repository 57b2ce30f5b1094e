// The calendar print view as a window: its two children, their layout,
// the calendar it hosts and the edit and page setup commands.
#include "xtp/calendar/views/XTPCalendarControlView.h"

#include <algorithm>

#include "mfc/win/CommandIds.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarTheme.h"
#include "xtp/calendar/views/XTPCalendarControlViewPrintOptions.h"
#include "xtp/calendar/views/XTPCalendarPageSetupDialog.h"
#include "xtp/common/XTPNotifySink.h"

// Hosts a calendar window below an optional caption bar, with room at the side for a scroll bar
// that a host supplies. The constructor makes the calendar object, OnCreate gives it and the bar
// their windows, and UpdateLayout then places them after a change of size, caption bar, calendar
// or theme. Calendar and bar reach back through static handlers, which check that the parent they
// are given is a print view. Undo and the state of the edit commands go to the calendar, while
// cut, copy, paste and select all go to the window with the focus.
IMPLEMENT_DYNCREATE(CXTPCalendarControlView, CView)

BEGIN_MESSAGE_MAP(CXTPCalendarControlView, CView)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_PAINT()
ON_WM_VSCROLL()
ON_COMMAND(ID_FILE_PAGE_SETUP, OnFilePageSetup)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditCommand)
END_MESSAGE_MAP()

CXTPCalendarControlView::CXTPCalendarControlView()
    : m_dtPrintFrom(0.0),
      m_dtPrintTo(0.0),
      m_pUpdateContext(nullptr),
      m_pSink(new CXTPNotifySink()),
      m_pPrintOptions(nullptr),
      m_bShowCaptionBar(FALSE),
      m_pCalendar(nullptr),
      m_bAutoDeleteCalendar(TRUE),
      m_pVScrollBar(nullptr),
      m_bDayViewPrint(FALSE),
      m_bDirectPrint(FALSE),
      m_bLayoutEnabled(TRUE),
      m_bJobWholeScale(TRUE),
      m_bDrawPageDecorations(TRUE),
      m_bDateHeaderOnEveryPage(FALSE),
      m_bJobOwnScaleInterval(TRUE),
      m_dtSavedScaleMax(0.0),
      m_dtSavedScaleMin(0.0),
      m_nFirstRow(0),
      m_nLastRow(0),
      m_nCurrentRow(0),
      m_nRowsPerPage(0),
      m_nSavedTopRow(0),
      m_spanSavedScaleInterval(0.0),
      m_dtMonthPrintFrom(0.0),
      m_dtMonthPrintTo(0.0),
      m_dtSavedGridBegin(0.0),
      m_bMonthViewPrint(FALSE) {
  // The object exists before it has a window, so code that handles the calendar checks both the
  // pointer and GetSafeHwnd. It belongs to the view, as m_bAutoDeleteCalendar starts out TRUE.
  m_pCalendar = new CXTPCalendarControl();
  m_pPrintOptions = new CXTPCalendarControlViewPrintOptions();
  // The calendar and the caption bar find their print view parent through
  // these; a library without print views never links this class.
  CXTPCalendarControl::SetPrintViewCaptionBarHandler(&ShowCaptionBarOfParent);
  // These handlers are shared by all views. They store no view but look the parent up on each
  // call, so setting them again for a second view changes nothing.
  CXTPCalendarControl::SetPrintViewCaptionBarLookup(&CaptionBarOfParent);
  CXTPCalendarCaptionBarControl::SetParentLayoutHandler(&UpdateLayoutOfParent);
}

CXTPCalendarControlView::~CXTPCalendarControlView() {
  // The bar's theme holds a reference to the calendar it shows.
  if (CXTPCalendarCaptionBarTheme* pTheme = m_wndCaptionBar.GetTheme())
    if (pTheme->GetCalendarControl() == m_pCalendar) pTheme->SetCalendarControl(nullptr);
  // A calendar handed in with bAutoDelete FALSE stays with its owner.
  if (m_bAutoDeleteCalendar) delete m_pCalendar;
  m_pCalendar = nullptr;
  delete m_pUpdateContext;
  m_pUpdateContext = nullptr;
  // The options are counted by reference: the view gives up its own one and does not delete the
  // object.
  if (m_pPrintOptions) m_pPrintOptions->InternalRelease();
  m_pPrintOptions = nullptr;
  m_pSink->UnadviseAll();
  delete m_pSink;
  m_pSink = nullptr;
}

// FALSE tells the caller that the parent is null or no print view, so nothing was shown or hidden.
BOOL CXTPCalendarControlView::ShowCaptionBarOfParent(CWnd* pParent, BOOL bShow) {
  CXTPCalendarControlView* pView = AsPrintView(pParent);
  if (!pView) return FALSE;
  pView->ShowCaptionBar(bShow);
  return TRUE;
}

// The run-time class check comes before the static_cast, and it accepts classes derived from the
// view as well. A null window gives null.
CXTPCalendarControlView* CXTPCalendarControlView::AsPrintView(CWnd* pWnd) {
  return pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CXTPCalendarControlView))
             ? static_cast<CXTPCalendarControlView*>(pWnd)
             : nullptr;
}

CWnd* CXTPCalendarControlView::CaptionBarOfParent(CWnd* pParent) {
  CXTPCalendarControlView* pView = AsPrintView(pParent);
  return pView ? pView->GetCaptionBarCtrl() : nullptr;
}

void CXTPCalendarControlView::UpdateLayoutOfParent(CWnd* pParent) {
  if (CXTPCalendarControlView* pView = AsPrintView(pParent)) pView->UpdateLayout();
}

CXTPCalendarControl* CXTPCalendarControlView::GetCalendarCtrl() const { return m_pCalendar; }

CXTPCalendarCaptionBarControl* CXTPCalendarControlView::GetCaptionBarCtrl() {
  return &m_wndCaptionBar;
}

BOOL CXTPCalendarControlView::IsShowCaptionBar() const { return m_bShowCaptionBar; }

// Empty because OnPaint does not call it and OnPrint is overridden to draw the pages by another
// path.
void CXTPCalendarControlView::OnDraw(CDC*) {}

// TRUE reports the background as erased, so the view does not fill the area behind its children
// and make them flicker.
BOOL CXTPCalendarControlView::OnEraseBkgnd(CDC*) { return TRUE; }

void CXTPCalendarControlView::OnPaint() {
  // The children paint themselves; this only validates.
  Default();
}

// Returning -1 makes the creation of the view's window fail. Both children start with an empty
// rectangle and get their place from UpdateLayout. The bar is created without WS_VISIBLE, so that
// UpdateLayout can show it on demand.
int CXTPCalendarControlView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  const CRect rcEmpty(0, 0, 0, 0);
  if (!m_wndCaptionBar.Create(WS_CHILD | WS_TABSTOP, rcEmpty, this, kCaptionBarID)) return -1;
  if (!m_pCalendar ||
      !m_pCalendar->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rcEmpty, this, kCalendarID))
    return -1;
  UpdateLayout();
  return 0;
}

// Stacks the bar over the calendar and puts the host's scroll bar beside the calendar. In a client
// area of 800 by 600 with a bar 30 high and a scroll bar 17 wide, the calendar gets 783 by 570 at
// (0, 30) and the scroll bar starts at x 783.
void CXTPCalendarControlView::UpdateLayout() {
  if (!m_bLayoutEnabled || !GetSafeHwnd()) return;
  CRect rcClient;
  GetClientRect(&rcClient);
  const int nWidth = rcClient.Width();
  const int nHeight = rcClient.Height();
  int nCaption = 0;

  if (m_wndCaptionBar.GetSafeHwnd()) {
    CXTPCalendarCaptionBarTheme* pTheme = m_wndCaptionBar.GetTheme();
    // The bar's own flag: a view inside a hidden window is laid out too.
    const BOOL bBarShown = (m_wndCaptionBar.GetStyle() & WS_VISIBLE) != 0;
    // The wanted state is compared with the window's real one, so the steps for showing or hiding
    // run just when the two differ.
    if (m_bShowCaptionBar) {
      nCaption = m_wndCaptionBar.CalcMinRect().Height();
      if (!bBarShown) {
        const BOOL bOneRow = pTheme ? pTheme->m_bOneRow : FALSE;
        // Must come before SetOneRowLayout: the nested UpdateLayout then finds WS_VISIBLE set and
        // skips this branch instead of entering it again.
        m_wndCaptionBar.ShowWindow(SW_SHOW);
        if (pTheme) pTheme->SetCalendarControl(m_pCalendar);
        // Lays the bar out again and comes back here through its parent.
        m_wndCaptionBar.SetOneRowLayout(bOneRow);
      }
    } else if (bBarShown) {
      // nCaption stays 0 here, so the calendar moves up to the top edge. The theme lets go of the
      // calendar while the bar is hidden.
      m_wndCaptionBar.ShowWindow(SW_HIDE);
      if (pTheme) pTheme->SetCalendarControl(nullptr);
    }
    m_wndCaptionBar.MoveWindow(0, 0, nWidth, nCaption, TRUE);
  }

  if (!m_pCalendar || !m_pCalendar->GetSafeHwnd()) return;
  const int nScroll = ::GetSystemMetrics(SM_CXVSCROLL);
  const BOOL bRTL = (m_pCalendar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  // A client area lower than the bar gives 0: with a height of 20 and a bar of 30 the rest would
  // otherwise be -10.
  const int nRest = std::max(nHeight - nCaption, 0);
  if (!m_pVScrollBar || !m_pVScrollBar->GetSafeHwnd()) {
    m_pCalendar->MoveWindow(0, nCaption, nWidth, nRest, TRUE);
  } else if (bRTL) {
    // In a mirrored calendar the scroll bar goes to the left and the calendar starts to the right
    // of it.
    m_pVScrollBar->MoveWindow(0, nCaption, nScroll, nRest, TRUE);
    m_pCalendar->MoveWindow(nScroll, nCaption, nWidth - nScroll, nRest, TRUE);
  } else {
    m_pCalendar->MoveWindow(0, nCaption, nWidth - nScroll, nRest, TRUE);
    m_pVScrollBar->MoveWindow(nWidth - nScroll, nCaption, nScroll, nRest, TRUE);
  }
}

void CXTPCalendarControlView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  UpdateLayout();
}

void CXTPCalendarControlView::OnSetFocus(CWnd* pOldWnd) {
  CView::OnSetFocus(pOldWnd);
  // The view has nothing to edit itself, so keyboard input goes on to the calendar.
  if (m_pCalendar && m_pCalendar->GetSafeHwnd()) m_pCalendar->SetFocus();
}

CScrollBar* CXTPCalendarControlView::GetScrollBarCtrl(int nBar) const {
  // A host's window of the scroll bar class.
  if (nBar == SB_VERT && m_pVScrollBar) return static_cast<CScrollBar*>(m_pVScrollBar);
  return CView::GetScrollBarCtrl(nBar);
}

void CXTPCalendarControlView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // Handles are compared, not pointers, because the framework may wrap the same window in a
  // temporary object. The calendar gets a null bar, the form in which a window's own scroll bar
  // reports.
  if (pScrollBar && m_pVScrollBar && pScrollBar->GetSafeHwnd() == m_pVScrollBar->GetSafeHwnd() &&
      m_pCalendar && m_pCalendar->GetSafeHwnd())
    m_pCalendar->OnVScroll(nSBCode, nPos, nullptr);
  CView::OnVScroll(nSBCode, nPos, pScrollBar);
}

// Passing the current calendar again destroys nothing and just renews the ownership flag and the
// subscription. No window is created here: a new calendar without one is skipped by UpdateLayout
// until it has been created.
void CXTPCalendarControlView::SetCalendarCtrl(CXTPCalendarControl* pCalendar, BOOL bAutoDelete) {
  // A shown caption bar follows the new calendar; its theme must let the
  // old one go before that is deleted.
  CXTPCalendarCaptionBarTheme* pTheme = m_wndCaptionBar.GetTheme();
  if (pTheme && pTheme->GetCalendarControl() == m_pCalendar)
    pTheme->SetCalendarControl((m_wndCaptionBar.GetStyle() & WS_VISIBLE) ? pCalendar : nullptr);
  if (m_pCalendar && m_pCalendar != pCalendar) {
    // The old window goes even when the object is not owned; the object itself is then left to its
    // owner.
    if (m_pCalendar->GetSafeHwnd()) m_pCalendar->DestroyWindow();
    if (m_bAutoDeleteCalendar) delete m_pCalendar;
  }
  m_pCalendar = pCalendar;
  m_bAutoDeleteCalendar = bAutoDelete;

  // Done for a null calendar too, so that no notice from the old one reaches the view.
  m_pSink->UnadviseAll();
  if (m_pCalendar) {
    using Delegate = CXTPNotifySinkClassDelegate<CXTPCalendarControlView>;
    // The sink deletes a delegate that was there for the code.
    m_pSink->Advise(m_pCalendar->GetConnection(), kThemeChangedCode,
                    new Delegate(this, &CXTPCalendarControlView::OnThemeChangedNotify));
  }
  UpdateLayout();
}

// Fits the sink's signature and passes on to a virtual method, which a derived view can override.
void CXTPCalendarControlView::OnThemeChangedNotify(DWORD, WPARAM, LPARAM) {
  OnCalendarThemeChanged();
}

void CXTPCalendarControlView::OnCalendarThemeChanged() {
  UpdateLayout();
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CXTPCalendarControlView::ShowCaptionBar(BOOL bShow) {
  // Brings any non-zero value to TRUE, or a call with 2 on a shown bar would pass for a change.
  bShow = bShow ? TRUE : FALSE;
  if (m_bShowCaptionBar == bShow) return;
  // Set before the layout, which reads this flag to decide between showing and hiding.
  m_bShowCaptionBar = bShow;
  UpdateLayout();
  if (GetSafeHwnd()) Invalidate(FALSE);
  // The calendar keeps the height of the bar above it, 0 when there is none.
  if (m_pCalendar)
    m_pCalendar->m_nCaptionBarHeight = bShow ? m_wndCaptionBar.CalcMinRect().Height() : 0;
}

void CXTPCalendarControlView::OnFilePageSetup() {
  CXTPCalendarPageSetupDialog dlg(m_pPrintOptions, this);
  CWinApp* pApp = AfxGetApp();
  // Zeroed, so both handles are null if the application has no default printer to give.
  PRINTDLGW pd = {};
  pd.lStructSize = sizeof(pd);
  if (pApp && pApp->GetPrinterDeviceDefaults(&pd)) {
    dlg.m_psd.hDevMode = pd.hDevMode;
    dlg.m_psd.hDevNames = pd.hDevNames;
  }
  // Kept for the cancel path, because the dialog may put other handles into m_psd.
  const HANDLE hOldNames = pd.hDevNames;
  const HANDLE hOldMode = pd.hDevMode;
  if (dlg.DoModal() == IDOK) {
    // The replaced handles are freed: repeated page setups leak none.
    if (pApp) pApp->SelectPrinter(dlg.m_psd.hDevNames, dlg.m_psd.hDevMode, TRUE);
    return;
  }
  // Handles the system made in place of the application's are not kept.
  if (dlg.m_psd.hDevNames && dlg.m_psd.hDevNames != hOldNames) ::GlobalFree(dlg.m_psd.hDevNames);
  if (dlg.m_psd.hDevMode && dlg.m_psd.hDevMode != hOldMode) ::GlobalFree(dlg.m_psd.hDevMode);
}

// Goes to the calendar wherever the focus is, unlike the commands sent by ForwardEditCommand.
void CXTPCalendarControlView::OnEditUndo() {
  if (m_pCalendar) m_pCalendar->OnUndo();
}

void CXTPCalendarControlView::OnUpdateEditCommand(CCmdUI* pCmdUI) {
  if (m_pCalendar) m_pCalendar->UpdateCommandUI(pCmdUI);
}

// Tries up to three steps: the command itself, then the clipboard message, and for a command
// without such a message a direct selection in an edit control.
void CXTPCalendarControlView::ForwardEditCommand(UINT nID, UINT nFallbackMessage) {
  CWnd* pFocus = CWnd::GetFocus();
  // The view itself would only route the command back here.
  if (!pFocus || pFocus->GetSafeHwnd() == GetSafeHwnd()) return;
  // A non-zero result counts as handled and ends the search; zero leads to the fallback.
  if (pFocus->SendMessage(WM_COMMAND, nID, 0) != 0) return;
  if (nFallbackMessage) {
    pFocus->SendMessage(nFallbackMessage, 0, 0);
    return;
  }
  // Looks up just windows with a lasting C++ object. A temporary wrapper would be a plain CWnd,
  // and its class would not tell whether the window is an edit control.
  CWnd* pPermanent = CWnd::FromHandlePermanent(pFocus->GetSafeHwnd());
  if (pPermanent && pPermanent->IsKindOf(RUNTIME_CLASS(CEdit))) {
    // The range 0 to -1 selects the whole text.
    pFocus->SendMessage(EM_SETSEL, 0, -1);
    pFocus->SendMessage(EM_SCROLLCARET, 0, 0);
  }
}

void CXTPCalendarControlView::OnEditCut() { ForwardEditCommand(ID_EDIT_CUT, WM_CUT); }
void CXTPCalendarControlView::OnEditCopy() { ForwardEditCommand(ID_EDIT_COPY, WM_COPY); }
void CXTPCalendarControlView::OnEditPaste() { ForwardEditCommand(ID_EDIT_PASTE, WM_PASTE); }
// There is no clipboard message for selecting, so 0 leads to the edit control branch.
void CXTPCalendarControlView::OnEditSelectAll() { ForwardEditCommand(ID_EDIT_SELECT_ALL, 0); }
