// The keyboard from the site into the bars: Alt and the keyboard cues,
// Alt + letter mnemonics, accelerators, the wheel while bars track, and
// Ctrl + Tab between toolbars.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPWindowActivation.h"

namespace {

// Bit 29 of a key message's lParam, set while Alt is held. WM_SYSKEYDOWN also arrives without it
// when no window has the focus.
constexpr LPARAM kAltContextBit = 0x20000000;
// Compared as a whole value, while the two constants below are tested as bits. A setting of 3 is
// therefore not off and still has the all-toolbars bit.
constexpr int kCuesUseOff = 2;
constexpr int kCuesUseAllToolBars = 0x1;
constexpr int kCuesUseExplicitOnly = 0x4;
constexpr UINT kMenuBarId = 1;

BOOL KeyboardIsNumpadKey(UINT nKey) { return nKey >= VK_NUMPAD0 && nKey <= VK_NUMPAD9; }

BOOL KeyboardBarShown(const CXTPCommandBar* pBar) {
  HWND hWnd = pBar->GetSafeHwnd();
  if (!pBar->IsVisible() || !hWnd || !::IsWindowVisible(hWnd)) return FALSE;
  RECT rc;
  ::GetWindowRect(hWnd, &rc);
  // A window can be visible and still have no area. Such a bar counts as not shown, so the
  // keyboard never lands on it.
  return !::IsRectEmpty(&rc);
}

// Enabled as the control's bar sees it; customize mode enables only what
// takes its state from an action (the control's own rule).
BOOL KeyboardControlEnabled(const CXTPControl* pControl) { return pControl->GetEnabled() != 0; }

}  // namespace

// --- Bars of the list -------------------------------------------------------------------

int CXTPCommandBars::IndexOf(const CXTPCommandBar* pCommandBar) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrBars[i] == pCommandBar) return i;
  return -1;
}

CXTPMenuBar* CXTPCommandBars::GetMenuBar() const {
  for (int i = 0; i < GetCount(); ++i) {
    // The first bar with this id decides. If it is not a CXTPMenuBar the result is null and the
    // search does not go on.
    if (m_arrBars[i]->GetBarID() != kMenuBarId) continue;
    return dynamic_cast<CXTPMenuBar*>(m_arrBars[i]);
  }
  return nullptr;
}

// Returns the index of the next shown bar, or -1. Started from a real index it wraps round and
// gives that same index back when no other bar is shown, even if that bar is hidden itself, so
// callers compare the result with their start.
int CXTPCommandBars::GetNextVisibleBar(int nIndex, int nDirection) const {
  const int nCount = GetCount();
  if (nCount == 0) return -1;
  // An index off the list would never come round again.
  if (nIndex < -1 || nIndex >= nCount) nIndex = -1;
  if (nIndex == -1) {
    // From the list's end that the direction starts at, without wrapping.
    for (int n = 0; n < nCount; ++n) {
      int i = nDirection < 0 ? nCount - 1 - n : n;
      if (KeyboardBarShown(m_arrBars[i])) return i;
    }
    return -1;
  }
  int i = nIndex;
  for (;;) {
    // The second remainder keeps a backward step in range, since % can be negative in C++. With 4
    // bars, index 0 and direction -1, (-1 % 4 + 4) % 4 gives 3.
    i = ((i + nDirection) % nCount + nCount) % nCount;
    if (i == nIndex || KeyboardBarShown(m_arrBars[i])) return i;
  }
}

// --- Keyboard cues and the site's messages --------------------------------------------------

BOOL CXTPCommandBars::PreTranslateFrameMessage(MSG* pMsg) {
  CXTPMouseManager* pMouse = GetMouseManager();
  const UINT message = pMsg->message;
  HWND hSite = m_pFrame ? m_pFrame->GetSafeHwnd() : nullptr;

  if (message == WM_SYSKEYDOWN && (pMsg->lParam & kAltContextBit) && !pMouse->IsMouseLocked() &&
      pMouse->GetTrackedCount() == 0 && XTPIsTopOwnerForeground(hSite)) {
    const UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (nKey == VK_MENU) {
      // Alt alone only shows the cues. FALSE lets the message go on to its normal handling.
      SetKeyboardCuesShown(TRUE);
      return FALSE;
    }
    const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    if (nKey != 0 && !(m_bIgnoreShiftMenuKey && bShift) && OnFrameAccel(nKey)) return TRUE;
  }
  if ((message == WM_SYSKEYUP || message == WM_KEYUP) && m_bUseKeyboardCues &&
      m_bKeyboardCuesVisible && pMouse->GetTrackedCount() == 0)
    SetKeyboardCuesShown(FALSE);
  // While bars track, these messages go to the keyboard hooks and are used up whatever the hooks
  // answer.
  if ((message == WM_CONTEXTMENU || message == WM_SYSKEYUP) && pMouse->GetTrackedCount() > 0) {
    XTPKeyboardManager()->ProcessKeyboardHooks(message, pMsg->wParam, pMsg->lParam);
    return TRUE;
  }
  if (message == WM_MOUSEWHEEL) {
    CXTPKeyboardManager* pKeyboard = XTPKeyboardManagerIfAny();
    // With clients registered their answer is final: the ribbon tabs do not see the wheel, even if
    // the answer is FALSE.
    if (pKeyboard && pKeyboard->GetClientCount() > 0)
      return pKeyboard->ProcessKeyboardHooks(message, pMsg->wParam, pMsg->lParam);
    CXTPMenuBar* pMenuBar = GetMenuBar();
    // The wheel distance is the signed high word, hence the cast to short: -120 passes TRUE and
    // 120 passes FALSE.
    if (pMenuBar && pMenuBar->GetType() == xtpBarTypeRibbon &&
        pMenuBar->OnTabsMouseWheel(static_cast<short>(HIWORD(pMsg->wParam)) <= 0))
      return TRUE;
  }
  if (message >= WM_KEYDOWN && message < 0x10A && m_pShortcutManager &&
      m_pShortcutManager->TranslateAccelerator(pMsg))
    return TRUE;
  return FALSE;
}

BOOL CXTPCommandBars::OnFrameAccel(UINT chAccel) {
  const int nCuesUse = m_pOptions->keyboardCuesUse;
  if (nCuesUse == kCuesUseOff) return FALSE;
  if (KeyboardIsNumpadKey(chAccel) && !m_pOptions->bUseNumpadMnemonics) return FALSE;
  // Keys that give no character, such as the arrows, cannot be a mnemonic.
  if (::MapVirtualKeyW(chAccel, MAPVK_VK_TO_CHAR) == 0) return FALSE;

  CXTPCommandBar* pTarget = nullptr;
  CXTPToolBar* pMenuBar = GetMenuBar();
  if (pMenuBar && pMenuBar->IsVisible()) pTarget = pMenuBar;
  BOOL bVisibleTaken = FALSE;
  for (int i = 0; i < GetCount(); ++i) {
    CXTPToolBar* pBar = GetAt(i);
    // A tracking bar takes precedence over the menu bar and ends the search. A plain toolbar is
    // taken only when there is no visible menu bar and the setting allows all toolbars.
    if (pBar->IsTrackingMode()) {
      pTarget = pBar;
      break;
    }
    if ((nCuesUse & kCuesUseAllToolBars) && !pTarget && !bVisibleTaken && pBar->IsVisible()) {
      pTarget = pBar;
      bVisibleTaken = TRUE;
    }
  }
  if (!pTarget || !pTarget->IsVisible()) return FALSE;
  if (pTarget->OnAccelKey(chAccel)) return TRUE;

  BOOL bAmbiguous = FALSE;
  CXTPControl* pControl = FindMnemonicControl(pTarget, chAccel, bAmbiguous);
  if (!pControl) return FALSE;
  CXTPCommandBar* pParent = pControl->GetParent();
  if (!pParent) return FALSE;

  // Executing may release the bar.
  pParent->InternalAddRef();
  if (!pParent->IsTrackingMode()) ClosePopups();
  SetKeyboardCuesShown(TRUE);
  m_nKeyboardTipsLevel = 1;
  pParent->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  pParent->SetSelected(pControl->GetIndex(), xtpSelectByKeyboard);
  // An ambiguous letter only selects. FindMnemonicControl starts behind the selected control, so
  // pressing the letter again moves on to the next match.
  if (!bAmbiguous) pControl->Execute();
  pParent->InternalRelease();
  return TRUE;
}

// pControls is in and out: when the walk moves to another toolbar it is switched to that bar's
// controls. The index of the returned control is valid only together with the updated pControls.
CXTPControl* CXTPCommandBars::GetNextMnemonicControl(CXTPControls*& pControls, int nIndex) {
  const int nFound = pControls->GetCount() ? XTPNextKeyboardSelectable(pControls, nIndex) : -1;
  // An index not above nIndex means that the search wrapped or found nothing. Without the
  // all-toolbars bit that answer stands; with it the walk leaves the bar instead.
  if (!(m_pOptions->keyboardCuesUse & kCuesUseAllToolBars) || nFound > nIndex)
    return nFound == -1 ? nullptr : pControls->GetAt(nFound);

  // Past this bar's last control the walk goes on in the next visible
  // toolbar, round to this bar's first control.
  const int nStartBar = IndexOf(pControls->GetParent());
  int nBar = nStartBar;
  for (int nGuard = 0; nGuard <= GetCount(); ++nGuard) {
    nBar = GetNextVisibleBar(nBar, +1);
    if (nBar == -1) return nullptr;
    CXTPControls* pBarControls = GetAt(nBar)->GetControls();
    const int nFirst = pBarControls->GetCount() ? XTPNextKeyboardSelectable(pBarControls, -1) : -1;
    if (nFirst != -1) {
      pControls = pBarControls;
      return pControls->GetAt(nFirst);
    }
    if (nBar == nStartBar) return nullptr;
  }
  return nullptr;
}

// A marked letter beats a first letter. Two marked matches return the first one and set
// bAmbiguous; first-letter matches count only when no marked one exists.
CXTPControl* CXTPCommandBars::FindMnemonicControl(CXTPCommandBar* pCommandBar, UINT chAccel,
                                                  BOOL& bAmbiguous) {
  bAmbiguous = FALSE;
  CXTPControls* pControls = pCommandBar->GetControls();
  CXTPControl* pFirst = GetNextMnemonicControl(pControls, pCommandBar->GetSelected());
  if (!pFirst) return nullptr;
  const BOOL bExplicitOnly = (m_pOptions->keyboardCuesUse & kCuesUseExplicitOnly) != 0;

  CXTPControl* pExplicit = nullptr;
  CXTPControl* pImplicit = nullptr;
  CXTPControl* pCandidate = pFirst;
  // Every control of every bar is visited at most once.
  int nGuard = 0;
  for (int i = 0; i < GetCount(); ++i) nGuard += GetAt(i)->GetControlCount();
  nGuard += pCommandBar->GetControlCount() + 1;
  do {
    CString strCaption = pCandidate->IsCaptionVisible() ? pCandidate->GetCaption() : CString();
    if (!strCaption.IsEmpty() && !pCandidate->m_pRibbonGroup && KeyboardControlEnabled(pCandidate)) {
      const int nPos = CXTPShortcutManager::FindAccelPos(strCaption);
      // For a marker at position 1 the character at 2 is compared. A marker at the very end has no
      // letter behind it, and the caption falls back to the first-letter rule.
      if (nPos != -1 && nPos < strCaption.GetLength() - 1) {
        if (CXTPShortcutManager::CompareAccelKey(strCaption[nPos + 1], chAccel)) {
          if (pExplicit) {
            bAmbiguous = TRUE;
            return pExplicit;
          }
          pExplicit = pCandidate;
        }
      } else if (!bExplicitOnly && CXTPShortcutManager::CompareAccelKey(strCaption[0], chAccel)) {
        CXTPCommandBar* pBar = pCandidate->GetParent();
        // Unmarked captions answer only on a menu bar or a tracking bar, so Alt + letter does not
        // set off ordinary toolbar buttons by their first letter.
        if (pBar && (pBar->GetType() == xtpBarTypeMenuBar || pBar->IsTrackingMode())) {
          if (!pImplicit)
            pImplicit = pCandidate;
          else
            bAmbiguous = TRUE;
        }
      }
    }
    pCandidate = GetNextMnemonicControl(pControls, pCandidate->GetIndex());
  } while (pCandidate && pCandidate != pFirst && --nGuard > 0);

  if (pExplicit) {
    // Several first-letter matches may have set the flag on the way. The single marked match makes
    // them irrelevant.
    bAmbiguous = FALSE;
    return pExplicit;
  }
  return pImplicit;
}

// Direction 0 activates the given bar itself. Any other direction needs a second shown bar and
// otherwise returns FALSE with nothing changed.
BOOL CXTPCommandBars::ActivateNextBar(CXTPToolBar* pCommandBar, int nDirection) {
  if (!pCommandBar) return FALSE;
  if (nDirection != 0) {
    if (GetCount() < 2) return FALSE;
    const int nNext = GetNextVisibleBar(IndexOf(pCommandBar), nDirection);
    if (nNext == -1 || GetAt(nNext) == pCommandBar) return FALSE;
    pCommandBar = GetAt(nNext);
  }
  // The reference keeps the bar alive while closing popups and changing the tracking mode run
  // other code.
  pCommandBar->InternalAddRef();
  ClosePopups();
  if (m_bUseKeyboardCues) SetKeyboardCuesShown(TRUE);
  m_nKeyboardTipsLevel = 1;
  pCommandBar->SetTrackingMode(xtpTrackingKeyboard, FALSE, TRUE);
  pCommandBar->SetSelected(pCommandBar->GetControls()->GetNext(-1, +1), xtpSelectKeyboardNext);
  pCommandBar->InternalRelease();
  return TRUE;
}
