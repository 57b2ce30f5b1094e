/*
 * Lays out, paints and resizes a toolbar that hosts a child window under a caption strip. The
 * docking and floating layout calls pass their stored client size to CalcSize, which adds borders
 * and caption and, while measuring, also creates and places the caption controls. OnNcHitTest
 * turns the outer pixels into resize codes, and ResizeTo converts a dragged window rectangle back
 * into a client size, stores it and lays out again. OnSize then fits the child inside GetBorders.
 * HitTestTracking relies on the caption height that the last CalcSize left behind.
 */
#include "xtp/commandbars/XTPDialogBar.h"

#include <algorithm>

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPGdiObjectDC.h"

namespace {

constexpr DWORD kHideButtonFlags = 0x1A;
constexpr DWORD kCaptionPopupFlags = 0x1E;
// Width in pixels of the edge band that resizes; it equals the default m_rcBorders, so by default
// the band stays off the caption and the child.
constexpr int kResizeBorder = 3;

// The focus window is the bar, inside it, or owned from inside it.
BOOL FocusInside(HWND hBar) {
  HWND hFocus = ::GetFocus();
  if (!hBar || !hFocus) return FALSE;
  if (hFocus == hBar || ::IsChild(hBar, hFocus)) return TRUE;
  // A popup window opened from a control inside the bar is not the bar's child, so its owner, or
  // failing that its parent, is tested instead.
  HWND hOwner = ::GetWindow(hFocus, GW_OWNER);
  if (!hOwner) hOwner = ::GetParent(hFocus);
  return hOwner && ::IsChild(hBar, hOwner);
}

}  // namespace

// --- The close button -------------------------------------------------------------------

CXTPDialogBar::CControlButtonHide::CControlButtonHide() { m_dwFlags = kHideButtonFlags; }

void CXTPDialogBar::CControlButtonHide::OnExecute() {
  // Hides the bar without destroying it, so it can be shown again; with a parent that is no
  // toolbar, nothing happens.
  if (auto* pBar = dynamic_cast<CXTPToolBar*>(m_pParent)) pBar->SetVisible(FALSE);
}

void CXTPDialogBar::CControlButtonHide::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager) return;
  // CreatePointFont takes tenths of a point and scales by the device's resolution. The factor
  // cancels that scaling, so the glyph keeps its pixel size in the fixed 16-pixel button: at 96
  // dpi the result is 80, at 144 dpi it is 53, both about 11 pixels high. The lower bound of 1
  // prevents a zero divisor.
  const int nPointSize = ::MulDiv(80, 96, std::max(1, pDC->GetDeviceCaps(LOGPIXELSY)));
  CFont font;
  font.CreatePointFont(nPointSize, L"Marlett", pDC);
  CFont* pOldFont = pDC->SelectObject(&font);
  pPaintManager->DrawControlStateBackground(pDC, this);
  pDC->SetTextColor(pPaintManager->GetControlStateTextColor(this));
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  CRect rc = m_rcControl;
  // In the Marlett font the letter r is the close cross.
  pDC->DrawText(L"r", 1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  pDC->SetBkMode(nOldMode);
  // The font must be out of the DC before its destructor runs, since GDI does not delete a
  // selected font properly.
  pDC->SelectObject(pOldFont);
}

// --- The caption control ----------------------------------------------------------------

CXTPDialogBar::CControlCaptionPopup::CControlCaptionPopup() { m_dwFlags = kCaptionPopupFlags; }

void CXTPDialogBar::CControlCaptionPopup::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager) return;
  CXTPFontDC font(pDC, pPaintManager->GetRegularFont());
  // Without commands the caption is a plain title and shows no control state background.
  if (m_bHasDropDown) {
    pPaintManager->DrawControlStateBackground(pDC, this);
    pDC->SetTextColor(pPaintManager->GetControlStateTextColor(this));
  } else {
    pDC->SetTextColor(GetXtremeColor(COLOR_BTNTEXT));
  }
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  CRect rcText = m_rcControl;
  // The 15 pixels on the right keep the text clear of the triangle, which reaches from 13 to 5
  // pixels before the edge.
  rcText.DeflateRect(2, 0, m_bHasDropDown ? 15 : 2, 0);
  CString strCaption = GetCaption();
  pDC->DrawText(strCaption, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  pDC->SetBkMode(nOldMode);
  if (m_bHasDropDown) {
    const int nRight = m_rcControl.right;
    const int nMiddle = m_rcControl.CenterPoint().y;
    CXTPPaintManager::FillTriangle(pDC, pDC->GetTextColor(), CPoint(nRight - 13, nMiddle - 2),
                                   CPoint(nRight - 5, nMiddle - 2), CPoint(nRight - 9, nMiddle + 2));
  }
}

BOOL CXTPDialogBar::CControlCaptionPopup::OnSetPopup(BOOL bPopup) {
  // With no commands to show, the request is reported as handled and nothing opens.
  if (!m_bHasDropDown) return TRUE;
  return CXTPControlPopup::OnSetPopup(bPopup);
}

void CXTPDialogBar::CControlCaptionPopup::AdjustExcludeRect(CRect& rc, BOOL /*bVertical*/) {
  // The caption runs horizontally on any dock side, so the caller's orientation is replaced by
  // FALSE.
  CXTPControlPopup::AdjustExcludeRect(rc, FALSE);
}

// --- The caption popup bar --------------------------------------------------------------

CXTPDialogBar::CCaptionPopupBar::CCaptionPopupBar() { m_popupFlags = xtpPopupFlip; }

void CXTPDialogBar::CCaptionPopupBar::UpdateLocation() {
  // The base class runs first because its position and flags are overwritten below; they stand
  // when there is no control, parent or window to align to.
  CXTPPopupBar::UpdateLocation();
  CXTPControlPopup* pControl = m_pControlPopup;
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  if (!pControl || !pParent || !pParent->GetSafeHwnd()) return;
  CRect rc = pControl->GetRect();
  pParent->ClientToScreen(&rc);
  m_ptPopup = CPoint(rc.left, rc.bottom);
  m_popupFlags = xtpPopupLeft | xtpPopupFlip;
}

// --- The bar ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CXTPDialogBar, CXTPToolBar)
  ON_WM_NCHITTEST()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CXTPDialogBar::CXTPDialogBar() {
  m_bCustomizable = FALSE;
  m_pPopupBar = new CCaptionPopupBar;
}

CXTPDialogBar::~CXTPDialogBar() {
  // Gives up the bar's own reference instead of deleting, because the popup is also handed to the
  // caption control.
  if (m_pPopupBar) m_pPopupBar->InternalRelease();
  m_pPopupBar = nullptr;
}

CSize CXTPDialogBar::MeasureCaption() {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager) return CSize(0, 0);
  // Before the window exists the screen DC is used, so a layout can be measured early.
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPFontDC font(&dc, pPaintManager->GetCommandBarFont(this));
  return pPaintManager->DrawBarGripper(&dc, this, FALSE);
}

// With a 200 by 200 client, borders of 3 and a caption 20 high, the window is 206 by 226 and
// m_nCaptionHeight is 23. The controls then start at 3 + 10 - 8 = 5, the close button spans 187 to
// 203, and the caption ends at 187.
CSize CXTPDialogBar::CalcSize(int nLength, DWORD dwMode, int nClientWidth, int nClientHeight) {
  CSize sz(nClientWidth + m_rcBorders.left + m_rcBorders.right,
           nClientHeight + m_rcBorders.top + m_rcBorders.bottom);
  // Grows the size along the docked side up to nLength and leaves a larger size alone.
  auto stretch = [&] {
    if (!(dwMode & LM_STRETCH)) return;
    if (dwMode & LM_VERTDOCK)
      sz.cy = std::max(sz.cy, static_cast<LONG>(nLength));
    else
      sz.cx = std::max(sz.cx, static_cast<LONG>(nLength));
  };
  if (!m_bCaptionVisible) {
    m_nCaptionHeight = 0;
    stretch();
    return sz;
  }
  const CSize szCaption = MeasureCaption();
  sz.cy += szCaption.cy;
  m_nCaptionHeight = m_rcBorders.top + szCaption.cy;
  stretch();
  // With a visible caption the stretched length is also capped. When the flags agree on the axis
  // it ends up exactly nLength: a width of 206 becomes 150 for a length of 150, which keeps the
  // close button within the row.
  if (dwMode & LM_STRETCH) {
    if (dwMode & LM_HORZ)
      sz.cx = std::min(sz.cx, static_cast<LONG>(nLength));
    else
      sz.cy = std::min(sz.cy, static_cast<LONG>(nLength));
  }
  // Centers the 16-pixel controls on the caption's height.
  const int nControlTop = m_rcBorders.top + szCaption.cy / 2 - 8;
  int nCaptionRight = sz.cx - m_rcBorders.right;
  CXTPControl* pHide = m_pControls->FindControl(XTP_ID_TOOLBAR_HIDE);
  if (!pHide && m_bCloseable) {
    pHide = m_pControls->AddControl(new CControlButtonHide, XTP_ID_TOOLBAR_HIDE, nullptr, -1, TRUE);
  } else if (pHide && !m_bCloseable) {
    pHide->SetHideFlags(xtpHideGeneric);
  } else if (pHide) {
    CRect rcHide(nCaptionRight - 16, nControlTop, nCaptionRight, nControlTop + 16);
    pHide->SetRect(rcHide);
    // The caption control ends where the button begins, so the two do not overlap.
    nCaptionRight = rcHide.left;
  }
  auto* pCaption =
      dynamic_cast<CControlCaptionPopup*>(m_pControls->FindControl(XTP_ID_DIALOGBAR_CAPTION));
  if (!pCaption) {
    pCaption = new CControlCaptionPopup;
    m_pControls->AddControl(pCaption, XTP_ID_DIALOGBAR_CAPTION, nullptr, -1, TRUE);
    pCaption->SetCommandBar(m_pPopupBar);
  }
  // Worked out anew on each layout, so commands added to the popup make the arrow appear after the
  // next one.
  pCaption->m_bHasDropDown = m_bCaptionPopup && m_pPopupBar->GetControlCount() > 0;
  pCaption->SetRect(CRect(m_rcBorders.left + szCaption.cx, nControlTop, nCaptionRight,
                          nControlTop + 16));
  CString strCaption = m_strCaption;
  // A caption set on the bar wins; the window text serves when it is empty.
  if (strCaption.IsEmpty() && GetSafeHwnd()) GetWindowText(strCaption);
  pCaption->SetCaption(strCaption);
  return sz;
}

CSize CXTPDialogBar::CalcDockingLayout(int nLength, DWORD dwMode, int /*nWidth*/) {
  return CalcSize(nLength, dwMode, m_szDockingClient.cx, m_szDockingClient.cy);
}

CSize CXTPDialogBar::CalcDynamicLayout(int /*nLength*/, DWORD dwMode) {
  // The length matters just under LM_STRETCH; otherwise the stored floating client size alone sets
  // the result.
  return CalcSize(32000, dwMode, m_szFloatingClient.cx, m_szFloatingClient.cy);
}

CRect CXTPDialogBar::GetBorders() {
  CRect rc = m_rcBorders;
  // Measures again instead of reading m_nCaptionHeight, so the result does not depend on an
  // earlier CalcSize.
  if (m_bCaptionVisible) rc.top += MeasureCaption().cy;
  return rc;
}

void CXTPDialogBar::ResizeTo(int nHitTest, CRect rcWindow) {
  // A rectangle below the minimum is ignored as a whole, not clamped, so the bar keeps its last
  // accepted size.
  if (rcWindow.Width() < m_szMinTrackRect.cx || rcWindow.Height() < m_szMinTrackRect.cy) return;
  CRect rcBorders = GetBorders();
  // Reverses the sum in CalcSize: with the same borders and caption, a window of 306 by 326 gives
  // a client of 300 by 300.
  CSize szClient(rcWindow.Width() - rcBorders.left - rcBorders.right,
                 rcWindow.Height() - rcBorders.top - rcBorders.bottom);
  if (IsFloating()) {
    m_szFloatingClient = szClient;
    // Called for its side effect of placing the caption controls at the new width; the returned
    // size is not needed, as the window takes rcWindow.
    CalcDynamicLayout(0, LM_HORZ | LM_COMMIT);
    // The rectangle is the screen's; a child window is placed in its parent.
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent && (GetStyle() & WS_CHILD))
      ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rcWindow), 2);
    MoveWindow(rcWindow);
    Redraw(nullptr, FALSE);
    return;
  }
  // A docked drag changes one dimension. The other may come from stretching along the dock side,
  // and storing it would overwrite the bar's own size.
  if (nHitTest == HTLEFT || nHitTest == HTRIGHT)
    m_szDockingClient.cx = szClient.cx;
  else
    m_szDockingClient.cy = szClient.cy;
  OnRecalcLayout();
}

void CXTPDialogBar::MoveChild(CRect rcClient) {
  // The child is not owned and may already be destroyed while its handle is still stored here.
  if (!m_hwndChild || !::IsWindow(m_hwndChild)) return;
  CRect rcBorders = GetBorders();
  rcClient.DeflateRect(rcBorders);
  ::SetWindowPos(m_hwndChild, nullptr, rcClient.left, rcClient.top, rcClient.Width(),
                 rcClient.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(m_hwndChild, nullptr, FALSE);
}

void CXTPDialogBar::OnSize(UINT nType, int cx, int cy) {
  CXTPToolBar::OnSize(nType, cx, cy);
  MoveChild(CRect(0, 0, cx, cy));
}

int CXTPDialogBar::HitTestTracking(CPoint ptScreen) const {
  CRect rc;
  ::GetWindowRect(m_hWnd, &rc);
  // With the caption hidden the height is 0, the rectangle is empty, and every point gives -2.
  rc.bottom = rc.top + m_nCaptionHeight;
  return rc.PtInRect(ptScreen) ? 1 : -2;
}

LRESULT CXTPDialogBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
  const BOOL bActive = FocusInside(m_hWnd);
  // Focus is polled at idle time, and the bar is redrawn just when the state flips, not on every
  // pass.
  if (bActive != m_bActive) {
    m_bActive = bActive;
    Redraw(nullptr, FALSE);
  }
  return CXTPToolBar::OnIdleUpdateCmdUI(wParam, lParam);
}

LRESULT CXTPDialogBar::OnNcHitTest(CPoint point) {
  if (!m_bResizable) return CXTPToolBar::OnNcHitTest(point);
  CRect rc;
  GetWindowRect(&rc);
  rc.DeflateRect(kResizeBorder, kResizeBorder);
  const BOOL bStretched = (m_dwFlags & xtpFlagStretched) != 0;
  if (IsFloating()) {
    // Corners are tested before the plain edges, since a corner point lies in two bands.
    if (point.y < rc.top) {
      if (point.x < rc.left) return HTTOPLEFT;
      if (point.x >= rc.right) return HTTOPRIGHT;
      return HTTOP;
    }
    if (point.y >= rc.bottom) {
      if (point.x < rc.left) return HTBOTTOMLEFT;
      if (point.x >= rc.right) return HTBOTTOMRIGHT;
      return HTBOTTOM;
    }
    if (point.x < rc.left) return HTLEFT;
    if (point.x >= rc.right) return HTRIGHT;
    // Inside the band the answer comes from CXTPCommandBar directly, bypassing the CXTPToolBar
    // handler used for bars that cannot be resized.
    return CXTPCommandBar::OnNcHitTest(point);
  }
  const XTPBarPosition position = GetPosition();
  // A docked bar resizes at the edge facing away from its dock side: the top edge when docked at
  // the bottom, the left edge when docked at the right. The edge at the end of its length works
  // too, unless the bar is stretched, because its length then follows the row. A stretched bar
  // docked left thus offers just its right edge.
  if (position == xtpBarBottom) {
    if (point.y <= rc.top) return HTTOP;
  } else if (point.y >= rc.bottom &&
             !(bStretched && (position == xtpBarLeft || position == xtpBarRight))) {
    return HTBOTTOM;
  }
  if (position == xtpBarRight) {
    if (point.x <= rc.left) return HTLEFT;
  } else if (point.x >= rc.right &&
             !(bStretched && (position == xtpBarTop || position == xtpBarBottom))) {
    return HTRIGHT;
  }
  return CXTPCommandBar::OnNcHitTest(point);
}
