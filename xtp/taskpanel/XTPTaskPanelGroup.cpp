#include "xtp/taskpanel/XTPTaskPanelGroup.h"

#include <oleacc.h>

#include <algorithm>

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPWndRect.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

IMPLEMENT_SERIAL(CXTPTaskPanelGroup, CXTPTaskPanelItem, VERSIONABLE_SCHEMA | 39)

namespace {

const CRect kTaskPanelGroupDefaultRect(XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT,
                                       XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT);

// Moves a towards b by at least one pixel, by a share of the distance.
int TaskPanelStepTowards(int a, int b, int nStep) {
  if (a == b) return a;
  const int nMove = std::max(1, std::abs(b - a) / nStep);
  return a < b ? std::min(b, a + nMove) : std::max(b, a - nMove);
}

}  // namespace

CXTPTaskPanelGroup::CXTPTaskPanelGroup(CXTPTaskPanel* pPanel)
    : m_rcGroupTarget(0, 0, 0, 0),
      m_rcGroupCurrent(0, 0, 0, 0),
      m_rcMarginsOuter(kTaskPanelGroupDefaultRect),
      m_rcMarginsInner(kTaskPanelGroupDefaultRect) {
  m_typeItem = xtpTaskItemTypeGroup;
  m_pPanel = pPanel;
  m_pGroupItems = new CXTPTaskPanelGroupItems(pPanel);
  m_pGroupItems->m_pOwner = this;
}

CXTPTaskPanelGroup::~CXTPTaskPanelGroup() {
  m_pGroupItems->Clear(FALSE);
  // A client may still hold the collection.
  m_pGroupItems->SetTaskPanel(nullptr);
  m_pGroupItems->m_pOwner = nullptr;
  m_pGroupItems->InternalRelease();
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::AddLinkItem(UINT nID) {
  if (m_pPanel) m_pPanel->LockRedraw();
  auto* pItem = new CXTPTaskPanelGroupItem();
  m_pGroupItems->Add(pItem, nID);
  pItem->SetType(xtpTaskItemTypeLink);
  pItem->SetIconIndex(-1);
  if (m_pPanel) m_pPanel->UnlockRedraw();
  return pItem;
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::AddControlItem(HWND hWnd) {
  if (m_pPanel) m_pPanel->LockRedraw();
  auto* pItem = new CXTPTaskPanelGroupItem();
  m_pGroupItems->Add(pItem, 0);
  pItem->SetType(xtpTaskItemTypeControl);
  pItem->m_hwndControl = hWnd;
  RECT rc = {0, 0, 0, 0};
  if (hWnd && ::IsWindow(hWnd)) ::GetWindowRect(hWnd, &rc);
  pItem->m_szItem.cy = rc.bottom - rc.top;
  if (m_pPanel) m_pPanel->UnlockRedraw();
  return pItem;
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::GetAt(int nIndex) const {
  return static_cast<CXTPTaskPanelGroupItem*>(m_pGroupItems->GetAt(nIndex));
}

CSize CXTPTaskPanelGroup::GetIconSize() const {
  if (m_szItemIcon.cx != 0 || m_szItemIcon.cy != 0) return m_szItemIcon;
  return m_pPanel ? m_pPanel->m_szItemIcon : CSize(16, 16);
}

int CXTPTaskPanelGroup::GetItemLayout() const {
  if (m_nItemLayout != xtpTaskItemLayoutDefault) return m_nItemLayout;
  if (m_pPanel == nullptr) return xtpTaskItemLayoutImagesWithText;
  if (m_pPanel->m_nItemLayout != xtpTaskItemLayoutDefault) return m_pPanel->m_nItemLayout;
  return m_pPanel->m_nBehaviour == xtpTaskPanelBehaviourList ? xtpTaskItemLayoutImagesWithTextBelow
                                                            : xtpTaskItemLayoutImagesWithText;
}

BOOL CXTPTaskPanelGroup::IsExpanded() const {
  if (m_pPanel == nullptr) return FALSE;
  if (m_pPanel->IsExplorerBehaviour()) return m_bExpanded;
  if (m_pPanel->m_pActiveGroup == this) return TRUE;
  return m_bExpanded && !m_bExpandable;
}

BOOL CXTPTaskPanelGroup::IsExpandable() const {
  return m_bExpandable && m_bEnabled && (m_pPanel == nullptr || m_pPanel->m_bExpandable);
}

void CXTPTaskPanelGroup::SetExpanded(BOOL bExpanded) {
  if (m_pPanel)
    m_pPanel->ExpandGroup(this, bExpanded);
  else
    m_bExpanded = bExpanded;
}

BOOL CXTPTaskPanelGroup::IsAcceptFocus() {
  return CXTPTaskPanelItem::IsAcceptFocus() && IsExpandable();
}

CXTPTaskPanelGroup* CXTPTaskPanelGroup::GetItemGroup() const {
  return const_cast<CXTPTaskPanelGroup*>(this);
}

CRect CXTPTaskPanelGroup::GetCaptionRect() const {
  CRect rc(m_rcGroupCurrent.left, m_rcGroupCurrent.top, m_rcGroupCurrent.right,
           m_rcGroupCurrent.top + m_nCaptionHeight);
  if (m_pPanel) {
    for (BOOL bUp : {FALSE, TRUE}) {
      XTP_TASKPANEL_SCROLLBUTTON* pButton = m_pPanel->GetScrollButton(bUp);
      if (pButton && pButton->pGroupCaption == this && !::IsRectEmpty(&pButton->rcButton))
        rc.right = std::min<LONG>(rc.right, pButton->rcButton.left -
                                                m_pPanel->GetPaintManager()->GetGroupSpacing(m_pPanel) - 1);
    }
  }
  return rc;
}

CRect CXTPTaskPanelGroup::GetTargetCaptionRect() const {
  CRect rc(m_rcGroupTarget.left, m_rcGroupTarget.top, m_rcGroupTarget.right,
           m_rcGroupTarget.top + m_nCaptionHeight);
  if (m_pPanel) {
    for (BOOL bUp : {FALSE, TRUE}) {
      XTP_TASKPANEL_SCROLLBUTTON* pButton = m_pPanel->GetScrollButton(bUp);
      if (pButton && pButton->pGroupCaption == this && !::IsRectEmpty(&pButton->rcButton))
        rc.right = std::min<LONG>(rc.right, pButton->rcButton.left -
                                                m_pPanel->GetPaintManager()->GetGroupSpacing(m_pPanel) - 1);
    }
  }
  return rc;
}

CRect CXTPTaskPanelGroup::GetClientRect() const {
  return CRect(m_rcGroupCurrent.left, m_rcGroupCurrent.top + m_nCaptionHeight,
               m_rcGroupCurrent.right, m_rcGroupCurrent.bottom);
}

CRect CXTPTaskPanelGroup::GetTargetClientRect() const {
  return CRect(m_rcGroupTarget.left, m_rcGroupTarget.top + m_nCaptionHeight,
               m_rcGroupTarget.right, m_rcGroupTarget.bottom);
}

CRect CXTPTaskPanelGroup::GetHitTestRect() const {
  CRect rc = GetCaptionRect();
  if (m_pPanel) rc.OffsetRect(0, -m_pPanel->GetScrollOffset());
  return rc;
}

CRect CXTPTaskPanelGroup::GetInvalidateRect() const {
  CRect rc = m_rcGroupCurrent;
  if (m_pPanel) rc.OffsetRect(0, -m_pPanel->GetScrollOffset());
  return rc;
}

int CXTPTaskPanelGroup::GetVisibleItemsCount() const {
  int n = 0;
  for (int i = 0; i < m_pGroupItems->GetCount(); ++i)
    if (m_pGroupItems->GetAt(i)->IsVisible()) ++n;
  return n;
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::GetLastVisibleGroupItem() const {
  return static_cast<CXTPTaskPanelGroupItem*>(m_pGroupItems->GetLastVisibleItem());
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::GetNextVisibleItem(int nIndex, int nStep) const {
  if (nStep == 0) return nullptr;
  for (int i = nIndex + nStep; i >= 0 && i < m_pGroupItems->GetCount(); i += nStep) {
    CXTPTaskPanelItem* pItem = m_pGroupItems->GetAt(i);
    if (pItem == nullptr) return nullptr;
    if (pItem->IsVisible()) return static_cast<CXTPTaskPanelGroupItem*>(pItem);
  }
  return nullptr;
}

CXTPTaskPanelGroupItem* CXTPTaskPanelGroup::HitTestItem(CPoint pt, CRect* pRect) const {
  if (!IsExpanded() || m_pPanel == nullptr) return nullptr;
  const int dy = m_pPanel->GetScrollOffset() + GetItemsScrollOffset() - m_nCaptionHeight -
                 m_rcGroupCurrent.top;
  const CPoint ptItem(pt.x, pt.y + dy);
  for (int i = 0; i < m_pGroupItems->GetCount(); ++i) {
    auto* pItem = static_cast<CXTPTaskPanelGroupItem*>(m_pGroupItems->GetAt(i));
    if (!pItem->IsVisible() || !pItem->m_rcItem.PtInRect(ptItem)) continue;
    if (pRect) {
      *pRect = pItem->m_rcItem;
      pRect->OffsetRect(0, -dy);
    }
    return pItem;
  }
  return nullptr;
}

// --- Layout -----------------------------------------------------------------

void CXTPTaskPanelGroup::OnCalcClientHeight(CDC* pDC, CRect rc) {
  CXTPTaskPanelPaintManager* pPaintManager = m_pPanel->GetPaintManager();
  const CRect o = pPaintManager->GetGroupOuterMargins(this);
  const CRect i = pPaintManager->GetGroupInnerMargins(this);
  rc.DeflateRect(o.left, o.top, o.right, o.bottom);
  m_nItemsInRow = 1;
  m_rcGroupTarget = rc;
  m_rcGroupCurrent.left = rc.left;
  m_rcGroupCurrent.right = rc.right;

  // Item rectangles keep y relative to the top of the client area.
  CRect rcArea(rc.left + i.left, i.top, rc.right - i.right, rc.Height() - i.bottom);
  int y = rcArea.top;
  int nBottom = 0;
  const int nCount = m_pGroupItems->GetCount();
  if (GetItemLayout() == xtpTaskItemLayoutImages) {
    const CSize szIcon = GetIconSize();
    const CRect& pad = pPaintManager->m_rcImageLayoutIconPadding;
    const int cx = pad.left + pad.right + szIcon.cx, cy = pad.top + pad.bottom + szIcon.cy;
    const int nColumns = std::max(1, cx > 0 ? rcArea.Width() / cx : 1);
    int nColumn = 0, nRows = 1;
    for (int n = 0; n < nCount; ++n) {
      auto* pItem = static_cast<CXTPTaskPanelGroupItem*>(m_pGroupItems->GetAt(n));
      if (!pItem->IsVisible()) continue;
      if (nColumn == nColumns) {
        nColumn = 0;
        ++nRows;
        y += cy;
      }
      const int x = rcArea.left + nColumn * cx;
      pItem->OnReposition(CRect(x, y, x + cx, y + cy));
      ++nColumn;
    }
    m_nItemsInRow = nColumns;
    nBottom = rcArea.top + nRows * cy + i.bottom;
    const int nIndex = AlignScrollIndex(m_nScrollOffset);
    if (nIndex != m_nScrollOffset) {
      m_nScrollOffset = nIndex;
      OnScrollChanged(TRUE);
    }
  } else {
    for (int n = 0; n < nCount; ++n) {
      auto* pItem = static_cast<CXTPTaskPanelGroupItem*>(m_pGroupItems->GetAt(n));
      if (!pItem->IsVisible()) continue;
      const CRect rcItem = pItem->OnReposition(CRect(rcArea.left, y, rcArea.right, rcArea.bottom));
      y = rcItem.bottom + pPaintManager->GetControlItemMargins(pItem).bottom;
    }
    nBottom = y + i.bottom;
  }
  m_nClientHeight = nBottom;
  m_nCaptionHeight = pPaintManager->DrawGroupCaption(pDC, this, FALSE);
}

CRect CXTPTaskPanelGroup::OnReposition(CRect rc, BOOL bAnimate) {
  CXTPTaskPanelPaintManager* pPaintManager = m_pPanel->GetPaintManager();
  if (m_pPanel->IsExplorerBehaviour() && m_nScrollOffset != 0) {
    m_nScrollOffset = 0;
    RedrawPanel();
  }
  const CRect o = pPaintManager->GetGroupOuterMargins(this);
  m_rcGroupTarget = CRect(rc.left + o.left, rc.top + o.top, rc.right - o.right, rc.top + o.top);

  if (!m_pPanel->IsExplorerBehaviour() && (m_pPanel->m_pActiveGroup == this || m_bExpanding)) {
    const CRect i = pPaintManager->GetGroupInnerMargins(this);
    const int nHeight = std::max(GetAvailableClientHeight(),
                                 static_cast<int>(i.top + 2 + std::max<LONG>(32, GetIconSize().cy + i.bottom)));
    if (nHeight > m_nClientHeight) DistributeExtraHeight(nHeight - m_nClientHeight);
    m_nClientHeight = nHeight;
    m_rcGroupTarget.bottom = m_rcGroupTarget.top + m_nCaptionHeight + m_nClientHeight;
    CheckScrollPosition();
  }
  m_rcGroupTarget.bottom = m_rcGroupTarget.top + m_nCaptionHeight + (IsExpanded() ? m_nClientHeight : 0);
  m_rcGroupCurrent.left = m_rcGroupTarget.left;
  m_rcGroupCurrent.right = m_rcGroupTarget.right;
  if (!(bAnimate && m_pPanel->m_bAnimation && IsVisible() && IsDirty())) OnAnimate(0);
  return m_rcGroupTarget;
}

int CXTPTaskPanelGroup::GetAvailableClientHeight() const {
  CXTPTaskPanelPaintManager* pPaintManager = m_pPanel->GetPaintManager();
  CXTPClientRect rcClient(m_pPanel);
  int nHeight = rcClient.Height();
  int nVisible = 0;
  CXTPTaskPanelItems* pGroups = m_pPanel->GetGroups();
  for (int n = 0; n < pGroups->GetCount(); ++n) {
    auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pGroups->GetAt(n));
    // A hidden group takes no room, open or not; counting it would leave a gap.
    if (!pGroup->IsVisible()) continue;
    ++nVisible;
    const CRect o = pPaintManager->GetGroupOuterMargins(pGroup);
    nHeight -= pGroup->m_nCaptionHeight + o.top + o.bottom;
    if (pGroup != this && pGroup->IsExpanded()) nHeight -= pGroup->m_nClientHeight;
  }
  if (nVisible > 1) nHeight -= (nVisible - 1) * pPaintManager->GetGroupSpacing(m_pPanel);
  const CRect rcMargins = pPaintManager->GetPanelMargins(m_pPanel);
  return nHeight - rcMargins.top - rcMargins.bottom;
}

void CXTPTaskPanelGroup::DistributeExtraHeight(int nExtra) {
  if (nExtra <= 0 || GetItemLayout() == xtpTaskItemLayoutImages) return;
  const int nCount = m_pGroupItems->GetCount();
  int nWeightLeft = 0, nLast = -1;
  for (int n = 0; n < nCount; ++n) {
    auto* pItem = static_cast<CXTPTaskPanelGroupItem*>(m_pGroupItems->GetAt(n));
    if (pItem->IsVisible() && pItem->m_bAutoHeight) {
      nWeightLeft += std::max<LONG>(1, pItem->m_szItem.cy);
      nLast = n;
    }
  }
  if (nWeightLeft == 0) return;
  int nLeft = nExtra, nGiven = 0;
  for (int n = 0; n < nCount; ++n) {
    auto* pItem = static_cast<CXTPTaskPanelGroupItem*>(m_pGroupItems->GetAt(n));
    pItem->m_rcItem.OffsetRect(0, nGiven);
    if (!pItem->IsVisible() || !pItem->m_bAutoHeight) continue;
    const int nWeight = std::max<LONG>(1, pItem->m_szItem.cy);
    const int nShare =
        n == nLast ? nLeft : static_cast<int>(static_cast<LONGLONG>(nLeft) * nWeight / nWeightLeft);
    pItem->m_rcItem.bottom += nShare;
    nGiven += nShare;
    nLeft -= nShare;
    nWeightLeft -= nWeight;
  }
}

void CXTPTaskPanelGroup::OnAnimate(int nStep) {
  if (nStep < 1) {
    m_rcGroupCurrent = m_rcGroupTarget;
  } else {
    m_rcGroupCurrent.top = TaskPanelStepTowards(m_rcGroupCurrent.top, m_rcGroupTarget.top, nStep);
    m_rcGroupCurrent.bottom =
        TaskPanelStepTowards(m_rcGroupCurrent.bottom, m_rcGroupTarget.bottom, nStep);
  }
  if ((!IsDirty() || !IsVisible()) && m_bExpanding) {
    m_bExpanding = FALSE;
    if (m_pPanel) m_pPanel->NotifyOwner(XTP_TPN_GROUPEXPANDED, reinterpret_cast<LPARAM>(this));
  }
  for (int n = 0; n < m_pGroupItems->GetCount(); ++n) {
    auto* pItem = static_cast<CXTPTaskPanelGroupItem*>(m_pGroupItems->GetAt(n));
    if (pItem->GetType() == xtpTaskItemTypeControl) pItem->RepositionControl();
  }
}

// --- Scrolling of the items -----------------------------------------------

int CXTPTaskPanelGroup::AlignScrollIndex(int nIndex) const {
  const int nCount = m_pGroupItems->GetCount();
  if (nCount == 0) return 0;
  if (m_nItemsInRow > 1) nIndex -= nIndex % m_nItemsInRow;
  return std::clamp(nIndex, 0, nCount - 1);
}

void CXTPTaskPanelGroup::OnScrollChanged(BOOL bUpdateNow) {
  if (bUpdateNow) {
    OnAnimate(0);
    if (m_pPanel) m_pPanel->UpdateScrollButtons();
  }
  RedrawPanel();
}

int CXTPTaskPanelGroup::GetFirstVisibleIndex() const {
  const int nCount = m_pGroupItems->GetCount();
  if (m_nScrollOffset == 0 || m_nScrollOffset >= nCount) return 0;
  if (m_pGroupItems->GetAt(m_nScrollOffset)->IsVisible()) return m_nScrollOffset;
  int n = m_pGroupItems->GetNextVisibleIndex(m_nScrollOffset, 1);
  if (n >= 0) return n;
  n = m_pGroupItems->GetNextVisibleIndex(m_nScrollOffset, -1);
  return n >= 0 ? n : 0;
}

int CXTPTaskPanelGroup::GetItemsScrollOffset() const {
  const int nIndex = GetFirstVisibleIndex();
  if (nIndex <= 0 || nIndex >= m_pGroupItems->GetCount() || m_pPanel == nullptr) return 0;
  const CRect i = m_pPanel->GetPaintManager()->GetGroupInnerMargins(const_cast<CXTPTaskPanelGroup*>(this));
  return GetAt(nIndex)->m_rcItem.top - i.top;
}

BOOL CXTPTaskPanelGroup::CanScroll(BOOL bUp) const {
  CXTPTaskPanelGroupItem* pLast = GetLastVisibleGroupItem();
  if (pLast == nullptr) return FALSE;
  if (bUp) return m_nScrollOffset != 0;
  return pLast->m_rcItem.bottom - GetItemsScrollOffset() >
         m_rcGroupTarget.Height() - m_nCaptionHeight;
}

void CXTPTaskPanelGroup::Scroll(int nDelta) {
  const int nIndex = AlignScrollIndex(m_pGroupItems->GetNextVisibleIndex(GetFirstVisibleIndex(), nDelta));
  if (nIndex == m_nScrollOffset) return;
  m_nScrollOffset = nIndex;
  OnScrollChanged(TRUE);
}

void CXTPTaskPanelGroup::SetFirstVisibleIndex(int nIndex, BOOL bUpdateNow) {
  nIndex = AlignScrollIndex(nIndex);
  if (nIndex == m_nScrollOffset) return;
  m_nScrollOffset = nIndex;
  OnScrollChanged(bUpdateNow);
}

BOOL CXTPTaskPanelGroup::IsItemVisible(CXTPTaskPanelItem* pItem, BOOL bPartial) const {
  if (!IsExpanded() || pItem == nullptr || !pItem->IsVisible() || pItem->GetItemGroup() != this)
    return FALSE;
  if (m_pPanel->IsExplorerBehaviour()) return TRUE;
  auto* pGroupItem = static_cast<CXTPTaskPanelGroupItem*>(pItem);
  if (pItem->GetIndex() < m_nScrollOffset) return FALSE;
  const int nEdge = bPartial ? pGroupItem->m_rcItem.top : pGroupItem->m_rcItem.bottom;
  return nEdge - GetItemsScrollOffset() <= m_rcGroupTarget.Height() - m_nCaptionHeight;
}

void CXTPTaskPanelGroup::EnsureVisible(CXTPTaskPanelItem* pItem, BOOL bUpdateNow) {
  if (m_pPanel == nullptr || m_pPanel->IsExplorerBehaviour() || !IsExpanded() ||
      m_pGroupItems->GetCount() == 0 || pItem == nullptr || pItem->GetItemGroup() != this ||
      !pItem->IsVisible())
    return;
  auto* pGroupItem = static_cast<CXTPTaskPanelGroupItem*>(pItem);
  const int nIndex = pItem->GetIndex();
  if (nIndex < m_nScrollOffset) {
    SetFirstVisibleIndex(nIndex, bUpdateNow);
    return;
  }
  const int nInnerTop = m_pPanel->GetPaintManager()->GetGroupInnerMargins(this).top;
  const int nClient = m_rcGroupTarget.Height() - m_nCaptionHeight;
  const int nOffset = GetItemsScrollOffset();
  if (pGroupItem->m_rcItem.bottom - nOffset <= nClient || pGroupItem->m_rcItem.top - nOffset == nInnerTop)
    return;
  int nFirst = GetFirstVisibleIndex();
  while (nFirst < nIndex) {
    const int nTop = GetAt(nFirst)->m_rcItem.top - nInnerTop;
    if (pGroupItem->m_rcItem.bottom - nTop <= nClient) break;
    const int nNext = m_pGroupItems->GetNextVisibleIndex(nFirst, 1);
    if (nNext < 0 || nNext > nIndex) break;
    nFirst = nNext;
  }
  SetFirstVisibleIndex(nFirst, bUpdateNow);
}

void CXTPTaskPanelGroup::CheckScrollPosition() {
  CXTPTaskPanelGroupItem* pLast = GetLastVisibleGroupItem();
  const int nInnerTop = m_pPanel->GetPaintManager()->GetGroupInnerMargins(this).top;
  int n = std::min(GetFirstVisibleIndex(), pLast ? pLast->GetIndex() : -1);
  while (n > 0) {
    CXTPTaskPanelGroupItem* pBefore = GetAt(n - 1);
    if (pBefore->IsVisible() &&
        pLast->m_rcItem.bottom - pBefore->m_rcItem.top + nInnerTop >= m_nClientHeight)
      break;
    --n;
  }
  n = AlignScrollIndex(n);
  if (n != m_nScrollOffset) {
    m_nScrollOffset = n;
    RedrawPanel();
  }
  CXTPTaskPanelItem* pFocused = m_pPanel->GetFocusedItem();
  if (pFocused && pFocused != this && pFocused->IsEnabled() && pFocused->GetItemGroup() == this)
    EnsureVisible(pFocused, FALSE);
}

void CXTPTaskPanelGroup::OnFillClient(CDC*, CRect) {}

void CXTPTaskPanelGroup::OnRemoved() {
  m_pGroupItems->Clear(FALSE);
  m_pGroupItems->SetTaskPanel(nullptr);
}

// --- Persistence ------------------------------------------------------------

void CXTPTaskPanelGroup::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPTaskPanelItem::DoPropExchange(pPX);
  const BOOL bTrue = TRUE, bFalse = FALSE;
  const int nZero = 0;
  RECT rcDefault = kTaskPanelGroupDefaultRect;
  SIZE szDefault = {0, 0};
  BOOL bExpanded = IsExpanded();
  pPX->ExchangeProp(L"CaptionVisible", VT_BOOL, &m_bCaptionVisible, &bTrue);
  pPX->ExchangeProp(L"Expandable", VT_BOOL, &m_bExpandable, &bTrue);
  pPX->ExchangeProp(L"Expanded", VT_BOOL, &bExpanded, &bFalse);
  pPX->ExchangeProp(L"Special", VT_BOOL, &m_bSpecial, &bFalse);
  pPX->ExchangeProp(L"Layout", VT_I4, &m_nItemLayout, &nZero);
  pPX->ExchangeProp(L"MarginsInner", VT_PX_RECT, static_cast<RECT*>(&m_rcMarginsInner), &rcDefault);
  pPX->ExchangeProp(L"MarginsOuter", VT_PX_RECT, static_cast<RECT*>(&m_rcMarginsOuter), &rcDefault);
  pPX->ExchangeProp(L"IconSize", VT_PX_POINT, static_cast<SIZE*>(&m_szItemIcon), &szDefault);
  if (pPX->IsLoading()) {
    m_pGroupItems->SetTaskPanel(m_pPanel);
    if (m_pPanel)
      m_pPanel->ExpandGroup(this, bExpanded);
    else
      m_bExpanded = bExpanded;
  }
  CXTPPropExchangeSection secItems(pPX->GetSection(L"Items"));
  if (secItems) m_pGroupItems->DoPropExchange(secItems);
}

// --- Accessibility ---------------------------------------------------------

HRESULT CXTPTaskPanelGroup::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  const HRESULT hr = CXTPTaskPanelItem::GetAccessibleState(varChild, pvarState);
  if (hr == S_OK)
    pvarState->lVal |= IsExpanded() ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
  return hr;
}

HRESULT CXTPTaskPanelGroup::GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF || pszDefaultAction == nullptr)
    return E_INVALIDARG;
  *pszDefaultAction = ::SysAllocString(L"Expand");
  return S_OK;
}

HRESULT CXTPTaskPanelGroup::AccessibleDoDefaultAction(VARIANT varChild) {
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF) return E_INVALIDARG;
  if (m_pPanel) m_pPanel->ExpandGroup(this, !IsExpanded());
  return S_OK;
}
