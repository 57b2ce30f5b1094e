/*
 * Before a layout, swaps the popup after the placeholder for a new one with the verbs of the OLE
 * item selected in the active view. The popup is known by its parameter string, which is how the
 * next layout finds and removes it. Nothing is added when no item is selected or the item is
 * active in place.
 */
#include "xtp/commandbars/XTPControlOleItems.h"

#include "mfc/ole/OleDocument.h"
#include "mfc/win/Frame.h"
#include "mfc/win/Menu.h"
#include "mfc/win/View.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlListExpansion.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"

namespace {

constexpr LPCWSTR kOlePopupParameter = L"OLEMENUPOPUP";
constexpr UINT kFirstVerbId = 0xE210;
constexpr UINT kLastVerbId = 0xE21F;

// The selected item of the active view's OLE document, none while it is
// active in place.
COleClientItem* SelectedOleItem(CXTPCommandBar* pBar) {
  CFrameWnd* pFrame = pBar ? pBar->GetFrameSite() : nullptr;
  CFrameWnd* pActive = pFrame ? pFrame->GetActiveFrame() : nullptr;
  CView* pView = pActive ? pActive->GetActiveView() : nullptr;
  auto* pDocument = dynamic_cast<COleDocument*>(pView ? pView->GetDocument() : nullptr);
  COleClientItem* pItem = pDocument ? pDocument->GetPrimarySelectedItem(pView) : nullptr;
  if (!pItem || pItem->GetItemState() == COleClientItem::activeState) return nullptr;
  return pItem;
}

}  // namespace

BOOL CXTPControlOleItems::CanDropOnBar(CXTPCommandBar* pBar, CPoint /*pt*/, int& dropEffect) {
  return CanDropOnPopupBarOnly(pBar, dropEffect);
}

void CXTPControlOleItems::OnBeforeLayout(int /*nLayoutMode*/) {
  // Runs ahead of the exits below, so verbs of an earlier selection also go away in customize mode
  // or when nothing is selected.
  RemoveListItems(
      this, [](CXTPControl* pControl) { return pControl->GetParameter() == kOlePopupParameter; },
      TRUE);
  if (IsCustomizeMode()) {
    SetHideFlags(0);
    return;
  }
  SetHideFlags(GetHideFlags() | xtpHideGeneric);
  COleClientItem* pItem = SelectedOleItem(GetParent());
  if (!pItem || !m_pControls) return;

  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, kFirstVerbId, L"");
  // Replaces the empty entry added above. Only an entry that comes back as a submenu becomes a
  // popup; a plain one adds nothing.
  AfxOleSetEditMenu(pItem, &menu, 0, kFirstVerbId, kLastVerbId, 0);
  CMenu* pSubMenu = menu.GetMenuItemCount() == 1 ? menu.GetSubMenu(0) : nullptr;
  if (pSubMenu) {
    CXTPPopupBar* pPopupBar = CXTPPopupBar::CreatePopupBar(GetCommandBars());
    pPopupBar->LoadMenu(pSubMenu);
    auto* pPopup = dynamic_cast<CXTPControlPopup*>(
        m_pControls->Add(xtpControlPopup, 0, kOlePopupParameter, GetIndex() + 1, TRUE));
    if (pPopup) {
      pPopup->SetCommandBar(pPopupBar);
      CString strCaption;
      menu.GetMenuString(0, strCaption, MF_BYPOSITION);
      pPopup->SetCaption(strCaption);
    }
    // SetCommandBar took its own reference, so the creation reference is dropped here. If no popup
    // was added, this lets the bar go.
    pPopupBar->InternalRelease();
  }
  menu.DestroyMenu();
}
