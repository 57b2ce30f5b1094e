// The tab strip as accessibility clients see it: child 0 is the strip, child
// n the tab at position n - 1.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonTab.h"

namespace {

constexpr long kRolePageTabList = 60;  // ROLE_SYSTEM_PAGETABLIST
constexpr long kRolePageTab = 37;      // ROLE_SYSTEM_PAGETAB

// Hands the caller a newly allocated string that it has to free. A null out pointer is refused
// here before anything is allocated, so callers need no check of their own.
HRESULT SetBstr(BSTR* pszOut, const CString& strText) {
  if (!pszOut) return E_INVALIDARG;
  *pszOut = ::SysAllocString(strText);
  return S_OK;
}

}  // namespace

// A null result has two meanings, so callers test hr before the pointer: with S_OK it stands for
// the strip itself, which also covers negative ids. With five tabs, ids 1 to 5 give positions 0 to
// 4, and id 6 fails.
CXTPRibbonTab* CXTPRibbonControlTab::TabFromChild(const VARIANT& varChild, HRESULT& hr) const {
  const long nChild = ChildIdFromVariant(&varChild);
  hr = S_OK;
  if (nChild <= 0) return nullptr;
  if (nChild > GetItemCount()) {
    hr = E_INVALIDARG;
    return nullptr;
  }
  return GetTab(static_cast<int>(nChild - 1));
}

HRESULT CXTPRibbonControlTab::GetAccessibleChildCount(long* pcountChildren) {
  if (!pcountChildren) return E_INVALIDARG;
  *pcountChildren = GetItemCount();
  return S_OK;
}

HRESULT CXTPRibbonControlTab::GetAccessibleChild(VARIANT, IDispatch** ppdispChild) {
  if (!ppdispChild) return E_INVALIDARG;
  *ppdispChild = nullptr;  // the tabs are simple children
  // S_FALSE with a null object tells the client to go on asking the strip itself, passing the
  // tab's child id.
  return S_FALSE;
}

HRESULT CXTPRibbonControlTab::GetAccessibleName(VARIANT varChild, BSTR* pszName) {
  HRESULT hr = S_OK;
  CXTPRibbonTab* pTab = TabFromChild(varChild, hr);
  if (FAILED(hr)) return hr;
  if (!pTab) return SetBstr(pszName, GetAccessibleNameText());
  CString strCaption = pTab->GetCaption();
  // Only the local copy loses its mnemonic ampersands, so a tab captioned "&Home" is announced as
  // "Home" and keeps its caption.
  CXTPDrawHelpers::RemoveAmpersands(strCaption);
  return SetBstr(pszName, strCaption);
}

HRESULT CXTPRibbonControlTab::GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) {
  if (!pvarRole) return E_INVALIDARG;
  pvarRole->vt = VT_I4;
  pvarRole->lVal = ChildIdFromVariant(&varChild) == 0 ? kRolePageTabList : kRolePageTab;
  return S_OK;
}

HRESULT CXTPRibbonControlTab::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  if (!pvarState) return E_INVALIDARG;
  HRESULT hr = S_OK;
  CXTPRibbonTab* pTab = TabFromChild(varChild, hr);
  if (FAILED(hr)) return hr;
  pvarState->vt = VT_I4;
  if (!pTab) {
    long lState = STATE_SYSTEM_FOCUSABLE;
    const BOOL bBarShown = m_pParent && m_pParent->GetSafeHwnd() &&
                           ::IsWindowVisible(m_pParent->GetSafeHwnd());
    // The strip counts as invisible when the bar has no window, when that window is hidden, or
    // when the control itself is hidden.
    if (!bBarShown || !IsVisible()) lState |= STATE_SYSTEM_INVISIBLE;
    pvarState->lVal = lState;
    return S_OK;
  }
  long lState = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
  // Selected and focused are reported together; m_bFocused plays no part here.
  if (pTab->IsSelected()) lState |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;
  if (!pTab->IsVisible()) lState |= STATE_SYSTEM_INVISIBLE;
  pvarState->lVal = lState;
  return S_OK;
}

HRESULT CXTPRibbonControlTab::GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  return SetBstr(pszDefaultAction, ChildIdFromVariant(&varChild) == 0 ? L"Click" : L"Switch");
}

HRESULT CXTPRibbonControlTab::AccessibleSelect(long flagsSelect, VARIANT varChild) {
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == 0) return CXTPControlPopup::AccessibleSelect(flagsSelect, varChild);
  int nIndex = static_cast<int>(nChild - 1);
  // Unlike in TabFromChild, an id past the end is pulled back to the last tab: with three tabs, id
  // 9 gives index 8 and then 2. An empty strip ends at -1 and passes null. The flags count for the
  // strip only.
  if (nIndex >= GetItemCount()) nIndex = GetItemCount() - 1;
  SetSelectedItem(nIndex >= 0 ? GetItem(nIndex) : nullptr);
  return S_OK;
}

HRESULT CXTPRibbonControlTab::AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                                 long* pcyHeight, VARIANT varChild) {
  if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
  *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
  HRESULT hr = S_OK;
  CXTPRibbonTab* pTab = TabFromChild(varChild, hr);
  if (FAILED(hr)) return hr;
  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  // A bar without a visible window is no error: the caller gets the zero rectangle set above.
  if (!hWnd || !::IsWindowVisible(hWnd)) return S_OK;
  CRect rc = pTab ? pTab->GetRect() : CXTPControl::m_rcControl;
  ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rc.left));
  ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rc.right));
  *pxLeft = rc.left;
  *pyTop = rc.top;
  *pcxWidth = rc.Width();
  *pcyHeight = rc.Height();
  return S_OK;
}

HRESULT CXTPRibbonControlTab::AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  // The bar's whole client area answers for the strip.
  return AccessibleHitTestItems(
      xLeft, yTop, pvarChild,
      [this](CPoint pt) {
        CXTPTabManagerItem* pItem = HitTest(pt);
        // -1 marks a point that lies on no tab.
        return pItem ? pItem->GetIndex() : -1;
      },
      S_OK);
}

HRESULT CXTPRibbonControlTab::AccessibleDoDefaultAction(VARIANT varChild) {
  HRESULT hr = S_OK;
  CXTPRibbonTab* pTab = TabFromChild(varChild, hr);
  if (FAILED(hr)) return hr;
  if (!pTab) {
    OnClick(TRUE);
    return S_OK;
  }
  // A tab goes through OnItemClick, the click path, whereas AccessibleSelect sets the selection
  // directly.
  OnItemClick(pTab);
  return S_OK;
}
