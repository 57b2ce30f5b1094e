/*
 * Manages one ribbon group: an ordered list of controls that also stand in the collection of the
 * bar showing the group. The controls form a run just before the group's option button, and
 * OptionButtonIndex finds the place for each insertion. The collection holds the references, while
 * the group keeps bare pointers and marks its controls through m_pRibbonGroup. OnGroupAdded puts
 * the group's two buttons into the bar, so that controls added later land before them. Removal
 * clears the link before calling the collection, which would otherwise call back. Hide flags, set
 * by tab and by layout, decide what Draw paints.
 */
#include "xtp/ribbon/XTPRibbonGroup.h"

#include "mfc/win/Module.h"
#include "mfc/win/ToolBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControlsInsert.h"
#include "xtp/ribbon/XTPRibbonGroupLayout.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

IMPLEMENT_SERIAL(CXTPRibbonGroup, CCmdTarget, XTP_COMMANDBARS_SCHEMA)

CXTPRibbonGroup::CXTPRibbonGroup()
    : m_pControlGroupOption(new CXTPRibbonGroupOption),
      m_pControlGroupPopup(new CXTPRibbonGroupControlPopup(this)) {
  // The popup button is given the group through its constructor, but the option button has to be
  // linked by hand. While linked, it counts as structural in the ribbon's collection.
  m_pControlGroupOption->m_pRibbonGroup = this;
}

CXTPRibbonGroup::~CXTPRibbonGroup() {
  delete m_pLayoutInfo;
  RemoveAll();
  // A collection may still hold a reference to either button. Their pointers to the group are
  // cleared before the group's own references go, or a button that outlives the group would point
  // at freed memory.
  m_pControlGroupOption->m_pRibbonGroup = nullptr;
  m_pControlGroupOption->InternalRelease();
  m_pControlGroupPopup->m_pRibbonGroup = nullptr;
  m_pControlGroupPopup->m_pPopupGroup = nullptr;
  m_pControlGroupPopup->InternalRelease();
}

CXTPRibbonTab* CXTPRibbonGroup::GetParentTab() const {
  return m_pGroups ? m_pGroups->GetParentTab() : nullptr;
}

void CXTPRibbonGroup::SetID(int nId) {
  m_nId = nId;
  m_pControlGroupOption->m_nId = nId;
  m_pControlGroupPopup->m_nId = nId;
}

// On the ribbon bar a group shows only while its tab is the selected one, and a group without a
// tab never does. In another bar, such as a popup holding a copy, its own flag alone decides.
BOOL CXTPRibbonGroup::IsVisible() const {
  if (m_pRibbonBar && m_pParent == m_pRibbonBar) {
    if (!m_bVisible) return FALSE;
    CXTPRibbonTab* pTab = GetParentTab();
    return pTab && pTab == m_pRibbonBar->GetSelectedTab();
  }
  return m_bVisible;
}

BOOL CXTPRibbonGroup::IsHighlighted() const {
  auto* pStrip = dynamic_cast<CXTPRibbonScrollableBar*>(m_pParent);
  return pStrip && pStrip->GetHighlightedGroup() == this;
}

void CXTPRibbonGroup::SetVisible(BOOL bVisible) {
  if (m_bVisible == bVisible) return;
  m_bVisible = bVisible;
  if (m_pRibbonBar) {
    // The controls are rebuilt for the selected tab at once, while the layout is only requested.
    m_pRibbonBar->RebuildControls(m_pRibbonBar->GetSelectedTab());
    m_pRibbonBar->DelayLayout();
  }
}

void CXTPRibbonGroup::SetCaption(LPCTSTR lpszCaption) {
  CString strCaption(lpszCaption ? lpszCaption : L"");
  if (m_strCaption == strCaption) return;
  m_strCaption = strCaption;
  if (m_pParent) m_pParent->m_nIdleFlags |= xtpIdleLayout;
}

void CXTPRibbonGroup::UpdateHideFlag(CXTPControl* pControl) const {
  DWORD dwFlags = pControl->GetHideFlags();
  // Touches the tab bit alone, so a control that is hidden for another reason stays hidden when
  // its tab is selected.
  dwFlags = IsVisible() ? dwFlags & ~DWORD(xtpHideRibbonTab) : dwFlags | xtpHideRibbonTab;
  pControl->SetHideFlags(dwFlags);
}

// The button's stored index is trusted only if the button really stands there in its collection.
// Otherwise the result is -1, which makes XTPRibbonInsertControl append.
int CXTPRibbonGroup::OptionButtonIndex() const {
  CXTPControls* pControls = m_pControlGroupOption->GetControls();
  if (pControls && m_pControlGroupOption->GetIndex() < pControls->GetCount() &&
      pControls->GetAt(m_pControlGroupOption->GetIndex()) == m_pControlGroupOption)
    return m_pControlGroupOption->GetIndex();
  return -1;
}

// Expects a control that is already in the bar's collection, which holds the reference; the
// group's array takes none.
void CXTPRibbonGroup::AppendControl(CXTPControl* pControl) {
  m_arrControls.Add(pControl);
  pControl->m_pRibbonGroup = this;
  UpdateHideFlag(pControl);
}

// The option button's index is the insertion point, so the new control becomes the last of the
// run: with the button at 7, the control takes 7 and the button moves to 8. Without a bar there is
// no collection to add to, and the result is null.
CXTPControl* CXTPRibbonGroup::Add(XTPControlType controlType, int nId) {
  if (!m_pParent) return nullptr;
  CXTPControl* pControl =
      m_pParent->GetControls()->Add(controlType, nId, nullptr, OptionButtonIndex(), FALSE);
  if (pControl) AppendControl(pControl);
  return pControl;
}

CXTPControl* CXTPRibbonGroup::AddControl(CXTPControl* pControl, int nId) {
  if (!pControl || !m_pParent) return nullptr;
  // The collection's answer replaces the argument, and only a control it accepted joins the group.
  pControl = m_pParent->GetControls()->AddControl(pControl, nId, nullptr, OptionButtonIndex(), FALSE);
  if (pControl) AppendControl(pControl);
  return pControl;
}

CXTPControl* CXTPRibbonGroup::AddClone(CXTPControl* pControl, int nIndex) {
  if (!pControl || !m_pParent) return nullptr;
  // A position outside the group means its end; a position equal to the count is valid and means
  // the same.
  if (nIndex < 0 || nIndex > GetCount()) nIndex = GetCount();
  CObject* pObject = pControl->GetRuntimeClass()->CreateObject();
  auto* pClone = dynamic_cast<CXTPControl*>(pObject);
  if (!pClone) {
    delete pObject;
    return nullptr;
  }
  // The group's run sits just before its option button, in the bar that
  // displays the group (a popup's copy keeps its run in the popup, not in
  // the ribbon bar).
  CXTPControls* pControls = m_pParent->GetControls();
  int nBarIndex = OptionButtonIndex();
  // Counts back from the option button to the start of the run. With the button at 10 and four
  // controls, the run covers 6 to 9, so position 1 gives 10 - 4 + 1 = 7.
  nBarIndex = nBarIndex < 0 ? pControls->GetCount() : nBarIndex - GetCount() + nIndex;
  XTPRibbonInsertControl(pControls, pClone, nBarIndex);
  pClone->InternalRelease();  // the collection holds it now
  m_arrControls.InsertAt(nIndex, pClone);
  pClone->Copy(pControl, FALSE);
  pClone->m_pRibbonGroup = this;
  // Comes after Copy, so that the tab bit follows this group's visibility and not that of the
  // source control.
  UpdateHideFlag(pClone);
  return pClone;
}

CXTPControl* CXTPRibbonGroup::InsertControlCopy(CXTPControl* pControl, int nIndex) {
  return AddClone(pControl, nIndex);
}

// A zero id creates nothing but makes the next created control begin a group. From 100, 0, 0, 101
// come two controls, the second with a separator; a zero at the end has no effect. Controls are
// added to those already in the group.
BOOL CXTPRibbonGroup::SetControls(const UINT* pIds, int nCount) {
  if (!m_pParent) return TRUE;
  CWnd* pSite = m_pParent->GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  CXTPControls* pControls = m_pParent->GetControls();
  BOOL bBeginGroup = FALSE;
  for (int i = 0; i < nCount; ++i) {
    if (pIds[i] == 0) {
      bBeginGroup = TRUE;
      continue;
    }
    XTP_COMMANDBARS_CREATECONTROL cs;
    cs.nID = static_cast<int>(pIds[i]);
    cs.pControl = nullptr;
    cs.nReserved = TRUE;
    // The position in the id list, zeros included: in 100, 0, 101 the last control is announced
    // with index 2.
    cs.nIndex = i;
    cs.pMenu = nullptr;
    cs.pCommandBar = m_pRibbonBar;
    cs.strCaption = m_pRibbonBar ? m_pRibbonBar->GetTitle() : CString();
    cs.controlType = xtpControlButton;
    cs.buttonStyle = xtpButtonAutomatic;
    BOOL bAnswered = FALSE;
    // The site may supply a finished control or change the id, type and style; the record starts
    // with the values for a plain button.
    if (hSite)
      bAnswered = ::SendMessageW(hSite, XTPWM_COMMANDBARS_CREATECONTROL, 0,
                                 reinterpret_cast<LPARAM>(&cs)) != 0;
    if (!bAnswered) {
      // Only a nonzero answer hands back what the site wrote in the record.
      cs.nID = static_cast<int>(pIds[i]);
      cs.pControl = nullptr;
      cs.controlType = xtpControlButton;
      cs.buttonStyle = xtpButtonAutomatic;
    }
    // Looked up anew in each round, because the control inserted before has moved the option
    // button.
    const int nIndex = OptionButtonIndex();
    CXTPControl* pControl = nullptr;
    if (bAnswered && cs.pControl) {
      pControl = pControls->AddControl(cs.pControl, cs.pControl->GetID(), nullptr, nIndex, FALSE);
    } else {
      pControl = pControls->Add(cs.controlType, cs.nID, nullptr, nIndex, FALSE);
      if (pControl && pControl->m_buttonStyle != cs.buttonStyle) pControl->SetStyle(cs.buttonStyle);
      if (pControl && cs.controlType == xtpControlPopup) pControl->SetIconId(cs.nID);
    }
    // bBeginGroup is still set at this point, so a separator owed to a control that could not be
    // made passes to the next one.
    if (!pControl) continue;
    if (bBeginGroup) pControl->SetBeginGroup(TRUE);
    bBeginGroup = FALSE;
    AppendControl(pControl);
    // The site hears of the control only after it has joined the group, and its answer is not
    // used.
    cs.pControl = pControl;
    if (hSite)
      ::SendMessageW(hSite, XTPWM_COMMANDBARS_CONTROLCREATED, 0, reinterpret_cast<LPARAM>(&cs));
  }
  return TRUE;
}

BOOL CXTPRibbonGroup::LoadToolBar(UINT nIdResource) {
  if (LOWORD(nIdResource) == 0) return FALSE;
  LPCTSTR lpszName = MAKEINTRESOURCE(nIdResource);
  HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_TOOLBAR);
  HRSRC hRsrc = hInst ? ::FindResourceW(hInst, lpszName, RT_TOOLBAR) : nullptr;
  if (!hRsrc) return FALSE;
  HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
  const void* pData = hGlobal ? ::LockResource(hGlobal) : nullptr;
  zel::mfc::ToolBarResource resource;
  if (!zel::mfc::ParseToolBarResource(pData, ::SizeofResource(hInst, hRsrc), resource))
    return FALSE;
  const int nCount = static_cast<int>(resource.ids.GetSize());
  // The controls are in place before the images are looked up, so a FALSE from the image step
  // below does not mean that the group is unchanged.
  BOOL bResult = SetControls(resource.ids.GetData(), nCount);
  CXTPImageManager* pImageManager = m_pRibbonBar ? m_pRibbonBar->GetImageManager() : nullptr;
  if (!pImageManager ||
      !pImageManager->SetIconsFromResource(nIdResource, resource.ids.GetData(), nCount,
                                           CSize(resource.cxImage, resource.cyImage)))
    return FALSE;
  return bResult;
}

void CXTPRibbonGroup::Remove(CXTPControl* pControl) {
  if (!pControl || pControl->m_pRibbonGroup != this) return;
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    if (m_arrControls[i] != pControl) continue;
    // The link and the array entry go before the collection is called. Its removal step calls
    // Remove on the linked group, and with the link cleared there is nothing to call.
    pControl->m_pRibbonGroup = nullptr;
    m_arrControls.RemoveAt(i);
    if (CXTPControls* pControls = pControl->GetControls()) pControls->Remove(pControl);
    // The collection may have dropped the last reference, so pControl is not touched again.
    return;
  }
}

void CXTPRibbonGroup::RemoveAll() {
  for (INT_PTR i = m_arrControls.GetSize() - 1; i >= 0; --i) {
    // The size is tested again in each round, which keeps the walk in range even if one removal
    // takes out more than one entry.
    if (i >= m_arrControls.GetSize()) continue;
    Remove(m_arrControls[i]);
  }
}

int CXTPRibbonGroup::IndexOf(CXTPControl* pControl) const {
  // The link is tested first, so a control of another group gives -1 without a search.
  if (!pControl || pControl->m_pRibbonGroup != this) return -1;
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i)
    if (m_arrControls[i] == pControl) return static_cast<int>(i);
  return -1;
}

int CXTPRibbonGroup::IndexInPopup(CXTPControl* pControl) const {
  // The popup's copy keeps the order of the group's controls.
  return IndexOf(pControl);
}

void CXTPRibbonGroup::OnGroupAdded() {
  if (!m_pParent) return;
  CXTPControls* pControls = m_pParent->GetControls();
  // Both buttons are appended, the option button first. In a collection of four they take 4 and 5,
  // and the first control added afterwards goes in at 4, ahead of both. The collection takes its
  // own references beside the group's.
  XTPRibbonInsertControl(pControls, m_pControlGroupOption, -1);
  UpdateHideFlag(m_pControlGroupOption);
  m_pControlGroupOption->m_nId = m_nId;

  XTPRibbonInsertControl(pControls, m_pControlGroupPopup, -1);
  m_pControlGroupPopup->SetCaption(m_strCaption);
  m_pControlGroupPopup->SetDescription(L"");
  UpdateHideFlag(m_pControlGroupPopup);

  CXTPCommandBars* pCommandBars = m_pParent->GetCommandBars();
  if (pCommandBars && pCommandBars->IsActionsEnabled()) {
    CXTPControlAction* pAction = pCommandBars->EnsureAction(m_nId);
    // An action that already has a caption keeps it; only an empty one is filled from the group.
    // Both buttons share the action of the group's id.
    if (pAction && pAction->m_strCaption.IsEmpty()) pAction->SetCaption(m_strCaption);
    m_pControlGroupPopup->SetAction(pAction);
    m_pControlGroupOption->SetAction(pAction);
  }
}

void CXTPRibbonGroup::OnGroupRemoved() {
  RemoveAll();
  if (m_pRibbonBar && m_pParent == m_pRibbonBar) {
    // The ribbon's collection protects a group button as long as it is linked, so the link has to
    // go before Remove can take it out. The same holds for the option button below.
    m_pControlGroupPopup->m_pRibbonGroup = nullptr;
    if (CXTPControls* pControls = m_pControlGroupPopup->GetControls())
      pControls->Remove(m_pControlGroupPopup);
    // The bar must not keep pointing at a group that has left it.
    if (m_pRibbonBar->GetHighlightedGroup() == this) m_pRibbonBar->m_pHighlightedGroup = nullptr;
  }
  m_pControlGroupOption->m_pRibbonGroup = nullptr;
  if (CXTPControls* pControls = m_pControlGroupOption->GetControls())
    pControls->Remove(m_pControlGroupOption);
}

void CXTPRibbonGroup::SetRect(CRect rc) {
  m_rcGroup = rc;
  CXTPRibbonGroupControlPopup* pPopup = m_pControlGroupPopup;
  // A reduced group is shown as its popup button, which then fills the whole rectangle; otherwise
  // the button is hidden through the wrap bit.
  if (m_bReduced) {
    pPopup->SetHideFlags(pPopup->GetHideFlags() & ~DWORD(xtpHideWrap));
    pPopup->SetRect(rc);
    pPopup->m_bWrap = TRUE;
  } else {
    pPopup->SetHideFlags(pPopup->GetHideFlags() | xtpHideWrap);
  }
  CXTPRibbonGroupOption* pOption = m_pControlGroupOption;
  if (!m_bShowOptionButton) {
    pOption->SetHideFlags(pOption->GetHideFlags() | xtpHideGeneric);
  } else if (m_bReduced) {
    pOption->SetHideFlags(pOption->GetHideFlags() | xtpHideWrap);
  } else {
    // Either bit may remain from an earlier call, when the button was switched off or the group
    // was reduced, so both are cleared.
    pOption->SetHideFlags(pOption->GetHideFlags() & ~DWORD(xtpHideGeneric | xtpHideWrap));
    pOption->m_bWrap = TRUE;
    CXTPRibbonPaintManager* pRibbonPaintManager =
        m_pRibbonBar ? m_pRibbonBar->GetRibbonPaintManager() : nullptr;
    const int h = pRibbonPaintManager ? pRibbonPaintManager->GetGroupCaptionHeight() : 17;
    // Places the button in the right end of the caption strip. With a height of 17 and a group
    // ending at 200, 90, it runs from 182, 73 to 197, 87.
    pOption->SetRect(CRect(rc.right - h - 1, rc.bottom - h, rc.right - 3, rc.bottom - 3));
  }
}

void CXTPRibbonGroup::Draw(CDC* pDC, CRect rcClipBox) {
  if (CXTPRibbonPaintManager* pRibbonPaintManager =
          m_pRibbonBar ? m_pRibbonBar->GetRibbonPaintManager() : nullptr)
    pRibbonPaintManager->DrawGroup(pDC, this);
  CXTPPaintManager* pPaintManager = m_pParent ? m_pParent->GetPaintManager() : nullptr;
  CXTPControl* pPrevious = nullptr;
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    CXTPControl* pControl = m_arrControls[i];
    if (!pControl->IsVisible()) continue;
    // A separator needs a visible control before it, so the first visible one gets none even if it
    // begins a group. In a grouping group, a control with m_bWrap set gets none either.
    if (pControl->GetBeginGroup() && pPrevious && pPaintManager) {
      if (!m_bControlsGrouping)
        pPaintManager->DrawBarSeparator(pDC, m_pParent, pControl, TRUE);
      else if (!pControl->m_bWrap)
        pPaintManager->DrawSeparatorBetween(pDC, static_cast<int>(i), pPrevious, pControl, TRUE);
    }
    CRect rcIntersect;
    if (rcIntersect.IntersectRect(rcClipBox, pControl->GetRect())) pControl->Draw(pDC);
    // Set for clipped controls too, so separators do not depend on which part is being repainted.
    pPrevious = pControl;
  }
  if (m_pControlGroupPopup->IsVisible()) m_pControlGroupPopup->Draw(pDC);
  if (m_pControlGroupOption->IsVisible()) m_pControlGroupOption->Draw(pDC);
}

// Adds the source's controls to those already here, so a group that is to match its source must be
// emptied first, as CopyFromPopup does. Without a bar, the settings and the two buttons are copied
// but no controls.
void CXTPRibbonGroup::Copy(CXTPRibbonGroup* pSource) {
  SetID(pSource->m_nId);
  m_nIconId = pSource->m_nIconId;
  m_bShowOptionButton = pSource->m_bShowOptionButton;
  m_strCaption = pSource->m_strCaption;
  // A popup's private copy shares its source's collection; a copy made in
  // another collection keeps its own.
  if (!m_pGroups) m_pGroups = pSource->m_pGroups;
  m_bControlsGrouping = pSource->m_bControlsGrouping;
  m_bControlsCentering = pSource->m_bControlsCentering;
  m_bAlignEditLabels = pSource->m_bAlignEditLabels;
  m_bVisible = pSource->m_bVisible;
  m_nAllowReduce = pSource->m_nAllowReduce;

  if (m_pParent) {
    CXTPControls* pControls = m_pParent->GetControls();
    for (INT_PTR i = 0; i < pSource->m_arrControls.GetSize(); ++i) {
      CXTPControl* pSourceControl = pSource->m_arrControls[i];
      CObject* pObject = pSourceControl->GetRuntimeClass()->CreateObject();
      auto* pControl = dynamic_cast<CXTPControl*>(pObject);
      if (!pControl) {
        delete pObject;
        continue;
      }
      const int nOption = OptionButtonIndex();
      XTPRibbonInsertControl(pControls, pControl, nOption);
      pControl->InternalRelease();
      pControl->Copy(pSourceControl, FALSE);
      pControl->m_pRibbonGroup = this;
      // The copies start out free of the tab bit, whichever tab is selected; a caller that needs
      // it sets it afterwards, as CopyFromPopup does.
      pControl->SetHideFlags(pControl->GetHideFlags() & ~DWORD(xtpHideRibbonTab));
      m_arrControls.Add(pControl);
    }
  }
  m_pControlGroupOption->Copy(pSource->m_pControlGroupOption, FALSE);
  m_pControlGroupOption->SetHideFlags(m_pControlGroupOption->GetHideFlags() & ~DWORD(xtpHideRibbonTab));
  m_pControlGroupPopup->Copy(pSource->m_pControlGroupPopup, FALSE);
  m_pControlGroupPopup->SetHideFlags(m_pControlGroupPopup->GetHideFlags() & ~DWORD(xtpHideRibbonTab));
}

void CXTPRibbonGroup::CopyFromPopup(CXTPRibbonGroup* pPopupCopy) {
  // Copying from itself would lose everything, since RemoveAll below would empty the source.
  if (!pPopupCopy || pPopupCopy == this) return;
  // The popup that has just closed stays the collapsed button's; the copy
  // would give the button the popup bar and hide flags of its own.
  CXTPRibbonGroupControlPopup* pButton = m_pControlGroupPopup;
  CXTPCommandBar* pPopupBar = pButton->GetCommandBar();
  // This extra reference keeps the popup bar alive while Copy changes the button; it is released
  // once the button has the bar back.
  if (pPopupBar) pPopupBar->InternalAddRef();
  CXTPRibbonGroup* pStandsFor = pButton->m_pPopupGroup;
  const DWORD dwButtonFlags = pButton->GetHideFlags();
  const DWORD dwOptionFlags = m_pControlGroupOption->GetHideFlags();

  RemoveAll();
  Copy(pPopupCopy);

  pButton->SetCommandBar(pPopupBar);
  if (pPopupBar) pPopupBar->InternalRelease();
  pButton->m_pPopupGroup = pStandsFor;
  pButton->SetHideFlags(dwButtonFlags);
  m_pControlGroupOption->SetHideFlags(dwOptionFlags);

  // A minimised ribbon shows no group on its own bar.
  const BOOL bShown = IsVisible() && !(m_pRibbonBar && m_pParent == m_pRibbonBar &&
                                       m_pRibbonBar->IsRibbonMinimized());
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    CXTPControl* pControl = m_arrControls[i];
    DWORD dwFlags = pControl->GetHideFlags();
    dwFlags = bShown ? dwFlags & ~DWORD(xtpHideRibbonTab) : dwFlags | xtpHideRibbonTab;
    // The controls of a reduced group stay hidden on the bar, where the popup button stands for
    // them.
    if (m_bReduced) dwFlags |= xtpHideWrap;
    pControl->SetHideFlags(dwFlags);
  }
  if (m_pParent) m_pParent->DelayLayout();
}

BOOL CXTPRibbonGroup::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // This one pair of id and code redraws the bar and counts as handled even without a ribbon bar;
  // other messages go to the base class.
  if (nID == 1 && nCode == -2) {
    if (m_pRibbonBar) m_pRibbonBar->Redraw();
    return TRUE;
  }
  return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
