// The edit field's keys and mouse: the keys it takes from the bar's hook,
// the number stepping of the spin buttons with auto-repeat and
// acceleration, and the modal press loops of the spin and buddy buttons.
#include <cwctype>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControlComboBoxAutoCompleteWnd.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/common/XTPLibraryLoop.h"

namespace {

constexpr UINT kEditSpinFirstDelay = 530;
constexpr UINT kEditSpinRepeatDelay = 100;

// The decimal integer at the start of the text; 0 when there is none.
int EditLeadingInteger(const CString& strText) {
  LPCWSTR p = strText;
  while (*p && std::iswspace(*p)) ++p;
  int nSign = 1;
  if (*p == L'+' || *p == L'-') nSign = *p++ == L'-' ? -1 : 1;
  long long v = 0;
  while (*p >= L'0' && *p <= L'9') {
    v = v * 10 + (*p++ - L'0');
    if (v > 0x7FFFFFFFLL) v = 0x7FFFFFFFLL;  // saturate rather than wrap
  }
  return static_cast<int>(v * nSign);
}

// The step of the auto-repeat after this many milliseconds held.
int EditSpinStepFor(DWORD dwElapsed) {
  const DWORD dwUnits = dwElapsed / 1024;
  return dwUnits < 2 ? 1 : dwUnits < 5 ? 5 : 20;
}

}  // namespace

// --- Spin --------------------------------------------------------------------------------

void CXTPControlEdit::OnSpin(int nStep, int nDirection) {
  if (m_pParent && NotifySite(nDirection > 0 ? XTP_EN_SPINUP : XTP_EN_SPINDOWN) != 0) return;
  if (nStep < 1) nStep = 1;
  long long v = EditLeadingInteger(GetEditText());
  v += static_cast<long long>(nStep) * nDirection;
  while (v % nStep != 0) v += nDirection;
  if (v > 0x7FFFFFFFLL) v = 0x7FFFFFFFLL;
  if (v < -0x7FFFFFFFLL - 1) v = -0x7FFFFFFFLL - 1;
  CString strText;
  strText.Format(L"%i", static_cast<int>(v));
  SetEditText(strText);
  if (m_pParent) NotifySite(XTP_EN_SPINCHANGED);
}

void CXTPControlEdit::ReselectInParent() {
  if (!m_pParent) return;
  m_pParent->SetSelected(-1, FALSE);
  m_pParent->SetSelected(m_nIndex, FALSE);
}

void CXTPControlEdit::TrackSpinButton(CPoint point) {
  ReselectInParent();
  const CRect rcSpin = GetSpinButtonsRect();
  const int nMiddle = (rcSpin.top + rcSpin.bottom) / 2;
  const BOOL bUp = point.y < nMiddle;
  const int nDirection = bUp ? 1 : -1;
  const int nState = bUp ? xtpEditPartSpinUp : xtpEditPartSpinDown;
  const CRect rcHalf = bUp ? CRect(rcSpin.left, rcSpin.top, rcSpin.right, nMiddle)
                           : CRect(rcSpin.left, nMiddle, rcSpin.right, rcSpin.bottom);
  m_bSelected = m_bPressed = nState;
  if (m_pParent) RedrawParent(FALSE);
  OnSpin(1, nDirection);

  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  if (!hWnd) {
    m_bPressed = 0;
    return;
  }
  auto& system = XTPCommandBarsSystemCalls();
  ::SetCapture(hWnd);
  ::SetTimer(hWnd, XTP_EDIT_SPIN_TIMER, kEditSpinFirstDelay, nullptr);
  DWORD dwStart = system.pfnGetTickCount();
  BOOL bFirstTimer = TRUE;
  InternalAddRef();
  {
    CXTPLibraryLoopScope libraryLoop;
    while (::GetCapture() == hWnd && m_pParent) {
      MSG msg;
      if (!::GetMessageW(&msg, nullptr, 0, 0)) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (msg.message == WM_LBUTTONUP) break;
      if (msg.message == WM_MOUSEMOVE) {
        CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
        if (msg.hwnd != hWnd) ::MapWindowPoints(msg.hwnd, hWnd, &pt, 1);
        if (OnSetSelected(rcHalf.PtInRect(pt) ? nState : 0)) {
          dwStart = system.pfnGetTickCount();
          RedrawParent(TRUE);
        }
        continue;
      }
      if (msg.message == WM_TIMER && msg.wParam == XTP_EDIT_SPIN_TIMER && msg.hwnd == hWnd) {
        if (m_bSelected) OnSpin(EditSpinStepFor(system.pfnGetTickCount() - dwStart), nDirection);
        if (bFirstTimer) {
          bFirstTimer = FALSE;
          ::SetTimer(hWnd, XTP_EDIT_SPIN_TIMER, kEditSpinRepeatDelay, nullptr);
        }
      }
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  ::KillTimer(hWnd, XTP_EDIT_SPIN_TIMER);
  m_bPressed = 0;
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  if (m_pParent) {
    RedrawParent(FALSE);
    if (m_pParent->GetPosition() != xtpBarPopup) m_pParent->SetTrackingMode(FALSE, TRUE, FALSE);
  }
  InternalRelease();
}

// --- Buddy button -------------------------------------------------------------------------

void CXTPControlEdit::TrackBuddyButton(CPoint /*point*/) {
  ReselectInParent();
  const CRect rcBuddy = GetBuddyButtonRect();
  m_bSelected = m_bPressed = xtpEditPartBuddy;
  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  if (!hWnd) {
    m_bSelected = xtpEditPartText;
    m_bPressed = 0;
    return;
  }
  RedrawParent(FALSE);
  ::SetCapture(hWnd);
  InternalAddRef();
  {
    CXTPLibraryLoopScope libraryLoop;
    while (::GetCapture() == hWnd && m_pParent) {
      MSG msg;
      if (!::GetMessageW(&msg, nullptr, 0, 0)) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (msg.message == WM_LBUTTONUP) break;
      if (msg.message == WM_MOUSEMOVE) {
        CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
        if (msg.hwnd != hWnd) ::MapWindowPoints(msg.hwnd, hWnd, &pt, 1);
        const int nValue = rcBuddy.PtInRect(pt) ? xtpEditPartBuddy : xtpEditPartText;
        if (nValue != m_bSelected) {
          m_bSelected = nValue;
          RedrawParent(TRUE);
        }
        continue;
      }
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  m_bPressed = 0;
  const BOOL bClick = m_bSelected == xtpEditPartBuddy;
  m_bSelected = xtpEditPartText;
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  if (m_pParent) RedrawParent(FALSE);
  if (bClick && m_pParent) NotifySite(XTP_EN_BUDDYCLICK);
  InternalRelease();
}

// --- Mouse --------------------------------------------------------------------------------

void CXTPControlEdit::OnClick(BOOL bKeyboard, CPoint pt) {
  if (IsCustomizeMode() && m_pParent) {
    OnCustomizePress(pt);
    return;
  }
  if (!bKeyboard) {
    if (m_bShowSpinButtons && GetSpinButtonsRect().PtInRect(pt)) {
      if (GetEnabled() && !m_bReadOnly) TrackSpinButton(pt);
      return;
    }
    if (m_nBuddyButtonId > 0 && GetBuddyButtonRect().PtInRect(pt)) {
      if (GetEnabled()) TrackBuddyButton(pt);
      return;
    }
  } else if (HasEditWindow() && ::GetFocus() == m_pEdit->GetSafeHwnd()) {
    OnExecute();
    return;
  }
  if (HasEditWindow()) m_pEdit->SetFocus();
}

void CXTPControlEdit::OnMouseMove(CPoint point) {
  if (!GetEnabled() || m_bSelected == 0) return;
  int nValue = m_bSelected;
  if (m_bShowSpinButtons) {
    const CRect rcSpin = GetSpinButtonsRect();
    if (rcSpin.PtInRect(point))
      nValue = point.y < (rcSpin.top + rcSpin.bottom) / 2 ? xtpEditPartSpinUp : xtpEditPartSpinDown;
    else if (nValue == xtpEditPartSpinUp || nValue == xtpEditPartSpinDown)
      nValue = xtpEditPartText;
  }
  if (m_nBuddyButtonId > 0) {
    if (GetBuddyButtonRect().PtInRect(point))
      nValue = xtpEditPartBuddy;
    else if (nValue == xtpEditPartBuddy)
      nValue = xtpEditPartText;
  }
  if (nValue == m_bSelected) return;
  m_bSelected = nValue;
  RedrawParent(FALSE);
}

void CXTPControlEdit::OnMouseHover() {
  if (!XTPMouseManager()->IsMouseLocked()) CXTPControl::OnMouseHover();
}

// --- Keys ---------------------------------------------------------------------------------

int CXTPControlEdit::OnHookKeyDown(UINT nChar, LPARAM lParam) {
  if (!m_bFocused || !HasEditWindow()) return 0;
  if (IsImeMode()) return 2;
  if (nChar == VK_RETURN || nChar == VK_TAB) return 0;
  if (nChar == VK_ESCAPE) {
    const BOOL bPopupBar = m_pParent && m_pParent->GetType() == xtpBarTypePopup;
    SetEditText(m_strLastText);
    SetFocused(FALSE);
    return bPopupBar ? 1 : 0;
  }
  if (::GetKeyState(VK_MENU) < 0 && ::GetKeyState(VK_CONTROL) >= 0) {
    CXTPCommandBars* pCommandBars = GetCommandBars();
    if (pCommandBars && pCommandBars->OnFrameAccel(nChar)) return 1;
  }
  if (GetEnabled() && m_bShowSpinButtons && (nChar == VK_UP || nChar == VK_DOWN) && !m_bReadOnly) {
    OnSpin(1, nChar == VK_UP ? 1 : -1);
    if (HasEditWindow() && ::GetFocus() == m_pEdit->GetSafeHwnd()) {
      m_pEdit->SetSel(0, -1);
      m_pEdit->SendMessage(EM_SCROLLCARET);
    }
    return 1;
  }
  if (m_pAutoCompleteWnd && m_pAutoCompleteWnd->PreTranslateKey(nChar, lParam)) return 1;
  return m_pEdit->PreTranslateKey(nChar, lParam) ? 1 : 2;
}
