// The control's share of every window message for its report tip, its
// tooltip context and its markup; the framework's tool hit test; and the
// control as an accessible table whose children are the header and the
// body rows.
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportTip.h"

namespace {

// The tip relay sends messages of its own: they are not relayed again.
BOOL g_bReportTipRelaying = FALSE;

constexpr long kChildHeader = 1;
constexpr long kFirstRowChild = 2;

BOOL HidesTip(UINT message) {
  switch (message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_LBUTTONDOWN: case WM_LBUTTONUP:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_MBUTTONDOWN: case WM_MBUTTONUP:
    case WM_MOUSEWHEEL: case WM_MOUSELEAVE:
      return TRUE;
    default:
      return FALSE;
  }
}

IDispatch* AddRefDispatch(CXTPAccessible* pAccessible) {
  IDispatch* pDispatch = &pAccessible->m_xAccessible;
  pDispatch->AddRef();
  return pDispatch;
}

}  // namespace

BOOL CXTPReportControl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (m_pTip && m_pTip->GetSafeHwnd() && m_pTip->IsWindowVisible() && !g_bReportTipRelaying) {
    g_bReportTipRelaying = TRUE;
    RelayToolTipMessage(message);
    g_bReportTipRelaying = FALSE;
  }
  // A window with the framework's tool tips enabled has its tools shown by
  // the framework's filter, which asks the same hit test: one tip, not two.
  if (m_pToolTipContext && m_bShowTooltips && GetSafeHwnd() && !(m_nFlags & WF_TOOLTIPS)) {
    MSG msg = {GetSafeHwnd(), message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {}};
    ::GetCursorPos(&msg.pt);
    m_pToolTipContext->FilterToolTipMessage(this, &msg);
  }
  if (m_pMarkupContext && GetSafeHwnd()) {
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    CXTPReportSection* pSection = m_pSections->HitTest(pt);
    CXTPReportRow* pRow = pSection ? pSection->GetRows()->GetScreenRows()->HitTest(pt) : nullptr;
    CXTPReportRecordItem* pItem = pRow ? pRow->HitTest(pt) : nullptr;
    if (pItem && pItem->GetMarkupUIElement()) {
      if (XTPMarkupRelayMessage(pItem->GetMarkupUIElement(), message, wParam, lParam, pResult))
        return TRUE;
    } else if (pRow && pRow->IsGroupRow()) {
      auto* pGroup = static_cast<CXTPReportGroupRow*>(pRow);
      if (pGroup->m_pMarkupUIElement &&
          XTPMarkupRelayMessage(pGroup->m_pMarkupUIElement, message, wParam, lParam, pResult))
        return TRUE;
    } else if (m_pMarkupContext->OnWndMsg(nullptr, message, wParam, lParam, pResult)) {
      return TRUE;
    }
  }
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    *pResult = LresultFromObject(wParam, &m_xAccessible);
    return TRUE;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

void CXTPReportControl::RelayToolTipMessage(UINT message) {
  if (m_pTip == nullptr || !m_pTip->GetSafeHwnd() || !m_pTip->IsWindowVisible()) return;
  CPoint pt;
  ::GetCursorPos(&pt);
  if (!m_pTip->GetHoverRect().PtInRect(pt)) {
    m_pTip->SetTooltipText(L"");
    m_pTip->Hide();
  }
  if (HidesTip(message)) m_pTip->Hide();
}

INT_PTR CXTPReportControl::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  INT_PTR nHit = CWnd::OnToolHitTest(point, pTI);
  if (nHit != -1) return nHit;
  if (m_pReportHeader) {
    nHit = m_pReportHeader->OnToolHitTest(point, pTI);
    if (nHit != -1) return nHit;
  }
  CXTPReportSection* pSection = m_pSections->HitTest(point);
  CXTPReportRow* pRow = pSection ? pSection->GetRows()->GetScreenRows()->HitTest(point) : nullptr;
  return pRow ? pRow->OnToolHitTest(point, pTI) : -1;
}

void CXTPReportControl::ReleaseMarkupContext() {
  if (!m_bMarkupEnabled) return;
  m_bMarkupEnabled = FALSE;
  CXTPMarkupContext* pContext = m_pMarkupContext;
  m_pMarkupContext = nullptr;
  m_pSections->SetMarkupContext(nullptr);
  if (pContext) pContext->Release();
}

// --- Accessibility

HRESULT CXTPReportControl::GetAccessibleParent(IDispatch** ppdispParent) {
  if (ppdispParent == nullptr) return E_INVALIDARG;
  *ppdispParent = nullptr;
  if (GetSafeHwnd() == nullptr) return E_FAIL;
  return AccessibleObjectFromWindow(GetSafeHwnd(), reinterpret_cast<void**>(ppdispParent));
}

HRESULT CXTPReportControl::GetAccessibleChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_INVALIDARG;
  *pcountChildren = m_pRows->GetCount() + 1;
  return S_OK;
}

HRESULT CXTPReportControl::GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) {
  if (ppdispChild == nullptr) return E_INVALIDARG;
  *ppdispChild = nullptr;
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild == kChildHeader && m_pReportHeader) {
    *ppdispChild = AddRefDispatch(m_pReportHeader);
    return S_OK;
  }
  if (nChild >= kFirstRowChild) {
    if (CXTPReportRow* pRow = m_pRows->GetAt(nChild - kFirstRowChild)) {
      *ppdispChild = AddRefDispatch(pRow);
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

HRESULT CXTPReportControl::GetAccessibleName(VARIANT varChild, BSTR* pszName) {
  if (pszName == nullptr) return E_INVALIDARG;
  const long nChild = ChildIdFromVariant(&varChild);
  if (nChild != 0 && nChild != -1) return E_INVALIDARG;
  CString strName;
  if (GetSafeHwnd()) GetWindowText(strName);
  if (strName.IsEmpty()) strName = L"Report";
  *pszName = ::SysAllocString(strName);
  return S_OK;
}

HRESULT CXTPReportControl::GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) {
  if (pvarRole == nullptr) return E_INVALIDARG;
  if (ChildIdFromVariant(&varChild) != 0) {
    V_VT(pvarRole) = VT_EMPTY;
    return E_INVALIDARG;
  }
  V_VT(pvarRole) = VT_I4;
  V_I4(pvarRole) = ROLE_SYSTEM_TABLE;
  return S_OK;
}

HRESULT CXTPReportControl::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  if (pvarState == nullptr) return E_INVALIDARG;
  V_VT(pvarState) = VT_I4;
  V_I4(pvarState) = ChildIdFromVariant(&varChild) == 0 ? STATE_SYSTEM_FOCUSABLE : 0;
  return S_OK;
}

HRESULT CXTPReportControl::AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                              long* pcyHeight, VARIANT varChild) {
  if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
  *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
  if (GetSafeHwnd() == nullptr) return S_OK;
  const long nChild = ChildIdFromVariant(&varChild);
  CRect rc;
  GetWindowRect(&rc);
  CXTPReportRow* pRow = nChild >= kFirstRowChild ? m_pRows->GetAt(nChild - kFirstRowChild) : nullptr;
  if (nChild == kChildHeader || pRow) {
    rc = pRow ? pRow->GetRect() : m_rcHeaderArea;
    ClientToScreen(&rc);
  }
  *pxLeft = rc.left;
  *pyTop = rc.top;
  *pcxWidth = rc.Width();
  *pcyHeight = rc.Height();
  return S_OK;
}

HRESULT CXTPReportControl::AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_INVALIDARG;
  V_VT(pvarChild) = VT_EMPTY;
  if (GetSafeHwnd() == nullptr) return S_FALSE;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  CPoint pt(xLeft, yTop);
  if (!rcWindow.PtInRect(pt)) return S_FALSE;
  ScreenToClient(&pt);
  if (m_rcHeaderArea.PtInRect(pt) && m_pReportHeader) {
    V_VT(pvarChild) = VT_DISPATCH;
    V_DISPATCH(pvarChild) = AddRefDispatch(m_pReportHeader);
    return S_OK;
  }
  if (CXTPReportRow* pRow = HitTestRow(pt)) {
    V_VT(pvarChild) = VT_DISPATCH;
    V_DISPATCH(pvarChild) = AddRefDispatch(pRow);
    return S_OK;
  }
  V_VT(pvarChild) = VT_I4;
  V_I4(pvarChild) = 0;
  return S_FALSE;
}
