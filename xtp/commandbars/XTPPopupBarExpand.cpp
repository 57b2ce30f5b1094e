// Collapsed popups: rarely used controls hide behind the expand button
// until the popup is expanded.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPMenuSoundPlayer.h"
#include "xtp/common/XTPShadowManager.h"

namespace {

// Hides rarely used controls behind an expand button and brings them back on request.
// UpdateExpandingState marks the rare controls with xtpHideExpand and sets m_bCollapsed; the
// button, or the Down key, then leads to ExpandBar, which sets m_bExpanded and has OnRecalcLayout
// grow the window. OnRecalcLayout also serves ordinary layout changes, and m_bExpanding tells it
// which of the two to do.
constexpr DWORD kExpandButtonFlags = 0x5A;
constexpr int kPopupExpandKind = 1;  // the special button of a popup's rarely used items

}  // namespace

CXTPPopupBar::CControlExpandButton::CControlExpandButton() {
  m_controlType = xtpControlButton;
  m_dwFlags = kExpandButtonFlags;
}

// The same painter call measures with FALSE and draws with TRUE, so both must pass the same kind
// and parent.
CSize CXTPPopupBar::CControlExpandButton::GetSize(CDC* pDC) {
  return GetPaintManager()->DrawSpecialButton(pDC, kPopupExpandKind, this, m_pParent, FALSE,
                                              nullptr);
}

void CXTPPopupBar::CControlExpandButton::Draw(CDC* pDC) {
  GetPaintManager()->DrawSpecialButton(pDC, kPopupExpandKind, this, m_pParent, TRUE, nullptr);
}

void CXTPPopupBar::CControlExpandButton::OnExecute() {
  if (auto* pBar = dynamic_cast<CXTPPopupBar*>(m_pParent)) pBar->ExpandBar();
}

// The button is recognized by its class, so it may stand at any index.
CXTPControl* CXTPPopupBar::GetExpandButton() const {
  for (int i = 0; i < GetControlCount(); ++i)
    if (dynamic_cast<CControlExpandButton*>(GetControl(i))) return GetControl(i);
  return nullptr;
}

void CXTPPopupBar::UpdateExpandingState() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return;
  if (pCommandBars->GetOptions()->bAlwaysShowFullMenus) {
    for (int i = 0; i < GetControlCount(); ++i)
      GetControl(i)->m_dwHideFlags &= ~DWORD(xtpHideExpand);
    m_bExpanded = TRUE;
    return;
  }
  m_bCollapsed = FALSE;
  CXTPControl* pExpand = GetExpandButton();
  CArray<CXTPControl*, CXTPControl*> candidates;
  BOOL bCommonVisible = FALSE;
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    // Cleared before IsVisible is asked, so that the mark of an earlier run does not count against
    // the control.
    pControl->m_dwHideFlags &= ~DWORD(xtpHideExpand);
    if (pControl == pExpand || !pControl->IsVisible()) continue;
    if (pCommandBars->IsControlHidden(pControl))
      candidates.Add(pControl);
    else
      bCommonVisible = TRUE;
  }
  // A popup of rare items only shows them all; with none rare there is
  // nothing to hide, and an expand button would expand nothing.
  if (m_bExpanded || !bCommonVisible || candidates.IsEmpty()) return;
  for (INT_PTR i = 0; i < candidates.GetSize(); ++i) candidates[i]->m_dwHideFlags |= xtpHideExpand;
  // ExpandBar and the Down key act only while this is set. With ten visible controls, three of
  // them rare, three are hidden; with ten rare ones the method has returned above.
  m_bCollapsed = TRUE;
}

// A second call does nothing. Both flags are set before the layout: m_bExpanded so that
// UpdateExpandingState hides nothing more, m_bExpanding so that OnRecalcLayout animates and does
// not stop at an unchanged rectangle.
void CXTPPopupBar::ExpandBar() {
  if (m_bExpanded || !m_bCollapsed) return;
  CancelToolTip();
  m_bExpanding = TRUE;
  m_bExpanded = TRUE;
  // The open submenu and the selection belong to the old layout, so they go before the controls
  // move.
  SetOpenPopup(-1);
  SetSelected(-1, xtpSelectByMouse);
  OnRecalcLayout();
  // OnRecalcLayout can return early without clearing the flag, which would make a later layout
  // animate.
  m_bExpanding = FALSE;
  CXTPMouseManager* pMouse = XTPMouseManager();
  pMouse->m_bForceExpanded = TRUE;
  // The release of the press that expanded must not click what moved under it.
  pMouse->m_bSwallowNextButtonUp = TRUE;
}

void CXTPPopupBar::OnRecalcLayout() {
  // A closed bar is laid out by its next opening.
  if (m_bInLayout || !GetSafeHwnd() || !IsVisible()) return;
  UpdateShortcuts();
  // Must come before GetPopupRect: the placement may have changed the flags last time, and it
  // works from the point and exclude rectangle set here.
  UpdateLocation();
  CSize sz = CalcDynamicLayout(0, 0);
  CRect rc = GetPopupRect(m_ptPopup, sz);
  CRect rcWindow;
  ::GetWindowRect(GetSafeHwnd(), &rcWindow);
  // Nothing moves, so a repaint is enough and the shadow and key tips can stay.
  if (!m_bExpanding && rc == rcWindow) {
    Redraw(nullptr, FALSE);
    return;
  }

  CXTPCommandBars* pCommandBars = GetCommandBars();
  BOOL bTips = GetKeyboardTipsLevel() > 0;
  if (bTips) HideKeyboardTips();
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CXTPShadowManager* pShadows = pPaintManager ? pPaintManager->GetShadowManager() : nullptr;
  // The shadow fits the old rectangle; a new one is added once the window has its final place.
  if (pShadows) pShadows->RemoveShadow(this);

  int nType = m_bExpanding ? GetAnimationType() : xtpAnimateNone;
  if (pPaintManager && (nType == xtpAnimateUnfold || nType == xtpAnimateSlide ||
                        nType == xtpAnimateFade)) {
    // The screen under the grown popup, then its rows unfolding over it.
    CWindowDC dcScreen(nullptr);
    CDC dcBefore, dcBar;
    dcBefore.CreateCompatibleDC(&dcScreen);
    dcBar.CreateCompatibleDC(&dcScreen);
    CBitmap bmBefore, bmBar;
    bmBefore.CreateCompatibleBitmap(&dcScreen, rc.Width(), rc.Height());
    bmBar.CreateCompatibleBitmap(&dcScreen, rc.Width(), rc.Height());
    CBitmap* pOldBefore = dcBefore.SelectObject(&bmBefore);
    // The screen has to be copied before the window grows, or the popup itself would cover what
    // the animation starts from. The move then suppresses redrawing to avoid a flash of the
    // finished bar.
    dcBefore.BitBlt(0, 0, rc.Width(), rc.Height(), &dcScreen, rc.left, rc.top, SRCCOPY);
    ::SetWindowPos(GetSafeHwnd(), nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    pPaintManager->SetBarRegion(this);
    CBitmap* pOldBar = dcBar.SelectObject(&bmBar);
    DrawCommandBar(&dcBar, CRect(0, 0, rc.Width(), rc.Height()));
    {
      CClientDC dc(this);
      dc.BitBlt(0, 0, rc.Width(), rc.Height(), &dcBefore, 0, 0, SRCCOPY);
      // The last argument is the direction: TRUE unless the popup opens upwards.
      pPaintManager->AnimateExpandingRows(this, &dc, &dcBar, !(m_popupFlags & xtpPopupUp));
    }
    dcBar.SelectObject(pOldBar);
    dcBefore.SelectObject(pOldBefore);
    XTPMenuSoundPlayer()->Play(CXTPMenuSoundPlayer::xtpSoundMenuPopup);
  } else {
    ::SetWindowPos(GetSafeHwnd(), nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (pPaintManager) pPaintManager->SetBarRegion(this);
  }

  // A shadow manager was found through the paint manager, so the latter is not null here.
  if (pShadows && m_barPosition == xtpBarPopup && m_bShowShadow && pPaintManager->m_bShowShadow &&
      !(pCommandBars && pCommandBars->IsCustomizeMode()))
    pShadows->AddShadow(this, m_rcExclude);
  if (m_pControlPopup) m_pControlPopup->RedrawParent(FALSE);
  Redraw(nullptr, FALSE);
  // Posted, not called, so the tips return after this method has finished.
  if (bTips) ::PostMessageW(GetSafeHwnd(), WM_TIMER, XTP_TID_SHOWKEYBOARDTIPS, 0);
  m_bExpanding = FALSE;
}

int CXTPPopupBar::OnHookKeyDown(UINT nChar, LPARAM lParam) {
  if (OnResizeKeyDown(nChar)) return 1;
  if (nChar == VK_DOWN && m_bCollapsed && !m_bExpanded) {
    BOOL bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    int nNext = m_pControls->GetNext(m_nSelected, +1);
    // A next index at or before the selected one is a wrap: from 6 to 0 expands, from 4 to 5 moves
    // on. Without a selection, Down goes to the base class.
    BOOL bWraps = m_nSelected != -1 && nNext != -1 && nNext <= m_nSelected;
    if (bCtrl || bWraps) {
      ExpandBar();
      return 1;
    }
  }
  return CXTPCommandBar::OnHookKeyDown(nChar, lParam);
}
