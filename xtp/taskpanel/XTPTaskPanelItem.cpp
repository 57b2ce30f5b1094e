/*
 * Provides the behaviour that task panel groups and group items share: text from string resources,
 * state queries, caption drawing, persistence and accessibility answers. Hot, focused, pressed and
 * drag states are not stored in the item but found by comparing the panel's pointers with this
 * one, so an item without a panel has none of them. Positions come from virtual methods that
 * return an empty rectangle here, and redrawing, hit testing and screen location build on those.
 * One routine both loads and stores the fields, and on loading it also sets the panel pointer and
 * corrects the type.
 */
#include "xtp/taskpanel/XTPTaskPanelItem.h"

#include <oleacc.h>

#include "xtp/common/XTPPropExchange.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"

IMPLEMENT_DYNCREATE(CXTPTaskPanelItem, CCmdTarget)

namespace {

// Used both as the constructor's icon padding and as the default for the IconPadding key. The two
// have to agree, or a fresh item would differ from the stored default.
const CRect kTaskPanelItemDefaultRect(XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT,
                                      XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT);

}  // namespace

CXTPTaskPanelItem::CXTPTaskPanelItem()
    : CComIdentity(this), m_rcText(0, 0, 0, 0), m_rcIconPadding(kTaskPanelItemDefaultRect) {
  EnableAutomation();
}

CXTPTaskPanelItem::~CXTPTaskPanelItem() = default;

// The identifier is kept even if no string resource has that number. In that case, and for zero,
// caption and tooltip stay as they were; a string without a newline replaces the caption only.
void CXTPTaskPanelItem::SetID(UINT nID) {
  m_nID = nID;
  CString str;
  if (nID == 0 || !str.LoadString(nID)) return;
  const int nLine = str.Find(L'\n');
  if (!str.IsEmpty() && nLine >= 0) {
    m_strCaption = str.Left(nLine);
    // Text after a second newline is dropped: "Open\nOpen a file\nMore" gives the caption "Open"
    // and the tooltip "Open a file".
    CString strRest = str.Mid(nLine + 1);
    const int nNext = strRest.Find(L'\n');
    m_strTooltip = nNext >= 0 ? strRest.Left(nNext) : strRest;
  } else {
    m_strCaption = str;
  }
}

void CXTPTaskPanelItem::SetCaption(LPCTSTR lpszCaption) {
  CString str(lpszCaption ? lpszCaption : L"");
  // An unchanged caption returns here, which spares the panel a full layout.
  if (str == m_strCaption) return;
  m_strCaption = str;
  if (m_pPanel) m_pPanel->Reposition(TRUE);
}

BOOL CXTPTaskPanelItem::IsGroup() const { return IsKindOf(RUNTIME_CLASS(CXTPTaskPanelGroup)); }

int CXTPTaskPanelItem::GetIndex() const { return m_pItems ? m_pItems->IndexOf(this) : -1; }

BOOL CXTPTaskPanelItem::IsItemHot() const {
  return m_bEnabled && m_pPanel && m_pPanel->m_pItemHot == this;
}
BOOL CXTPTaskPanelItem::IsItemFocused() const { return m_pPanel && m_pPanel->m_pItemFocused == this; }
BOOL CXTPTaskPanelItem::IsItemPressed() const { return m_pPanel && m_pPanel->m_pItemPressed == this; }
BOOL CXTPTaskPanelItem::IsItemDragOver() const { return m_pPanel && m_pPanel->m_pItemDragOver == this; }
BOOL CXTPTaskPanelItem::IsItemDragging() const { return m_pPanel && m_pPanel->m_pItemDragging == this; }

BOOL CXTPTaskPanelItem::IsAllowDrop() const {
  if (!m_bAllowDrop) return FALSE;
  CXTPTaskPanelGroup* pGroup = GetItemGroup();
  // The item, its group and the panel must all allow the drop. An element that is its own group
  // had its flag tested above, and without a panel the first two decide alone.
  if (pGroup && pGroup != this && !pGroup->m_bAllowDrop) return FALSE;
  return m_pPanel == nullptr || m_pPanel->m_bAllowDrop;
}

void CXTPTaskPanelItem::RedrawPanel(BOOL bAnimate) {
  // A request made while the panel is hidden or locked is dropped here, not remembered.
  if (m_pPanel == nullptr || !m_pPanel->GetSafeHwnd() || !m_pPanel->IsWindowVisible() ||
      m_pPanel->IsLocked())
    return;
  const CRect rc = GetInvalidateRect();
  m_pPanel->GetAnimation()->RedrawRect(rc, bAnimate);
}

BOOL CXTPTaskPanelItem::IsAcceptFocus() {
  return m_typeItem != xtpTaskItemTypeText && m_bEnabled && m_bVisible;
}

CXTPTaskPanelGroup* CXTPTaskPanelItem::GetItemGroup() const { return nullptr; }

CRect CXTPTaskPanelItem::GetHitTestRect() const { return CRect(0, 0, 0, 0); }

// Overrides that paint outside their hit area, such as a frame or shadow, have to return a larger
// rectangle, since RedrawPanel redraws only this one.
CRect CXTPTaskPanelItem::GetInvalidateRect() const { return GetHitTestRect(); }

CSize CXTPTaskPanelItem::GetCaptionTextSize(CDC* pDC, CRect rc, UINT nFormat) {
  const BOOL bEmpty = m_strCaption.IsEmpty();
  // An empty caption is measured as a blank, so it still gets the height of a text line while the
  // returned width is zero.
  CString str = bEmpty ? CString(L" ") : m_strCaption;
  pDC->DrawText(str, &rc, nFormat | DT_CALCRECT);
  return CSize(bEmpty ? 0 : rc.Width(), rc.Height());
}

void CXTPTaskPanelItem::DrawCaptionText(CDC* pDC, CRect rc, UINT nFormat) {
  pDC->DrawText(m_strCaption, &rc, nFormat);
}

// Runs in both directions. A field whose key the schema leaves out keeps its present value: schema
// 8 skips Visible, IconPadding and Data, schema 17 skips only Data.
void CXTPTaskPanelItem::DoPropExchange(CXTPPropExchange* pPX) {
  const int nOne = 1, nMinusOne = -1, nZero = 0;
  const BOOL bTrue = TRUE;
  pPX->ExchangeProp(L"Caption", VT_LPSTR, &m_strCaption, L"");
  pPX->ExchangeProp(L"Tooltip", VT_LPSTR, &m_strTooltip, L"");
  pPX->ExchangeProp(L"Id", VT_I4, &m_nID, &nZero);
  pPX->ExchangeProp(L"Type", VT_I4, &m_typeItem, &nOne);
  pPX->ExchangeProp(L"IconIndex", VT_I4, &m_nIconIndex, &nMinusOne);
  pPX->ExchangeProp(L"Enabled", VT_BOOL, &m_bEnabled, &bTrue);
  pPX->ExchangeProp(L"AllowDrag", VT_I4, &m_nAllowDrag, &nOne);
  pPX->ExchangeProp(L"AllowDrop", VT_BOOL, &m_bAllowDrop, &bTrue);
  if (pPX->GetSchema() > 8) {
    pPX->ExchangeProp(L"Visible", VT_BOOL, &m_bVisible, &bTrue);
    RECT rcDefault = kTaskPanelItemDefaultRect;
    pPX->ExchangeProp(L"IconPadding", VT_PX_RECT, static_cast<RECT*>(&m_rcIconPadding),
                      &rcDefault);
  }
  if (pPX->GetSchema() > 17) {
    // The key holds 32 bits, so on a 64-bit build the upper half of the item data is not stored.
    // Loading goes through UINT to avoid sign extension: a stored -1 becomes 0xFFFFFFFF, not a
    // value with all 64 bits set.
    int nData = static_cast<int>(m_dwData);
    pPX->ExchangeProp(L"Data", VT_I4, &nData, &nZero);
    if (pPX->IsLoading()) m_dwData = static_cast<DWORD_PTR>(static_cast<UINT>(nData));
  }
  if (pPX->IsLoading()) {
    m_pPanel = static_cast<CXTPTaskPanel*>(pPX->m_pOwner);
    // A group is a group and an item one of the item types, whatever was read.
    if (IsGroup())
      m_typeItem = xtpTaskItemTypeGroup;
    else if (m_typeItem < xtpTaskItemTypeLink || m_typeItem > xtpTaskItemTypeControl)
      m_typeItem = xtpTaskItemTypeText;
  }
}

void CXTPTaskPanelItem::OnRemoved() {}

void CXTPTaskPanelItem::OnInserted() {}

// --- Accessibility ---------------------------------------------------------

HRESULT CXTPTaskPanelItem::GetAccessibleParent(IDispatch** ppdispParent) {
  if (ppdispParent == nullptr) return E_INVALIDARG;
  *ppdispParent = nullptr;
  if (m_pPanel == nullptr) return S_FALSE;
  // QueryInterface adds a reference that the caller has to release.
  return m_pPanel->m_xAccessible.QueryInterface(IID_IDispatch,
                                                reinterpret_cast<void**>(ppdispParent));
}

HRESULT CXTPTaskPanelItem::GetAccessibleName(VARIANT varChild, BSTR* pszName) {
  // An item has no child elements of its own, so any child identifier other than CHILDID_SELF is
  // refused here and in the methods below that check it.
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF || pszName == nullptr) return E_INVALIDARG;
  *pszName = m_strCaption.AllocSysString();
  return S_OK;
}

HRESULT CXTPTaskPanelItem::GetAccessibleDescription(VARIANT varChild, BSTR* pszDescription) {
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF || pszDescription == nullptr)
    return E_INVALIDARG;
  *pszDescription = m_strTooltip.AllocSysString();
  return S_OK;
}

HRESULT CXTPTaskPanelItem::GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) {
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF || pvarRole == nullptr) return E_INVALIDARG;
  pvarRole->vt = VT_I4;
  pvarRole->lVal = ROLE_SYSTEM_LISTITEM;
  return S_OK;
}

long CXTPTaskPanelItem::GetCommonAccessibleState() {
  long nState = STATE_SYSTEM_FOCUSABLE;
  // A disabled item does not report focus even while the panel's focus pointer still names it.
  if (m_bEnabled && IsItemFocused()) nState |= STATE_SYSTEM_FOCUSED;
  if (!m_bVisible) nState |= STATE_SYSTEM_INVISIBLE;
  if (!m_bEnabled) nState |= STATE_SYSTEM_UNAVAILABLE;
  return nState;
}

HRESULT CXTPTaskPanelItem::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF || pvarState == nullptr) return E_INVALIDARG;
  pvarState->vt = VT_I4;
  pvarState->lVal = GetCommonAccessibleState();
  return S_OK;
}

HRESULT CXTPTaskPanelItem::AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                              long* pcyHeight, VARIANT varChild) {
  if (!pxLeft || !pyTop || !pcxWidth || !pcyHeight) return E_INVALIDARG;
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF) return E_INVALIDARG;
  *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
  // Without a window the call still succeeds and reports an empty rectangle at 0, 0.
  if (m_pPanel == nullptr || !m_pPanel->GetSafeHwnd()) return S_OK;
  CRect rc = GetHitTestRect();
  m_pPanel->ClientToScreen(&rc);
  *pxLeft = rc.left;
  *pyTop = rc.top;
  *pcxWidth = rc.Width();
  *pcyHeight = rc.Height();
  return S_OK;
}

HRESULT CXTPTaskPanelItem::AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_INVALIDARG;
  pvarChild->vt = VT_EMPTY;
  if (m_pPanel == nullptr || !m_pPanel->GetSafeHwnd()) return S_FALSE;
  CPoint pt(xLeft, yTop);
  m_pPanel->ScreenToClient(&pt);
  pvarChild->vt = VT_I4;
  pvarChild->lVal = CHILDID_SELF;
  return GetHitTestRect().PtInRect(pt) ? S_OK : S_FALSE;
}

HRESULT CXTPTaskPanelItem::AccessibleSelect(long flagsSelect, VARIANT varChild) {
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF) return E_INVALIDARG;
  // Taking the focus is the one flag acted on; other selection flags are accepted without effect.
  if ((flagsSelect & SELFLAG_TAKEFOCUS) && m_pPanel) m_pPanel->SetFocusedItem(this, FALSE, TRUE);
  return S_OK;
}

HRESULT CXTPTaskPanelItem::GetAccessibleDefaultAction(VARIANT, BSTR* pszDefaultAction) {
  // The output is cleared so that a caller who frees the string regardless of the result does not
  // free a stray pointer.
  if (pszDefaultAction) *pszDefaultAction = nullptr;
  return S_FALSE;
}

HRESULT CXTPTaskPanelItem::AccessibleDoDefaultAction(VARIANT) { return S_FALSE; }
