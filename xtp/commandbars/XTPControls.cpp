/*
 * Keeps the ordered controls of a command bar and builds them by type, from menu items or as
 * clones. A new control enters the array first and then gets its index, collection and parent from
 * a refresh; removal through Detach undoes these links and gives up the collection's reference.
 * Copies leave out temporary controls, which the list placeholders add anew at layout. A snapshot
 * of the original controls may be held beside the array and is replaced or released as a whole.
 */
#include "xtp/commandbars/XTPControls.h"

#include <algorithm>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControlLabel.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr int kControlsActionIdMax = 0x0FFFFFFE;

// A new control of a registered class, none when the class is missing.
CXTPControl* CreateControlOfClass(LPCSTR lpszClassName) {
  CRuntimeClass* pClass = CRuntimeClass::FromName(lpszClassName);
  if (!pClass) return nullptr;
  CObject* pObject = pClass->CreateObject();
  auto* pControl = dynamic_cast<CXTPControl*>(pObject);
  // An object of another class is deleted here, because the caller receives only null and could
  // not free it.
  if (!pControl) delete pObject;
  return pControl;
}

// Some button ids stand for list placeholders and get a class of their own: 35000 makes a window
// list, while an id without a special case makes a plain button. A temporary button with id 35003
// is also plain.
CXTPControl* CreateControlOfType(XTPControlType controlType, int nId, BOOL bTemporary) {
  switch (controlType) {
    case xtpControlButton:
      if (nId == 35000) return CreateControlOfClass("CXTPControlWindowList");
      if (nId == 35002) return CreateControlOfClass("CXTPControlWorkspaceActions");
      if (nId == 59392) return CreateControlOfClass("CXTPControlToolbars");
      if (nId == 35003 && !bTemporary) return CreateControlOfClass("CXTPControlRecentFileList");
      return CreateControlOfClass("CXTPControlButton");
    case xtpControlPopup:
    case xtpControlButtonPopup:
    case xtpControlSplitButtonPopup:
      return CXTPControlPopup::CreatePopupControl(controlType);
    case xtpControlComboBox: return CreateControlOfClass("CXTPControlComboBox");
    case xtpControlEdit: return CreateControlOfClass("CXTPControlEdit");
    case xtpControlCustom: return CreateControlOfClass("CXTPControlCustom");
    case xtpControlLabel: return CreateControlOfClass("CXTPControlLabel");
    case xtpControlCheckBox: return CreateControlOfClass("CXTPControlCheckBox");
    case xtpControlGallery: return CreateControlOfClass("CXTPControlGallery");
    case xtpControlRadioButton: return CreateControlOfClass("CXTPControlRadioButton");
    default: return nullptr;
  }
}

// Ids of the library's own commands get no action.
BOOL ControlsMayCreateAction(int nId) {
  // For example 9150 and 35001 are refused, while 9300 and 35004 pass; zero and negative ids fail
  // the first test.
  if (nId < 1 || nId > kControlsActionIdMax) return FALSE;
  if (nId >= 9100 && nId <= 9299) return FALSE;
  if (nId >= 35000 && nId <= 35003) return FALSE;
  return TRUE;
}

constexpr UINT kMdiFirstChildId = 0xFF00;
constexpr LPCWSTR kOleVerbsCaption = L"<<OLE VERBS GO HERE>>";

// A menu item's control by type; the menu ids of the library's own lists.
CXTPControl* CreateMenuItemControl(XTPControlType controlType, int nId, const CString& strCaption) {
  if (controlType != xtpControlButton) {
    // With null here, AddMenuItem adds nothing for a custom type unless the site supplies the
    // control itself.
    if (controlType == xtpControlCustom) return nullptr;
    return CreateControlOfType(controlType, nId, FALSE);
  }
  switch (nId) {
    case 35000: return CreateControlOfClass("CXTPControlWindowList");
    case 35002: return CreateControlOfClass("CXTPControlWorkspaceActions");
    case 59392: return CreateControlOfClass("CXTPControlToolbars");
    case 57616: return CreateControlOfClass("CXTPControlRecentFileList");
    case 57872:
      // The id alone is not enough: with any other caption the item becomes a plain button.
      if (strCaption == kOleVerbsCaption) return CreateControlOfClass("CXTPControlOleItems");
      break;
    default: break;
  }
  return CreateControlOfClass("CXTPControlButton");
}

// Makes a fresh object of the source's run-time class; its contents come from the Copy call that
// the callers make afterwards.
CXTPControl* CloneOfClass(CXTPControl* pSource) {
  CObject* pObject = pSource->GetRuntimeClass()->CreateObject();
  auto* pControl = dynamic_cast<CXTPControl*>(pObject);
  if (!pControl) delete pObject;
  return pControl;
}

}  // namespace

// Duplicate creates its result through the run-time class, so both classes need dynamic creation.
IMPLEMENT_DYNCREATE(CXTPControls, CCmdTarget)
IMPLEMENT_DYNCREATE(CXTPOriginalControls, CXTPControls)

CXTPControls::CXTPControls() = default;

CXTPControls::~CXTPControls() {
  RemoveAll();
  if (m_pOriginalControls) m_pOriginalControls->InternalRelease();
  m_pOriginalControls = nullptr;
}

CXTPControl* CXTPControls::GetAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
  return m_arrControls[nIndex];
}

CXTPCommandBars* CXTPControls::GetCommandBars() const {
  // A collection without a bar, such as a duplicate or a snapshot, relies on the manager pointer
  // stored when it was made.
  return m_pParent ? m_pParent->GetCommandBars() : m_pCommandBars;
}

void CXTPControls::RefreshIndexes() { RefreshIndexesFrom(0); }

// The bar is notified even when nStart lies past the last control and nothing was rewritten.
void CXTPControls::RefreshIndexesFrom(int nStart) {
  for (int i = std::max(nStart, 0); i < GetCount(); ++i) {
    CXTPControl* pControl = m_arrControls[i];
    pControl->m_nIndex = i;
    pControl->m_pControls = this;
    pControl->SetParent(m_pParent);
  }
  if (m_pParent) m_pParent->OnControlsChanged();
}

// Walks back from the end to the last control whose index, collection and parent are right and
// returns the place after it; the controls before that one are taken to be right too. After an
// insert at 2 into five controls, those at 3 to 5 still carry 2 to 4 and the added one is skipped,
// so control 1 stops the walk and the result is 2. The added control never stops the walk, so the
// refresh always reaches it. Without a parent bar the refresh covers everything.
int CXTPControls::FirstStaleIndex(const CXTPControl* pAdded) const {
  if (!m_pParent) return 0;
  int i = GetCount() - 1;
  for (; i >= 0; --i) {
    const CXTPControl* pControl = m_arrControls[i];
    if (pControl != pAdded && pControl->m_nIndex == i && pControl->m_pControls == this &&
        pControl->GetParent() == m_pParent)
      break;
  }
  return i + 1;
}

void CXTPControls::OnControlAdded(CXTPControl* pControl) {
  RefreshIndexesFrom(FirstStaleIndex(pControl));
}

void CXTPControls::OnControlRemoved(CXTPControl* pControl) {
  // OnRemoved runs when the control has already lost its collection but still has its parent,
  // which is cleared only afterwards.
  pControl->m_pControls = nullptr;
  pControl->OnRemoved();
  pControl->m_pParent = nullptr;
  RefreshIndexesFrom(FirstStaleIndex(nullptr));
}

// A negative nBefore, or one at or past the end, appends.
void CXTPControls::InsertAt(CXTPControl* pControl, int nBefore) {
  if (nBefore < 0 || nBefore >= GetCount())
    m_arrControls.Add(pControl);
  else
    m_arrControls.InsertAt(nBefore, pControl);
}

// The release comes last because it may destroy the control, which the steps before it still use.
void CXTPControls::Detach(INT_PTR nIndex) {
  CXTPControl* pControl = m_arrControls[nIndex];
  m_arrControls.RemoveAt(nIndex);
  OnControlRemoved(pControl);
  pControl->SetParent(nullptr);
  pControl->InternalRelease();
}

// The site is asked first, and its bar is used only if the answer is nonzero and the bar is a
// popup bar; otherwise one is made here. The caller receives a reference and has to release it
// once its control holds the bar.
CXTPPopupBar* CXTPControls::CreatePopupBarFromSite(LPCTSTR lpszCaption, UINT nId) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (CWnd* pSite = GetSite(); pSite && pSite->GetSafeHwnd()) {
    XTP_COMMANDBARS_CREATEBAR cs;
    cs.bPopup = TRUE;
    cs.lpcstrCaption = lpszCaption;
    cs.nID = nId;
    if (::SendMessageW(pSite->GetSafeHwnd(), XTPWM_COMMANDBARS_CREATEBAR, 0,
                       reinterpret_cast<LPARAM>(&cs)) != 0 &&
        cs.pCommandBar) {
      if (auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(cs.pCommandBar)) return pPopupBar;
    }
  }
  return CXTPPopupBar::CreatePopupBar(pCommandBars);
}

CXTPControl* CXTPControls::Add(XTPControlType controlType, int nId, LPCTSTR lpszParameter,
                               int nBefore, BOOL bTemporary) {
  CXTPControl* pControl = CreateControlOfType(controlType, nId, bTemporary);
  if (!pControl) return nullptr;
  // Only the popup types get a bar here: a combo box or a gallery keeps the
  // list its constructor made.
  const BOOL bPopupType = controlType == xtpControlPopup || controlType == xtpControlButtonPopup ||
                          controlType == xtpControlSplitButtonPopup;
  if (auto* pPopup = bPopupType ? dynamic_cast<CXTPControlPopup*>(pControl) : nullptr) {
    CMenu menu;
    CMenu* pSubMenu = nullptr;
    CString strCaption;
    CXTPPopupBar* pPopupBar = nullptr;
    // A positive id also names a menu resource, whose first submenu fills the bar and whose text
    // becomes the caption. If the menu does not load, both stay empty. For smaller ids the site is
    // not asked.
    if (nId >= 1) {
      if (XTPResourceManager()->LoadMenu(&menu, static_cast<UINT>(nId))) {
        pSubMenu = menu.GetSubMenu(0);
        XTPResourceManager()->GetMenuString(&menu, 0, strCaption);
      }
      pPopupBar = CreatePopupBarFromSite(strCaption, static_cast<UINT>(nId));
      pPopup->SetCaption(strCaption);
      if (pSubMenu) pPopupBar->LoadMenu(pSubMenu, TRUE);
    } else {
      pPopupBar = CXTPPopupBar::CreatePopupBar(GetCommandBars());
    }
    pPopup->SetCommandBar(pPopupBar);
    // The control holds the bar now.
    pPopupBar->InternalRelease();
  }
  // A custom control keeps the type it was created with.
  if (controlType != xtpControlCustom) pControl->m_controlType = controlType;
  return AddControl(pControl, nId, lpszParameter, nBefore, bTemporary);
}

CXTPControl* CXTPControls::AddControl(CXTPControl* pControl, int nId, LPCTSTR lpszParameter,
                                      int nBefore, BOOL bTemporary) {
  if (!pControl) return nullptr;
  pControl->m_strParameter = lpszParameter ? lpszParameter : L"";
  pControl->m_bTemporary = bTemporary;

  // A control that brings its own action keeps it, and nId is then not used. Otherwise an existing
  // action for the id is preferred, a new one is made only if actions are enabled and the id
  // permits it, and failing both the control just stores the id.
  if (!pControl->GetAction()) {
    CXTPCommandBars* pCommandBars = GetCommandBars();
    CXTPControlAction* pAction =
        pCommandBars ? pCommandBars->GetActions()->FindAction(nId) : nullptr;
    if (!pAction && pCommandBars && pCommandBars->IsActionsEnabled() &&
        ControlsMayCreateAction(nId))
      pAction = pCommandBars->EnsureAction(nId);
    if (pAction)
      pControl->SetAction(pAction);
    else
      pControl->SetID(nId);
  }

  InsertAt(pControl, nBefore);
  OnControlAdded(pControl);
  return pControl;
}

CXTPControl* CXTPControls::AddClone(CXTPControl* pControl, int nBefore, BOOL bRecursive) {
  CXTPControl* pClone = CloneOfClass(pControl);
  if (!pClone) return nullptr;
  InsertAt(pClone, nBefore);
  OnControlAdded(pClone);
  // Copy comes after the insert, so it works on a clone that already has its collection and
  // parent.
  pClone->Copy(pControl, bRecursive);
  return pClone;
}

CWnd* CXTPControls::GetSite() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (pCommandBars && pCommandBars->GetSite()) return pCommandBars->GetSite();
  return m_pParent ? m_pParent->GetOwnerSite() : nullptr;
}

// Builds the control for one menu item in steps: read the item, let the site change or supply the
// control, create what is missing, bind an action, append, and tell the site. Null means that
// nothing was added.
CXTPControl* CXTPControls::AddMenuItem(CMenu* pMenu, int nIndex) {
  if (!pMenu || !pMenu->GetSafeHmenu()) return nullptr;
  HMENU hMenu = pMenu->GetSafeHmenu();
  CMenu* pSubMenu = pMenu->GetSubMenu(nIndex);
  // Windows reports -1 as the id of an item that opens a submenu, so such an item gets a usable id
  // only from its caption or from the site.
  int nId = static_cast<int>(pMenu->GetMenuItemID(nIndex));
  BOOL bDefault =
      static_cast<int>(::GetMenuDefaultItem(hMenu, TRUE, GMDI_USEDISABLED)) == nIndex;
  if (static_cast<UINT>(nId) == kMdiFirstChildId) return nullptr;

  XTP_COMMANDBARS_CREATECONTROL cs;
  XTPResourceManager()->GetMenuString(pMenu, static_cast<UINT>(nIndex), cs.strCaption);
  if (pSubMenu) {
    // "&Tools\t32801": a popup that carries its own command id.
    int nTab = cs.strCaption.Find(L'\t');
    if (nTab > 0) {
      int nNumber = _wtoi(cs.strCaption.Mid(nTab + 1));
      // Text after the tab that does not start with a number converts to 0, and the caption then
      // stays whole.
      if (nNumber != 0) {
        nId = nNumber;
        cs.strCaption = cs.strCaption.Left(nTab);
      }
    }
  }
  cs.nID = nId;
  cs.nIndex = nIndex;
  cs.pMenu = pMenu;
  cs.pCommandBar = m_pParent;
  cs.controlType = pSubMenu ? xtpControlPopup : xtpControlButton;
  cs.buttonStyle = xtpButtonAutomatic;

  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  if (hSite) {
    // Only an answered request changes what is built.
    XTP_COMMANDBARS_CREATECONTROL asked = cs;
    if (::SendMessageW(hSite, XTPWM_COMMANDBARS_CREATECONTROL, 0,
                       reinterpret_cast<LPARAM>(&asked)) != 0) {
      cs.nID = asked.nID;
      cs.pControl = asked.pControl;
      cs.strCaption = asked.strCaption;
      cs.controlType = asked.controlType;
      cs.buttonStyle = asked.buttonStyle;
    }
  }

  CXTPControl* pControl = cs.pControl;
  // A control the site made is used as it is: it gets no popup bar here.
  const bool bBuilt = pControl == nullptr;
  if (bBuilt) {
    if (cs.controlType < xtpControlButton || cs.controlType > xtpControlRadioButton) return nullptr;
    pControl = CreateMenuItemControl(cs.controlType, cs.nID, cs.strCaption);
    if (!pControl) return nullptr;
  }
  pControl->m_controlType = cs.controlType;
  pControl->SetStyle(cs.buttonStyle);
  if (auto* pPopup = dynamic_cast<CXTPControlPopup*>(pControl);
      bBuilt && pPopup && !pPopup->GetCommandBar()) {
    CString strPlain = cs.strCaption;
    strPlain.Remove(L'&');
    CXTPPopupBar* pPopupBar = CreatePopupBarFromSite(strPlain, static_cast<UINT>(cs.nID));
    // The item's own submenu fills the bar. Without one, for example when the site turned a button
    // into a popup, the id is tried as a menu resource, and the bar stays empty if that does not
    // load.
    if (pSubMenu) {
      pPopupBar->LoadMenu(pSubMenu, FALSE);
    } else if (cs.nID >= 1) {
      CMenu menu;
      if (XTPResourceManager()->LoadMenu(&menu, static_cast<UINT>(cs.nID))) {
        if (CMenu* pResourceMenu = menu.GetSubMenu(0)) pPopupBar->LoadMenu(pResourceMenu, FALSE);
      }
    }
    pPopup->SetCommandBar(pPopupBar);
    pPopupBar->InternalRelease();
  }

  MENUITEMINFOW info = {};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_DATA;
  if (::GetMenuItemInfoW(hMenu, static_cast<UINT>(nIndex), TRUE, &info))
    pControl->m_nTag = info.dwItemData;

  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPControlAction* pAction = pControl->GetAction();
  if (!pAction && pCommandBars) {
    pAction = pCommandBars->GetActions()->FindAction(cs.nID);
    // The test is wider than in AddControl: an id such as 35001 can get a new action here but not
    // there.
    if (!pAction && pCommandBars->IsActionsEnabled() && cs.nID >= 1 &&
        cs.nID <= kControlsActionIdMax)
      pAction = pCommandBars->EnsureAction(cs.nID);
    if (pAction) pControl->SetAction(pAction);
  }
  if (pAction) {
    // An action is found by id and may serve several controls, so the first caption stays and a
    // later item with other text does not replace it.
    if (pAction->m_strCaption.IsEmpty()) pAction->SetCaption(cs.strCaption);
  } else {
    pControl->SetID(cs.nID);
    pControl->SetCaption(cs.strCaption);
  }
  if (bDefault) pControl->SetDefaultItem(TRUE);

  // The control goes to the end whatever nIndex says, since nIndex is a place in the menu. Callers
  // that want the menu's order must add its items in that order.
  m_arrControls.Add(pControl);
  OnControlAdded(pControl);
  // The second message carries the finished control, which by now has its place and parent.
  cs.pControl = pControl;
  if (hSite)
    ::SendMessageW(hSite, XTPWM_COMMANDBARS_CONTROLCREATED, 0, reinterpret_cast<LPARAM>(&cs));
  return pControl;
}

void CXTPControls::Remove(CXTPControl* pControl) {
  if (!pControl || pControl->m_pControls != this) return;
  // The selection is cleared while the control is still in the array.
  if (pControl->GetSelected() && m_pParent) m_pParent->SetSelected(-1, 0);
  int nIndex = pControl->GetIndex();
  // The stored index is checked against the array before use, so a stale one cannot detach a
  // neighbour.
  if (nIndex < 0 || nIndex >= GetCount() || m_arrControls[nIndex] != pControl) return;
  if (IsControlProtected(pControl)) return;
  Detach(nIndex);
}

void CXTPControls::RemoveAll() {
  // Going backwards keeps the places still to be visited unchanged by a removal. The size is
  // tested again in each round because the OnRemoved call within Detach could shrink the array
  // further. Protected controls stay.
  for (INT_PTR i = m_arrControls.GetSize() - 1; i >= 0; --i) {
    if (i >= m_arrControls.GetSize()) continue;
    if (!IsControlProtected(m_arrControls[i])) Detach(i);
  }
}

// An id of -1 matches any control, so it returns the first one, or null if the collection is
// empty.
CXTPControl* CXTPControls::FindControl(int nId) const {
  for (int i = 0; i < GetCount(); ++i)
    if (nId == -1 || m_arrControls[i]->GetID() == nId) return m_arrControls[i];
  return nullptr;
}

CXTPControl* CXTPControls::FindTemporaryControl(int nId) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrControls[i]->GetID() == nId && m_arrControls[i]->GetTemporary())
      return m_arrControls[i];
  return nullptr;
}

CXTPControl* CXTPControls::HitTest(CPoint point) const {
  for (int i = 0; i < GetCount(); ++i) {
    CXTPControl* pControl = m_arrControls[i];
    if (pControl->IsVisible() && pControl->GetRect().PtInRect(point)) return pControl;
  }
  return nullptr;
}

int CXTPControls::GetVisibleCount() const {
  int nCount = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (m_arrControls[i]->IsVisible(xtpHideWrap)) ++nCount;
  return nCount;
}

// Counts visible controls only, by the same test as GetVisibleCount: for visible, hidden, visible,
// index 1 gives the third control. A negative index or one past the count gives null.
CXTPControl* CXTPControls::GetVisibleAt(int nIndex) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (!m_arrControls[i]->IsVisible(xtpHideWrap)) continue;
    if (nIndex-- == 0) return m_arrControls[i];
  }
  return nullptr;
}

// Steps from nIndex in nDirection to the next control that passes the filters. With four controls,
// index 3 and direction 1, place 4 wraps to 0 and control 0 is tested next. Coming back to nIndex
// returns it without testing it. From -1 there is no wrap: the search starts at the first or last
// control and gives -1 when it runs out. A second wrap also gives -1, which ends the loop for an
// nIndex outside the array.
int CXTPControls::GetNext(int nIndex, int nDirection, BOOL bSkipNoFocus, BOOL bSkipTemporary,
                          BOOL bKeyboard) const {
  int nCount = GetCount();
  if (nCount == 0) return -1;
  DWORD dwSkip = bKeyboard ? xtpHidePopup : (xtpHidePopup | xtpHideExpand);

  int nNext = (nDirection < 0 && nIndex == -1) ? nCount - 1 : nIndex + nDirection;
  int nWraps = 0;
  for (;;) {
    if (nNext == nIndex) return nIndex;
    if (nNext >= nCount) {
      if (nIndex == -1 || ++nWraps > 1) return -1;
      nNext = 0;
      continue;
    }
    if (nNext < 0) {
      if (nIndex == -1 || ++nWraps > 1) return -1;
      nNext = nCount - 1;
      continue;
    }
    CXTPControl* pControl = m_arrControls[nNext];
    if (pControl->IsVisible(dwSkip) && (!bSkipNoFocus || !(pControl->GetFlags() & xtpFlagSkipFocus)) &&
        (!bSkipTemporary || !pControl->GetTemporary()))
      return nNext;
    nNext += nDirection;
  }
}

int XTPNextKeyboardSelectable(const CXTPControls* pControls, int nIndex) {
  const int nCount = pControls ? pControls->GetCount() : 0;
  // Visits each control once and nIndex last, so from 3 of four controls the order is 0, 1, 2, 3.
  // Unlike GetNext, the starting control is returned only if it passes the test itself.
  for (int n = 1; n <= nCount; ++n) {
    int i = (nIndex + n) % nCount;
    // The remainder of a negative number is negative or zero in C++, so it is moved back into the
    // range.
    if (i < 0) i += nCount;
    CXTPControl* pControl = pControls->GetAt(i);
    if (pControl->IsVisible(xtpHidePopup) && !(pControl->GetFlags() & xtpFlagSkipFocus)) return i;
  }
  return -1;
}

// The old controls go first, so pControls must be a different collection. A source without a
// snapshot also clears the one held here.
void CXTPControls::Copy(CXTPControls* pControls, BOOL bRecursive) {
  RemoveAll();
  for (int i = 0; i < pControls->GetCount(); ++i) {
    CXTPControl* pSource = pControls->GetAt(i);
    if (pSource->GetTemporary()) continue;
    CXTPControl* pControl = CloneOfClass(pSource);
    if (!pControl) continue;
    m_arrControls.Add(pControl);
    OnControlAdded(pControl);
    pControl->Copy(pSource, bRecursive);
  }
  CXTPOriginalControls* pSnapshot = nullptr;
  if (pControls->m_pOriginalControls)
    pSnapshot = static_cast<CXTPOriginalControls*>(pControls->m_pOriginalControls->Duplicate(bRecursive));
  SetSnapshot(pSnapshot);
}

CXTPControls* CXTPControls::Duplicate(BOOL bRecursive) {
  // Using the run-time class keeps the derived type: a duplicated snapshot is again a
  // CXTPOriginalControls, which the static casts on the result depend on.
  CObject* pObject = GetRuntimeClass()->CreateObject();
  auto* pControls = dynamic_cast<CXTPControls*>(pObject);
  if (!pControls) {
    delete pObject;
    return nullptr;
  }
  // The duplicate has no parent bar, so it needs the manager pointer to answer GetCommandBars.
  pControls->m_pCommandBars = GetCommandBars();
  for (int i = 0; i < GetCount(); ++i) {
    CXTPControl* pSource = m_arrControls[i];
    if (pSource->GetTemporary()) continue;
    CXTPControl* pClone = pSource->Clone(bRecursive);
    if (!pClone) continue;
    pControls->m_arrControls.Add(pClone);
  }
  pControls->RefreshIndexes();
  if (m_pOriginalControls)
    pControls->SetSnapshot(
        static_cast<CXTPOriginalControls*>(m_pOriginalControls->Duplicate(bRecursive)));
  return pControls;
}

// Stores deep clones of the current controls, so later changes to the live ones do not reach them.
// A snapshot taken earlier is released.
void CXTPControls::CreateSnapshot() {
  auto* pSnapshot = new CXTPOriginalControls;
  pSnapshot->m_pCommandBars = GetCommandBars();
  for (int i = 0; i < GetCount(); ++i) {
    CXTPControl* pSource = m_arrControls[i];
    if (pSource->GetTemporary()) continue;
    CXTPControl* pClone = pSource->Clone(TRUE);
    if (pClone) pSnapshot->m_arrControls.Add(pClone);
  }
  pSnapshot->RefreshIndexes();
  SetSnapshot(pSnapshot);
}

// Takes over the caller's reference without adding one; null just drops the current snapshot.
void CXTPControls::SetSnapshot(CXTPOriginalControls* pSnapshot) {
  if (m_pOriginalControls) m_pOriginalControls->InternalRelease();
  m_pOriginalControls = pSnapshot;
}

// Compares the permanent controls pairwise in order. A, temporary, B equals A, B, but A alone does
// not, because both sides must end together.
BOOL CXTPControls::IsEqual(CXTPControls* pOther) const {
  if (!pOther) return FALSE;
  int i = 0;
  int j = 0;
  for (;;) {
    while (i < GetCount() && m_arrControls[i]->GetTemporary()) ++i;
    while (j < pOther->GetCount() && pOther->m_arrControls[j]->GetTemporary()) ++j;
    BOOL bEndThis = i >= GetCount();
    BOOL bEndOther = j >= pOther->GetCount();
    if (bEndThis || bEndOther) return bEndThis && bEndOther;
    if (!m_arrControls[i]->IsEqual(pOther->m_arrControls[j])) return FALSE;
    ++i;
    ++j;
  }
}

// With three controls and nIndex 1, the label enters at 2 and moves to 1 when the old control is
// removed. For the last control, nIndex + 1 equals the count, so the label is appended.
CXTPControl* CXTPControls::ReplaceWithLabel(int nIndex) {
  CXTPControl* pControl = GetAt(nIndex);
  if (!pControl) return nullptr;
  // The label goes in first so that the replaced control's place is kept.
  CXTPControl* pLabel = AddControl(new CXTPControlLabel, 0, L"", nIndex + 1);
  pLabel->Copy(pControl);
  // Set after Copy, so that the control ends as a label whatever type Copy brings over.
  pLabel->m_controlType = xtpControlLabel;
  Remove(pControl);
  return pLabel;
}
