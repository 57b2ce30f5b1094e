// A gallery as accessibility clients see it: a list whose children are
// its items.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryItems.h"
#include "xtp/common/XTPDrawHelpers.h"

namespace {

constexpr long kRoleList = 0x21;      // ROLE_SYSTEM_LIST
constexpr long kRoleListItem = 0x22;  // ROLE_SYSTEM_LISTITEM
// The STATE_SYSTEM_ values of the same names; they are bits, combined with | in
// GetAccessibleState.
constexpr long kStateFocusable = 0x100000;
constexpr long kStateSelectable = 0x200000;
constexpr long kStateFocused = 0x4;
constexpr long kStateSelected = 0x2;

}  // namespace

// Child ids run from 1 to this count and id 0 is the gallery itself, so child n is item n - 1
// throughout. Labels count too, which keeps ids and item indices in step.
HRESULT CXTPControlGallery::GetAccessibleChildCount(long* pcountChildren) {
  if (!pcountChildren) return E_INVALIDARG;
  CXTPControlGalleryItems* pItems = GetItems();
  *pcountChildren = pItems ? pItems->GetItemCount() : 0;
  return S_OK;
}

// No child has an object of its own: S_FALSE with a null pointer tells the client to ask the
// gallery, passing the child id.
HRESULT CXTPControlGallery::GetAccessibleChild(VARIANT /*varChild*/, IDispatch** ppdispChild) {
  if (!ppdispChild) return E_INVALIDARG;
  *ppdispChild = nullptr;
  return S_FALSE;
}

HRESULT CXTPControlGallery::GetAccessibleName(VARIANT varChild, BSTR* pszName) {
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == 0) return CXTPControlPopup::GetAccessibleName(varChild, pszName);
  CXTPControlGalleryItem* pItem = GetItemAt(nChild - 1);
  if (!pItem || !pszName) return E_INVALIDARG;
  CString strName = pItem->GetCaption();
  CXTPDrawHelpers::RemoveAmpersands(strName);
  // An item without caption text is named by its tooltip, so that clients still have something to
  // announce.
  if (strName.IsEmpty()) strName = pItem->GetToolTip();
  *pszName = ::SysAllocString(strName);
  return S_OK;
}

HRESULT CXTPControlGallery::GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) {
  if (!pvarRole) return E_INVALIDARG;
  pvarRole->vt = VT_I4;
  pvarRole->lVal = ChildIdFromVariant(&varChild) == 0 ? kRoleList : kRoleListItem;
  return S_OK;
}

HRESULT CXTPControlGallery::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == 0) return CXTPControlPopup::GetAccessibleState(varChild, pvarState);
  CXTPControlGalleryItem* pItem = GetItemAt(nChild - 1);
  if (!pItem || !pvarState) return E_INVALIDARG;
  pvarState->vt = VT_I4;
  pvarState->lVal = kStateFocusable | kStateSelectable;
  // Focused follows the hot item and selected follows the checked one. With item 2 hot and item 0
  // checked, child 3 reports focused and child 1 selected.
  if (m_nSelected == pItem->GetIndex()) pvarState->lVal |= kStateFocused;
  if (IsItemChecked(pItem)) pvarState->lVal |= kStateSelected;
  return S_OK;
}

HRESULT CXTPControlGallery::GetAccessibleDefaultAction(VARIANT /*varChild*/,
                                                       BSTR* pszDefaultAction) {
  if (!pszDefaultAction) return E_INVALIDARG;
  *pszDefaultAction = ::SysAllocString(L"Click");
  return S_OK;
}

HRESULT CXTPControlGallery::AccessibleSelect(long flagsSelect, VARIANT varChild) {
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == 0) return CXTPControlPopup::AccessibleSelect(flagsSelect, varChild);
  SetSelectedItem(nChild - 1);
  return S_OK;
}

HRESULT CXTPControlGallery::AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                               long* pcyHeight, VARIANT varChild) {
  if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
  *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
  // The outputs are already zero here, so a hidden gallery or one without a window reports an
  // empty rectangle and success.
  if (!m_pParent || !m_pParent->GetSafeHwnd() || !IsVisible()) return S_OK;
  const long nChild = ChildIdFromVariant(&varChild);
  // Both rectangles are in the parent window's client coordinates; mapping them to a null window
  // gives the screen coordinates that clients expect.
  CRect rc = nChild == 0 ? m_rcControl : GetVisibleItemRect(nChild - 1);
  ::MapWindowPoints(m_pParent->GetSafeHwnd(), nullptr, reinterpret_cast<POINT*>(&rc), 2);
  *pxLeft = rc.left;
  *pyTop = rc.top;
  *pcxWidth = rc.Width();
  *pcyHeight = rc.Height();
  return S_OK;
}

HRESULT CXTPControlGallery::AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  // The lambda supplies the zero-based item index, or -1 where no item lies.
  return AccessibleHitTestItems(xLeft, yTop, pvarChild,
                                [this](CPoint pt) { return ItemFromPoint(pt); });
}

HRESULT CXTPControlGallery::AccessibleDoDefaultAction(VARIANT varChild) {
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == 0) {
    OnClick(TRUE, CPoint(0, 0));
    return S_OK;
  }
  // SetSelectedItem doesn't check its index, so a child id without an item is turned away here.
  if (!GetItemAt(nChild - 1)) return E_INVALIDARG;
  SetSelectedItem(nChild - 1);
  return S_OK;
}
