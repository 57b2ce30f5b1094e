// The ribbon bar's layout: its height, the caption area, the system
// button, the tab-row and quick access controls, the tabs, the groups, the
// caption buttons, the title and the context headers.
#include <algorithm>
#include <vector>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPTextExtentCache.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"

namespace {

// Each reason for hiding has its own bit, so the layout can withdraw one without disturbing the
// others. Passing bits to IsVisible leaves them out of the test, which lets a control hidden by
// the last layout be considered again.
constexpr DWORD kHidden = xtpHideGeneric;
constexpr DWORD kNoFit = xtpHideWrap;
constexpr DWORD kTabRow = xtpHideDockingPosition;

// Changes only dwFlag. Clearing kNoFit on a control that has kNoFit and kHidden leaves kHidden, so
// it stays hidden.
void SetHide(CXTPControl* pControl, DWORD dwFlag, BOOL bSet) {
  const DWORD dwFlags = pControl->GetHideFlags();
  pControl->SetHideFlags(bSet ? dwFlags | dwFlag : dwFlags & ~dwFlag);
}

// AddCaptionButton uses system command ids as control ids. This range takes in SC_MINIMIZE,
// SC_MAXIMIZE, SC_CLOSE and SC_RESTORE, so Reposition can keep those buttons out of the tab row.
BOOL IsCaptionButtonId(int nId) { return nId >= 0xF020 && nId <= 0xF120; }

}  // namespace

// --- Sizes ------------------------------------------------------------------------------------

// The ribbon's controls keep small icons whatever the "LargeIcons" option.
CSize CXTPRibbonBar::GetControlIconSize() const {
  // The bar's own size wins, then the one in the options; a single nonzero dimension is enough for
  // either to be used as it is.
  if (m_szIcons.cx != 0 || m_szIcons.cy != 0) return m_szIcons;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPCommandBarsOptions* pOptions = pCommandBars ? pCommandBars->GetOptions() : nullptr;
  if (pOptions && (pOptions->szIcons.cx != 0 || pOptions->szIcons.cy != 0)) return pOptions->szIcons;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (!pPaintManager || !pPaintManager->m_bAutoResizeIcons) return CSize(16, 16);
  // The side is rounded down to a multiple of 8 and never falls below 16. A text height of 22 or
  // less gives 18 / 8 = 2, so 16; a height of 30 gives 26 / 8 = 3, so 24.
  const int nSide = std::max(2, (std::max(22, pPaintManager->GetTextHeight()) - 4) / 8) * 8;
  return CSize(nSide, nSide);
}

CSize CXTPRibbonBar::GetButtonSize() const {
  if (m_szButtons.cx != 0 || m_szButtons.cy != 0) return m_szButtons;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  const int nText = pPaintManager ? pPaintManager->GetTextHeight() : 0;
  const int n = nText > 22 ? nText : 22;
  return CSize(n, n);
}

int CXTPRibbonBar::GetFrameTopBorder() const {
  CXTPCommandBarsFrameHook* pHook = GetFrameHook();
  // Only a composited frame adds a top border to the ribbon's height; without a hook or
  // composition the result is 0, and the caption starts at the top of the bar.
  if (!pHook || !pHook->IsDwmEnabled()) return 0;
  CXTPFramePaintManager* pFrame = pHook->GetFramePaintManager();
  return pFrame ? pFrame->CalcFrameBorder(pHook).top : 0;
}

int CXTPRibbonBar::CalcQuickAccessHeight() {
  // Before the window exists, a null window gives the screen's device context, so controls can
  // still be measured.
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOld = pPaintManager ? dc.SelectObject(pPaintManager->GetRegularFont()) : nullptr;
  // The button size is the lower limit, so an empty toolbar keeps its height. Buttons of 22 beside
  // a control of 24, with a margin of 5, give 29.
  int nHeight = GetButtonSize().cy;
  for (int i = 0; i < m_pControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    // Controls the last layout pushed out still count: the height moves the
    // overflow limit, and leaving them out would let successive layouts flip.
    if (!IsQuickAccessControl(pControl) || !pControl->IsVisible(kNoFit)) continue;
    nHeight = std::max(nHeight, static_cast<int>(pControl->GetSize(&dc).cy));
  }
  if (pOld) dc.SelectObject(pOld);
  return nHeight + m_nQuickAccessMargin;
}

BOOL CXTPRibbonBar::IsGroupsShown() const {
  return m_bGroupsVisible && m_pControlTab && GetSelectedTab() && !m_bMinimized;
}

CSize CXTPRibbonBar::CalcDockingLayout(int nLength, DWORD dwMode, int /*nWidth*/) {
  // The ribbon takes no height when either the bar or its site window is too narrow. A site
  // minimum of -1 means that the bar's own minimum serves for both tests.
  BOOL bVisible = nLength >= m_nMinVisibleWidth;
  m_bGroupReducedChanged = FALSE;
  CWnd* pSite = GetSite();
  if (pSite && pSite->GetSafeHwnd()) {
    CRect rcSite;
    pSite->GetWindowRect(&rcSite);
    const int nMinSite = m_nMinVisibleSiteWidth == -1 ? m_nMinVisibleWidth : m_nMinVisibleSiteWidth;
    if (rcSite.Width() < nMinSite) bVisible = FALSE;
  }
  // The frame is asked to lay itself out again only when the visibility flips. The request is
  // delayed and the idle message posted, because this method may itself be running inside a frame
  // layout.
  if (bVisible != m_bRibbonBarVisible) {
    m_bRibbonBarVisible = bVisible;
    CXTPCommandBarsFrameHook* pHook = GetFrameHook();
    if (pHook && pSite && pSite->GetSafeHwnd()) {
      pHook->DelayRecalcFrameLayout();
      ::PostMessageW(pSite->GetSafeHwnd(), WM_IDLEUPDATECMDUI, 0, 0);
    }
  }
  if (!bVisible) return CSize(nLength, 0);

  // Reposition uses this stored height for the quick access rectangle and the system button's
  // width, so it has to be set before the commit below.
  m_nQuickAccessHeight = CalcQuickAccessHeight();
  // With a caption of 30, no border, groups of 92 and tabs of 24 the height is 146. A quick access
  // toolbar of 27 below the ribbon adds 28, which makes 174.
  int nHeight = GetCaptionHeight() + GetFrameTopBorder() + GetGroupsHeight() + GetTabsHeight();
  if (m_bShowQuickAccessBelow) nHeight += m_nQuickAccessHeight + 1;
  if (!IsGroupsShown() && !m_bShowQuickAccessBelow) nHeight += 2;

  // A call without LM_COMMIT only measures; controls move only when the size is to be applied.
  if (dwMode & LM_COMMIT) Reposition(nLength, nHeight);
  // The flag was cleared on entry, so it is set here only if this pass changed the groups'
  // reduction. The controls are then updated at once instead of at the next idle time.
  if (m_bGroupReducedChanged) {
    OnIdleUpdateCmdUI(TRUE, 0L);
    m_bGroupReducedChanged = FALSE;
  }
  // A committed layout settles the pending idle layout, so its bit is cleared and the bar redrawn.
  // After a mere measurement the bit stays set.
  if ((m_nIdleFlags & xtpIdleLayout) && (dwMode & LM_COMMIT)) {
    m_nIdleFlags &= ~DWORD(xtpIdleLayout);
    Redraw();
  }
  return CSize(nLength, nHeight);
}

// --- Placement ------------------------------------------------------------------------------

void CXTPRibbonBar::Reposition(int nWidth, int /*nHeight*/) {
  // The order of the steps matters, since each leaves coordinates for the next: the system button
  // fixes where the left controls start, those and the quick access toolbar fix where the tabs
  // start, and the right-aligned controls where the tabs end.
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOld = pPaintManager ? dc.SelectObject(pPaintManager->GetRegularFont()) : nullptr;
  // The groups' reduction measures the same captions style after style.
  CXTPTextExtentCache textExtents(&dc);
  const int T = GetTabsHeight();
  const int G = GetGroupsHeight();
  const BOOL bCaption = IsFrameThemeEnabled() || m_bShowCaptionAlways;
  CXTPCommandBarsFrameHook* pHook = GetFrameHook();
  const BOOL bComposited = pHook && pHook->IsDwmEnabled();
  // TRUE without a frame hook or on a composited frame; the quick access toolbar is then raised by
  // its margin.
  const BOOL bMarginUp = !(pHook && !bComposited);

  // Both rectangles start at the bar's top and move down by the caption's bottom edge. With a
  // caption ending at 30, T 24 and G 92, the tab row runs from 30 to 54 and the groups from 54 to
  // 146.
  CRect rcTabRow(2, 0, nWidth - 2, T);
  CRect rcGroups(0, T, nWidth, T + G);
  if (bCaption) {
    const int nBorder = GetFrameTopBorder();
    m_rcCaption = CRect(-4, nBorder - 4, nWidth + 4, GetCaptionHeight() + nBorder);
    rcTabRow.OffsetRect(0, m_rcCaption.bottom);
    rcGroups.OffsetRect(0, m_rcCaption.bottom);
    m_rcHeader = CRect(0, 0, nWidth, m_rcCaption.bottom);
    // This is only a starting value. RepositionCaptionButtons reads its left edge and then narrows
    // it to the title; without a hook the rectangle stays empty.
    m_rcCaptionText = pHook ? m_rcHeader : CRect(0, 0, 0, 0);
  } else {
    m_rcCaption.SetRectEmpty();
    m_rcCaptionText.SetRectEmpty();
    m_rcHeader.SetRectEmpty();
  }

  std::vector<CXTPControl*> quickAccess, tabRow;
  for (int i = 0; i < m_pControls->GetCount(); ++i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    if (IsQuickAccessControl(pControl)) {
      quickAccess.push_back(pControl);
      continue;
    }
    // These controls are placed by other steps or other methods. Letting one into tabRow would
    // give it a second rectangle.
    if (pControl->m_pRibbonGroup || IsCaptionButtonId(pControl->GetID()) ||
        pControl == m_pControlSystemButton || pControl == m_pControlScrollGroupsLeft ||
        pControl == m_pControlScrollGroupsRight || pControl == m_pControlTab)
      continue;
    // The two bits that this layout sets itself are ignored here. Otherwise a control hidden once
    // for lack of room or with the tab row could never come back.
    if (!pControl->IsVisible(kNoFit | kTabRow)) continue;
    tabRow.push_back(pControl);
  }

  CXTPRibbonControlSystemButton* pSystem = m_pControlSystemButton;
  const BOOL bTabStyle = pSystem && pSystem->GetStyle() != xtpButtonAutomatic;
  // Width kept free at the left for the system button. The large button spans the caption and the
  // tab row: T 24 and a quick access height of 27 give 48.
  const int W = !pSystem || bTabStyle ? ::GetSystemMetrics(SM_CXSMICON) + 10
                                      : T + m_nQuickAccessHeight - 3;
  if (m_bShowQuickAccess && m_bShowQuickAccessBelow) {
    m_rcQuickAccess = CRect(0, rcGroups.bottom, nWidth, rcGroups.bottom + m_nQuickAccessHeight);
  } else {
    m_rcQuickAccess = CRect(W + 3, m_rcCaption.top + 2, m_rcCaption.right,
                            m_rcCaption.top + 2 + m_nQuickAccessHeight);
    if (bMarginUp) m_rcQuickAccess.OffsetRect(0, -m_nQuickAccessMargin);
  }

  int x = 2;
  if (pSystem) {
    const CSize sz = pSystem->GetSize(&dc);
    CRect rc;
    if (bTabStyle) {
      CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager();
      const CRect rcMargins = pRibbon ? pRibbon->m_rcGroupsMargins : CRect(0, 0, 0, 0);
      const int nLeft = rcMargins.left, nTop = rcMargins.top, nGap = rcMargins.right;
      rc = CRect(nLeft, rcTabRow.top + nTop, nLeft + sz.cx, rcTabRow.top + T);
      x = rc.right + nGap + 3;
    } else {
      // Without a caption the button is centred in the tab row, and without tabs in the caption,
      // where the toolbar has to start after the button's real width. With both, W 48 and a
      // caption top of -4 give a button from -1 to 46 vertically.
      if (!bCaption) {
        const int y = rcTabRow.top + (rcTabRow.Height() - sz.cy) / 2;
        rc = CRect(0, y, sz.cx, y + sz.cy);
      } else if (!m_bTabsVisible) {
        const int y = m_rcCaption.top + (m_rcCaption.Height() - sz.cy) / 2;
        rc = CRect(0, y, sz.cx, y + sz.cy);
        if (!m_bShowQuickAccessBelow) m_rcQuickAccess.left = sz.cx + 15;
      } else {
        rc = CRect(0, m_rcCaption.top + 3, W, m_rcCaption.top + 3 + W - 1);
      }
      x = rc.right;
    }
    // With neither a caption nor tabs there is no row left to hold the button.
    SetHide(pSystem, kNoFit, !bCaption && !m_bTabsVisible);
    pSystem->SetRect(rc);
    pSystem->m_bWrap = TRUE;
  }

  // Tab-row controls on the left.
  for (CXTPControl* pControl : tabRow) {
    if (pControl->GetFlags() & xtpFlagRightAlign) continue;
    // The hide bit has to be updated before IsVisible is asked, or the test would answer for the
    // previous layout.
    SetHide(pControl, kTabRow, !m_bTabsVisible);
    if (!pControl->IsVisible()) continue;
    const CSize sz = pControl->GetSize(&dc);
    if (pControl->GetBeginGroup()) x += 6;
    const int y = rcTabRow.top + (rcTabRow.Height() - sz.cy) / 2;
    pControl->SetRect(CRect(x, y, x + sz.cx, y + sz.cy));
    SetHide(pControl, kNoFit, FALSE);
    pControl->m_bWrap = FALSE;
    pControl->m_rcRow = rcTabRow;
    x += sz.cx;
  }

  // The quick access toolbar.
  const BOOL bInTabRow = m_bShowQuickAccess && !m_bShowQuickAccessBelow && !bCaption;
  const BOOL bCaptionPosition = !m_bShowQuickAccessBelow && !bInTabRow;
  int xq = m_rcQuickAccess.left + (m_bShowQuickAccessBelow ? 2 : 0);
  if (bInTabRow) {
    m_rcQuickAccess = CRect(x + 5, rcTabRow.top, m_rcQuickAccess.right, rcTabRow.bottom);
    xq = m_rcQuickAccess.left;
  }
  // The space given up on the right depends on the position. For a width of 800 and a caption
  // height of 30 the limit is 785 below the ribbon, 685 on a composited frame and 710 on any
  // other.
  const int nLimit = m_bShowQuickAccessBelow ? nWidth - 15
                     : bComposited           ? nWidth - 115
                                             : nWidth - 3 * GetCaptionHeight();
  // The overflow button starts hidden and is shown by the first control that does not fit. The
  // loop handles it in list order, so it must follow the regular controls to be placed in the same
  // pass.
  SetHide(m_pControlQuickAccessMore, kHidden, TRUE);
  BOOL bOverflow = FALSE, bPlaced = FALSE;
  for (CXTPControl* pControl : quickAccess) {
    const BOOL bMore = pControl == m_pControlQuickAccessMore;
    const BOOL bCustomize = pControl == m_pControlQuickAccess;
    const BOOL bRegular = !bMore && !bCustomize;
    // Once one control has overflowed, the later ones are hidden as well, even a narrow one that
    // would fit, so the toolbar never skips a control. The overflow button is exempt.
    if (!m_bShowQuickAccess)
      SetHide(pControl, kNoFit, TRUE);
    else if (!bMore)
      SetHide(pControl, kNoFit, bOverflow);
    if (!bCaption && !m_bTabsVisible) SetHide(pControl, kNoFit, TRUE);
    if (bCustomize && bPlaced && bCaptionPosition && !bTabStyle) xq += 12;
    if (!pControl->IsVisible()) continue;
    const CSize sz = pControl->GetSize(&dc);
    int y = m_rcQuickAccess.top + (m_rcQuickAccess.Height() - sz.cy + 1) / 2;
    if (bCaptionPosition) y += bTabStyle ? 1 : (bRegular ? 2 : 0);
    if (pControl->GetBeginGroup()) xq += 6;
    // Ending exactly on the limit still fits. From 60 with a limit of 100, a control of 22 ends at
    // 82, and the next would end at 104 and is hidden.
    if (bRegular && xq + sz.cx > nLimit) {
      SetHide(pControl, kNoFit, TRUE);
      SetHide(m_pControlQuickAccessMore, kHidden, FALSE);
      bOverflow = TRUE;
      continue;
    }
    SetHide(pControl, kNoFit, FALSE);
    pControl->SetRect(CRect(xq, y, xq + sz.cx, y + sz.cy));
    pControl->m_bWrap = FALSE;
    pControl->m_rcRow = m_rcQuickAccess;
    // In the caption the overflow and customize buttons do not move xq, so m_rcQuickAccess ends at
    // the last regular control. RepositionCaptionButtons adds the customize button's width itself.
    // In the tab row they do count, because the tabs start at xq.
    if (bInTabRow || bRegular) xq += sz.cx;
    if (bRegular) bPlaced = TRUE;
  }
  if (!m_bShowQuickAccessBelow) m_rcQuickAccess.right = xq;
  if (bInTabRow) x = xq;

  // Right-aligned tab-row controls.
  int nRight = nWidth;
  // Walked backwards from the right edge, so the controls keep their list order on screen. With a
  // width of 800, a control of 20 followed by one of 30 gives 750 to 770 and 770 to 800.
  for (auto it = tabRow.rbegin(); it != tabRow.rend(); ++it) {
    CXTPControl* pControl = *it;
    if (!(pControl->GetFlags() & xtpFlagRightAlign)) continue;
    SetHide(pControl, kTabRow, !m_bTabsVisible);
    if (!pControl->IsVisible()) continue;
    const CSize sz = pControl->GetSize(&dc);
    const int y = rcTabRow.top + (rcTabRow.Height() - sz.cy) / 2;
    pControl->SetRect(CRect(nRight - sz.cx, y, nRight, y + sz.cy));
    SetHide(pControl, kNoFit, FALSE);
    pControl->m_rcRow = rcTabRow;
    pControl->m_bWrap = TRUE;
    pControl->SetBeginGroup(FALSE);
    nRight -= sz.cx;
  }

  // The tabs.
  if (!m_bTabsVisible) rcTabRow.bottom = rcTabRow.top;
  // When fewer than 6 pixels remain between the two sides, the tab control gets a rectangle of
  // zero width instead of a negative one. The extra pixel at the bottom overlaps the groups.
  if (m_bTabsVisible && x + 6 <= nRight)
    m_rcTabControl = CRect(x, rcTabRow.top, nRight, rcTabRow.bottom + 1);
  else
    m_rcTabControl = CRect(0, rcTabRow.top, 0, rcTabRow.bottom + 1);
  SetHide(m_pControlTab, kHidden, !m_bTabsVisible);
  m_pControlTab->SetRect(m_rcTabControl);
  // The tabs get their positions here, and RepositionContextHeaders reads them, so this has to
  // come before it.
  if (CXTPTabPaintManager* pTabPainter = m_pControlTab->GetPaintManager())
    pTabPainter->RepositionTabControl(m_pControlTab, &dc, m_rcTabControl);

  RepositionGroups(&dc, rcGroups);
  RepositionCaptionButtons();
  // The headers follow the caption buttons because they need the final m_rcHeader and may move the
  // title that RepositionCaptionButtons has just placed.
  if (bCaption)
    RepositionContextHeaders();
  else
    m_arrContextHeaders.RemoveAll();
  if (pOld) dc.SelectObject(pOld);
}

void CXTPRibbonBar::RepositionGroups(CDC* pDC, CRect rc) {
  // Stored before the early return, so the groups area is up to date even without a selected tab
  // or while the backstage view is open.
  m_rcGroups = rc;
  CXTPRibbonTab* pTab = GetSelectedTab();
  if (!pTab || IsBackstageViewVisible()) return;
  CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager();
  const int s = pRibbon && pRibbon->m_nGroupSpacing > 0 ? 4 : 0;
  // This is not an ordinary rectangle: left and top are positions in the bar, while right and
  // bottom are distances. For an area at 0, 54 with a spacing of 4 it holds 4, 57, 8 and 3.
  const CRect rcMargins(rc.left + s, rc.top + 3, s + 4, 3);
  pTab->GetGroups()->Layout(pDC, rc.Width(), &rcMargins);
}

void CXTPRibbonBar::RepositionCaptionButtons() {
  CXTPCommandBarsFrameHook* pHook = GetFrameHook();
  if (!pHook) return;
  CRect rcObstacle(0, 0, 0, 0);
  // Finds what the title must not cover and moves the header's left edge past it. A toolbar ending
  // at 200 with a customize button of 14 moves the edge to 216.
  if (m_bShowQuickAccess && !m_bShowQuickAccessBelow) {
    rcObstacle = m_rcQuickAccess;
    rcObstacle.right += m_pControlQuickAccess->IsVisible() ? m_pControlQuickAccess->GetRect().Width() + 2 : 12;
    m_rcHeader.left = rcObstacle.right;
  } else if (m_pControlSystemButton) {
    m_rcHeader.left += 70;
    rcObstacle = m_pControlSystemButton->GetRect();
  } else {
    m_rcHeader.left += 30;
  }
  CWnd* pSite = GetSite();
  const DWORD dwStyle = pSite ? pSite->GetStyle() : 0;
  const DWORD dwExStyle = pSite ? pSite->GetExStyle() : 0;
  const BOOL bTool = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
  const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
  const BOOL bMaxBox = (dwStyle & WS_MAXIMIZEBOX) != 0, bMinBox = (dwStyle & WS_MINIMIZEBOX) != 0;
  const BOOL bSysMenu = (dwStyle & WS_SYSMENU) != 0;
  const BOOL bChild = (dwStyle & WS_CHILD) != 0;
  m_rcHeader.top += GetFrameTopBorder();
  m_rcHeader.bottom -= 3;
  BOOL bMinMax = !bTool && bSysMenu && (bMaxBox || bMinBox);
  BOOL bClose = TRUE;
  if (bSysMenu && !bTool && pSite && pSite->GetSafeHwnd()) {
    HMENU hMenu = ::GetSystemMenu(pSite->GetSafeHwnd(), FALSE);
    const UINT nState = hMenu ? ::GetMenuState(hMenu, SC_CLOSE, MF_BYCOMMAND) : 0;
    // GetMenuState returns 0xFFFFFFFF for an item that does not exist. That value has all bits set
    // and would pass for a greyed item, so it is excluded first.
    if (nState != 0xFFFFFFFF && (nState & (MF_GRAYED | MF_DISABLED))) bClose = FALSE;
  }
  BOOL bCloseButton = bSysMenu;
  if (bChild && bMaximized) bCloseButton = bMinMax = FALSE;
  const BOOL bComposited = pHook->IsDwmEnabled();
  const int nHeaderRight = m_rcHeader.right;
  // On a composited frame the system draws the caption buttons. The ribbon's own are removed, and
  // a fixed 100 pixels are kept free for the system's.
  if (bComposited) {
    RemoveCaptionButtons();
    m_rcHeader.right -= 100;
  } else {
    // The calls run from right to left, as each one takes its width off the header's right edge.
    // Each is made even when its button is not wanted, because that call removes one left from an
    // earlier state, such as the maximize button once the window is maximized.
    AddCaptionButton(SC_CLOSE, bCloseButton, bClose, m_rcHeader);
    AddCaptionButton(SC_RESTORE, bMinMax && bMaximized, bMaxBox, m_rcHeader);
    AddCaptionButton(SC_MAXIMIZE, bMinMax && !bMaximized, bMaxBox, m_rcHeader);
    AddCaptionButton(SC_MINIMIZE, bMinMax, bMinBox, m_rcHeader);
  }
  const int nButtons = nHeaderRight - m_rcHeader.right;

  // The title area gives up the buttons' width on the left too, which centres the title on the
  // whole bar: a width of 800 with buttons of 100 gives 100 to 700, centred on 400.
  CRect rcTitle(m_rcCaptionText.left + nButtons, m_rcHeader.top, m_rcHeader.right,
                m_rcHeader.bottom);
  m_strCaptionText.Empty();
  if (pSite && pSite->GetSafeHwnd()) pSite->GetWindowText(m_strCaptionText);
  CXTPFramePaintManager* pFrame = pHook->GetFramePaintManager();
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  CFont* pOld = pFrame && pFrame->m_fntFrameCaption.GetSafeHandle()
                    ? dc.SelectObject(&pFrame->m_fntFrameCaption)
                    : nullptr;
  int w = dc.GetTextExtent(m_strCaptionText).cx + 20;
  if (pOld) dc.SelectObject(pOld);
  if (w > rcTitle.Width()) w = std::max(0, rcTitle.Width());
  int nLeft = rcTitle.left + (rcTitle.Width() - w) / 2;
  // A centred title may start under the toolbar. A title of 200 centred on 400 would start at 300;
  // if the header starts at 366, it moves to 366 to 566.
  if (nLeft < m_rcHeader.left) nLeft = m_rcHeader.left;
  CRect rcText(nLeft, rcTitle.top, nLeft + w, rcTitle.bottom);
  CRect rcIntersect;
  // The title already starts at or after the header's left edge, so this catches an obstacle that
  // reaches beyond it, such as a system button wider than the 70 pixels allowed. The title is then
  // centred in the header alone.
  if (rcIntersect.IntersectRect(rcText, rcObstacle)) {
    const int wc = std::min(w, m_rcHeader.Width());
    rcText.left = m_rcHeader.left + (m_rcHeader.Width() - wc) / 2;
    rcText.right = rcText.left + wc;
  }
  if (rcText.right > m_rcHeader.right) rcText.right = m_rcHeader.right;
  m_rcCaptionText = rcText;
}

void CXTPRibbonBar::AddCaptionButton(int nId, BOOL bAdd, BOOL bEnabled, CRect& rcHeader) {
  CXTPCommandBarsFrameHook* pHook = GetFrameHook();
  CXTPFramePaintManager* pFrame = pHook ? pHook->GetFramePaintManager() : nullptr;
  if (!pFrame) return;
  // rcHeader is both input and output. An existing button is found by its command id and reused,
  // so its caption and tooltip are set once, while its rectangle and enabled state are renewed in
  // each layout.
  CXTPControl* pButton = m_pControls->FindControl(nId);
  if (!pButton && !bAdd) return;
  if (!pButton) {
    pButton = new CXTPRibbonBarControlCaptionButton(pHook, nId);
    m_pControls->AddControl(pButton, nId, nullptr, -1, TRUE);
    CString strTip;
    CWnd* pSite = GetSite();
    HMENU hMenu = pSite && pSite->GetSafeHwnd() ? ::GetSystemMenu(pSite->GetSafeHwnd(), FALSE) : nullptr;
    if (hMenu) {
      wchar_t szText[256] = {};
      ::GetMenuStringW(hMenu, static_cast<UINT>(nId), szText, 255, MF_BYCOMMAND);
      strTip = szText;
      // System menu texts carry the shortcut after a tab character; cutting there turns
      // "Close\tAlt+F4" into the tooltip "Close".
      const int nTab = strTip.Find(L'\t');
      if (nTab >= 0) strTip = strTip.Left(nTab);
    }
    pButton->SetCaption(L"");
    pButton->SetTooltip(strTip);
  } else if (!bAdd) {
    m_pControls->Remove(pButton);
    return;
  }
  const CSize sz = pFrame->GetCaptionButtonSize(static_cast<UINT>(nId));
  const CRect rcMargins = pFrame->GetCaptionButtonMargins();
  const int nLeft = rcHeader.right - sz.cx;
  pButton->SetRect(CRect(nLeft + rcMargins.left, rcHeader.top + rcMargins.top,
                         rcHeader.right - rcMargins.right, rcHeader.top + sz.cy - rcMargins.bottom));
  pButton->SetEnabled(bEnabled);
  // The next button starts where this one ends, margins included. With a right edge of 800 and a
  // size of 45, this one takes 755 to 800 and the next ends at 755.
  rcHeader.right = nLeft;
}

void CXTPRibbonBar::RepositionContextHeaders() {
  m_arrContextHeaders.RemoveAll();
  if (!(IsFrameThemeEnabled() || m_bShowCaptionAlways) || GetTabCount() == 0) return;
  // Without a hook RepositionCaptionButtons returned early and left the header's left edge alone,
  // so the space for the toolbar is taken off here.
  if (m_bShowQuickAccess && !m_bShowQuickAccessBelow && !GetFrameHook())
    m_rcHeader.left = m_rcQuickAccess.right +
                      (m_pControlQuickAccess->IsVisible() ? m_pControlQuickAccess->GetRect().Width() + 2 : 12);
  CXTPRibbonTabContextHeader* pPrevious = nullptr;
  for (int i = 0; i < GetTabCount(); ++i) {
    CXTPRibbonTab* pTab = GetTab(i);
    if (!pTab->IsVisible()) continue;
    pTab->m_pContextHeader = nullptr;
    // A visible tab without a context colour or caption ends the current run, so equal headers on
    // either side of it stay separate. A hidden tab was skipped above and does not interrupt a
    // run.
    if (pTab->GetContextColor() == 0 || pTab->GetContextCaption().IsEmpty()) {
      pPrevious = nullptr;
      continue;
    }
    const CRect rcTab = pTab->GetRect();
    // Neighbouring tabs with the same colour and caption share one header. Tabs from 200 to 260
    // and 260 to 330 give a single header from 200 to 330, and both tabs point to it.
    if (pPrevious && pPrevious->m_nColor == pTab->GetContextColor() &&
        pPrevious->m_strCaption == pTab->GetContextCaption()) {
      pPrevious->m_rcHeader.right = rcTab.right;
      pPrevious->m_pLastTab = pTab;
      pTab->m_pContextHeader = pPrevious;
      continue;
    }
    auto* pHeader = new CXTPRibbonTabContextHeader(pTab);
    pHeader->m_rcHeader = CRect(rcTab.left, m_rcCaption.top + 4, rcTab.right, m_rcCaption.bottom);
    m_arrContextHeaders.Add(pHeader);
    pPrevious = pHeader;
  }
  const int nCount = m_arrContextHeaders.GetCount();
  if (nCount == 0) return;
  // If the headers cannot be fitted, none is shown. The tabs' pointers are cleared before the
  // headers they refer to are removed.
  if (!ArrangeContextHeaders(m_rcHeader.left, m_rcHeader.right)) {
    for (int i = 0; i < GetTabCount(); ++i) GetTab(i)->m_pContextHeader = nullptr;
    m_arrContextHeaders.RemoveAll();
    return;
  }
  // The title avoids the header run.
  const CRect rcRun(m_arrContextHeaders.GetAt(0)->m_rcHeader.left, m_rcCaption.top + 6,
                    m_arrContextHeaders.GetAt(nCount - 1)->m_rcHeader.right, m_rcCaption.bottom);
  CRect rcIntersect;
  if (!rcIntersect.IntersectRect(rcRun, m_rcCaptionText)) return;
  const int w = m_rcCaptionText.Width();
  // The title moves to the side its centre already lies on and keeps its width as far as the
  // header allows. A title from 300 to 500 and a run from 250 to 350 give 350 to 550, cut off at
  // the header's right edge.
  if (rcRun.CenterPoint().x < m_rcCaptionText.CenterPoint().x) {
    m_rcCaptionText.left = rcRun.right;
    m_rcCaptionText.right = std::min(static_cast<int>(rcRun.right) + w, static_cast<int>(m_rcHeader.right));
  } else {
    m_rcCaptionText.right = rcRun.left;
    m_rcCaptionText.left = std::max(static_cast<int>(rcRun.left) - w, static_cast<int>(m_rcHeader.left));
  }
}

BOOL CXTPRibbonBar::ArrangeContextHeaders(int nLeft, int nRight) {
  const int nCount = m_arrContextHeaders.GetCount();
  for (int i = 0; i < nCount; ++i) {
    CRect& rc = m_arrContextHeaders.GetAt(i)->m_rcHeader;
    // Headers run from left to right, so the first one that starts at or past nLeft ends this
    // pass. For nLeft 216, headers 100 to 240 and 240 to 300 become 216 to 256, widened to the
    // minimum of 40, and 256 to 300.
    if (rc.left >= nLeft) break;
    rc.left = nLeft;
    if (rc.Width() < 40) rc.right = rc.left + 40;
    nLeft = rc.right;
  }
  for (int i = nCount - 1; i >= 0; --i) {
    CRect& rc = m_arrContextHeaders.GetAt(i)->m_rcHeader;
    // The second pass goes from the right and stops at the first header that fits. With nRight
    // 700, a header from 600 to 720 is cut to 600 to 700, and its neighbour ending at 600 needs no
    // change.
    if (rc.right <= nRight) return TRUE;
    rc.right = nRight;
    if (rc.Width() < 40) rc.left = rc.right - 40;
    nRight = rc.left;
    if (nRight < nLeft) return FALSE;
  }
  return TRUE;
}
