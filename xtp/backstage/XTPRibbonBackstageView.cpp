/*
 * Runs a menu laid over the site's client area, with items on the left and the active tab's page
 * on the right. Popup starts it from the ribbon's system button: ShowBackstageView makes the
 * window, hooks the site and hides the site's other children, and SetTrackingMode announces the
 * change. Closing goes through SetTrackingMode(FALSE), whose DestroyWindow leads to OnDestroy,
 * where hooks, hidden windows and the page are given back. m_pActiveControl says whose page shows,
 * m_pFocusedControl where the keyboard is, m_pHighlightedControl what the mouse is over. Painting
 * and hit testing rely on the rectangles RecalcLayout sets.
 */
#include "xtp/backstage/XTPRibbonBackstageView.h"

#include <algorithm>

#include "mfc/win/Dc.h"
#include "mfc/win/PropertyPage.h"
#include "xtp/backstage/XTPRibbonBackstageItems.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeResource.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDpiHelper.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"

IMPLEMENT_DYNCREATE(CXTPRibbonBackstageView, CXTPCommandBar)

BEGIN_MESSAGE_MAP(CXTPRibbonBackstageView, CXTPCommandBar)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_KEYDOWN()
ON_COMMAND(IDCANCEL, OnCancel)
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The site's top dock bar, which carries the ribbon: it stays shown.
constexpr int kTopDockBarId = 0xE81B;
// Sent to the site when the view's tracking ends, as a popup bar does.
constexpr UINT kPopupTrackingEnded = 0x285D;

// The least menu width at 96 dpi; RecalcLayout scales it and widens the menu for longer captions.
// kFirstItemTop is used as it is, in pixels.
constexpr int kMenuWidth = 132;
constexpr int kFirstItemTop = 7;

int ScreenDpiY() {
  HDC hdc = ::GetDC(nullptr);
  const int nDpi = hdc ? ::GetDeviceCaps(hdc, LOGPIXELSY) : 96;
  if (hdc) ::ReleaseDC(nullptr, hdc);
  return nDpi > 0 ? nDpi : 96;
}

BOOL IsVisibleWindow(HWND hWnd) {
  if (!hWnd || !::IsWindowVisible(hWnd)) return FALSE;
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  return !::IsRectEmpty(&rc);
}

// Looks only in the permanent handle map, so a window without an MFC object of its own gives null
// and no temporary wrapper is made.
CPropertyPage* AsPropertyPage(HWND hWnd) {
  CWnd* pWnd = hWnd ? CWnd::FromHandlePermanent(hWnd) : nullptr;
  return dynamic_cast<CPropertyPage*>(pWnd);
}

}  // namespace

// --- Life ------------------------------------------------------------------------------

CXTPRibbonBackstageView::CXTPRibbonBackstageView() {
  XTPDrawHelpers();

  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfCharSet = XTPResourceManager()->GetFontCharSet();
  lf.lfQuality = 5;  // ClearType
  m_fntCommand.CreateFontIndirect(&lf);

  // The tab font is one point larger.
  const int nDpi = ScreenDpiY();
  // A negative lfHeight is a character height in pixels. At 96 dpi, -12 is 9 points; one more
  // makes 10, which comes back as -13.
  const int nPoints = ::MulDiv(-lf.lfHeight, 72, nDpi);
  lf.lfHeight = -::MulDiv(nPoints + 1, nDpi, 72);
  m_fntTab.CreateFontIndirect(&lf);

  m_pBackstagePaintManager = new CXTPRibbonBackstageViewThemeResource(6, 15, 7);
}

CXTPRibbonBackstageView::~CXTPRibbonBackstageView() {
  delete m_pBackstagePaintManager;
  m_pBackstagePaintManager = nullptr;
}

// Takes ownership: the old painter is deleted and the new one goes with the view. Null and the
// current painter are ignored, since deleting the current one would leave the view with a dead
// pointer.
void CXTPRibbonBackstageView::SetBackstagePaintManager(
    CXTPRibbonBackstagePaintManager* pPaintManager) {
  if (!pPaintManager || pPaintManager == m_pBackstagePaintManager) return;
  delete m_pBackstagePaintManager;
  m_pBackstagePaintManager = pPaintManager;
  if (GetSafeHwnd()) Invalidate(FALSE);
}

CXTPCommandBar* CXTPRibbonBackstageView::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonBackstageView;
  pClone->Copy(this, bRecursive);
  return pClone;
}

// --- Items -----------------------------------------------------------------------------

BOOL CXTPRibbonBackstageView::IsCommand(const CXTPControl* pControl) {
  return dynamic_cast<const CXTPRibbonBackstageCommand*>(pControl) != nullptr;
}

CXTPRibbonBackstageTab* CXTPRibbonBackstageView::AsTab(CXTPControl* pControl) {
  return dynamic_cast<CXTPRibbonBackstageTab*>(pControl);
}

CXTPRibbonBackstageCommand* CXTPRibbonBackstageView::AddCommand(UINT nID) {
  auto* pCommand = new CXTPRibbonBackstageCommand;
  GetControls()->AddControl(pCommand, static_cast<int>(nID), nullptr, -1, FALSE);
  return pCommand;
}

CXTPRibbonBackstageTab* CXTPRibbonBackstageView::AddTab(CWnd* pWnd, UINT nID) {
  auto* pTab = new CXTPRibbonBackstageTab;
  pTab->m_hwndControl = pWnd ? pWnd->GetSafeHwnd() : nullptr;
  GetControls()->AddControl(pTab, static_cast<int>(nID), nullptr, -1, FALSE);
  return pTab;
}

int CXTPRibbonBackstageView::GetControlIndex(CXTPControl* pControl) const {
  if (!pControl) return -1;
  for (int i = 0; i < GetControlCount(); ++i)
    if (GetControl(i) == pControl) return i;
  return -1;
}

CWnd* CXTPRibbonBackstageView::GetActivePage() const {
  auto* pTab = dynamic_cast<CXTPRibbonBackstageTab*>(m_pActiveControl);
  if (!pTab || !::IsWindow(pTab->m_hwndControl)) return nullptr;
  return CWnd::FromHandle(pTab->m_hwndControl);
}

CXTPRibbonBar* CXTPRibbonBackstageView::GetRibbonBar() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  return pCommandBars ? dynamic_cast<CXTPRibbonBar*>(pCommandBars->GetMenuBar()) : nullptr;
}

// Swaps pages in a fixed order: the new page becomes a child of the view, the old one is told it
// loses activation and is parked with the site, then the site is notified, the new page activated
// and the layout run, which places and shows it. Null, a command or a tab without a window leaves
// the page area empty.
void CXTPRibbonBackstageView::SetActiveTab(CXTPControl* pControl) {
  HWND hOldPage = nullptr;
  if (auto* pOld = AsTab(m_pActiveControl); pOld && ::IsWindow(pOld->m_hwndControl))
    hOldPage = pOld->m_hwndControl;

  m_pActiveControl = pControl;

  HWND hNewPage = nullptr;
  if (auto* pTab = AsTab(pControl); pTab && ::IsWindow(pTab->m_hwndControl)) {
    hNewPage = pTab->m_hwndControl;
    // SetParent does not touch WS_CHILD or WS_POPUP, so the styles are changed by hand before it.
    const LONG_PTR nStyle = ::GetWindowLongPtrW(hNewPage, GWL_STYLE);
    ::SetWindowLongPtrW(hNewPage, GWL_STYLE,
                        (nStyle & ~static_cast<LONG_PTR>(WS_POPUP)) | WS_CHILD);
    const LONG_PTR nExStyle = ::GetWindowLongPtrW(hNewPage, GWL_EXSTYLE);
    ::SetWindowLongPtrW(hNewPage, GWL_EXSTYLE, nExStyle | WS_EX_CONTROLPARENT);
    if (GetSafeHwnd()) ::SetParent(hNewPage, GetSafeHwnd());
  }

  if (hOldPage) {
    if (CPropertyPage* pPage = AsPropertyPage(hOldPage)) pPage->OnKillActive();
    // Choosing the active tab again must not hide its page. A page that does leave moves to the
    // site, because a child left in the view would be destroyed with it.
    if (hOldPage != hNewPage) {
      ::ShowWindow(hOldPage, SW_HIDE);
      CWnd* pSite = GetSite();
      ::SetParent(hOldPage, pSite ? pSite->GetSafeHwnd() : nullptr);
    }
  }

  if (m_pActiveControl && m_pActiveControl->GetParent())
    m_pActiveControl->NotifySite(XTP_BACKSTAGE_NOTIFY_ACTIVATE);

  if (CPropertyPage* pPage = AsPropertyPage(hNewPage)) pPage->OnSetActive();

  RecalcLayout();
}

// Moving the focus onto an enabled tab also opens its page, so the arrow keys switch pages as they
// go; a command just gets the focus and waits for Enter or Space.
void CXTPRibbonBackstageView::SetFocusedControl(CXTPControl* pControl) {
  if (pControl == m_pFocusedControl) return;
  m_pFocusedControl = pControl;
  if (pControl && !IsCommand(pControl) && pControl->GetEnabled()) SetActiveTab(pControl);
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CXTPRibbonBackstageView::ExecuteCommand(CXTPControl* pControl) {
  if (!pControl) return;
  // The item may outlive nothing but the view's controls: keep it while
  // the view closes.
  pControl->InternalAddRef();
  // The view is closed first, so the command runs with the site's windows back in place.
  SetTrackingMode(FALSE, TRUE, FALSE);
  pControl->OnExecute();
  pControl->InternalRelease();
}

// --- Layout ----------------------------------------------------------------------------

void CXTPRibbonBackstageView::RecalcLayout() {
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  if (!GetSafeHwnd() || !hSite) return;

  int nTop = 0;
  if (CXTPRibbonBar* pRibbon = GetRibbonBar(); pRibbon && IsVisibleWindow(pRibbon->GetSafeHwnd()))
    nTop =
        pRibbon->GetTabsHeight() + pRibbon->GetCaptionHeight() + 1 + pRibbon->GetFrameTopBorder();

  CRect rcSite;
  ::GetClientRect(hSite, &rcSite);
  CRect rcView = rcSite;
  rcView.top += nTop;
  ::SetWindowPos(GetSafeHwnd(), HWND_TOP, rcView.left, rcView.top, rcView.Width(), rcView.Height(),
                 SWP_SHOWWINDOW);

  CXTPDpiHelper* pDpi = XTPDpiHelper();
  m_nMenuWidth = pDpi->ScaleX(kMenuWidth, 96);
  const int nCommandHeight = pDpi->ScaleY(16, 96) + 10;
  const int nTabHeight = pDpi->ScaleY(30, 96) + 7;

  const CXTPRibbonBackstagePaintManager* pPaint = m_pBackstagePaintManager;
  const int nInset = pPaint ? pPaint->m_nCommandInset : 0;
  const int nIndent = pPaint ? pPaint->m_nTextIndent : 0;
  const int nIconGap = pPaint ? pPaint->m_nIconGap : 0;

  {
    CClientDC dc(this);
    CXTPImageManager* pImageManager = GetImageManager();
    // The widths need a pass of their own: items span the menu, so its final width must be known
    // before the first rectangle is set. Each caption is measured in the font of its kind.
    for (int i = 0; i < GetControlCount(); ++i) {
      CXTPControl* pControl = GetControl(i);
      if (!pControl->IsVisible(0)) continue;
      CFont* pOld = dc.SelectObject(IsCommand(pControl) ? &m_fntCommand : &m_fntTab);
      // With the default metrics 6, 15 and 7 this is 15 + 12 + 6 = 33 plus the text; an icon 16
      // wide adds 7 + 16 = 23. A text of 100 with such an icon thus asks for 156.
      int nWidth = nIndent + 2 * nInset + 6 + dc.GetTextExtent(pControl->GetCaption()).cx;
      dc.SelectObject(pOld);
      CXTPImageManagerIcon* pIcon =
          pImageManager ? pImageManager->GetImage(static_cast<UINT>(pControl->GetIconId()), 16)
                        : nullptr;
      if (pIcon) nWidth += nIconGap + pIcon->GetWidth();
      m_nMenuWidth = std::max(m_nMenuWidth, nWidth);
    }
  }

  // With commands 26 high the first takes 7 to 33 and the next starts at 35. Hidden items take no
  // room and keep their old rectangle.
  int y = kFirstItemTop;
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (!pControl->IsVisible(0)) continue;
    if (IsCommand(pControl)) {
      pControl->SetRect(CRect(nInset, y, m_nMenuWidth - nInset, y + nCommandHeight));
      y += nCommandHeight + 2;
    } else {
      pControl->SetRect(CRect(0, y, m_nMenuWidth, y + nTabHeight));
      y += nTabHeight + 1;
    }
  }

  if (auto* pTab = AsTab(m_pActiveControl); pTab && ::IsWindow(pTab->m_hwndControl)) {
    // A page larger than the area runs past the view's edges.
    const int cx = std::max(rcSite.Width(), m_nMenuWidth + pTab->m_nMinPageWidth) - m_nMenuWidth;
    const int cy = std::max(rcSite.Height() - nTop, pTab->m_nMinPageHeight + 2) - 2;
    ::SetWindowPos(pTab->m_hwndControl, nullptr, m_nMenuWidth, 2, cx, cy,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }

  Invalidate(FALSE);
}

// --- Opening and closing -------------------------------------------------------------------

BOOL CXTPRibbonBackstageView::Popup(CXTPControl* pControl, BOOL /*bSelectFirst*/) {
  auto* pSystemButton = dynamic_cast<CXTPRibbonControlSystemButton*>(pControl);
  if (!pSystemButton) return FALSE;

  m_pSystemButton = pSystemButton;
  if (!m_pCommandBars && pSystemButton->GetParent())
    SetCommandBars(pSystemButton->GetParent()->GetCommandBars());
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();

  // The flag is set while the view is being built and cleared again before SetTrackingMode, which
  // would otherwise see no change and return before telling the command bars.
  m_bTracking = TRUE;
  pSystemButton->OnSetPopup(TRUE);

  m_pFocusedControl = nullptr;
  m_pHighlightedControl = nullptr;

  ShowBackstageView();
  OnIdleUpdateCmdUI(TRUE, FALSE);

  m_bTracking = FALSE;
  SetTrackingMode(TRUE, TRUE, FALSE);
  return TRUE;
}

void CXTPRibbonBackstageView::ShowBackstageView() {
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  if (!hSite) return;

  if (!GetSafeHwnd()) {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), nullptr, nullptr);
    if (!CreateEx(0, lpszClass, nullptr, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                  CRect(0, 0, 0, 0), pSite, 0))
      return;
  }

  XTPHookManager()->SetHook(hSite, this);
  XTPKeyboardManager()->HookKeyboard(this);

  RecalcLayout();

  m_arrChildWindows.RemoveAll();
  for (HWND hChild = ::GetWindow(hSite, GW_CHILD); hChild;
       hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
    if (hChild == GetSafeHwnd() || ::GetDlgCtrlID(hChild) == kTopDockBarId) continue;
    // Tests the child's own style bit, not IsWindowVisible, which also depends on the parents.
    // Only windows hidden here are listed, so OnDestroy does not show one that was hidden before.
    const LONG_PTR nStyle = ::GetWindowLongPtrW(hChild, GWL_STYLE);
    if ((nStyle & WS_VISIBLE) && !(nStyle & WS_DISABLED)) {
      ::ShowWindow(hChild, SW_HIDE);
      m_arrChildWindows.Add(hChild);
    }
  }

  SetFocus();

  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (!pControl->IsItemDefault()) continue;
    m_pFocusedControl = pControl;
    if (!IsCommand(pControl) && pControl->GetEnabled()) SetActiveTab(pControl);
    break;
  }
  Invalidate(FALSE);
}

BOOL CXTPRibbonBackstageView::SetTrackingMode(int bMode, BOOL /*bSelectFirst*/,
                                              BOOL /*bKeyboard*/) {
  // The two negations compare truth values, so TRUE and another nonzero number count as the same
  // mode. A second close returns here.
  if (!m_bTracking == !bMode) return FALSE;
  m_bTracking = bMode;

  if (CXTPRibbonBar* pRibbon = GetRibbonBar()) {
    CXTPControls* pControls = pRibbon->GetControls();
    for (int i = 0; pControls && i < pControls->GetCount(); ++i)
      pControls->GetAt(i)->OnEnabledChanged();
  }

  if (!GetSafeHwnd()) return FALSE;

  if (!bMode) {
    // OnDestroy runs inside this call, so the hidden windows are back and the hooks are gone by
    // the time the site gets its message.
    DestroyWindow();
    CWnd* pSite = GetSite();
    if (pSite && ::IsWindow(pSite->GetSafeHwnd()))
      ::SendMessageW(pSite->GetSafeHwnd(), kPopupTrackingEnded, 0, reinterpret_cast<LPARAM>(this));
  }
  if (CXTPCommandBars* pCommandBars = GetCommandBars())
    pCommandBars->OnTrackingModeChanged(this, bMode);
  return TRUE;
}

void CXTPRibbonBackstageView::Close() { SetTrackingMode(FALSE, TRUE, FALSE); }

void CXTPRibbonBackstageView::OnCancel() { Close(); }

void CXTPRibbonBackstageView::OnDestroy() {
  // The window can also go down with its parent, past SetTrackingMode; clearing the flag here
  // makes a later Close return at once.
  m_bTracking = FALSE;

  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  // Unhooked first, so the site's messages during the restoring below no longer reach
  // OnHookMessage.
  if (hSite) XTPHookManager()->RemoveHook(hSite, this);

  // Only windows that are still the site's children come back; one that
  // was destroyed or moved elsewhere meanwhile is left alone.
  for (INT_PTR i = 0; i < m_arrChildWindows.GetSize(); ++i) {
    HWND hChild = m_arrChildWindows[i];
    if (hSite && ::IsWindow(hChild) && ::GetParent(hChild) == hSite)
      ::ShowWindow(hChild, SW_SHOWNOACTIVATE);
  }

  // A parent gets WM_DESTROY while its children still exist, so this is the last chance to move
  // the page back to the site before it would be destroyed too.
  SetActiveTab(nullptr);

  if (CXTPRibbonControlSystemButton* pSystemButton = m_pSystemButton) {
    pSystemButton->OnSetPopup(FALSE);
    if (CXTPCommandBar* pRibbon = pSystemButton->GetParent()) pRibbon->Redraw();
    if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->RecalcFrameLayout(FALSE);
  }
  XTPKeyboardManager()->UnhookKeyboard(this);
  m_pSystemButton = nullptr;

  CXTPCommandBar::OnDestroy();
}

// --- Hooks and pre-translation -------------------------------------------------------------

int CXTPRibbonBackstageView::OnHookMessage(HWND /*hWnd*/, UINT nMessage, WPARAM& wParam,
                                           LPARAM& /*lParam*/, LRESULT& /*lResult*/) {
  switch (nMessage) {
    case WM_WINDOWPOSCHANGED:
      RecalcLayout();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_KEYDOWN: {
      CWnd* pSite = GetSite();
      // A modal dialog disables its owner, so Escape closes nothing here while the site is
      // disabled.
      if (wParam == VK_ESCAPE && pSite && ::IsWindowEnabled(pSite->GetSafeHwnd())) {
        Close();
        return 1;
      }
      return 2;
    }
    case WM_KEYUP:
    case WM_MOUSEWHEEL:
      return 2;
    default:
      return 0;
  }
}

BOOL CXTPRibbonBackstageView::PreTranslateMessage(MSG* pMsg) {
  if (CXTPCommandBar::PreTranslateMessage(pMsg)) return TRUE;

  if (CFrameWnd* pFrame = GetTopLevelFrame(); pFrame && pFrame->m_bHelpMode) return FALSE;

  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
      pMsg->hwnd) {
    WCHAR szClass[16] = {};
    ::GetClassNameW(pMsg->hwnd, szClass, 16);
    // A multi-line edit would take Escape for itself, so the key is turned into IDCANCEL, which
    // reaches OnCancel. A cancel button blocks this if it exists and is disabled.
    if (::lstrcmpiW(szClass, L"Edit") == 0 &&
        (::GetWindowLongPtrW(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE)) {
      HWND hCancel = ::GetDlgItem(GetSafeHwnd(), IDCANCEL);
      if (!hCancel || ::IsWindowEnabled(hCancel)) {
        ::SendMessageW(GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        return TRUE;
      }
    }
  }

  const UINT nMessage = pMsg->message;
  if ((nMessage >= WM_KEYFIRST && nMessage <= 0x109) ||
      (nMessage >= WM_MOUSEFIRST && nMessage <= 0x209))
    return GetSafeHwnd() && ::IsDialogMessageW(GetSafeHwnd(), pMsg);
  return FALSE;
}

// --- Keyboard and mouse ------------------------------------------------------------------------

void CXTPRibbonBackstageView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  CXTPControls* pControls = GetControls();

  switch (nChar) {
    case VK_RETURN:
    case VK_SPACE:
      if (m_pFocusedControl && IsCommand(m_pFocusedControl) && m_pFocusedControl->GetEnabled())
        ExecuteCommand(m_pFocusedControl);
      break;
    case VK_ESCAPE:
      Close();
      break;
    case VK_DOWN:
    case VK_UP: {
      if (pControls->GetCount() == 0) break;
      // The walk starts at the focused item or, without one, at the active tab; -1 stands for
      // neither. If no next item is found the focus is cleared and the page stays.
      int nStart = GetControlIndex(m_pFocusedControl);
      if (nStart == -1) nStart = GetControlIndex(AsTab(m_pActiveControl));
      const int nNext = pControls->GetNext(nStart, nChar == VK_DOWN ? +1 : -1, TRUE, FALSE, TRUE);
      SetFocusedControl(nNext == -1 ? nullptr : pControls->GetAt(nNext));
      break;
    }
    case VK_TAB:
      if (CWnd* pPage = GetActivePage()) {
        HWND hPage = pPage->GetSafeHwnd();
        ::SetFocus(hPage);
        // TRUE says that wParam is a window handle, so the focus goes to the page's first tab
        // stop.
        HWND hFirst = ::GetNextDlgTabItem(hPage, nullptr, FALSE);
        ::SendMessageW(hPage, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hFirst), TRUE);
      }
      break;
    default:
      break;
  }
}

CXTPControl* CXTPRibbonBackstageView::HitTestEnabled(CPoint point) const {
  CXTPControl* pControl = GetControls()->HitTest(point);
  return pControl && pControl->GetEnabled() ? pControl : nullptr;
}

void CXTPRibbonBackstageView::SetHighlighted(CXTPControl* pControl) {
  if (pControl == m_pHighlightedControl) return;
  m_pHighlightedControl = pControl;
  if (pControl) {
    // A TME_LEAVE request is used up by one WM_MOUSELEAVE, so it is made again for each newly
    // highlighted item; without it the highlight would stay after the mouse has left.
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, GetSafeHwnd(), 0};
    ::TrackMouseEvent(&tme);
  }
  Invalidate(FALSE);
}

void CXTPRibbonBackstageView::OnMouseMove(UINT /*nFlags*/, CPoint point) {
  SetHighlighted(HitTestEnabled(point));
}

// The point lies outside the item rectangles, whose tops start at 7, so the hit test finds nothing
// and the highlight goes.
void CXTPRibbonBackstageView::OnMouseLeave() { SetHighlighted(HitTestEnabled(CPoint(-1, -1))); }

void CXTPRibbonBackstageView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  SetFocus();
  CXTPControl* pControl = HitTestEnabled(point);
  // A press picks the item and opens a tab's page at once; a command waits for the release. A
  // press on empty space clears the focus but leaves the page open.
  if (pControl != m_pFocusedControl) {
    m_pFocusedControl = pControl;
    if (pControl && !IsCommand(pControl)) SetActiveTab(pControl);
  }
  Invalidate(FALSE);
}

void CXTPRibbonBackstageView::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
  CXTPControl* pControl = GetControls()->HitTest(point);
  // The press made the item focused, so releasing over another command runs nothing.
  if (pControl && IsCommand(pControl) && pControl == m_pFocusedControl && pControl->GetEnabled())
    ExecuteCommand(pControl);
}

// --- Painting ----------------------------------------------------------------------------------

void CXTPRibbonBackstageView::PaintView(CDC* pDC) {
  if (!m_pBackstagePaintManager) return;
  m_pBackstagePaintManager->FillBackground(pDC, this);
  for (int i = 0; i < GetControlCount(); ++i) {
    // Set anew for each item, so a colour one DrawControl leaves behind does not reach the next.
    pDC->SetTextColor(RGB(0, 0, 0));
    m_pBackstagePaintManager->DrawControl(pDC, this, GetControl(i));
  }
}

void CXTPRibbonBackstageView::OnPaint() {
  CPaintDC dc(this);
  CXTPBufferDC memDC(dc);
  PaintView(&memDC);
}

LRESULT CXTPRibbonBackstageView::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  HDC hdc = reinterpret_cast<HDC>(wParam);
  if (!hdc) return 0;
  CRect rc;
  GetClientRect(&rc);
  CXTPBufferDC memDC(hdc, rc);
  PaintView(&memDC);
  return 0;
}
