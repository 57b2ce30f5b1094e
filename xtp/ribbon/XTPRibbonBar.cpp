/*
 * Builds the ribbon's fixed controls, manages its tabs and works out the heights, visibility and
 * frame state that its layout relies on. Selection lives in the tab strip control, and a group's
 * controls sit in the bar's one control list, where a hide flag decides which of them show.
 * RebuildControls sets that flag from the selected tab and the minimised state, so it has to
 * follow a change to either. Most changes only request a later layout instead of moving controls
 * at once. Caption and frame behaviour depend on whether the command bars currently have a frame
 * hook.
 */
#include "xtp/ribbon/XTPRibbonBar.h"

#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonControlsInsert.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonSystemPopupBar.h"
#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"

IMPLEMENT_DYNCREATE(CXTPRibbonBar, CXTPMenuBar)

BEGIN_MESSAGE_MAP(CXTPRibbonBar, CXTPMenuBar)
  ON_WM_SHOWWINDOW()
  ON_UPDATE_COMMAND_UI(XTP_ID_RIBBONCONTROLTAB, OnUpdateRibbonTab)
  ON_COMMAND_RANGE(XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSBELOW, XTP_ID_RIBBONCUSTOMIZE_QUICKACCESSABOVE,
                   OnQuickAccessPosition)
  ON_MESSAGE(XTPWM_CONTROLNOTIFY, OnCustomizeCommand)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_RBUTTONUP()
  ON_WM_SETCURSOR()
  ON_WM_NCHITTEST()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

// The flags of a ribbon bar.
constexpr DWORD kRibbonBarFlags = 0x440;
// The caption buttons the themed frame puts on the bar.
constexpr int kCaptionButtonIds[] = {SC_CLOSE, SC_RESTORE, SC_MAXIMIZE, SC_MINIMIZE};

}  // namespace

// --- Construction ------------------------------------------------------------------------------

CXTPRibbonBar::CXTPRibbonBar()
    : m_pQuickAccessControls(new CXTPRibbonQuickAccessControls),
      m_pControlTab(new CXTPRibbonControlTab),
      m_pControlQuickAccess(new CXTPRibbonBarControlQuickAccessPopup),
      m_pControlQuickAccessMore(new CControlQuickAccessMorePopup) {
  m_pQuickAccessControls->SetParent(this);
  m_pQuickAccessControls->RemoveAll();

  // The inherited control list is swapped for the ribbon's own type before the first AddControl. A
  // control added earlier would stay behind in the released list.
  m_pControls->InternalRelease();
  m_pControls = new CXTPRibbonControls;
  m_pControls->SetParent(this);
  m_bShowCaptionAlways = TRUE;

  InitScrollableBar(this);
  // From here the list holds these three controls, and the member pointers are plain shortcuts to
  // them. That is why the destructor releases the quick access list but none of these.
  m_pControls->AddControl(m_pControlQuickAccess, XTP_ID_RIBBONCUSTOMIZE, nullptr, -1, TRUE);
  m_pControls->AddControl(m_pControlQuickAccessMore, XTP_ID_RIBBONCUSTOMIZE_MORE, nullptr, -1, TRUE);
  m_pControls->AddControl(m_pControlTab, XTP_ID_RIBBONCONTROLTAB, nullptr, -1, TRUE);

  m_dwFlags = kRibbonBarFlags;
  m_dwStyle = 0;
  m_bCustomizable = FALSE;
  // The ribbon paints through its cache and cross-fades its changes (a
  // host may switch the fades off again). The bases hold no other flag the
  // ribbon would raise here, and none that a tab's insertion clears.
  m_pAnimation->m_bAnimation = TRUE;
  m_pAnimation->m_bDoubleBuffer = TRUE;
  Redraw(nullptr, TRUE);
}

// The quick access list is counted by reference, so its parent is cleared before the release.
// Another holder of the list would otherwise keep a pointer to a destroyed bar.
CXTPRibbonBar::~CXTPRibbonBar() {
  m_pControlTab->DeleteAllItems();
  m_pQuickAccessControls->RemoveAll();
  m_pQuickAccessControls->SetParent(nullptr);
  m_pQuickAccessControls->InternalRelease();
  m_pQuickAccessControls = nullptr;
  m_arrContextHeaders.RemoveAll();
}

// The frame theme is switched off while the bar can still reach its command bars, and the base
// runs last, after the quick access controls and tabs are gone.
void CXTPRibbonBar::OnRemoved() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (pCommandBars && pCommandBars->GetFrameHook()) pCommandBars->EnableFrameTheme(FALSE);
  else if (pCommandBars) pCommandBars->RecalcFrameLayout(FALSE);
  m_pQuickAccessControls->RemoveAll();
  RemoveAllTabs();
  CXTPMenuBar::OnRemoved();
}

// The constructor has already given the clone its own tab strip and quick access list, so Copy
// fills an object that is complete. The caller receives the new bar.
CXTPCommandBar* CXTPRibbonBar::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonBar;
  pClone->Copy(this, bRecursive);
  return pClone;
}

// --- The system button ---------------------------------------------------------------------------

CXTPRibbonControlSystemButton* CXTPRibbonBar::AddSystemButton() {
  // Repeated calls return the same button, so a bar has at most one and callers need not test for
  // it first.
  if (m_pControlSystemButton) return m_pControlSystemButton;
  auto* pButton = new CXTPRibbonControlSystemButton;
  m_pControls->AddControl(pButton, pButton->GetID(), nullptr, 0, FALSE);
  m_pControlSystemButton = pButton;
  auto* pPopupBar = new CXTPRibbonSystemPopupBar;
  pPopupBar->SetCommandBars(GetCommandBars());
  pButton->SetCommandBar(pPopupBar);
  // Gives up the creator's reference once the button has the popup, leaving the popup's lifetime
  // to the button.
  pPopupBar->InternalRelease();
  return pButton;
}

// --- Tabs -------------------------------------------------------------------------------------------

CXTPRibbonTab* CXTPRibbonBar::InsertTab(int nIndex, CXTPRibbonTab* pTab) {
  if (!pTab) return nullptr;
  m_pControlTab->AddItem(nIndex, pTab);
  // The back pointers are set before SetCurSel below, so code that runs on the selection change
  // finds a tab that already knows its bar.
  pTab->m_pRibbonBar = this;
  pTab->m_pParent = this;
  CXTPTabManagerItem* pSelected = m_pControlTab->GetSelectedItem();
  // Only an insertion at index 0 can select, and only when nothing valid is selected; an item with
  // index -1 counts as no selection. On an empty bar the first AddTab inserts at 0 and is
  // selected, while the second inserts at 1 and leaves the selection alone.
  if (nIndex == 0 && (!pSelected || pSelected->GetIndex() == -1)) SetCurSel(0);
  m_barType = xtpBarTypeRibbon;
  return pTab;
}

CXTPRibbonTab* CXTPRibbonBar::AddTab(LPCTSTR lpszCaption) {
  auto* pTab = new CXTPRibbonTab;
  pTab->SetCaption(lpszCaption);
  return InsertTab(GetTabCount(), pTab);
}

// The groups go first, while the tab still exists to empty them. The hide flags are then rebuilt
// for whichever tab the strip has selected after the deletion.
void CXTPRibbonBar::RemoveTab(int nIndex) {
  CXTPRibbonTab* pTab = GetTab(nIndex);
  if (!pTab) return;
  pTab->RemoveAllGroups();
  m_pControlTab->DeleteItem(nIndex);
  RebuildControls(GetSelectedTab());
}

void CXTPRibbonBar::RemoveAllTabs() {
  for (int i = 0; i < GetTabCount(); ++i) GetTab(i)->RemoveAllGroups();
  m_pControlTab->DeleteAllItems();
}

int CXTPRibbonBar::GetTabCount() const { return m_pControlTab ? m_pControlTab->GetItemCount() : 0; }

CXTPRibbonTab* CXTPRibbonBar::GetTab(int nIndex) const {
  return m_pControlTab ? m_pControlTab->GetTab(nIndex) : nullptr;
}

// Out-of-range indexes are clamped: with three tabs, -5 selects tab 0 and 7 selects tab 2. The
// early return for no tabs matters because the upper clamp would otherwise produce -1.
void CXTPRibbonBar::SetCurSel(int nIndex) {
  const int nCount = GetTabCount();
  if (nCount == 0) return;
  if (nIndex < 0) nIndex = 0;
  if (nIndex > nCount - 1) nIndex = nCount - 1;
  m_pControlTab->SetSelectedItem(m_pControlTab->GetItem(nIndex));
}

int CXTPRibbonBar::GetCurSel() const {
  CXTPRibbonTab* pTab = GetSelectedTab();
  return pTab ? pTab->GetIndex() : -1;
}

CXTPRibbonTab* CXTPRibbonBar::GetSelectedTab() const {
  return m_pControlTab ? m_pControlTab->GetSelectedTab() : nullptr;
}

// Asks the site before a change and turns its answer into TRUE or FALSE. A strip without a parent
// has nobody to ask, so the change goes ahead. The notification struct is on the stack and must
// not be kept by the handler.
BOOL CXTPRibbonBar::OnTabChanging(CXTPRibbonTab* pTab) {
  if (!m_pControlTab->GetParent()) return FALSE;
  NMXTPTABCHANGE nm = {};
  nm.pTab = pTab;
  return m_pControlTab->NotifySite(XTP_TCN_SELCHANGING, &nm.hdr) != 0;
}

void CXTPRibbonBar::OnTabChanged(CXTPRibbonTab* pTab) {
  if (!m_pControlTab->GetParent()) return;
  NMXTPTABCHANGE nm = {};
  nm.pTab = pTab;
  m_pControlTab->NotifySite(XTP_TCN_SELCHANGE, &nm.hdr);
}

CXTPRibbonTabPopupToolBar* CXTPRibbonBar::CreateTabPopupToolBar(CXTPRibbonTab* pTab) {
  return new CXTPRibbonTabPopupToolBar(pTab);
}

void CXTPRibbonBar::RebuildControls(CXTPRibbonTab* pSelected) {
  m_nGroupsScrollPos = 0;
  // With no selected tab every group control fails the test below, so minimising hides all groups
  // while the tab strip, quick access and system buttons, which have no group, stay shown.
  if (m_bMinimized) pSelected = nullptr;
  for (int i = m_pControls->GetCount() - 1; i >= 0; --i) {
    CXTPControl* pControl = m_pControls->GetAt(i);
    CXTPRibbonGroup* pGroup = pControl->m_pRibbonGroup;
    const BOOL bShown = !pGroup || (pSelected && pGroup->GetParentTab() == pSelected &&
                                    pGroup->m_bVisible);
    const DWORD dwFlags = pControl->GetHideFlags();
    // Only the ribbon's own bit changes, so other reasons for hiding survive. Hide flags of 0x01
    // become 0x81 when another tab is selected and return to 0x01 when the control's tab comes
    // back.
    pControl->SetHideFlags(bShown ? dwFlags & ~DWORD(xtpHideRibbonTab) : dwFlags | xtpHideRibbonTab);
  }
}

// Searches every tab, not just the selected one, and returns the first match in tab order, so a
// duplicate id in a later tab is not reached.
CXTPRibbonGroup* CXTPRibbonBar::FindGroup(int nId) const {
  for (int i = 0; i < GetTabCount(); ++i) {
    CXTPRibbonGroups* pGroups = GetTab(i)->GetGroups();
    for (int j = 0; j < pGroups->GetCount(); ++j)
      if (pGroups->GetAt(j)->GetID() == nId) return pGroups->GetAt(j);
  }
  return nullptr;
}

CXTPRibbonGroup* CXTPRibbonBar::HitTestGroup(CPoint point) const {
  CXTPRibbonTab* pTab = GetSelectedTab();
  if (!pTab || !IsGroupsShown() || !m_rcGroups.PtInRect(point)) return nullptr;
  // The scroll buttons lie over the group strip, so a point on a visible one belongs to the button
  // and not to the group beneath it.
  for (CXTPControl* pButton : {static_cast<CXTPControl*>(m_pControlScrollGroupsLeft),
                               static_cast<CXTPControl*>(m_pControlScrollGroupsRight)})
    if (pButton && pButton->IsVisible() && pButton->GetRect().PtInRect(point)) return nullptr;
  return pTab->GetGroups()->HitTest(point);
}

void CXTPRibbonBar::OnGroupsScroll(BOOL bScrollLeft) {
  CXTPRibbonTab* pTab = GetSelectedTab();
  if (!pTab) return;
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) {
    pCommandBars->ClosePopups();
    pCommandBars->HideKeyboardTips();
  }
  // 40 from the strip's laid-out offset; the strip layout clamps it to the
  // overflow. A step not yet laid out is replaced, not added to.
  const int nOffset = pTab->GetGroups()->GetScrollPos();
  int nPos = nOffset + (bScrollLeft ? -40 : 40);
  if (nPos < 0) nPos = 0;
  // From a laid-out offset of 60 a step right stores 100. A second step before the layout computes
  // 100 again and stops here. A step left from 30 gives -10, which is raised to 0.
  if (nPos == m_nGroupsScrollPos) return;
  m_nGroupsScrollPos = nPos;
  DelayLayout();
}

// --- Minimising -----------------------------------------------------------------------------------

void CXTPRibbonBar::SetRibbonMinimized(BOOL bMinimized) {
  // Reduced to TRUE or FALSE so that the comparison works; a caller passing 2 would otherwise seem
  // to change a ribbon that is already minimised.
  bMinimized = bMinimized ? TRUE : FALSE;
  if (m_bMinimized == bMinimized) return;
  // Must be set before RebuildControls, which reads it to decide whether any group may show.
  m_bMinimized = bMinimized;
  // A restored ribbon needs a tab whose groups it can show, so without a selection the search
  // starts before the first item and takes the first focusable one.
  if (!bMinimized && !GetSelectedTab()) {
    if (CXTPTabManagerItem* pItem = m_pControlTab->FindNextFocusable(-1, +1))
      m_pControlTab->SetSelectedItem(pItem);
  }
  RebuildControls(GetSelectedTab());
  DelayLayout();
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();
  CWnd* pSite = GetSite();
  // Sent last and synchronously: the handler sees the new state and hide flags, but the layout has
  // only been requested.
  if (pSite && pSite->GetSafeHwnd())
    ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_RIBBONMINIMIZECHANGED,
                   reinterpret_cast<WPARAM>(this), 0);
}

// --- Heights ------------------------------------------------------------------------------------------

CXTPRibbonPaintManager* CXTPRibbonBar::GetRibbonPaintManager() const {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  return pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
}

// Hidden tabs still take 2 pixels, and 23 is the fallback when no ribbon painter is available.
int CXTPRibbonBar::GetTabsHeight() const {
  if (!m_bTabsVisible) return 2;
  CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager();
  return pRibbon ? pRibbon->GetTabsHeight() : 23;
}

// A positive m_nClientHeight overrides the calculation. Otherwise the area holds three rows of at
// least 22: an edit height of 20 gives 66, and 25 gives 75.
int CXTPRibbonBar::CalcGroupsClientHeight() {
  if (m_nClientHeight > 0) return m_nClientHeight;
  CXTPPaintManager* pPaintManager = GetPaintManager();
  int nControlHeight = pPaintManager ? pPaintManager->m_nEditHeight : 0;
  if (nControlHeight < 22) nControlHeight = 22;
  return 3 * nControlHeight;
}

// A positive m_nGroupsHeight replaces the whole sum. Without a painter or overrides the result is
// 66 + 10 + 17 = 93.
int CXTPRibbonBar::CalcGroupsHeight() {
  if (m_nGroupsHeight > 0) return m_nGroupsHeight;
  CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager();
  return CalcGroupsClientHeight() + 10 + (pRibbon ? pRibbon->GetGroupCaptionHeight() : 17);
}

int CXTPRibbonBar::GetGroupsHeight() {
  const BOOL bShown = m_bGroupsVisible && m_pControlTab && GetSelectedTab() && !m_bMinimized;
  return bShown ? CalcGroupsHeight() : 0;
}

int CXTPRibbonBar::GetCaptionHeight() const {
  if (!IsFrameThemeEnabled() && !m_bShowCaptionAlways) return 0;
  CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager();
  const int h = pRibbon ? pRibbon->GetCaptionHeight(this) : 0;
  if (m_bShowQuickAccess && !m_bShowQuickAccessBelow) {
    CXTPCommandBarsFrameHook* pHook = GetFrameHook();
    int q = m_nQuickAccessHeight;
    // The margin is kept only for a themed frame without composition. With a quick access height
    // of 26, a margin of 4 and a painter height of 24, that case returns 26; the others compare 22
    // with 24 and return 24.
    if (!(pHook && !pHook->IsDwmEnabled())) q -= m_nQuickAccessMargin;
    return h > q ? h : q;
  }
  return h;
}

// --- Frame, visibility and the size check ---------------------------------------------------------

CXTPCommandBarsFrameHook* CXTPRibbonBar::GetFrameHook() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  return pCommandBars ? pCommandBars->GetFrameHook() : nullptr;
}

BOOL CXTPRibbonBar::IsFrameThemeEnabled() const { return GetFrameHook() != nullptr; }

BOOL CXTPRibbonBar::IsFrameDwmComposited() const {
  CXTPCommandBarsFrameHook* pHook = GetFrameHook();
  return pHook && pHook->IsDwmEnabled();
}

void CXTPRibbonBar::RemoveCaptionButtons() {
  for (int nId : kCaptionButtonIds)
    if (CXTPControl* pControl = m_pControls->FindControl(nId)) m_pControls->Remove(pControl);
}

// Enabling a theme that is already on only recalculates the frame. Disabling takes the caption
// buttons off the bar first, then drops the theme and requests a layout.
void CXTPRibbonBar::EnableFrameTheme(BOOL bEnable) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return;
  if (bEnable) {
    if (!pCommandBars->GetFrameHook())
      pCommandBars->EnableFrameTheme(TRUE);
    else
      pCommandBars->RecalcFrameLayout(FALSE);
    return;
  }
  RemoveCaptionButtons();
  pCommandBars->EnableFrameTheme(FALSE);
  DelayLayout();
}

// Visibility is read before and after the base call, so the frame is recalculated only if it
// really changed.
void CXTPRibbonBar::SetVisible(BOOL bVisible) {
  const BOOL bWasVisible = IsVisible();
  CXTPMenuBar::SetVisible(bVisible);
  CXTPCommandBarsFrameHook* pHook = GetFrameHook();
  if (pHook && bWasVisible != IsVisible()) pHook->RecalcFrameLayout();
}

void CXTPRibbonBar::OnShowWindow(BOOL bShow, UINT nStatus) {
  CWnd::OnShowWindow(bShow, nStatus);
  CXTPCommandBarsFrameHook* pHook = GetFrameHook();
  if (pHook && m_bRibbonBarVisible != (bShow ? TRUE : FALSE)) {
    // Stored before the recalculation, because the frame reads this field through IsRibbonShown.
    m_bRibbonBarVisible = bShow ? TRUE : FALSE;
    pHook->RecalcFrameLayout();
  }
}

void CXTPRibbonBar::OnUpdateRibbonTab(CCmdUI* pCmdUI) {
  // The tab strip is the ribbon's own: no site handler decides its state.
  pCmdUI->Enable(TRUE);
}

// A site minimum of -1 means the bar's own minimum applies to both. With the defaults, a bar of
// 260 on a site of 240 fails, while 250 on 250 passes.
BOOL CXTPRibbonBar::IsRibbonWideEnough(int nWidth, int nSiteWidth) const {
  const int nMinSite = m_nMinVisibleSiteWidth == -1 ? m_nMinVisibleWidth : m_nMinVisibleSiteWidth;
  return nWidth >= m_nMinVisibleWidth && nSiteWidth >= nMinSite;
}

// --- Queries -------------------------------------------------------------------------------------------

CXTPControl* CXTPRibbonBar::GetControlQuickAccess() const { return m_pControlQuickAccess; }
CXTPControl* CXTPRibbonBar::GetControlQuickAccessMore() const { return m_pControlQuickAccessMore; }

BOOL CXTPRibbonBar::IsQuickAccessControl(CXTPControl* pControl) const {
  if (!pControl) return FALSE;
  if (pControl == m_pControlQuickAccess || pControl == m_pControlQuickAccessMore) return TRUE;
  // A control that belongs to a group is never a quick access control, which spares the search
  // through the list.
  if (pControl->m_pRibbonGroup || !m_pQuickAccessControls) return FALSE;
  for (int i = 0; i < m_pQuickAccessControls->GetCount(); ++i)
    if (m_pQuickAccessControls->GetAt(i) == pControl) return TRUE;
  return FALSE;
}

BOOL CXTPRibbonBar::IsBackstageViewVisible() const {
  if (!m_pControlSystemButton) return FALSE;
  CXTPCommandBar* pPopup = m_pControlSystemButton->GetCommandBar();
  if (!pPopup || !pPopup->IsTrackingMode()) return FALSE;
  // The backstage view is a class of its own library.
  return strcmp(pPopup->GetRuntimeClass()->m_lpszClassName, "CXTPRibbonBackstageView") == 0;
}

// Returns 0 to disable a control and -1 to leave its state to the usual rules; it never forces one
// on. While the backstage view is open, the system button, caption buttons and manually updated
// controls keep their state. The quick access and group popups are tested first, so the manual
// update flag does not exempt them.
int CXTPRibbonBar::IsControlEnabled(const CXTPControl* pControl) const {
  if (!IsBackstageViewVisible()) return -1;
  if (pControl == m_pControlQuickAccess || pControl == m_pControlQuickAccessMore ||
      dynamic_cast<const CXTPRibbonGroupControlPopup*>(pControl))
    return 0;
  if (pControl == m_pControlSystemButton || (pControl->GetFlags() & xtpFlagManualUpdate) ||
      dynamic_cast<const CXTPRibbonBarControlCaptionButton*>(pControl))
    return -1;
  return 0;
}

// Keyboard tips take the place of underlined mnemonics, so the cues stay off while that option is
// set.
BOOL CXTPRibbonBar::IsKeyboardCuesVisible() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return TRUE;
  if (pCommandBars->GetOptions()->bShowKeyboardTips) return FALSE;
  return pCommandBars->IsKeyboardCuesVisible();
}

// Selects the control's tab first if another one is showing, then scrolls the strip only when a
// scroll button is visible. A null control or one without a group changes nothing.
void CXTPRibbonBar::EnsureVisible(CXTPControl* pControl) {
  CXTPRibbonGroup* pGroup = pControl ? pControl->m_pRibbonGroup : nullptr;
  if (pGroup && pGroup->GetParentTab() && pGroup->GetParentTab() != GetSelectedTab())
    m_pControlTab->SetSelectedItem(pGroup->GetParentTab());
  if (pGroup && pGroup->GetParentTab() && IsScrollButtonVisible()) {
    const CRect rc = pControl->GetRect();
    CXTPRibbonScrollableBar::EnsureVisible(pGroup->GetParentTab()->GetGroups(), rc.left, rc.right);
  }
}

// The site is told synchronously, so whatever it changes in the bar is in place before the child
// refresh, the command update and the layout request.
void CXTPRibbonBar::Reset(BOOL) {
  CWnd* pSite = GetSite();
  if (pSite && pSite->GetSafeHwnd())
    ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_TOOLBARRESET, 0, reinterpret_cast<LPARAM>(this));
  RefreshActiveChild();
  if (IsVisible()) UpdateMdiChildControls();
  OnIdleUpdateCmdUI(TRUE, 0L);
  DelayLayout();
}

void CXTPRibbonBar::UpdateMdiChildControls() {
  CXTPMenuBar::UpdateMdiChildControls();
  if (!IsFrameThemeEnabled()) return;
  CWnd* pSite = GetSite();
  CString strTitle;
  if (pSite && pSite->GetSafeHwnd()) pSite->GetWindowText(strTitle);
  // Only marks the bar for idle layout. The stored caption text is not updated here, so the mark
  // is set again on each call until the two match.
  if (strTitle != m_strCaptionText) m_nIdleFlags |= xtpIdleLayout;
}
