/*
 * Lists up to nine visible MDI children as buttons behind a hidden placeholder, renewed before
 * each layout. Old items are removed by comparing their ids with the shared start id, so this
 * happens before the start id is adapted to the active child. The scan then walks the child ids
 * upward from there.
 */
#include "xtp/commandbars/XTPControlWindowList.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlListExpansion.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr int kMaxWindowItems = 9;
constexpr int kWindowItemHelpId = 0xEF1F;

}  // namespace

UINT CXTPControlWindowList::s_nFirstMDIChild = 0xFF00;

BOOL CXTPControlWindowList::CanDropOnBar(CXTPCommandBar* pBar, CPoint /*pt*/, int& dropEffect) {
  return CanDropOnPopupBarOnly(pBar, dropEffect);
}

void CXTPControlWindowList::OnBeforeLayout(int /*nLayoutMode*/) {
  RemoveListItems(this, [](CXTPControl* pControl) {
    return static_cast<UINT>(pControl->GetID()) >= s_nFirstMDIChild;
  });
  HWND hClient = GetListSiteMDIClient(GetParent());
  if (IsCustomizeMode() || !hClient || !m_pControls) {
    SetHideFlags(0);
    return;
  }
  SetHideFlags(GetHideFlags() | xtpHideGeneric);

  HWND hActive = reinterpret_cast<HWND>(::SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0));
  const UINT nActiveId = hActive ? static_cast<UINT>(::GetDlgCtrlID(hActive)) : 0;
  // An active child with id 0x8003 moves the start to 0x8000, and one with id 5 moves it to 1.
  // Other ids, or no active child, leave the start unchanged.
  if (nActiveId >= 0x8000 && nActiveId <= 0x802E)
    s_nFirstMDIChild = 0x8000;
  else if (nActiveId >= 1 && nActiveId <= 0x2E)
    s_nFirstMDIChild = 1;

  CString strPrompt;
  const BOOL bPrompt = XTPResourceManager()->LoadString(&strPrompt, kWindowItemHelpId);
  int nInsert = GetIndex() + 1;
  int nItems = 0;
  for (UINT nId = s_nFirstMDIChild; nItems < kMaxWindowItems; ++nId) {
    HWND hChild = ::GetDlgItem(hClient, static_cast<int>(nId));
    // The first missing id ends the list, while a hidden window is passed over without using up a
    // number.
    if (!hChild) break;
    if (!::IsWindowVisible(hChild)) continue;
    CXTPControl* pItem =
        m_pControls->Add(xtpControlButton, static_cast<int>(nId), L"", nInsert++, TRUE);
    if (!pItem) break;
    ++nItems;
    pItem->SetCaption(FormatListCaption(CXTPDrawHelpers::GetDefWindowText(hChild), nItems));
    pItem->SetBeginGroup(nItems == 1);
    pItem->SetChecked(hChild == hActive);
    DWORD dwFlags = xtpFlagManualUpdate;
    // The placeholder is hidden, so its row wrap is handed to the first item.
    if (nItems == 1 && (m_dwFlags & xtpFlagWrapRow)) dwFlags |= xtpFlagWrapRow;
    pItem->SetFlags(dwFlags);
    pItem->m_nHelpId = kWindowItemHelpId;
    if (bPrompt) pItem->ApplyPrompt(strPrompt);
  }
}
