// Keyboard tips: the manager's list of tip windows, the letters each tip
// gets, where its window goes, and the typing that narrows and completes
// them.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarKeyboardTip.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

constexpr int kTipAnchorDx = 12;
constexpr int kTipAnchorDy = 11;
constexpr int kTipMinWidth = 16;
constexpr int kTipMinHeight = 15;
constexpr BYTE kDisabledTipAlpha = 150;
constexpr UINT kTipPlaceFlags = SWP_NOACTIVATE | SWP_NOOWNERZORDER;  // 0x210
constexpr UINT kTipShowFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                               SWP_SHOWWINDOW | SWP_NOOWNERZORDER;  // 0x257

void KeyboardTipDelete(CXTPCommandBarKeyboardTip* pTip) {
  if (pTip->GetSafeHwnd()) pTip->DestroyWindow();
  delete pTip;
}

BOOL KeyboardTipTaken(const CString& strTaken, wchar_t ch) { return strTaken.Find(ch) != -1; }

// The second character of a one-letter tip in a group sharing its first:
// after a space of the caption, else any free caption character, else the
// group's counter.
wchar_t KeyboardTipSecondChar(const CXTPCommandBarKeyboardTip* pTip, const CString& strTaken,
                              int& nCounter) {
  const CString& strCaption = pTip->m_strCaption;
  const int nLength = strCaption.GetLength();
  for (int i = 0; i + 1 < nLength; ++i) {
    if (strCaption[i] == L' ' && !KeyboardTipTaken(strTaken, strCaption[i + 1]))
      return strCaption[i + 1];
  }
  int nStart = 0;
  if (nStart < nLength && strCaption[nStart] == L'&') ++nStart;
  if (nStart < nLength && strCaption[nStart] == pTip->m_strTip[0]) ++nStart;
  for (int i = nStart; i < nLength; ++i) {
    if (!KeyboardTipTaken(strTaken, strCaption[i])) return strCaption[i];
  }
  CString strNumber;
  strNumber.Format(L"%i", ++nCounter);
  return strNumber[0];
}

// Letters of the tips without their own, then a second letter for tips
// that would share one.
void KeyboardTipsAssignTexts(CArray<CXTPCommandBarKeyboardTip*, CXTPCommandBarKeyboardTip*>& tips) {
  for (INT_PTR i = tips.GetSize() - 1; i >= 0; --i) {
    CXTPCommandBarKeyboardTip* pTip = tips[i];
    pTip->m_bExplicit = !pTip->m_strTip.IsEmpty();
    // Explicit tips too: a one-letter one takes its second letter from the
    // caption, and letters are upper case.
    pTip->m_strCaption.MakeUpper();
    if (pTip->m_bExplicit) continue;
    if (pTip->m_strCaption.IsEmpty()) {
      tips.RemoveAt(i);
      KeyboardTipDelete(pTip);
      continue;
    }
    if (!pTip->m_strPrefix.IsEmpty()) {
      pTip->m_strTip = pTip->m_strPrefix;
      continue;
    }
    const CString& strCaption = pTip->m_strCaption;
    int nPos = CXTPShortcutManager::FindMnemonicPos(strCaption);
    pTip->m_strTip = (nPos >= 0 && nPos + 1 < strCaption.GetLength()) ? strCaption.Mid(nPos + 1, 1)
                                                                        : strCaption.Left(1);
  }

  for (INT_PTR i = 0; i < tips.GetSize(); ++i) {
    const wchar_t chFirst = tips[i]->m_strTip[0];
    CArray<CXTPCommandBarKeyboardTip*, CXTPCommandBarKeyboardTip*> group;
    // The leader's own second letter is taken as well: otherwise a later
    // tip could get the same two letters and never be reachable.
    CString strTaken = L"& ";
    for (INT_PTR j = i; j < tips.GetSize(); ++j) {
      if (tips[j]->m_strTip[0] != chFirst) continue;
      group.Add(tips[j]);
      if (tips[j]->m_strTip.GetLength() == 2) strTaken += tips[j]->m_strTip[1];
    }
    if (group.GetSize() < 2) continue;
    int nCounter = 0;
    for (INT_PTR j = 0; j < group.GetSize(); ++j) {
      CXTPCommandBarKeyboardTip* pTip = group[j];
      if (pTip->m_strTip.GetLength() != 1) continue;
      wchar_t ch = KeyboardTipSecondChar(pTip, strTaken, nCounter);
      pTip->m_strTip += ch;
      strTaken += ch;
    }
  }
}

}  // namespace

// --- The manager ---------------------------------------------------------------------------

void CXTPCommandBars::HideKeyboardTips() {
  if (m_keyboardTips.GetSize() == 0) return;
  for (INT_PTR i = 0; i < m_keyboardTips.GetSize(); ++i) KeyboardTipDelete(m_keyboardTips[i]);
  m_keyboardTips.RemoveAll();
  m_pKeyboardTipsBar = nullptr;
  m_nKeyboardTipsLevel = 0;
  m_nKeyboardTipsTyped = 0;
}

int CXTPCommandBars::GetKeyboardTipsLevel(const CXTPCommandBar* pCommandBar) const {
  return pCommandBar && pCommandBar == m_pKeyboardTipsBar && m_nKeyboardTipsLevel >= 1
             ? m_nKeyboardTipsLevel
             : 0;
}

void CXTPCommandBars::CreateKeyboardTips(CXTPCommandBar* pCommandBar) {
  if (pCommandBar) pCommandBar->CreateKeyboardTips();
}

void CXTPCommandBars::ShowKeyboardTips(CXTPCommandBar* pCommandBar, int nLevel) {
  HideKeyboardTips();
  if (!m_pOptions || !m_pOptions->bShowKeyboardTips || !pCommandBar ||
      !pCommandBar->GetSafeHwnd())
    return;

  if (m_pToolTipContext && m_pToolTipContext->GetToolTip() &&
      m_pToolTipContext->GetToolTip()->GetSafeHwnd())
    ::SendMessageW(m_pToolTipContext->GetToolTip()->GetSafeHwnd(), TTM_ACTIVATE, FALSE, 0);
  pCommandBar->UpdateWindow();

  m_nKeyboardTipsLevel = nLevel;
  m_pKeyboardTipsBar = pCommandBar;
  m_nKeyboardTipsTyped = 0;
  CreateKeyboardTips(pCommandBar);
  if (m_keyboardTips.GetSize() == 0) {
    m_pKeyboardTipsBar = nullptr;
    return;
  }

  CXTPPaintManager* pPaintManager = GetPaintManager();
  CClientDC dc(pCommandBar);
  CFont* pOldFont = dc.SelectObject(&pPaintManager->m_fontStatus);

  KeyboardTipsAssignTexts(m_keyboardTips);

  BOOL bRightToLeft = m_bRightToLeft;
  if (m_pFrame && m_pFrame->GetSafeHwnd() && (m_pFrame->GetExStyle() & WS_EX_LAYOUTRTL))
    bRightToLeft = TRUE;
  const BOOL bLayered = pPaintManager->m_pfnSetLayeredWindowAttributes != nullptr;
  LPCTSTR lpszClass = nullptr;
  try {
    lpszClass = AfxRegisterWndClass(CS_SAVEBITS);
  } catch (CException* e) {
    e->Delete();
  }

  for (INT_PTR i = 0; i < m_keyboardTips.GetSize() && lpszClass; ++i) {
    CXTPCommandBarKeyboardTip* pTip = m_keyboardTips[i];
    if (!pTip->m_bVisible) continue;
    CSize szText = dc.GetTextExtent(pTip->m_strTip);
    CSize sz(std::max(kTipMinWidth, static_cast<int>(szText.cx) + 6),
             std::max(kTipMinHeight, static_cast<int>(szText.cy) + 2));
    CPoint pt = pTip->m_pt;
    if (!dynamic_cast<CWnd*>(pTip->m_pOwner)) pCommandBar->ClientToScreen(&pt);
    int dx = 0, dy = 0;
    if (pTip->m_nAlign & xtpKeyboardTipAlignCenterX)
      dx = sz.cx / 2;
    else if (bRightToLeft || (pTip->m_nAlign & xtpKeyboardTipAlignLeft))
      dx = sz.cx;
    if (pTip->m_nAlign & xtpKeyboardTipAlignCenterY)
      dy = sz.cy / 2;
    else if (pTip->m_nAlign & xtpKeyboardTipAlignTop)
      dy = sz.cy;
    CRect rc(CPoint(pt.x - dx, pt.y - dy), sz);

    const BOOL bTipLayered = bLayered && !pTip->m_bEnabled;
    DWORD dwExStyle = WS_EX_TOOLWINDOW | (bTipLayered ? WS_EX_LAYERED : 0);
    DWORD dwStyle = WS_POPUP | (pTip->m_bEnabled ? 0 : WS_DISABLED);
    if (!pTip->CreateEx(dwExStyle, lpszClass, pTip->m_strTip, dwStyle, rc, pCommandBar, 0))
      continue;
    ::SetWindowPos(pTip->GetSafeHwnd(), HWND_TOP, rc.left, rc.top, rc.Width(), rc.Height(),
                   kTipPlaceFlags);
    pPaintManager->DrawKeyboardTipWindow(nullptr, pTip, TRUE);
    if (bTipLayered)
      pPaintManager->m_pfnSetLayeredWindowAttributes(pTip->GetSafeHwnd(), 0, kDisabledTipAlpha,
                                                     LWA_ALPHA);
  }
  dc.SelectObject(pOldFont);

  for (INT_PTR i = 0; i < m_keyboardTips.GetSize(); ++i) {
    CXTPCommandBarKeyboardTip* pTip = m_keyboardTips[i];
    if (pTip->m_bVisible && pTip->GetSafeHwnd())
      ::SetWindowPos(pTip->GetSafeHwnd(), nullptr, 0, 0, 0, 0, kTipShowFlags);
  }
}

// --- The bar -----------------------------------------------------------------------------------

void CXTPCommandBar::CreateKeyboardTips() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return;
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (!pControl->IsVisible() || pControl->GetCaption().IsEmpty() ||
        (pControl->GetFlags() & xtpFlagSkipFocus) || pControl->GetType() == xtpControlGallery)
      continue;
    CRect rc = pControl->GetRect();
    auto* pTip = new CXTPCommandBarKeyboardTip(pCommandBars, pControl, pControl->GetCaption(),
                                               CPoint(rc.left + kTipAnchorDx, rc.bottom - kTipAnchorDy),
                                               0, pControl->GetEnabled());
    CString strTip = pControl->GetKeyboardTip();
    if (!strTip.IsEmpty()) {
      strTip.MakeUpper();
      pTip->m_strTip = strTip;
    }
    pCommandBars->m_keyboardTips.Add(pTip);
  }
  if (GetParentCommandBar()) return;
  for (int i = 0; i < pCommandBars->GetCount(); ++i) {
    CXTPToolBar* pToolBar = pCommandBars->GetAt(i);
    if (pToolBar == this || !pToolBar->IsVisible() || !pToolBar->GetSafeHwnd() ||
        !pToolBar->IsWindowVisible())
      continue;
    CRect rc;
    pToolBar->GetWindowRect(&rc);
    if (rc.IsRectEmpty()) continue;
    pCommandBars->m_keyboardTips.Add(new CXTPCommandBarKeyboardTip(
        pCommandBars, pToolBar, pToolBar->GetTitle(), rc.TopLeft(), 0, TRUE));
  }
}

int CXTPCommandBar::GetKeyboardTipsLevel() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  return pCommandBars ? pCommandBars->GetKeyboardTipsLevel(this) : 0;
}

void CXTPCommandBar::FilterKeyboardTips(UINT nChar) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || pCommandBars->m_keyboardTips.GetSize() == 0) {
    XTPBeepUnlessModifier(nChar);
    return;
  }
  auto& tips = pCommandBars->m_keyboardTips;
  const int nTyped = pCommandBars->m_nKeyboardTipsTyped;
  CXTPCommandBarKeyboardTip* pFound = nullptr;
  for (INT_PTR i = 0; i < tips.GetSize() && !pFound; ++i) {
    const CString& strTip = tips[i]->m_strTip;
    if (strTip.GetLength() > nTyped && CXTPShortcutManager::CompareAccelKey(strTip[nTyped], nChar))
      pFound = tips[i];
  }
  if (!pFound) {
    XTPBeepUnlessModifier(nChar);
    return;
  }
  if (nTyped == pFound->m_strTip.GetLength() - 1) {
    if (pFound->m_bEnabled)
      OnKeyboardTip(pFound);
    else
      XTPBeepUnlessModifier(nChar);
    return;
  }
  pCommandBars->m_nKeyboardTipsTyped = nTyped + 1;
  const CString strPrefix = pFound->m_strTip.Left(nTyped + 1);
  for (INT_PTR i = tips.GetSize() - 1; i >= 0; --i) {
    CXTPCommandBarKeyboardTip* pTip = tips[i];
    if (pTip->m_strTip.Left(strPrefix.GetLength()) == strPrefix) continue;
    tips.RemoveAt(i);
    KeyboardTipDelete(pTip);
  }
}

void CXTPCommandBar::OnKeyboardTip(CXTPCommandBarKeyboardTip* pTip) {
  if (auto* pControl = dynamic_cast<CXTPControl*>(pTip->m_pOwner)) {
    // Executing may remove the control, its bar or the tips.
    pControl->InternalAddRef();
    pControl->Execute();
    pControl->InternalRelease();
    return;
  }
  if (auto* pToolBar = dynamic_cast<CXTPToolBar*>(pTip->m_pOwner))
    if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ActivateNextBar(pToolBar, 0);
}
