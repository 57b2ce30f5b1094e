/*
 * Places a Windows trackbar as a child window in a command bar and keeps it in step with the
 * control. The window is created only in SetRect, once the bar has a window, so range, position
 * and style are also held in the control's fields. The trackbar's scroll messages come back
 * through OnChildNotify to OnScroll, which reads the new position and notifies the site. Mouse
 * messages are passed on to the bar where it needs them, since they go to the child window.
 */
#include "xtp/commandbars/XTPControlSlider.h"

#include <algorithm>

#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

constexpr int kSliderStyleSchema = 26;
constexpr int kMinThickness = 22;

}  // namespace

// --- The trackbar window ----------------------------------------------------------------

CPoint CXTPControlSliderCtrl::ToBar(LPARAM lParam) const {
  // The casts to short keep the sign: while the trackbar has the capture, the mouse may be left of
  // it, and 0xFFFB must then become -5, not 65531.
  POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  CXTPCommandBar* pBar = m_pControl ? m_pControl->GetParent() : nullptr;
  if (pBar && pBar->GetSafeHwnd()) ::MapWindowPoints(m_hWnd, pBar->GetSafeHwnd(), &pt, 1);
  return CPoint(pt);
}

BOOL CXTPControlSliderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam,
                                          LRESULT* pResult) {
  if (!m_pControl) return CSliderCtrl::OnChildNotify(message, wParam, lParam, pResult);
  if (message == WM_HSCROLL || message == WM_VSCROLL) {
    // Scroll messages are handled here completely; returning TRUE keeps them from further
    // processing.
    m_pControl->OnScroll(LOWORD(wParam), HIWORD(wParam));
    if (pResult) *pResult = 0;
    return TRUE;
  }
  CXTPCommandBar* pBar = m_pControl->GetParent();
  if (message == WM_CTLCOLORSTATIC && pBar && pBar->GetSafeHwnd()) {
    HDC hDC = reinterpret_cast<HDC>(wParam);
    CRect rc;
    ::GetWindowRect(m_hWnd, &rc);
    ::MapWindowPoints(nullptr, pBar->GetSafeHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    // Moves the origin so that the bar can draw in its own coordinates: with the trackbar at (40,
    // 3) in the bar, the bar's point (40, 3) lands on (0, 0) of this DC. The old origin is put
    // back afterwards, as the trackbar goes on drawing with the same DC.
    POINT ptOld;
    ::OffsetViewportOrgEx(hDC, -rc.left, -rc.top, &ptOld);
    pBar->DrawCommandBar(CDC::FromHandle(hDC), rc);
    ::SetViewportOrgEx(hDC, ptOld.x, ptOld.y, nullptr);
    ::SendMessageW(m_hWnd, TBM_CLEARSEL, FALSE, 0);
    // The trackbar draws over the bar's own background.
    if (pResult) *pResult = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
    return TRUE;
  }
  return CSliderCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CXTPControlSliderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  CXTPCommandBar* pBar = m_pControl ? m_pControl->GetParent() : nullptr;
  // The bar's tooltips need to see these messages, which Windows delivers to the trackbar and not
  // to the bar.
  if (pBar && pBar->m_pToolTipContext && pBar->GetSafeHwnd())
    pBar->m_pToolTipContext->FilterToolTipMessage(pBar, message, wParam, lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      // In customize mode a press may start moving the control but must not reach the trackbar, or
      // the thumb would move as well.
      if (pBar && pBar->IsCustomizeMode()) {
        if (pBar->IsCustomizable() && m_pControl->IsMovable())
          m_pControl->OnClick(FALSE, CPoint(0, 0));
        return 0;
      }
      break;
    case WM_RBUTTONDOWN:
      if (pBar && pBar->IsCustomizeMode()) {
        // The bar expects its own client coordinates, so the point is converted before the message
        // is sent on.
        const CPoint pt = ToBar(lParam);
        pBar->SendMessageW(WM_RBUTTONDOWN, wParam, MAKELPARAM(pt.x, pt.y));
        return 0;
      }
      break;
    case WM_MOUSEMOVE: {
      // The trackbar handles the move first, so a drag works as usual; then the bar gets it too
      // and can follow the mouse over this control.
      LRESULT lResult = CSliderCtrl::WindowProc(message, wParam, lParam);
      if (pBar && pBar->GetSafeHwnd()) {
        const CPoint pt = ToBar(lParam);
        pBar->SendMessageW(WM_MOUSEMOVE, wParam, MAKELPARAM(pt.x, pt.y));
      }
      return lResult;
    }
    default:
      break;
  }
  return CSliderCtrl::WindowProc(message, wParam, lParam);
}

// --- The control ----------------------------------------------------------------------------

CXTPControlSlider::CXTPControlSlider() : m_pSlider(new CXTPControlSliderCtrl(this)) {
  m_nWidth = 150;
}

CXTPControlSlider::~CXTPControlSlider() {
  // The window has to go before the object that handles its messages is deleted.
  DestroySlider();
  delete m_pSlider;
}

void CXTPControlSlider::DestroySlider() {
  if (m_pSlider && m_pSlider->GetSafeHwnd()) m_pSlider->DestroyWindow();
}

void CXTPControlSlider::OnEnabledChanged() {
  if (m_pSlider->GetSafeHwnd()) ::EnableWindow(m_pSlider->GetSafeHwnd(), GetEnabled());
}

void CXTPControlSlider::SetHideFlags(DWORD dwFlags) {
  if (m_dwHideFlags == dwFlags) return;
  m_dwHideFlags = dwFlags;
  // The window is shown only when no hide flag is left; a single one is enough to hide it.
  if (m_pSlider->GetSafeHwnd())
    ::SetWindowPos(m_pSlider->GetSafeHwnd(), nullptr, 0, 0, 0, 0,
                   SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE |
                       (dwFlags == 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  DelayLayoutParent();
}

void CXTPControlSlider::SetParent(CXTPCommandBar* pParent) {
  m_pParent = pParent;
  // The window is a child of the bar and cannot stay without it. The object is kept, so SetRect
  // can create a new window in another bar.
  if (!pParent) DestroySlider();
}

CSize CXTPControlSlider::GetSize(CDC* /*pDC*/) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  const int nThickness =
      std::max(kMinThickness, pPaintManager ? pPaintManager->GetTextHeight() : 0);
  // The direction is read from the window's own style, which OnBeforeLayout sets; before the
  // window exists the slider counts as horizontal.
  if (m_pSlider->GetSafeHwnd() && (m_pSlider->GetStyle() & TBS_VERT))
    return CSize(nThickness, m_nWidth);
  return CSize(m_nWidth, nThickness);
}

void CXTPControlSlider::OnBeforeLayout(int nLayoutMode) {
  HWND hWnd = m_pSlider->GetSafeHwnd();
  if (!hWnd) return;
  const LONG lStyle = ::GetWindowLongW(hWnd, GWL_STYLE);
  // Only the TBS_VERT bit follows the docking side; the other style bits stay as they are.
  const LONG lNew = (nLayoutMode & LM_VERTDOCK) ? (lStyle | TBS_VERT) : (lStyle & ~TBS_VERT);
  if (lNew != lStyle) ::SetWindowLongW(hWnd, GWL_STYLE, lNew);
}

void CXTPControlSlider::SetRect(CRect rcControl) {
  HWND hWnd = m_pSlider->GetSafeHwnd();
  HWND hBar = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  // Repeated layouts with the same rectangle end here, but only if the window exists and is in the
  // right bar.
  if (m_rcControl == rcControl && hWnd && ::GetParent(hWnd) == hBar) return;
  // A window left in another bar is destroyed and created again below, from the values held in the
  // fields.
  if (hWnd && ::GetParent(hWnd) != hBar) {
    DestroySlider();
    hWnd = nullptr;
  }
  m_rcControl = rcControl;
  if (!hBar) return;
  if (!hWnd) {
    // Created with an empty rectangle and without WS_VISIBLE, so nothing shows until it is placed
    // below.
    if (!m_pSlider->Create(m_dwSliderStyle | WS_CHILD, CRect(0, 0, 0, 0), m_pParent, 0)) return;
    hWnd = m_pSlider->GetSafeHwnd();
    ::SetWindowLongPtrW(hWnd, GWLP_ID, 0);
    // The range goes before the position, because a trackbar limits the position to its range: 150
    // of 0 to 200 would be cut to 100 under the default range.
    m_pSlider->SetRange(m_nMin, m_nMax, FALSE);
    ::SendMessageW(hWnd, TBM_SETPOS, TRUE, m_nPos);
  }
  CRect rc = rcControl;
  rc.DeflateRect(m_rcMargins.left, m_rcMargins.top, m_rcMargins.right, m_rcMargins.bottom);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  // In a menu the slider starts after the icon column, like the text of the other items: a gutter
  // of 30 and a padding of 4 move it by 32 pixels.
  if (pPaintManager && m_pParent->GetType() == xtpBarTypePopup &&
      m_pParent->GetPosition() == xtpBarPopup)
    rc.left +=
        pPaintManager->GetPopupGutterWidth(m_pParent) - 2 + pPaintManager->m_nPopupBarTextPadding;
  ::MoveWindow(hWnd, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
  ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE |
                     (m_dwHideFlags == 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  ::EnableWindow(hWnd, m_bEnabled != 0);
  ::InvalidateRect(hWnd, nullptr, FALSE);
}

void CXTPControlSlider::SetPos(int nPos) {
  HWND hWnd = m_pSlider->GetSafeHwnd();
  // Having the capture means that the user is dragging the thumb, so a position set by the program
  // is dropped and m_nPos stays too.
  if (hWnd && ::GetCapture() == hWnd) return;
  m_nPos = nPos;
  if (hWnd) ::SendMessageW(hWnd, TBM_SETPOS, TRUE, nPos);
}

void CXTPControlSlider::SetRange(int nMin, int nMax) {
  m_nMin = nMin;
  m_nMax = nMax;
  if (m_pSlider->GetSafeHwnd()) m_pSlider->SetRange(nMin, nMax, FALSE);
}

void CXTPControlSlider::OnScroll(UINT nSBCode, UINT /*nPos*/) {
  // The end of tracking brings no new position, so the site is not notified again.
  if (nSBCode == TB_ENDTRACK) return;
  HWND hWnd = m_pSlider->GetSafeHwnd();
  // The position is asked from the window because nPos carries one only for the thumb codes, not
  // for line and page steps.
  if (hWnd) m_nPos = static_cast<int>(::SendMessageW(hWnd, TBM_GETPOS, 0, 0));
  if (m_pParent) NotifySite(CBN_XTP_EXECUTE);
}

void CXTPControlSlider::OnRefresh() {
  if (m_pSlider->GetSafeHwnd()) ::InvalidateRect(m_pSlider->GetSafeHwnd(), nullptr, FALSE);
}

void CXTPControlSlider::OnClick(BOOL bKeyboard, CPoint pt) {
  if (bKeyboard || !IsCustomizeMode()) return;
  OnCustomizePress(pt);
}

void CXTPControlSlider::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPControl::DoPropExchange(pPX);
  const int nZero = 0, nHundred = 100;
  const DWORD dwStyle = TBS_BOTH | TBS_NOTICKS;
  pPX->ExchangeProp(L"Min", VT_I4, &m_nMin, &nZero);
  pPX->ExchangeProp(L"Max", VT_I4, &m_nMax, &nHundred);
  pPX->ExchangeProp(L"Pos", VT_I4, &m_nPos, &nZero);
  // Older layouts have no such value, and the style then stays as it is.
  if (pPX->GetSchema() >= kSliderStyleSchema)
    pPX->ExchangeProp(L"SliderStyle", VT_I4, &m_dwSliderStyle, &dwStyle);
}

void CXTPControlSlider::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControl::Copy(pControl, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlSlider*>(pControl);
  if (!pSource) return;
  SetRange(pSource->m_nMin, pSource->m_nMax);
  // With a window, the trackbar knows the current position best, so the source's field is brought
  // up to date before it is copied.
  if (HWND hSource = pSource->m_pSlider->GetSafeHwnd())
    pSource->m_nPos = static_cast<int>(::SendMessageW(hSource, TBM_GETPOS, 0, 0));
  SetPos(pSource->m_nPos);
  // The style is used when the window is created; a window that already exists keeps its own.
  m_dwSliderStyle = pSource->m_dwSliderStyle;
}
