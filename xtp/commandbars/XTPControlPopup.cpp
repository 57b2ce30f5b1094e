// Opening and closing the popup bar of a popup control, the split button's
// two parts, and the customize-mode guards against a menu dropped into
// itself.
#include "xtp/commandbars/XTPControlPopup.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPShadowManager.h"

namespace {

// Enabled states of a split button that enable only one of its parts.
constexpr int kSplitCommandOnly = 4;
constexpr int kSplitDropDownOnly = 5;
// Selected values of a split button under the mouse.
constexpr int kSelectedCommandPart = 4;
constexpr int kSelectedDropDownPart = 5;

BOOL PopupIsKeyboardSelection(int nSelected) { return nSelected == 2 || nSelected == 3; }

CXTPControl* PopupFirstDefaultItem(CXTPCommandBar* pBar) {
  for (int i = 0; i < pBar->GetControlCount(); ++i) {
    CXTPControl* pControl = pBar->GetControl(i);
    if (pControl && pControl->IsVisible() && pControl->IsItemDefault()) return pControl;
  }
  return nullptr;
}

}  // namespace

CXTPControlPopup::CXTPControlPopup() { m_controlType = xtpControlPopup; }

CXTPControlPopup::~CXTPControlPopup() {
  if (m_pCommandBar) m_pCommandBar->InternalRelease();
}

CXTPControlPopup* CXTPControlPopup::CreatePopupControl(XTPControlType controlType) {
  auto* pControl = new CXTPControlPopup;
  pControl->m_controlType = controlType;
  return pControl;
}

// The new bar is referenced before the old one is released, so setting the same bar again cannot
// destroy it. Null detaches the bar.
void CXTPControlPopup::SetCommandBar(CXTPCommandBar* pBar) {
  if (pBar) pBar->InternalAddRef();
  if (m_pCommandBar) m_pCommandBar->InternalRelease();
  m_pCommandBar = pBar;
}

CString CXTPControlPopup::GetCaption() const {
  CString strCaption = CXTPControlButton::GetCaption();
  // The stored caption stays as it is; only the returned copy is put in upper case, and only on a
  // menu bar that is not a ribbon.
  if (m_pParent && m_pParent->GetType() == xtpBarTypeMenuBar && !m_pParent->IsRibbonBar()) {
    CXTPCommandBars* pCommandBars = m_pParent->GetCommandBars();
    if (pCommandBars && pCommandBars->m_bUpperCaseMenus) strCaption.MakeUpper();
  }
  return strCaption;
}

BOOL CXTPControlPopup::IsEqual(CXTPControl* pOther) const {
  if (!CXTPControlButton::IsEqual(pOther)) return FALSE;
  auto* pPopup = dynamic_cast<CXTPControlPopup*>(pOther);
  if (!pPopup) return FALSE;
  // The bars are compared by their controls, which goes down into nested popups. If either side
  // has no bar, that difference is ignored and the popups count as equal.
  if (m_pCommandBar && pPopup->m_pCommandBar)
    return m_pCommandBar->GetControls()->IsEqual(pPopup->m_pCommandBar->GetControls());
  return TRUE;
}

// With a bar, executing means opening it through the parent, which keeps track of the open popup.
// Without one the control acts as a plain command.
void CXTPControlPopup::Execute() {
  if (m_pCommandBar && m_pParent) {
    m_pParent->SetOpenPopup(m_nIndex, TRUE);
    return;
  }
  OnExecute();
}

void CXTPControlPopup::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControlButton::Copy(pControl, bRecursive);
  auto* pSource = dynamic_cast<CXTPControlPopup*>(pControl);
  if (!pSource) return;
  m_bShowShadow = pSource->m_bShowShadow;
  // A recursive copy gets its own clone of the bar, so later changes to one do not show in the
  // other.
  if (bRecursive && pSource->m_pCommandBar) {
    CXTPCommandBar* pClone = pSource->m_pCommandBar->Clone(TRUE);
    if (m_pCommandBar) m_pCommandBar->InternalRelease();
    // The clone's creation reference becomes ours.
    m_pCommandBar = pClone;
    return;
  }
  // Otherwise both controls share one bar, each with its own reference. A source without a bar
  // leaves this control without one too.
  SetCommandBar(pSource->m_pCommandBar);
}

CRect CXTPControlPopup::GetCommandPartRect() const {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  return pPaintManager ? pPaintManager->GetSplitCommandRect(const_cast<CXTPControlPopup*>(this))
                       : m_rcControl;
}

// Decides what a press does, in this order: close an open popup, handle the parts of a split
// button, then open the popup. In customize mode the press can also start a drag, and a split
// button is treated as one piece.
void CXTPControlPopup::OnClick(BOOL bKeyboard, CPoint pt) {
  int nEnabled = GetEnabled();
  if (!nEnabled || !m_pParent) return;
  BOOL bCustomize = IsCustomizeMode();
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (bCustomize && pCommandBars) pCommandBars->SetDragControl(this);

  // A press on the opener of an open popup closes it by ending the parent's tracking. When the
  // parent is itself a shown popup, this step is skipped.
  if (m_bPopup && m_pParent->GetPosition() != xtpBarPopup) {
    m_pParent->SetTrackingMode(FALSE, FALSE, FALSE);
    if (bCustomize) OnCustomizePress(pt);
    return;
  }

  if (m_controlType == xtpControlSplitButtonPopup && !bCustomize) {
    if (bKeyboard) {
      // A keyboard click has no point to tell the parts apart, so it runs the command unless just
      // the drop-down part is enabled.
      if (nEnabled == kSplitDropDownOnly)
        m_pParent->SetOpenPopup(m_nIndex, FALSE);
      else
        OnExecute();
      return;
    }
    if (GetCommandPartRect().PtInRect(pt)) {
      // On a popup bar the press merely stops the hover timer, and the command runs on release in
      // OnLButtonUp. On other bars the press is tracked right here.
      if (m_pParent->GetType() == xtpBarTypePopup) {
        if (m_pParent->GetSafeHwnd()) ::KillTimer(m_pParent->GetSafeHwnd(), XTP_TID_HOVER);
      } else if (nEnabled != kSplitDropDownOnly) {
        TrackButtonPress(GetCommandPartRect());
      }
      return;
    }
    // The press is on the drop-down part here, which this state disables.
    if (nEnabled == kSplitCommandOnly) return;
  }

  if (!bCustomize) {
    m_pParent->SetOpenPopup(m_nIndex, FALSE);
    return;
  }
  // In customize mode a popup bar that is not customizable stays closed,
  // and a popup that cannot open (no bar, or open already) still lets the
  // press drag the control.
  if (!m_pCommandBar || m_pCommandBar->IsCustomizable()) m_pParent->SetOpenPopup(m_nIndex, FALSE);
  OnCustomizePress(pt);
}

// Opens or closes the bar on the parent's behalf. FALSE means that the popup did not open: there
// is no bar, just the command part is enabled, the parent has no window or the bar could not be
// shown.
BOOL CXTPControlPopup::OnSetPopup(BOOL bPopup) {
  if (!m_pCommandBar) return FALSE;
  if (m_controlType == xtpControlSplitButtonPopup && GetEnabled() == kSplitCommandOnly)
    return FALSE;
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return FALSE;

  // Set before the redraw, so that the control is painted in its new state.
  m_bPopup = bPopup;
  if (bPopup) {
    RedrawParent(FALSE);
    // The site and the parent paint pending areas now, before the popup's window appears over
    // them.
    if (CWnd* pSite = m_pParent->GetSite()) {
      if (pSite->GetSafeHwnd()) ::UpdateWindow(pSite->GetSafeHwnd());
    }
    ::UpdateWindow(m_pParent->GetSafeHwnd());
    if (m_pCommandBar->GetTrackingMode() == xtpTrackingNone) {
      if (!m_pCommandBar->Popup(this, PopupIsKeyboardSelection(m_bSelected))) {
        // Not shown: the parent treats the control as closed, so are we.
        m_bPopup = FALSE;
        return FALSE;
      }
    }
    UpdateShadow();
    return TRUE;
  }
  // m_bPopup is already FALSE at this point, and the redraw afterwards shows the control as
  // closed.
  m_pCommandBar->SetTrackingMode(FALSE, TRUE, FALSE);
  RedrawParent(TRUE);
  return TRUE;
}

void CXTPControlPopup::OnLButtonUp(CPoint point) {
  if (!m_pCommandBar) {
    CXTPControlButton::OnLButtonUp(point);
    return;
  }
  // Completes the press that OnClick left open for the command part on a popup bar. In other
  // places the press was dealt with there.
  if (m_controlType != xtpControlSplitButtonPopup || !m_pParent ||
      m_pParent->GetType() != xtpBarTypePopup)
    return;
  int nEnabled = GetEnabled();
  if (!nEnabled || nEnabled == kSplitDropDownOnly) return;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  int nSplit = pPaintManager ? pPaintManager->m_nSplitButtonPopupWidth : 0;
  // With a right edge of 200 and a drop-down width of 12, a release at x 187 runs the command,
  // while one at 188 belongs to the drop-down part.
  if (point.x < m_rcControl.right - nSplit) OnExecute();
}

// A double click on a plain or button popup opens it if needed, then runs its first visible
// default item. Without such an item it expands a bar that has hidden items. FALSE says that
// neither happened.
BOOL CXTPControlPopup::OnLButtonDblClk(CPoint point) {
  if (m_pCommandBar && m_pCommandBar->IsPopupBar() &&
      (m_controlType == xtpControlPopup || m_controlType == xtpControlButtonPopup)) {
    CXTPCommandBar* pBar = m_pCommandBar;
    if (!m_bPopup && m_pParent) m_pParent->OnLButtonDown(0, point);
    // The press above can run code that closes the popup or changes the bar, so both are checked
    // again before the saved pointer is used.
    if (m_bPopup && m_pCommandBar == pBar) {
      if (CXTPControl* pDefault = PopupFirstDefaultItem(pBar)) {
        pDefault->OnExecute();
        return TRUE;
      }
      auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(pBar);
      if (pPopupBar && pPopupBar->HasHiddenItems() && !pPopupBar->IsExpanded()) {
        pPopupBar->ExpandBar();
        return TRUE;
      }
    }
    return FALSE;
  }
  // For the other controls the second press counts as an ordinary click.
  OnClick(FALSE, point);
  return TRUE;
}

void CXTPControlPopup::OnMouseMove(CPoint point) {
  if (m_controlType != xtpControlSplitButtonPopup || !m_pCommandBar || !GetEnabled() ||
      !m_bSelected)
    return;
  BOOL bCommand = GetCommandPartRect().PtInRect(point);
  int nWanted = bCommand ? kSelectedCommandPart : kSelectedDropDownPart;
  // Moves within the same part stop here, so the parent is redrawn only when the mouse crosses
  // from one part to the other.
  if (m_bSelected == nWanted) return;
  m_bSelected = nWanted;
  RedrawParent(FALSE);
}

BOOL CXTPControlPopup::OnSetSelected(int bSelected) {
  if (!CXTPControlButton::OnSetSelected(bSelected)) return FALSE;
  if (!m_pCommandBar || !m_pParent) return TRUE;
  BOOL bEnabled = GetEnabled() != 0;

  // Value 1 does not say which part the mouse is on, and no point is passed in. The cursor
  // position is read instead, and OnMouseMove turns the value into 4 or 5.
  if (m_controlType == xtpControlSplitButtonPopup && bSelected == 1 && bEnabled &&
      m_pParent->GetSafeHwnd()) {
    POINT pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(m_pParent->GetSafeHwnd(), &pt);
    if (m_rcControl.PtInRect(pt)) OnMouseMove(pt);
  }

  BOOL bNotPopupPosition = m_pParent->GetPosition() != xtpBarPopup;
  // While the parent is tracking popups, selecting a control here opens it at once, and
  // deselecting it closes its popup. A parent shown as a popup is left out: there OnMouseHover
  // does the opening.
  if (m_controlType == xtpControlPopup || m_pParent->GetType() == xtpBarTypePopup) {
    if (bSelected && bEnabled && m_pParent->GetTrackingMode() == xtpTrackingPopup &&
        bNotPopupPosition)
      m_pParent->SetOpenPopup(m_nIndex, FALSE);
    else if (!bSelected && m_bPopup && bNotPopupPosition)
      m_pParent->SetOpenPopup(-1, FALSE);
  } else if (PopupIsKeyboardSelection(bSelected) && bEnabled &&
             m_pParent->GetTrackingMode() == xtpTrackingPopup) {
    m_pParent->SetOpenPopup(m_nIndex, FALSE);
  }
  return TRUE;
}

void CXTPControlPopup::OnMouseHover() {
  if (m_pCommandBar && m_pParent && GetEnabled() &&
      (m_pParent->GetTrackingMode() == xtpTrackingPopup ||
       m_pParent->GetPosition() == xtpBarPopup)) {
    m_pParent->SetOpenPopup(m_nIndex, FALSE);
    return;
  }
  CXTPControlButton::OnMouseHover();
}

// The comparison is by bar, not by control, so two controls that share a bar count as containing
// each other. Without a bar on both sides the answer is FALSE.
BOOL CXTPControlPopup::ContainsPopup(CXTPControlPopup* pOther) const {
  if (!m_pCommandBar || !pOther || !pOther->m_pCommandBar) return FALSE;
  if (m_pCommandBar == pOther->m_pCommandBar) return TRUE;
  for (int i = 0; i < m_pCommandBar->GetControlCount(); ++i) {
    auto* pChild = dynamic_cast<CXTPControlPopup*>(m_pCommandBar->GetControl(i));
    if (!pChild || pChild == this) continue;
    if (pOther->ContainsPopup(pChild) || pChild->ContainsPopup(pOther)) return TRUE;
  }
  return FALSE;
}

void CXTPControlPopup::OnDraggedOver(CXTPControl* pDragged, CPoint /*point*/, int& /*dropEffect*/) {
  if (!m_pCommandBar || !m_pCommandBar->IsCustomizable() || !m_pParent) return;
  auto* pDraggedPopup = dynamic_cast<CXTPControlPopup*>(pDragged);
  // The dragged menu contains this popup, so opening it would offer a place inside the menu
  // itself. Open popups are closed and the selection is cleared instead.
  if (pDraggedPopup && pDraggedPopup->ContainsPopup(this)) {
    m_pParent->SetOpenPopup(-1, FALSE);
    m_pParent->SetSelected(-1, xtpSelectByMouse);
    return;
  }
  m_pParent->SetOpenPopup(m_nIndex, FALSE);
}

BOOL CXTPControlPopup::CanDropOnBar(CXTPCommandBar* pBar, CPoint /*pt*/, int& /*dropEffect*/) {
  // Walks from the target bar up through its parents and refuses when it meets this control's own
  // bar. If bar A opens bar B, the control that owns A cannot go on B: the walk visits B, then A.
  for (CXTPCommandBar* p = pBar; p; p = p->GetParentCommandBar())
    if (p == m_pCommandBar) return FALSE;
  return TRUE;
}

void CXTPControlPopup::ExpandCommandBar() {
  auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(m_pCommandBar);
  if (m_bPopup && pPopupBar && m_controlType == xtpControlPopup) pPopupBar->ExpandBar();
}

void CXTPControlPopup::AdjustExcludeRect(CRect& rc, BOOL bVertical) {
  if (CXTPPaintManager* pPaintManager = GetPaintManager())
    pPaintManager->AdjustExcludeRect(rc, this, bVertical);
}

void CXTPControlPopup::UpdateShadow() {
  if (!m_pCommandBar || !m_pParent || m_pParent->GetPosition() == xtpBarPopup) return;
  if (m_controlType != xtpControlPopup && m_controlType != xtpControlButtonPopup &&
      m_controlType != xtpControlSplitButtonPopup)
    return;
  if (m_pParent->GetPosition() == xtpBarFloating && m_pParent->GetType() == xtpBarTypePopup)
    return;
  auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(m_pCommandBar);
  if (!pPopupBar || !pPopupBar->m_bShowShadow || !m_bShowShadow) return;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager || !pPaintManager->m_bShowShadow || !pPaintManager->GetShadowManager())
    return;
  if (IsCustomizeMode()) return;
  if (!m_pParent->GetSafeHwnd() || !m_pCommandBar->GetSafeHwnd()) return;
  CRect rc = m_rcControl;
  // The control's rectangle is in the parent's client coordinates, while the shadow is placed on
  // the screen.
  m_pParent->ClientToScreen(&rc);
  // The popup bar casts its own shadows when it opens; this is the opener's.
  pPaintManager->GetShadowManager()->AddControlShadow(m_pCommandBar, rc);
}

void CXTPControlPopup::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  // The plain control record: a button's own old style value is not in it.
  CXTPControl::DoPropExchange(pPX);
  int nZero = 0;
  // Only the bar's ID is stored, not its contents; 0 stands for no bar. When loading, the ID waits
  // in m_nCommandBarId until RestoreCommandBarList looks up the bar.
  int nBarId = pPX->IsStoring() && m_pCommandBar ? static_cast<int>(m_pCommandBar->GetBarID()) : 0;
  pPX->ExchangeProp(L"CommandBarId", VT_I4, &nBarId, &nZero);
  if (pPX->IsLoading()) m_nCommandBarId = static_cast<UINT>(nBarId);
  const int nSchema = pPX->GetSchema();
  // Just schemas 5 to 17 have a style at this place in the record, so the test must be the same
  // for storing and loading.
  if (nSchema > 4 && nSchema < 18) {
    int nStyle = m_buttonStyle;
    pPX->ExchangeProp(L"Style", VT_I4, &nStyle, &nZero);
    // A value that names no style keeps the current one.
    if (pPX->IsLoading() && nStyle >= xtpButtonAutomatic && nStyle <= xtpButtonCaptionAndDescription)
      m_buttonStyle = static_cast<XTPButtonStyle>(nStyle);
  }
}

void CXTPControlPopup::RestoreCommandBarList(CXTPCommandBarList* pCommandBarList) {
  if (m_nCommandBarId == 0 || !pCommandBarList) return;
  CXTPCommandBar* pCommandBar = pCommandBarList->FindCommandBar(m_nCommandBarId);
  // The ID is kept when the bar is not found, so a later call with another list can still resolve
  // it.
  if (!pCommandBar) return;
  SetCommandBar(pCommandBar);
  // Cleared before going down into the bar, so that bars which refer to each other do not recurse
  // without end: a second visit stops at the test for 0.
  m_nCommandBarId = 0;
  pCommandBar->RestoreCommandBarList(pCommandBarList);
}
