// A bar as accessibility clients see it: child 0 is the bar, child n the
// control at index n - 1.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"

namespace {

constexpr long kBarRoleMenuPopup = 11;  // ROLE_SYSTEM_MENUPOPUP
constexpr long kBarRoleToolBar = 22;    // ROLE_SYSTEM_TOOLBAR
constexpr long kBarRoleMenuBar = 2;     // ROLE_SYSTEM_MENUBAR
constexpr long kBarRoleMenuItem = 12;   // ROLE_SYSTEM_MENUITEM

}  // namespace

// A popup whose m_pControlPopup is null goes on to the window branch, as other bars do, and a bar
// with no window either ends in E_FAIL. The out pointer is cleared first, so that path leaves null
// in it.
HRESULT CXTPCommandBar::GetAccessibleParent(IDispatch** ppdispParent) {
  if (!ppdispParent) return E_INVALIDARG;
  *ppdispParent = nullptr;
  // A popup bar's parent is the control that opened it.
  if (auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(this)) {
    if (CXTPControlPopup* pControl = pPopupBar->m_pControlPopup) {
      *ppdispParent = &pControl->m_xAccessible;
      (*ppdispParent)->AddRef();
      return S_OK;
    }
  }
  if (GetSafeHwnd())
    return AccessibleObjectFromWindow(GetSafeHwnd(), reinterpret_cast<void**>(ppdispParent));
  return E_FAIL;
}

HRESULT CXTPCommandBar::GetAccessibleChildCount(long* pcountChildren) {
  if (!pcountChildren) return E_INVALIDARG;
  *pcountChildren = GetControlCount();
  return S_OK;
}

// An id out of range, 0 included, still returns S_OK, but with a null pointer, so callers have to
// test the pointer. With 3 controls, id 3 gives GetControl(2) and id 4 gives null. The AddRef
// counts the reference that the client releases later, as COM asks of out parameters.
HRESULT CXTPCommandBar::GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) {
  if (!ppdispChild) return E_INVALIDARG;
  *ppdispChild = nullptr;
  long nChild = ChildIdFromVariant(&varChild);
  if (nChild >= 1 && nChild <= GetControlCount()) {
    *ppdispChild = &GetControl(nChild - 1)->m_xAccessible;
    (*ppdispChild)->AddRef();
  }
  return S_OK;
}

HRESULT CXTPCommandBar::GetAccessibleName(VARIANT varChild, BSTR* pszName) {
  if (!pszName) return E_INVALIDARG;
  long nChild = ChildIdFromVariant(&varChild);
  // Ids of 0 and below name the bar itself, which also keeps the index n - 1 from going negative.
  // The caller owns the returned BSTR and frees it.
  if (nChild <= 0) {
    *pszName = ::SysAllocString(m_strTitle);
    return S_OK;
  }
  if (nChild > GetControlCount()) return E_INVALIDARG;
  *pszName = ::SysAllocString(GetControl(nChild - 1)->GetAccessibleNameText());
  return S_OK;
}

HRESULT CXTPCommandBar::GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) {
  if (!pvarRole) return E_INVALIDARG;
  ::VariantInit(pvarRole);
  pvarRole->vt = VT_I4;
  // The child test comes first, so a control on a popup is a menu item, not a menu popup; the bar
  // type matters for the bar itself alone.
  if (ChildIdFromVariant(&varChild) > 0)
    pvarRole->lVal = kBarRoleMenuItem;
  else if (m_barType == xtpBarTypePopup)
    pvarRole->lVal = kBarRoleMenuPopup;
  else
    pvarRole->lVal = m_barType == xtpBarTypeMenuBar ? kBarRoleMenuBar : kBarRoleToolBar;
  return S_OK;
}

HRESULT CXTPCommandBar::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  if (!pvarState) return E_INVALIDARG;
  // The bar's visibility is the starting state of its children too: a control on a hidden bar
  // reports INVISIBLE together with the bits added below.
  long nState = IsVisible() ? 0 : STATE_SYSTEM_INVISIBLE;
  long nChild = ChildIdFromVariant(&varChild);
  if (nChild >= 1 && nChild <= GetControlCount()) {
    nState |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    // m_nSelected counts from 0 and child ids from 1: with m_nSelected at 2, child 3 gets the
    // three bits.
    if (nChild - 1 == m_nSelected)
      nState |= STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_HOTTRACKED;
  }
  ::VariantInit(pvarState);
  pvarState->vt = VT_I4;
  pvarState->lVal = nState;
  return S_OK;
}

HRESULT CXTPCommandBar::GetAccessibleFocus(VARIANT* /*pvarChild*/) { return S_FALSE; }
HRESULT CXTPCommandBar::GetAccessibleSelection(VARIANT* /*pvarChildren*/) { return S_FALSE; }

HRESULT CXTPCommandBar::AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                           long* pcyHeight, VARIANT varChild) {
  if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
  *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return S_OK;
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  long nChild = ChildIdFromVariant(&varChild);
  if (nChild >= 1 && nChild <= GetControlCount()) {
    // GetRect is in client coordinates and the answer in screen coordinates; the count of 2
    // converts both corners. The intersection cuts off what lies outside the window: on a bar from
    // x 100 to 300, a control from 280 to 340 reports left 280 and width 20.
    CRect rcControl = GetControl(nChild - 1)->GetRect();
    ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<LPPOINT>(&rcControl), 2);
    rc.IntersectRect(rc, rcControl);
  }
  *pxLeft = rc.left;
  *pyTop = rc.top;
  *pcxWidth = rc.Width();
  *pcyHeight = rc.Height();
  return S_OK;
}

HRESULT CXTPCommandBar::AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (!pvarChild) return E_INVALIDARG;
  ::VariantInit(pvarChild);
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return S_FALSE;
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  CPoint pt(xLeft, yTop);
  // The window rectangle needs screen coordinates and HitTest client ones, so the point is
  // converted between the two tests.
  if (!rc.PtInRect(pt)) return S_FALSE;
  ::ScreenToClient(hWnd, &pt);
  if (CXTPControl* pControl = m_pControls->HitTest(pt)) {
    pvarChild->vt = VT_DISPATCH;
    pvarChild->pdispVal = &pControl->m_xAccessible;
    pvarChild->pdispVal->AddRef();
  } else {
    pvarChild->vt = VT_I4;
    pvarChild->lVal = 0;
  }
  return S_OK;
}

LRESULT CXTPCommandBar::OnGetObject(WPARAM wParam, LPARAM lParam) {
  const LONG nObjectId = static_cast<LONG>(lParam);
  CXTPAccessible* pObject = nullptr;
  // As a LONG, OBJID_CLIENT (0xFFFFFFFC) is -4 and so stays out of this range of control ids. Id 0
  // is OBJID_WINDOW and goes to Default.
  if (nObjectId >= 1 && nObjectId <= 0xFFFFFE) {
    pObject = m_pControls->FindControl(nObjectId);
  } else if (nObjectId == OBJID_CLIENT || nObjectId == OBJID_MENU) {
    pObject = this;
  } else {
    return Default();
  }
  if (!pObject) return static_cast<LRESULT>(E_FAIL);
  return LresultFromObject(wParam, &pObject->m_xAccessible);
}
