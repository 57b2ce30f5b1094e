// Keyboard navigation of a tracking bar: the keys the thread's keyboard
// manager offers it, the special keys, rows of popup toolbars and the
// bar's own mnemonics.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/XTPToolBar.h"

#include <algorithm>
#include <vector>

namespace {

constexpr UINT XTPWM_TRACKINGKEY = 0x285A;
constexpr LPARAM kSystemMenuSpace = 0x20;

// The references the key hook holds on bars while they answer a key, so
// that a bar the site lets go of is still seen as gone.
std::vector<const CXTPCommandBar*>& KeyHookHolds() {
  static std::vector<const CXTPCommandBar*> s_holds;
  return s_holds;
}

class CKeyHookHold {
 public:
  explicit CKeyHookHold(CXTPCommandBar* pBar) : m_pBar(pBar) {
    m_pBar->InternalAddRef();
    KeyHookHolds().push_back(m_pBar);
  }
  ~CKeyHookHold() {
    auto& holds = KeyHookHolds();
    auto it = std::find(holds.rbegin(), holds.rend(), m_pBar);
    if (it != holds.rend()) holds.erase(std::next(it).base());
    m_pBar->InternalRelease();
  }
  CKeyHookHold(const CKeyHookHold&) = delete;
  CKeyHookHold& operator=(const CKeyHookHold&) = delete;

 private:
  CXTPCommandBar* m_pBar;
};

LONG KeyHookHoldCount(const CXTPCommandBar* pBar) {
  const auto& holds = KeyHookHolds();
  return static_cast<LONG>(std::count(holds.begin(), holds.end(), pBar));
}

BOOL NavIsEnabledPopup(CXTPControl* pControl) {
  return pControl && dynamic_cast<CXTPControlPopup*>(pControl) && pControl->GetEnabled();
}

}  // namespace

BOOL CXTPCommandBar::IsChildFocused() const {
  HWND hFocus = ::GetFocus();
  return hFocus && GetSafeHwnd() && ::IsChild(GetSafeHwnd(), hFocus);
}

void CXTPCommandBar::HideKeyboardTips() {
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->HideKeyboardTips();
}

int CXTPCommandBar::OnHookMessage(HWND /*hWnd*/, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                                  LRESULT& /*lResult*/) {
  if (!m_bTracking) return 0;
  if (nMessage == WM_KEYDOWN) {
    // The bar may be removed while it answers.
    CKeyHookHold hold(this);
    return OnHookKeyDown(static_cast<UINT>(wParam), lParam);
  }
  if (nMessage == WM_MOUSEWHEEL) {
    CXTPControl* pSelected = GetControl(m_nSelected);
    if (pSelected && pSelected->IsFocused()) {
      pSelected->OnHookMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
                                  CPoint(static_cast<short>(LOWORD(lParam)),
                                         static_cast<short>(HIWORD(lParam))));
      return 1;
    }
    return IsChildFocused() ? 2 : 1;
  }
  return 0;
}

int CXTPCommandBar::OnHookKeyDown(UINT nChar, LPARAM lParam) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (pCommandBars && pCommandBars->IsCustomizeMode()) return 2;
  if (IsHelpMode()) return 2;
  if (m_nLockRecurse >= 1) return 1;

  // The site may change the key or take the bar away.
  InternalAddRef();
  if (CWnd* pSite = GetSite(); pSite && pSite->GetSafeHwnd())
    ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_TRACKINGKEY, reinterpret_cast<WPARAM>(&nChar),
                   reinterpret_cast<LPARAM>(this));
  // Only the references of this answer left: the site let go of the bar.
  if (m_dwRef == 1 + KeyHookHoldCount(this)) {
    InternalRelease();
    return 1;
  }
  InternalRelease();

  CXTPControl* pSelected = GetControl(m_nSelected);
  if (pSelected && pSelected->IsFocused()) {
    int nAnswer = pSelected->OnHookKeyDown(nChar, lParam);
    if (nAnswer == 1 || nAnswer == 2) return nAnswer;
  }
  if (!GetSafeHwnd()) return 1;

  const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
  const BOOL bCtrl = ::GetKeyState(VK_CONTROL) < 0;
  switch (nChar) {
    case VK_TAB: {
      if (pSelected && pSelected->GetType() == xtpControlCustom && IsChildFocused()) return 2;
      auto* pRoot = dynamic_cast<CXTPToolBar*>(GetRootParent());
      if (bCtrl && pCommandBars && pRoot && pCommandBars->ActivateNextBar(pRoot, bShift ? -1 : +1))
        return 1;
      ProcessSpecialKey(bShift ? xtpKeyPrev : xtpKeyNext);
      CXTPControl* pNow = GetControl(m_nSelected);
      if (pNow && pNow->HasFocusWindow()) pNow->SetFocused(TRUE);
      return 1;
    }
    case VK_RETURN:
      return ProcessSpecialKey(xtpKeyReturn);
    case VK_ESCAPE:
      return ProcessSpecialKey(xtpKeyEscape);
    default:
      break;
  }
  if (nChar == VK_SPACE && ProcessSpecialKey(xtpKeySpace)) return 1;

  if (IsChildFocused()) return 2;
  const BOOL bHorizontal = m_barPosition == xtpBarTop || m_barPosition == xtpBarBottom ||
                           m_barPosition == xtpBarFloating ||
                           (m_barPosition == xtpBarPopup && m_barType == xtpBarTypeNormal);
  const BOOL bRTL = IsLayoutRTL();
  switch (nChar) {
    case VK_END:
      return ProcessSpecialKey(xtpKeyEnd);
    case VK_HOME:
      return ProcessSpecialKey(xtpKeyHome);
    case VK_LEFT:
      return ProcessSpecialKey(bHorizontal ? (bRTL ? xtpKeyRight : xtpKeyLeft)
                                           : (bRTL ? xtpKeyPopup : xtpKeyBack));
    case VK_RIGHT:
      return ProcessSpecialKey(bHorizontal ? (bRTL ? xtpKeyLeft : xtpKeyRight)
                                           : (bRTL ? xtpKeyBack : xtpKeyPopup));
    case VK_UP:
      return ProcessSpecialKey(bHorizontal ? xtpKeyBack : xtpKeyPrev);
    case VK_DOWN:
      return ProcessSpecialKey(bHorizontal ? xtpKeyPopup : xtpKeyNext);
    default:
      break;
  }
  if (nChar != 0 && ::MapVirtualKeyW(nChar, MAPVK_VK_TO_CHAR) != 0) {
    if (pCommandBars && pCommandBars->GetKeyboardTipsLevel(this) > 0 && !bCtrl) {
      FilterKeyboardTips(nChar);
      return 1;
    }
    if (pCommandBars && dynamic_cast<CXTPToolBar*>(this) && pCommandBars->OnFrameAccel(nChar))
      return 1;
    BOOL bAmbiguous = FALSE;
    const int nFound = bCtrl ? -1 : FindAccel(nChar, bAmbiguous);
    if (nFound == -1) {
      XTPBeepUnlessModifier(nChar);
    } else {
      InternalAddRef();
      SetSelected(nFound, xtpSelectKeyboardNext);
      CXTPControl* pControl = GetControl(nFound);
      if (!bAmbiguous && pControl) pControl->Execute();
      InternalRelease();
    }
  }
  return 1;
}

BOOL CXTPCommandBar::ProcessSpecialKey(int nCode) {
  if (nCode == xtpKeySpace) {
    if (m_barType != xtpBarTypeMenuBar) return FALSE;
    if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();
    if (CWnd* pSite = GetSite(); pSite && pSite->GetSafeHwnd())
      ::PostMessageW(pSite->GetSafeHwnd(), WM_SYSCOMMAND, SC_KEYMENU, kSystemMenuSpace);
    return TRUE;
  }
  if (nCode == xtpKeyLeft) nCode = xtpKeyPrev;
  if (nCode == xtpKeyRight) nCode = xtpKeyNext;
  const BOOL bPopupToolBar = m_barPosition == xtpBarPopup && m_barType == xtpBarTypeNormal;
  if (nCode == xtpKeyNext || nCode == xtpKeyPrev) HideKeyboardTips();

  if (bPopupToolBar && m_nSelected != -1 && m_nPopuped == m_nSelected) {
    if (nCode == xtpKeyNext) return FALSE;
    if (nCode == xtpKeyPrev) nCode = xtpKeyBack;
  }
  CXTPControl* pSelected = GetControl(m_nSelected);
  if (nCode == xtpKeyBack && m_nPopuped == -1 && pSelected &&
      (bPopupToolBar || !GetParentCommandBar()) && NavIsEnabledPopup(pSelected))
    nCode = xtpKeyPopup;

  if ((nCode == xtpKeyBack || nCode == xtpKeyPopup) &&
      (bPopupToolBar || m_barPosition == xtpBarFloating) && m_nPopuped == -1) {
    const int nDirection = nCode == xtpKeyBack ? -1 : +1;
    if (!pSelected) {
      SetSelected(m_pControls->GetNext(-1, nDirection), xtpSelectKeyboardNext);
      return TRUE;
    }
    if (!NavIsEnabledPopup(pSelected)) return SelectInNextRow(nDirection);
  }

  switch (nCode) {
    case xtpKeyNext:
      SetSelected(XTPNextKeyboardSelectable(GetControls(), m_nSelected), xtpSelectKeyboardNext);
      return TRUE;
    case xtpKeyPrev:
      SetSelected(m_pControls->GetNext(m_nSelected, -1), xtpSelectKeyboardPrevious);
      return TRUE;
    case xtpKeyBack:
      if (m_nPopuped == -1) return FALSE;
      SetOpenPopup(-1, FALSE);
      SetTrackingMode(xtpTrackingKeyboard, FALSE, FALSE);
      return TRUE;
    case xtpKeyPopup:
      if (pSelected && m_nPopuped != m_nSelected) {
        pSelected->OnSetSelected(xtpSelectKeyboardNext);
        return SetOpenPopup(m_nSelected, FALSE);
      }
      return FALSE;
    case xtpKeyEscape: {
      CXTPCommandBars* pCommandBars = GetCommandBars();
      const int nLevel = pCommandBars ? pCommandBars->GetKeyboardTipsLevel(this) : 0;
      if (nLevel > 1) {
        pCommandBars->ShowKeyboardTips(this, nLevel - 1);
        return TRUE;
      }
      CXTPCommandBar* pParent = GetParentCommandBar();
      InternalAddRef();
      if (pParent) {
        pParent->InternalAddRef();
        const int nParentSelected = pParent->GetSelected();
        pParent->SetTrackingMode(xtpTrackingKeyboard, FALSE, FALSE);
        SetTrackingMode(xtpTrackingNone, TRUE, FALSE);
        // The parent keeps its selection on this popup's item, closed.
        if (pParent->GetOpenPopup() != -1 &&
            pParent->GetControl(pParent->GetOpenPopup())->GetCommandBar() == this)
          pParent->SetOpenPopup(-1, FALSE);
        if (pParent->IsTrackingMode() && pParent->GetSelected() != nParentSelected)
          pParent->SetSelected(nParentSelected, xtpSelectByKeyboard);
        pParent->InternalRelease();
      } else {
        SetTrackingMode(xtpTrackingNone, TRUE, FALSE);
      }
      InternalRelease();
      return TRUE;
    }
    case xtpKeyReturn:
      if (pSelected) {
        InternalAddRef();
        pSelected->InternalAddRef();
        pSelected->OnSetSelected(xtpSelectKeyboardNext);
        pSelected->OnClick(TRUE, CPoint(0, 0));
        pSelected->InternalRelease();
        InternalRelease();
      }
      return TRUE;
    case xtpKeyHome:
      SetSelected(XTPNextKeyboardSelectable(GetControls(), -1), xtpSelectKeyboardNext);
      return TRUE;
    case xtpKeyEnd:
      SetSelected(m_pControls->GetNext(GetControlCount(), -1), xtpSelectKeyboardPrevious);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CXTPCommandBar::SelectInNextRow(int nDirection) {
  CXTPControl* pSelected = GetControl(m_nSelected);
  if (!pSelected) return TRUE;
  const int nSelectedLeft = pSelected->GetRect().left;
  const int nSelectedRowTop = pSelected->m_rcRow.top;
  int nCandidate = -1;
  int n = m_nSelected;
  for (int nGuard = 0; nGuard <= GetControlCount(); ++nGuard) {
    n = m_pControls->GetNext(n, nDirection);
    if (n == -1) return TRUE;
    CXTPControl* pControl = GetControl(n);
    if (nCandidate == -1) {
      if (n == m_nSelected) return TRUE;
      if (!pControl->m_rcRow.IsRectEmpty() && pControl->m_rcRow.top != nSelectedRowTop)
        nCandidate = n;
      continue;
    }
    CXTPControl* pCandidate = GetControl(nCandidate);
    // Back at the start, or in another row: the candidate's row is done.
    if (n == m_nSelected || pControl->m_rcRow.top != pCandidate->m_rcRow.top) break;
    const int nLeft = pControl->GetRect().left;
    const int nCandidateLeft = pCandidate->GetRect().left;
    BOOL bReplace;
    if (nLeft < nSelectedLeft)
      bReplace = nLeft > nCandidateLeft;
    else if (nLeft > nSelectedLeft)
      bReplace = nLeft < nCandidateLeft;
    else
      bReplace = nLeft != nCandidateLeft;
    if (!bReplace) break;
    nCandidate = n;
  }
  if (nCandidate != -1)
    SetSelected(nCandidate, nDirection < 0 ? xtpSelectKeyboardPrevious : xtpSelectKeyboardNext);
  return TRUE;
}

int CXTPCommandBar::FindAccel(UINT chAccel, BOOL& bAmbiguous) {
  bAmbiguous = FALSE;
  if (GetControlCount() == 0) return -1;
  const int nStart = XTPNextKeyboardSelectable(GetControls(), m_nSelected);
  if (nStart == -1) return -1;
  int nExplicit = -1, nImplicit = -1;
  BOOL bImplicitAmbiguous = FALSE;
  int n = nStart;
  do {
    CXTPControl* pControl = GetControl(n);
    CString strCaption = pControl->GetCaption();
    const BOOL bEnabled = IsCustomizeMode() || pControl->GetEnabled() != 0;
    if (!strCaption.IsEmpty() && bEnabled) {
      const int nPos = CXTPShortcutManager::FindAccelPos(strCaption);
      if (nPos != -1 && nPos < strCaption.GetLength() - 1) {
        if (CXTPShortcutManager::CompareAccelKey(strCaption[nPos + 1], chAccel)) {
          if (nExplicit != -1) {
            bAmbiguous = TRUE;
            return nExplicit;
          }
          nExplicit = n;
        }
      } else if (CXTPShortcutManager::CompareAccelKey(strCaption[0], chAccel)) {
        if (nImplicit == -1)
          nImplicit = n;
        else
          bImplicitAmbiguous = TRUE;
      }
    }
    n = XTPNextKeyboardSelectable(GetControls(), n);
  } while (n != -1 && n != nStart);
  if (nExplicit != -1) return nExplicit;
  bAmbiguous = bImplicitAmbiguous;
  return nImplicit;
}
