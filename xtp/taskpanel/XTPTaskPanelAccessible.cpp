// The panel's accessible object: an outline whose children are the groups
// and their items in the focus order.
#include <oleacc.h>

#include "xtp/common/XTPWndRect.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"

namespace {

// Each call takes a reference on the item's own accessible object; whoever receives the pointer
// must release it.
HRESULT TaskPanelDispatchOf(CXTPTaskPanelItem* pItem, IDispatch** ppdisp) {
  return pItem->m_xAccessible.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(ppdisp));
}

// Calls forwarded to an item pass this in place of the panel's child id, because that id only has
// meaning in the panel's numbering; the item is asked about itself.
VARIANT TaskPanelSelfVariant() {
  VARIANT var;
  var.vt = VT_I4;
  var.lVal = CHILDID_SELF;
  return var;
}

}  // namespace

// Numbers are counted, not stored, so adding or removing a group or item shifts the ids after it.
// With groups of 2 and 3 items, the groups get 1 and 4 and their items 2-3 and 5-7. A null or
// unlisted item yields 0, which equals CHILDID_SELF, so test for it before using the result as a
// child.
long CXTPTaskPanel::GetAccessibleChildId(const CXTPTaskPanelItem* pItem) const {
  if (pItem == nullptr) return 0;
  long nId = 1;
  for (int i = 0; i < m_pGroups->GetCount(); ++i) {
    CXTPTaskPanelGroup* pGroup = GetAt(i);
    if (pGroup == pItem) return nId;
    ++nId;
    CXTPTaskPanelItems* pItems = pGroup->GetItems();
    const int nIndex = pItems->IndexOf(pItem);
    if (nIndex >= 0) return nId + nIndex;
    nId += pItems->GetCount();
  }
  return 0;
}

// Inverse of GetAccessibleChildId; both walks must count in the same order. In the example above,
// id 6 passes the first group (1) and its items (2-3), then the second group (4), and lands on
// index 6 - 5 = 1 of that group. Ids below 1 or past the end give null.
CXTPTaskPanelItem* CXTPTaskPanel::GetAccessibleChildItem(long nChildId) const {
  if (nChildId < 1) return nullptr;
  long nId = 1;
  for (int i = 0; i < m_pGroups->GetCount(); ++i) {
    CXTPTaskPanelGroup* pGroup = GetAt(i);
    if (nId == nChildId) return pGroup;
    ++nId;
    const int nCount = pGroup->GetItems()->GetCount();
    // Smaller ids were ruled out by the earlier steps, so the index cannot be negative here.
    if (nChildId < nId + nCount) return pGroup->GetAt(static_cast<int>(nChildId - nId));
    nId += nCount;
  }
  return nullptr;
}

HRESULT CXTPTaskPanel::GetAccessibleParent(IDispatch** ppdispParent) {
  if (ppdispParent == nullptr) return E_INVALIDARG;
  *ppdispParent = nullptr;
  if (!GetSafeHwnd()) return S_FALSE;
  return AccessibleObjectFromWindow(m_hWnd, reinterpret_cast<void**>(ppdispParent));
}

// The total is also the highest valid id, which AccessibleNavigate uses as its upper bound.
// Collapsed groups are not treated differently, in step with the id walks.
HRESULT CXTPTaskPanel::GetAccessibleChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_INVALIDARG;
  long n = 0;
  for (int i = 0; i < m_pGroups->GetCount(); ++i) n += 1 + GetAt(i)->GetItems()->GetCount();
  *pcountChildren = n;
  return S_OK;
}

HRESULT CXTPTaskPanel::GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) {
  if (ppdispChild == nullptr) return E_INVALIDARG;
  *ppdispChild = nullptr;
  // CHILDID_SELF finds no item either, so asking for the panel as its own child fails with
  // E_INVALIDARG.
  CXTPTaskPanelItem* pItem = GetAccessibleChildItem(ChildIdFromVariant(&varChild));
  if (pItem == nullptr) return E_INVALIDARG;
  return TaskPanelDispatchOf(pItem, ppdispChild);
}

HRESULT CXTPTaskPanel::GetAccessibleName(VARIANT varChild, BSTR* pszName) {
  if (pszName == nullptr) return E_INVALIDARG;
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild != CHILDID_SELF) {
    CXTPTaskPanelItem* pItem = GetAccessibleChildItem(nChild);
    if (pItem == nullptr) return E_INVALIDARG;
    return pItem->GetAccessibleName(TaskPanelSelfVariant(), pszName);
  }
  // The panel's own name is its window text; without a window the result is an empty string and
  // still S_OK. The caller frees the BSTR.
  CString strText;
  if (GetSafeHwnd()) GetWindowText(strText);
  *pszName = strText.AllocSysString();
  return S_OK;
}

HRESULT CXTPTaskPanel::GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) {
  if (pvarRole == nullptr) return E_INVALIDARG;
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild != CHILDID_SELF) {
    CXTPTaskPanelItem* pItem = GetAccessibleChildItem(nChild);
    if (pItem == nullptr) return E_INVALIDARG;
    return pItem->GetAccessibleRole(TaskPanelSelfVariant(), pvarRole);
  }
  pvarRole->vt = VT_I4;
  pvarRole->lVal = ROLE_SYSTEM_OUTLINE;
  return S_OK;
}

HRESULT CXTPTaskPanel::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  if (pvarState == nullptr) return E_INVALIDARG;
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild != CHILDID_SELF) {
    CXTPTaskPanelItem* pItem = GetAccessibleChildItem(nChild);
    if (pItem == nullptr) return E_INVALIDARG;
    return pItem->GetAccessibleState(TaskPanelSelfVariant(), pvarState);
  }
  long nState = STATE_SYSTEM_FOCUSABLE;
  if (GetSafeHwnd()) {
    if (!IsWindowVisible()) nState |= STATE_SYSTEM_INVISIBLE;
    // Compares with the panel's own handle, so focus in a child window does not count as the
    // panel's.
    if (::GetFocus() == m_hWnd) nState |= STATE_SYSTEM_FOCUSED;
  }
  pvarState->vt = VT_I4;
  pvarState->lVal = nState;
  return S_OK;
}

HRESULT CXTPTaskPanel::GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  if (pszDefaultAction == nullptr) return E_INVALIDARG;
  const long nChild = ChildIdFromVariant(&varChild);
  // The panel itself has no default action; S_FALSE leaves the output untouched.
  if (nChild == CHILDID_SELF) return S_FALSE;
  CXTPTaskPanelItem* pItem = GetAccessibleChildItem(nChild);
  if (pItem == nullptr) return E_INVALIDARG;
  return pItem->GetAccessibleDefaultAction(TaskPanelSelfVariant(), pszDefaultAction);
}

HRESULT CXTPTaskPanel::AccessibleDoDefaultAction(VARIANT varChild) {
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == CHILDID_SELF) return S_FALSE;
  CXTPTaskPanelItem* pItem = GetAccessibleChildItem(nChild);
  if (pItem == nullptr) return E_INVALIDARG;
  return pItem->AccessibleDoDefaultAction(TaskPanelSelfVariant());
}

HRESULT CXTPTaskPanel::AccessibleSelect(long flagsSelect, VARIANT varChild) {
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == CHILDID_SELF) return S_FALSE;
  CXTPTaskPanelItem* pItem = GetAccessibleChildItem(nChild);
  if (pItem == nullptr) return E_INVALIDARG;
  return pItem->AccessibleSelect(flagsSelect, TaskPanelSelfVariant());
}

HRESULT CXTPTaskPanel::AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                          long* pcyHeight, VARIANT varChild) {
  if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
  *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
  const long nChild = ChildIdFromVariant(&varChild);
  CRect rc;
  if (nChild == CHILDID_SELF) {
    if (!GetSafeHwnd()) return S_OK;
    GetWindowRect(&rc);
  } else {
    CXTPTaskPanelItem* pItem = GetAccessibleChildItem(nChild);
    // The id is checked before the window, so a bad id is an error even when there is no window,
    // while a valid one then reports the zeroed rectangle.
    if (pItem == nullptr) return E_INVALIDARG;
    if (!GetSafeHwnd()) return S_OK;
    // The hit-test rectangle is in client coordinates, but accessibility clients expect screen
    // coordinates.
    rc = pItem->GetHitTestRect();
    ClientToScreen(&rc);
  }
  *pxLeft = rc.left;
  *pyTop = rc.top;
  *pcxWidth = rc.Width();
  *pcyHeight = rc.Height();
  return S_OK;
}

// Moves through the flat id sequence, so stepping on from a group's last item reaches the next
// group. A target of 0 means there is nowhere to go: the result stays VT_EMPTY with S_FALSE.
HRESULT CXTPTaskPanel::AccessibleNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr) return E_INVALIDARG;
  pvarEndUpAt->vt = VT_EMPTY;
  const long nStart = ChildIdFromVariant(&varStart);
  if (nStart < 0) return E_INVALIDARG;
  long nCount = 0;
  GetAccessibleChildCount(&nCount);
  long nTarget = 0;
  switch (navDir) {
    case NAVDIR_FIRSTCHILD:
      if (nStart != CHILDID_SELF) return E_INVALIDARG;
      nTarget = nCount > 0 ? 1 : 0;
      break;
    case NAVDIR_LASTCHILD:
      if (nStart != CHILDID_SELF) return E_INVALIDARG;
      nTarget = nCount;
      break;
    case NAVDIR_NEXT:
    case NAVDIR_DOWN:
      // A start beyond the last child is an error; the panel itself merely has no sibling to
      // offer.
      if (nStart == CHILDID_SELF || nStart > nCount) return nStart > nCount ? E_INVALIDARG : S_FALSE;
      nTarget = nStart < nCount ? nStart + 1 : 0;
      break;
    case NAVDIR_PREVIOUS:
    case NAVDIR_UP:
      if (nStart == CHILDID_SELF || nStart > nCount) return nStart > nCount ? E_INVALIDARG : S_FALSE;
      // From child 1 this gives 0, so the walk stops there instead of returning the panel.
      nTarget = nStart - 1;
      break;
    default:
      return S_FALSE;
  }
  if (nTarget <= 0) return S_FALSE;
  pvarEndUpAt->vt = VT_I4;
  pvarEndUpAt->lVal = nTarget;
  return S_OK;
}

HRESULT CXTPTaskPanel::AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_INVALIDARG;
  pvarChild->vt = VT_EMPTY;
  if (!GetSafeHwnd()) return S_FALSE;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  CPoint pt(xLeft, yTop);
  if (!rcWindow.PtInRect(pt)) return S_FALSE;
  // The panel is the answer set in advance; it stands when no item is under the point or the item
  // yields no IDispatch.
  pvarChild->vt = VT_I4;
  pvarChild->lVal = CHILDID_SELF;
  ScreenToClient(&pt);
  CXTPTaskPanelItem* pItem = HitTestItem(pt);
  if (pItem == nullptr) return S_OK;
  IDispatch* pDispatch = nullptr;
  if (SUCCEEDED(TaskPanelDispatchOf(pItem, &pDispatch)) && pDispatch) {
    // The reference obtained above passes to the caller with the variant, so it is not released
    // here.
    pvarChild->vt = VT_DISPATCH;
    pvarChild->pdispVal = pDispatch;
  }
  return S_OK;
}

LRESULT CXTPTaskPanel::OnGetObject(WPARAM wParam, LPARAM lParam) {
  // Requests for other parts of the window, such as its scroll bars, go to the default handling.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return Default();
  return LresultFromObject(wParam, &m_xAccessible);
}
