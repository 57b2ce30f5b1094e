// A control as accessibility clients see it.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPDrawHelpers.h"

namespace {

constexpr long kControlRoleButtonMenu = 57;  // ROLE_SYSTEM_BUTTONMENU
constexpr long kControlRolePushButton = 43;  // ROLE_SYSTEM_PUSHBUTTON
constexpr long kControlRoleMenuItem = 12;    // ROLE_SYSTEM_MENUITEM

HRESULT ControlSetBstr(BSTR* pszOut, const CString& strText) {
  if (!pszOut) return E_INVALIDARG;
  *pszOut = ::SysAllocString(strText);
  return S_OK;
}

// The control itself is its only valid child id.
BOOL ControlIsSelf(const VARIANT& varChild) { return CXTPAccessible::ChildIdFromVariant(&varChild) == 0; }

}  // namespace

CString CXTPControl::GetAccessibleNameText() const {
  CString strName = GetCaption();
  CXTPDrawHelpers::RemoveAmpersands(strName);
  CString strShortcut = GetShortcutText();
  if (!strShortcut.IsEmpty()) strName += L"\t" + strShortcut;
  if (strName.IsEmpty()) strName = GetTooltip();
  return strName;
}

HRESULT CXTPControl::GetAccessibleParent(IDispatch** ppdispParent) {
  if (!ppdispParent) return E_INVALIDARG;
  *ppdispParent = nullptr;
  if (!m_pParent) return E_FAIL;
  *ppdispParent = &m_pParent->m_xAccessible;
  (*ppdispParent)->AddRef();
  return S_OK;
}

HRESULT CXTPControl::GetAccessibleChildCount(long* pcountChildren) {
  if (!pcountChildren) return E_INVALIDARG;
  *pcountChildren = GetCommandBar() ? 1 : 0;
  return S_OK;
}

HRESULT CXTPControl::GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) {
  if (!ppdispChild) return E_INVALIDARG;
  *ppdispChild = nullptr;
  CXTPCommandBar* pBar = GetCommandBar();
  if (ChildIdFromVariant(&varChild) == 1 && pBar) {
    *ppdispChild = &pBar->m_xAccessible;
    (*ppdispChild)->AddRef();
  }
  return S_OK;
}

HRESULT CXTPControl::GetAccessibleName(VARIANT varChild, BSTR* pszName) {
  if (!ControlIsSelf(varChild)) return E_INVALIDARG;
  return ControlSetBstr(pszName, GetAccessibleNameText());
}

HRESULT CXTPControl::GetAccessibleDescription(VARIANT varChild, BSTR* pszDescription) {
  if (!ControlIsSelf(varChild)) return E_INVALIDARG;
  return ControlSetBstr(pszDescription, GetDescription());
}

HRESULT CXTPControl::GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) {
  if (!ControlIsSelf(varChild) || !pvarRole || !m_pParent || !m_pParent->GetSafeHwnd())
    return E_INVALIDARG;
  ::VariantInit(pvarRole);
  pvarRole->vt = VT_I4;
  XTPBarType type = m_pParent->GetType();
  if (type == xtpBarTypeNormal || type == xtpBarTypeRibbon)
    pvarRole->lVal = GetCommandBar() ? kControlRoleButtonMenu : kControlRolePushButton;
  else
    pvarRole->lVal = kControlRoleMenuItem;
  return S_OK;
}

HRESULT CXTPControl::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  if (!ControlIsSelf(varChild) || !pvarState) return E_INVALIDARG;
  long nState = STATE_SYSTEM_FOCUSABLE;
  if (m_bSelected > 0) nState |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED | STATE_SYSTEM_HOTTRACKED;
  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  if (!hWnd || !::IsWindowVisible(hWnd) || !IsVisible()) nState |= STATE_SYSTEM_INVISIBLE;
  if (!GetEnabled()) nState |= STATE_SYSTEM_UNAVAILABLE;
  if (GetChecked() == TRUE) nState |= STATE_SYSTEM_CHECKED;
  if (GetPressed()) nState |= STATE_SYSTEM_PRESSED;
  if (GetCommandBar()) nState |= STATE_SYSTEM_HASPOPUP;
  ::VariantInit(pvarState);
  pvarState->vt = VT_I4;
  pvarState->lVal = nState;
  return S_OK;
}

HRESULT CXTPControl::GetAccessibleKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) {
  if (!ControlIsSelf(varChild)) return E_INVALIDARG;
  CString strCaption = GetCaption();
  CString strKey;
  for (int i = 0; i < strCaption.GetLength(); ++i) {
    if (strCaption[i] != L'&') continue;
    if (i + 1 < strCaption.GetLength() && strCaption[i + 1] == L'&') {
      ++i;
      continue;
    }
    if (i + 1 < strCaption.GetLength()) strKey = strCaption.Mid(i + 1, 1);
    break;
  }
  if (strKey.IsEmpty() && !strCaption.IsEmpty()) strKey = strCaption.Left(1);
  return ControlSetBstr(pszKeyboardShortcut, strKey);
}

HRESULT CXTPControl::GetAccessibleFocus(VARIANT* /*pvarChild*/) { return S_FALSE; }
HRESULT CXTPControl::GetAccessibleSelection(VARIANT* /*pvarChildren*/) { return S_FALSE; }

HRESULT CXTPControl::GetAccessibleDefaultAction(VARIANT /*varChild*/, BSTR* pszDefaultAction) {
  return ControlSetBstr(pszDefaultAction, L"Click");
}

HRESULT CXTPControl::AccessibleSelect(long /*flagsSelect*/, VARIANT varChild) {
  if (!ControlIsSelf(varChild)) return E_INVALIDARG;
  if (m_pParent && m_pParent->GetSafeHwnd()) {
    m_pParent->SetTrackingMode(TRUE, FALSE, FALSE);
    m_pParent->SetSelected(m_nIndex, xtpSelectByKeyboard);
  }
  return S_OK;
}

HRESULT CXTPControl::AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                        long* pcyHeight, VARIANT varChild) {
  if (!ControlIsSelf(varChild)) return E_INVALIDARG;
  if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
  *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  if (!hWnd || !IsVisible()) return S_OK;
  CRect rc = m_rcControl;
  ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<LPPOINT>(&rc), 2);
  *pxLeft = rc.left;
  *pyTop = rc.top;
  *pcxWidth = rc.Width();
  *pcyHeight = rc.Height();
  return S_OK;
}

HRESULT CXTPControl::AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (!pvarChild) return E_INVALIDARG;
  ::VariantInit(pvarChild);
  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  if (!hWnd) return S_FALSE;
  CRect rcWindow;
  ::GetWindowRect(hWnd, &rcWindow);
  CPoint pt(xLeft, yTop);
  if (!rcWindow.PtInRect(pt)) return S_FALSE;
  pvarChild->vt = VT_I4;
  pvarChild->lVal = 0;
  ::ScreenToClient(hWnd, &pt);
  return m_rcControl.PtInRect(pt) ? S_OK : S_FALSE;
}

HRESULT CXTPControl::AccessibleHitTestItems(long xLeft, long yTop, VARIANT* pvarChild,
                                            const std::function<int(CPoint)>& itemAt,
                                            HRESULT hrOutside) {
  if (!pvarChild) return E_INVALIDARG;
  pvarChild->vt = VT_EMPTY;
  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  if (!hWnd) return S_FALSE;
  POINT pt = {xLeft, yTop};
  ::ScreenToClient(hWnd, &pt);
  RECT rcClient;
  ::GetClientRect(hWnd, &rcClient);
  if (!::PtInRect(&rcClient, pt)) return S_FALSE;
  pvarChild->vt = VT_I4;
  pvarChild->lVal = 0;
  if (!m_rcControl.PtInRect(pt)) return hrOutside;
  const int nIndex = itemAt(pt);
  if (nIndex != -1) pvarChild->lVal = nIndex + 1;
  return S_OK;
}

HRESULT CXTPControl::AccessibleDoDefaultAction(VARIANT /*varChild*/) {
  OnClick(TRUE, CPoint(0, 0));
  return S_OK;
}
