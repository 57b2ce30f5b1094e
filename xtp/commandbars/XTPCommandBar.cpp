/*
 * Builds and destroys the objects a command bar owns, and answers what a bar needs from its
 * surroundings: manager, painting, images, site and sizes. Lookups generally try the bar's own
 * field first, then the manager found by walking up the parent bars, then the root bar or a fixed
 * default. Nothing is cached, so a change of manager or parent shows in the next call. The size
 * methods build on each other: button size comes from icon size, which comes from the bar, the
 * options or the text height. Copy and Clone duplicate settings and controls, not the window.
 */
#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"

#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

// 8 x std::max(2, (base - 4) div 8) on both sides: icons that grow with the text.
CSize BarScaledIconSize(int nTextHeight, BOOL bLarge) {
  // The floor of 22 keeps the results at 16 or more, or 32 or more when large, the same sizes used
  // when scaling is off. A text height of 28 gives 24 (24 / 8 = 3), or 48 when large (48 / 8 = 6);
  // integer division keeps the sides multiples of 8.
  int nBase = std::max(nTextHeight, 22);
  int nSide = bLarge ? 8 * std::max(2, (2 * nBase - 8) / 8) : 8 * std::max(2, (nBase - 4) / 8);
  return CSize(nSide, nSide);
}

// One zero side is enough to count as not set, so a size of 16 x 0 falls through to the next
// source.
BOOL BarSizeSet(CSize size) { return size.cx != 0 && size.cy != 0; }

}  // namespace



CXTPCommandBar::CXTPCommandBar() {
  m_pControls = new CXTPControls;
  m_pControls->SetParent(this);
  m_pAnimation = new CXTPCommandBarAnimation(this);
}

CXTPCommandBar::~CXTPCommandBar() {
  // Runs first, while the controls and the other members still exist.
  ReleaseThreadRecords();
  if (m_pControls) {
    m_pControls->RemoveAll();
    // The collection is reference counted and can outlive this release if something else holds it,
    // so its parent pointer is cleared before the bar goes.
    m_pControls->SetParent(nullptr);
    m_pControls->RefreshIndexes();
    m_pControls->InternalRelease();
    m_pControls = nullptr;
  }
  if (m_pPaintManager) m_pPaintManager->InternalRelease();
  if (m_pImageManager) m_pImageManager->InternalRelease();
  if (m_pToolTipContext) m_pToolTipContext->InternalRelease();
  delete m_pAnimation;
  m_pAnimation = nullptr;
}

// --- Resolution ---------------------------------------------------------------------

CXTPCommandBar* CXTPCommandBar::FirstWithManager() const {
  // The walk starts at the bar itself, so its own manager wins over a parent's and the nearest
  // parent wins over the root.
  for (const CXTPCommandBar* pBar = this; pBar; pBar = pBar->GetParentCommandBar())
    if (pBar->m_pCommandBars) return const_cast<CXTPCommandBar*>(pBar);
  return nullptr;
}

CXTPCommandBars* CXTPCommandBar::GetCommandBars() const {
  CXTPCommandBar* pBar = FirstWithManager();
  return pBar ? pBar->m_pCommandBars : nullptr;
}

CXTPCommandBar* CXTPCommandBar::GetRootParent() const {
  const CXTPCommandBar* pRoot = this;
  while (CXTPCommandBar* pParent = pRoot->GetParentCommandBar()) pRoot = pParent;
  return const_cast<CXTPCommandBar*>(pRoot);
}

CXTPPaintManager* CXTPCommandBar::GetPaintManager() const {
  if (m_pPaintManager) return m_pPaintManager;
  // Once a manager is found its answer is final: a paint manager set on the root bar counts only
  // when no bar in the chain has a manager.
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) return pCommandBars->GetPaintManager();
  CXTPCommandBar* pRoot = GetRootParent();
  return pRoot->m_pPaintManager ? pRoot->m_pPaintManager : XTPPaintManager();
}

CXTPImageManager* CXTPCommandBar::GetImageManager() const {
  if (m_pImageManager) return m_pImageManager;
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) return pCommandBars->GetImageManager();
  CXTPCommandBar* pRoot = GetRootParent();
  return pRoot->m_pImageManager ? pRoot->m_pImageManager : XTPImageManager();
}

CWnd* CXTPCommandBar::GetSite() const {
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) return pCommandBars->GetSite();
  CXTPCommandBar* pRoot = GetRootParent();
  // Only the root's site is read; one set on a nested bar has no effect here.
  if (pRoot->m_pSite) return pRoot->m_pSite;
  if (HWND hWnd = pRoot->GetSafeHwnd()) {
    // The framework's owner field, else the parent.
    HWND hOwner = pRoot->m_hWndOwner;
    if (!hOwner) hOwner = ::GetParent(hWnd);
    if (hOwner) return CWnd::FromHandle(hOwner);
  }
  return AfxGetMainWnd();
}

CWnd* CXTPCommandBar::GetOwnerSite() const {
  for (const CXTPCommandBar* pBar = this; pBar; pBar = pBar->GetParentCommandBar()) {
    // Unlike GetSite, the nearest bar with an owner wins, even over the manager's site. On each
    // bar the explicit owner comes before the window's owner.
    if (pBar->m_pOwner) return pBar->m_pOwner;
    // The framework's owner field, which SetOwner writes.
    if (pBar->GetSafeHwnd() && pBar->m_hWndOwner) return CWnd::FromHandle(pBar->m_hWndOwner);
  }
  return GetSite();
}

CFrameWnd* CXTPCommandBar::GetFrameSite() const {
  CWnd* pSite = GetSite();
  return pSite && pSite->IsFrameWnd() ? static_cast<CFrameWnd*>(pSite) : nullptr;
}

BOOL CXTPCommandBar::IsCustomizeMode() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  return pCommandBars ? pCommandBars->IsCustomizeMode() : FALSE;
}

BOOL CXTPCommandBar::IsKeyboardCuesVisible() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  return pCommandBars ? pCommandBars->IsKeyboardCuesVisible() : TRUE;
}

BOOL CXTPCommandBar::IsLayoutRTL() const {
  HWND hWnd = GetSafeHwnd();
  // Either style is enough, and a bar without a window yet counts as left to right.
  return hWnd && (::GetWindowLongW(hWnd, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING));
}

CXTPControl* CXTPCommandBar::GetControl(int nIndex) const {
  return m_pControls ? m_pControls->GetAt(nIndex) : nullptr;
}

int CXTPCommandBar::GetControlCount() const { return m_pControls ? m_pControls->GetCount() : 0; }

// --- Sizes --------------------------------------------------------------------------

CSize CXTPCommandBar::GetControlIconSize() const {
  if (BarSizeSet(m_szIcons)) return m_szIcons;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  // Must come before the options are read, since they belong to the manager.
  if (!pCommandBars) return CSize(16, 16);
  CXTPCommandBarsOptions* pOptions = pCommandBars->GetOptions();
  CXTPPaintManager* pPaintManager = GetPaintManager();
  BOOL bScaled = pPaintManager->m_bAutoResizeIcons;
  int nTextHeight = pPaintManager->GetTextHeight();

  // Popups are settled here, so the large icons option never reaches them.
  if (m_barType == xtpBarTypePopup) {
    if (BarSizeSet(pOptions->szPopupIcons)) return pOptions->szPopupIcons;
    return bScaled ? BarScaledIconSize(nTextHeight, FALSE) : CSize(16, 16);
  }
  // A bar with its own button size keeps normal icons even when the option asks for large ones.
  if (pOptions->bLargeIcons && !BarSizeSet(m_szButtons)) {
    if (BarSizeSet(pOptions->szLargeIcons)) return pOptions->szLargeIcons;
    return bScaled ? BarScaledIconSize(nTextHeight, TRUE) : CSize(32, 32);
  }
  if (BarSizeSet(pOptions->szIcons)) return pOptions->szIcons;
  return bScaled ? BarScaledIconSize(nTextHeight, FALSE) : CSize(16, 16);
}

CSize CXTPCommandBar::GetIconSize(BOOL bLarge) const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  // Without a manager the bar's own size is doubled whatever bLarge says: 24 x 24 gives 48 x 48.
  // With one, the options' large size is tried first.
  if (BarSizeSet(m_szIcons) && !pCommandBars) return CSize(m_szIcons.cx * 2, m_szIcons.cy * 2);
  CXTPCommandBarsOptions* pOptions = pCommandBars ? pCommandBars->GetOptions() : nullptr;
  if (pOptions && !BarSizeSet(m_szButtons) && BarSizeSet(pOptions->szLargeIcons))
    return pOptions->szLargeIcons;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (bLarge)
    return pPaintManager->m_bAutoResizeIcons
               ? BarScaledIconSize(pPaintManager->GetTextHeight(), TRUE)
               : CSize(32, 32);
  CSize szSmall = GetControlIconSize();
  return CSize(szSmall.cx * 2, szSmall.cy * 2);
}

CSize CXTPCommandBar::GetButtonSize() const {
  if (BarSizeSet(m_szButtons)) return m_szButtons;
  CSize szIcon = GetControlIconSize();
  // Leaves 6 pixels more than the icon in each direction, so a 16 x 16 icon gives a 22 x 22
  // button.
  return CSize(szIcon.cx + 6, szIcon.cy + 6);
}

BOOL CXTPCommandBar::IsTextBelowIcons() const {
  if (m_nTextBelowIcons != 2) return m_nTextBelowIcons;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  return pCommandBars ? pCommandBars->GetOptions()->bShowTextBelowIcons : FALSE;
}

// --- Model operations ------------------------------------------------------------------

void CXTPCommandBar::OnControlsChanged() {
  DelayLayout();
  // Both values are positions in the control list and could now name a different control. They are
  // assigned directly, so SetSelected and SetOpenPopup do not run.
  m_nSelected = -1;
  m_nPopuped = -1;
}

void CXTPCommandBar::SetTitle(LPCTSTR lpszTitle) {
  m_strTitle = lpszTitle ? lpszTitle : L"";
  Redraw(nullptr, TRUE);
}

// The source must not be null. The target keeps its own site, owner, paint and image managers,
// selection and tracking state.
void CXTPCommandBar::Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive) {
  m_barType = pCommandBar->m_barType;
  m_barPosition = pCommandBar->m_barPosition;
  m_nBarID = pCommandBar->m_nBarID;
  m_dwFlags = pCommandBar->m_dwFlags;
  m_dwStyle = pCommandBar->m_dwStyle;
  m_strTitle = pCommandBar->m_strTitle;
  m_bCustomizable = pCommandBar->m_bCustomizable;
  m_nMRUWidth = pCommandBar->m_nMRUWidth;
  m_szIcons = pCommandBar->m_szIcons;
  m_szButtons = pCommandBar->m_szButtons;
  // A plain pointer copy: the manager is not owned, so no reference is taken.
  m_pCommandBars = pCommandBar->m_pCommandBars;
  m_buttonStyle = pCommandBar->m_buttonStyle;
  m_pControls->Copy(pCommandBar->m_pControls, bRecursive);
}

CXTPCommandBar* CXTPCommandBar::Clone(BOOL bRecursive) {
  // Creates the base class whatever the type of this bar, so a derived class has to override Clone
  // to keep its type. The caller receives the new bar, which has no window.
  auto* pCommandBar = new CXTPCommandBar;
  pCommandBar->Copy(this, bRecursive);
  return pCommandBar;
}
