/*
 * Builds the ribbon's tabs and groups from markup and takes them down again, keeping maps from the
 * host's text keys to the live objects. AddTabs and AddGroups share AddGroupsToTab, which gives
 * each group an id, an icon and its controls. Removal runs the other way: ForgetControl clears a
 * control from the registries while it still exists, and only then is its group or tab removed.
 * The destructor goes through RemoveAll, which empties the bar before the registries. Window
 * messages are routed here too: control notifications go to the owner, while layout requests wait
 * as long as the lock is held.
 */
#include "controls/ribbon/ZELRibbonBarEx.h"

#include "controls/ribbon/backstage/ZELBackstagePage.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"

#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "markup/Markup.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControls.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"

IMPLEMENT_DYNCREATE(CZELRibbonBarEx, CZELRibbonSiteBar)

BEGIN_MESSAGE_MAP(CZELRibbonBarEx, CZELRibbonSiteBar)
ON_WM_DESTROY()
ON_MESSAGE(XTPWM_CONTROLNOTIFY, OnControlNotify)
END_MESSAGE_MAP()

namespace {

// The ribbon's context-menu items that flip the minimised state here.
constexpr UINT kIdAddToQuickAccess = 9606;
constexpr UINT kIdMinimizeRibbon = 9612;

// B, Y, G, R, P, C, O: the context colours 1 to 7.
int ContextColorOf(CString strText) {
  // Only the first letter after trimming counts, in either case: " green" gives 'G', index 2 in
  // the list, so colour 3.
  strText.Trim();
  if (strText.IsEmpty()) return 0;
  static const wchar_t kLetters[] = L"BYGRPCO";
  const wchar_t ch = static_cast<wchar_t>(::towupper(strText[0]));
  for (int i = 0; kLetters[i]; ++i)
    if (kLetters[i] == ch) return i + 1;
  // An unknown letter reads like a missing one: AddTabs takes 0 to mean an ordinary tab without
  // context colour.
  return 0;
}

}  // namespace

// The default covers only a missing or empty value. Text that is neither "true" nor a number, such
// as "yes", converts to 0 and gives FALSE even when the default is TRUE.
BOOL GetBoolAttrib(const CMarkup& xml, LPCWSTR lpszName, BOOL bDefault) {
  const CString strValue = xml.GetAttrib(lpszName);
  if (strValue.IsEmpty()) return bDefault;
  if (strValue.CompareNoCase(L"true") == 0) return TRUE;
  return _wtoi(strValue) != 0;
}

CZELRibbonBarEx::CZELRibbonBarEx() {
  // Zeroed first, so that a failed system query still leaves a valid description to create the
  // font from.
  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  // A negative height asks for the character height, without internal leading, instead of the cell
  // height.
  lf.lfHeight = -11;
  m_fontBar.CreateFontIndirect(&lf);
  // The lists look a control and a group up by key for every record; the
  // framework's 17 buckets would make long chains of a ribbon's controls.
  m_mapControls.InitHashTable(1000);
  m_mapGroups.InitHashTable(500);
}

CZELRibbonBarEx::~CZELRibbonBarEx() {
  try {
    RemoveAll();
  } catch (...) {
    // Nothing may leave a destructor; the registries go with the object.
  }
}

CXTPImageManager* CZELRibbonBarEx::GetIconManager() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPImageManager* pManager = pCommandBars ? pCommandBars->GetImageManager() : nullptr;
  return pManager ? pManager : XTPImageManager();
}

// --- Tabs and groups ----------------------------------------------------------

void CZELRibbonBarEx::AddTabs(CMarkup& xml) {
  while (xml.FindChildElem(L"Tab")) {
    auto* pTab = new CXTPRibbonTab;
    pTab->SetCaption(xml.GetChildAttrib(L"Caption"));
    InsertTab(GetTabCount(), pTab);
    const CString strKey = xml.GetChildAttrib(L"Key");
    // A tab without a key stays on the bar with its caption, but it is not registered and its
    // other attributes and groups are not read.
    if (strKey.IsEmpty()) continue;

    // A context tab starts hidden. The "Visible" attribute is read afterwards and so has the last
    // word: ContextColor "R" with Visible "1" ends up shown.
    if (const int nColor = ContextColorOf(xml.GetChildAttrib(L"ContextColor"))) {
      pTab->SetContextColor(nColor);
      pTab->SetContextCaption(xml.GetChildAttrib(L"ContextCaption"));
      pTab->SetVisible(FALSE);
    }
    CString strVisible = xml.GetChildAttrib(L"Visible");
    if (!strVisible.IsEmpty()) {
      strVisible.Trim();
      pTab->SetVisible(strVisible.CompareNoCase(L"true") == 0 || _wtoi(strVisible) != 0);
    }
    const CString strTip = xml.GetChildAttrib(L"KeyboardTip");
    if (!strTip.IsEmpty()) {
      pTab->SetKeyboardTip(strTip);
      // GetIndex is meaningful here because the tab was inserted above.
      AddTabKeyboardTip(pTab->GetIndex(), strTip);
    }
    const CString strTooltip = xml.GetChildAttrib(L"Tooltip");
    if (!strTooltip.IsEmpty()) pTab->SetTooltip(strTooltip);
    m_mapTabs.SetValue(strKey, pTab);

    // IntoElem and OutOfElem must stay paired: the loop's next FindChildElem has to search among
    // the tabs again, not among this tab's groups.
    xml.IntoElem();
    AddGroupsToTab(pTab, xml);
    xml.OutOfElem();
  }
}

// Expects the reader inside the tab's element and appends after the groups already there. The id
// is taken before the insertion, so a group that fails to insert still uses one up and ids are not
// handed out twice.
void CZELRibbonBarEx::AddGroupsToTab(CXTPRibbonTab* pTab, CMarkup& xml) {
  if (!pTab) return;
  while (xml.FindChildElem(L"Group")) {
    const int nId = NextGroupId();
    CXTPRibbonGroups* pGroups = pTab->GetGroups();
    CXTPRibbonGroup* pGroup =
        pGroups ? pGroups->InsertAt(pGroups->GetCount(), xml.GetChildAttrib(L"Caption"), nId)
                : nullptr;
    if (!pGroup) continue;
    const CString strKey = xml.GetChildAttrib(L"Key");
    // A group without a key keeps its caption and id, but its options, icon and controls are not
    // read.
    if (strKey.IsEmpty()) continue;
    m_mapGroups.SetValue(strKey, pGroup);
    m_mapGroupIds.SetValue(strKey, nId);

    xml.IntoElem();
    // The reader is now inside the group, so its attributes come from GetAttrib and no longer from
    // GetChildAttrib.
    pGroup->ShowOptionButton(GetBoolAttrib(xml, L"OptionButton", FALSE));
    pGroup->SetControlsGrouping(GetBoolAttrib(xml, L"GroupControls", FALSE));
    if (CXTPControl* pPopup = pGroup->GetControlGroupPopup()) {
      // Manual update keeps the framework's command-update pass from changing the state of this
      // popup.
      pPopup->SetFlags(pPopup->GetFlags() | xtpFlagManualUpdate);
      pPopup->SetTooltip(xml.GetAttrib(L"Tooltip"));
    }
    SetGroupIcon(nId, xml.GetAttrib(L"Icon"));
    const BOOL bVisible = GetBoolAttrib(xml, L"Visible", TRUE);
    // The setter updates the selected tab's groups and the layout.
    if (bVisible != pGroup->m_bVisible) pGroup->SetVisible(bVisible);
    AddGroupControls(pGroup, xml);
    xml.OutOfElem();
  }
}

// The icon is registered under the group's own id. An empty text, an image that does not load or
// one without a first frame leaves the icons as they were.
void CZELRibbonBarEx::SetGroupIcon(int nId, const CString& strImage) {
  if (strImage.IsEmpty()) return;
  CZELImage image;
  if (!image.Load(strImage) || !image.GetFrame(0)) return;
  RegisterRibbonIcon(GetIconManager(), image, static_cast<UINT>(nId), CSize(32, 32));
}

void CZELRibbonBarEx::AddGroups(CMarkup& xml) {
  while (xml.FindChildElem(L"Tab")) {
    CXTPRibbonTab* pTab = m_mapTabs.GetValue(xml.GetChildAttrib(L"Key"));
    if (!pTab) continue;
    xml.IntoElem();
    AddGroupsToTab(pTab, xml);
    xml.OutOfElem();
  }
}

// Must run while the control and its popup bar still exist, because it walks down through nested
// popups before clearing the control itself.
void CZELRibbonBarEx::ForgetControl(CXTPControl* pControl) {
  if (!pControl) return;
  // The controls of its popup bar go with it.
  if (CXTPCommandBar* pPopup = pControl->GetCommandBar())
    if (CXTPControls* pPopupControls = pPopup->GetControls())
      for (int i = 0; i < pPopupControls->GetCount(); ++i) ForgetControl(pPopupControls->GetAt(i));
  // Its key only while the key still names it: a key since moved to another
  // control stays with that live control.
  m_mapControls.RemoveValue(pControl);
  RemoveDateField(pControl);
  for (POSITION pos = m_mapCommands.GetStartPosition(); pos;) {
    // Repeats until Find fails, so a control listed twice in one command leaves no entry behind.
    if (CZELRibbonCommand* pCommand = m_mapCommands.GetNextValue(pos))
      while (pCommand->m_arrControls.Find(pControl) >= 0) pCommand->m_arrControls.Remove(pControl);
  }
}

void CZELRibbonBarEx::ForgetGroupControls(CXTPRibbonGroup* pGroup) {
  for (int i = 0; i < pGroup->GetCount(); ++i) ForgetControl(pGroup->GetAt(i));
  // The option button and the group popup are passed on separately; either may be null, which
  // ForgetControl accepts.
  ForgetControl(pGroup->GetControlGroupOption());
  ForgetControl(pGroup->GetControlGroupPopup());
}

void CZELRibbonBarEx::RemoveGroup(LPCWSTR lpszKey) {
  CXTPRibbonGroup* pGroup = m_mapGroups.GetValue(lpszKey);
  if (!pGroup) return;
  // Done while the group still lists its controls; after the Remove below, only the key text is
  // used.
  ForgetGroupControls(pGroup);
  if (pGroup->GetGroups() && pGroup->GetParentTab()) {
    pGroup->GetGroups()->Remove(pGroup);
    m_mapGroups.Remove(lpszKey);
    m_mapGroupIds.Remove(lpszKey);
  }
}

void CZELRibbonBarEx::RemoveTab(LPCWSTR lpszKey) {
  CXTPRibbonTab* pTab = m_mapTabs.GetValue(lpszKey);
  if (!pTab) return;
  CXTPRibbonGroups* pGroups = pTab->GetGroups();
  for (int i = 0; pGroups && i < pGroups->GetCount(); ++i) {
    CXTPRibbonGroup* pGroup = pGroups->GetAt(i);
    ForgetGroupControls(pGroup);
    const CString strGroupKey = m_mapGroups.GetKey(pGroup);
    // A key since given to another group stays with it: removing it would
    // leave that live group without a name.
    if (!strGroupKey.IsEmpty() && m_mapGroups.GetValue(strGroupKey) == pGroup) {
      m_mapGroups.Remove(strGroupKey);
      m_mapGroupIds.Remove(strGroupKey);
    }
  }
  for (int i = 0; i < GetTabCount(); ++i) {
    if (GetTab(i) == pTab) {
      // The framework removes by index, hence the search. The qualified name is needed because
      // this class's RemoveTab, which takes a key, hides the base's. The loop stops at once, since
      // the removal shifts the later indexes.
      CXTPRibbonBar::RemoveTab(i);
      break;
    }
  }
  m_mapTabs.Remove(lpszKey);
}

// Called from OnDestroy and again from RemoveAll, so a page still registered can be asked twice.
void CZELRibbonBarEx::ReleaseEmbeddedWindows() {
  for (POSITION pos = m_mapPages.GetStartPosition(); pos;)
    if (CZELBackstagePage* pPage = m_mapPages.GetNextValue(pos)) pPage->ReleaseWindow();
}

// The order matters: pages release their windows before they are deleted, and the controls go
// before the command records and maps that refer to them.
void CZELRibbonBarEx::RemoveAll() {
  ReleaseEmbeddedWindows();
  if (m_pBackstage) {
    if (CXTPControls* pControls = m_pBackstage->GetControls()) pControls->RemoveAll();
    m_pBackstage->InternalRelease();
    // Cleared so that a second run, such as the destructor's after an explicit call, does not
    // release the reference again.
    m_pBackstage = nullptr;
  }
  m_mapPages.DeleteAll();
  if (m_pQuickAccessControls) m_pQuickAccessControls->RemoveAll();
  // The tabs first: their groups' own buttons go with them.
  if (m_pControlTab) RemoveAllTabs();
  // The system button stays: the Clear method's AddSystemButton returns it.
  if (CXTPControls* pControls = GetControls()) {
    pControls->RefreshIndexes();
    for (int i = pControls->GetCount() - 1; i >= 0; --i) {
      // Removing one control may take others with it. If removing index 5 leaves three controls,
      // indexes 4 and 3 are skipped and the loop goes on at 2.
      if (i >= pControls->GetCount()) continue;
      CXTPControl* pControl = pControls->GetAt(i);
      if (pControl == m_pControlSystemButton || pControls->IsControlProtected(pControl)) continue;
      pControls->Remove(pControl);
    }
  }
  m_mapTabs.RemoveAll();
  m_mapGroups.RemoveAll();
  m_mapGroupIds.RemoveAll();
  m_mapControls.RemoveAll();
  // DeleteAll also frees the command records, which this map owns; the maps emptied with RemoveAll
  // just drop their entries.
  m_mapCommands.DeleteAll();
  m_mapCommandIds.RemoveAll();
  RemoveDateFields();
}

// --- Keys ---------------------------------------------------------------------

CString CZELRibbonBarEx::GetKeyById(int nId) const {
  // The id alone picks the map: 77780 is looked up among the groups, 1000002 among the commands.
  // Group ids count up from 77777 and would reach the command range only after 922,223 groups.
  return nId >= kRibbonFirstControlId ? m_mapCommandIds.GetKey(nId) : m_mapGroupIds.GetKey(nId);
}

CString CZELRibbonBarEx::GetControlKey(CXTPControl* pControl) const {
  return pControl ? m_mapControls.GetKey(pControl) : CString();
}

CXTPCommandBar* CZELRibbonBarEx::Clone(BOOL bRecursive) {
  auto* pBar = new CZELRibbonBarEx;
  pBar->Copy(this, bRecursive);
  return pBar;
}

// --- Layout lock --------------------------------------------------------------

void CZELRibbonBarEx::UnlockLayout() {
  // LockLayout sets the count to 1 instead of raising it, so locks do not nest: one unlock ends
  // them, and a surplus unlock returns here.
  if (m_nLockLayout <= 0) return;
  if (--m_nLockLayout == 0 && m_bLayoutPending) {
    // The count is already 0, so the call below passes the lock test and reaches the base class.
    m_bLayoutPending = FALSE;
    OnRecalcLayout();
  }
}

void CZELRibbonBarEx::OnRecalcLayout() {
  if (m_nLockLayout > 0) {
    // However many requests arrive under the lock, they leave one flag and so cause one layout.
    m_bLayoutPending = TRUE;
    return;
  }
  CZELRibbonSiteBar::OnRecalcLayout();
}

// --- Routing ------------------------------------------------------------------

void CZELRibbonBarEx::OnDestroy() {
  // WM_DESTROY arrives before the child windows are destroyed, so embedded windows can still be
  // handed back.
  ReleaseEmbeddedWindows();
  // The site's own menu goes back to the site when the bar still holds it.
  if (m_hMenuSite) {
    if (CWnd* pSite = GetSite(); pSite && pSite->GetSafeHwnd())
      ::SetMenu(pSite->GetSafeHwnd(), m_hMenuSite);
    m_hMenuSite = nullptr;
  }
  CZELRibbonSiteBar::OnDestroy();
}

LRESULT CZELRibbonBarEx::OnControlNotify(WPARAM wParam, LPARAM lParam) {
  CWnd* pOwner = m_pRibbonCtrl;
  if (!pOwner || !pOwner->GetSafeHwnd()) return 0;
  // Sent, not posted, so that the owner's answer can be returned to the framework; without an
  // owner window the answer is 0.
  return ::SendMessageW(pOwner->GetSafeHwnd(), XTPWM_CONTROLNOTIFY, wParam, lParam);
}

void CZELRibbonBarEx::OnToggleMinimize() { SetRibbonMinimized(!IsRibbonMinimized()); }

// Exceptions are caught around both handlers so that none crosses the window procedure; MFC
// exceptions are thrown as pointers and need Delete. A failed handler still counts the message as
// handled.
LRESULT CZELRibbonBarEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == 0 &&
      (LOWORD(wParam) == kIdMinimizeRibbon || LOWORD(wParam) == kIdAddToQuickAccess)) {
    try {
      OnToggleMinimize();
    } catch (CException* e) {
      e->Delete();
    } catch (...) {
    }
    return 0;
  }
  // A date field's change; the record is a pointer, so only from this thread.
  if (message == WM_NOTIFY && lParam && ::InSendMessageEx(nullptr) == ISMEX_NOSEND &&
      reinterpret_cast<const NMHDR*>(lParam)->code == DTN_DATETIMECHANGE) {
    try {
      // FALSE means the sender is not a date field of a named control; the notification then goes
      // on to the base class.
      if (OnDateTimeChange(reinterpret_cast<const NMHDR*>(lParam))) return 0;
    } catch (CException* e) {
      e->Delete();
      return 0;
    } catch (...) {
      return 0;
    }
  }
  return CZELRibbonSiteBar::WindowProc(message, wParam, lParam);
}
