/*
 * Turns the application's recent-file list into buttons placed right after this control, and does
 * so anew before each layout. The control itself is just a placeholder: it shows in customize mode
 * or when there are no files, and hides once buttons can be added. Captions and icons come from
 * the list itself when it is the pinnable kind.
 */
#include "xtp/commandbars/XTPControlRecentFileList.h"

#include "mfc/win/App.h"
#include "mfc/win/RecentFileList.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlListExpansion.h"
#include "xtp/commandbars/XTPControls.h"

namespace {

constexpr LPCWSTR kPinableListName = L"PinableRecentFileList";

}  // namespace

CRecentFileList* CXTPControlRecentFileList::GetRecentFileList() {
  CWinApp* pApp = AfxGetApp();
  return pApp ? pApp->m_pRecentFileList : nullptr;
}

int CXTPControlRecentFileList::GetFirstRecentFileId() { return 57616; }

BOOL CXTPControlRecentFileList::CanDropOnBar(CXTPCommandBar* pBar, CPoint /*pt*/, int& dropEffect) {
  return CanDropOnPopupBarOnly(pBar, dropEffect);
}

void CXTPControlRecentFileList::OnBeforeLayout(int /*nLayoutMode*/) {
  CRecentFileList* pList = GetRecentFileList();
  if (!pList || !pList->m_arrNames) return;
  const int nFirst = GetFirstRecentFileId();
  const int nSize = pList->GetSize();
  // The buttons of the previous pass are found by their ids and removed first, or each layout
  // would add another set.
  RemoveListItems(this, [nFirst, nSize](CXTPControl* pControl) {
    return pControl->GetID() >= nFirst && pControl->GetID() <= nFirst + nSize;
  });
  if (IsCustomizeMode()) {
    SetHideFlags(0);
    SetEnabled(TRUE);
    return;
  }
  // With nothing to list, the placeholder stays visible but disabled.
  if (nSize <= 0 || (*pList)[0].IsEmpty() || !m_pControls) {
    SetHideFlags(0);
    SetEnabled(FALSE);
    return;
  }
  // The flag is added to the others, so a placeholder hidden for another reason keeps that reason
  // too.
  SetHideFlags(GetHideFlags() | xtpHideGeneric);

  WCHAR szDir[MAX_PATH + 1] = {};
  CString strDir;
  const DWORD nDir = ::GetCurrentDirectoryW(MAX_PATH, szDir);
  // A result of MAX_PATH or more is the needed buffer size and not a path, so strDir then stays
  // empty.
  if (nDir > 0 && nDir < MAX_PATH) strDir = szDir;
  strDir += L"\\";
  const IXTPPinableRecentFileItems* pPinable =
      pList->m_strOriginal == kPinableListName
          ? dynamic_cast<const IXTPPinableRecentFileItems*>(pList)
          : nullptr;

  for (int i = 0; i < nSize; ++i) {
    CString strName;
    if (!pList->GetDisplayName(strName, i, strDir, strDir.GetLength(), TRUE)) break;
    if (pPinable) {
      CString strCaption = pPinable->GetItemCaption(i);
      if (!strCaption.IsEmpty()) strName = strCaption;
    }
    // Ids and places run in step: with the placeholder at index 3, the first file gets id 57616 at
    // index 4 and the second 57617 at index 5.
    CXTPControl* pItem = m_pControls->Add(xtpControlButton, nFirst + i, L"", GetIndex() + 1 + i, TRUE);
    if (!pItem) break;
    pItem->SetCaption(FormatListCaption(strName, i + 1));
    DWORD dwFlags = xtpFlagManualUpdate;
    if (i == 0 && (m_dwFlags & xtpFlagWrapRow)) dwFlags |= xtpFlagWrapRow;
    pItem->SetFlags(dwFlags);
    pItem->SetBeginGroup(i == 0 && GetIndex() != 0);
    // The caption may be shortened or replaced, so the button carries the list's own entry as its
    // parameter.
    pItem->SetParameter((*pList)[i]);
    if (pPinable) pItem->SetIconId(pPinable->GetItemIconId(i));
  }
}
