/*
 * Lays out, paints, stores and exposes to accessibility one entry of a task panel group, including
 * an entry that hosts a child window. OnReposition leaves a rectangle whose vertical position
 * counts from the top of the group's client area; GetClientItemRect and RepositionControl later
 * add the group's top and subtract the panel's and the group's scroll offsets. RepositionControl
 * therefore needs OnReposition to have run first. A hosted window is shown in place only while its
 * group is expanded and at rest; while the group moves, a bitmap from TakeSnapshot takes its place
 * and OnDrawItem paints it.
 */
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"

#include <oleacc.h>

#include <algorithm>

#include "mfc/core/Archive.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

IMPLEMENT_SERIAL(CXTPTaskPanelGroupItem, CXTPTaskPanelItem, VERSIONABLE_SCHEMA | 39)

namespace {

// Used both as the starting margins and as the default for Margins in DoPropExchange, so the two
// have to stay the same value.
const CRect kTaskPanelGroupItemDefaultRect(XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT,
                                           XTP_TASKPANEL_DEFAULT, XTP_TASKPANEL_DEFAULT);

}  // namespace

CXTPTaskPanelGroupItem::CXTPTaskPanelGroupItem()
    : m_rcMargins(kTaskPanelGroupItemDefaultRect), m_rcItem(0, 0, 0, 0) {
  m_typeItem = xtpTaskItemTypeText;
}

CXTPTaskPanelGroupItem::~CXTPTaskPanelGroupItem() {
  // The window is hidden, not destroyed: its lifetime belongs to whoever created it. IsWindow
  // covers a handle whose window has already gone.
  if (m_hwndControl && ::IsWindow(m_hwndControl)) ::ShowWindow(m_hwndControl, SW_HIDE);
}

void CXTPTaskPanelGroupItem::SetItemSelected(BOOL bSelected) {
  if (m_bSelected == bSelected) return;
  m_bSelected = bSelected;
  RedrawPanel();
  // Only gaining the selection raises the event; clearing it just redraws the panel.
  if (bSelected && m_pPanel && m_pPanel->GetSafeHwnd())
    NotifyWinEvent(EVENT_OBJECT_SELECTION, m_pPanel->GetSafeHwnd(), OBJID_CLIENT,
                   m_pPanel->GetAccessibleChildId(this));
}

CXTPTaskPanelGroup* CXTPTaskPanelGroupItem::GetItemGroup() const {
  // The cast holds because a collection of group items has a group as its owner. An item outside a
  // collection has no group, so callers must check for null.
  return m_pItems ? static_cast<CXTPTaskPanelGroup*>(m_pItems->GetOwner()) : nullptr;
}

CRect CXTPTaskPanelGroupItem::GetClientItemRect() const {
  CXTPTaskPanelGroup* pGroup = GetItemGroup();
  if (!m_bVisible || m_pPanel == nullptr || pGroup == nullptr) return CRect(0, 0, 0, 0);
  CRect rc = m_rcItem;
  // With the item's top at 10, the group's client top at 60, the panel scrolled by 20 and the
  // group's items by 15, the top on screen is 10 + 60 - 20 - 15 = 35. The horizontal position
  // needs no shift.
  rc.OffsetRect(0, pGroup->GetClientRect().top - m_pPanel->GetScrollOffset() -
                       pGroup->GetItemsScrollOffset());
  return rc;
}

CRect CXTPTaskPanelGroupItem::GetHitTestRect() const { return GetClientItemRect(); }

CRect CXTPTaskPanelGroupItem::OnReposition(CRect rc) {
  CXTPTaskPanelGroup* pGroup = GetItemGroup();
  if (m_pPanel == nullptr || pGroup == nullptr) return m_rcItem = rc;
  CXTPTaskPanelPaintManager* pPaintManager = m_pPanel->GetPaintManager();
  // In the images layout the item takes the whole cell it is given, without margins.
  if (pGroup->GetItemLayout() == xtpTaskItemLayoutImages) return m_rcItem = rc;
  const CRect rcMargins = pPaintManager->GetControlItemMargins(this);
  rc.DeflateRect(rcMargins.left, rcMargins.top, rcMargins.right, rcMargins.bottom);
  // An item without a size of its own is measured by the same paint manager routine that draws it,
  // with the last argument FALSE instead of TRUE, so layout and painting agree. Otherwise the set
  // size counts from the deflated corner: a cell at (0, 0) with margins of 4 and a size of 100 x
  // 20 gives (4, 4, 104, 24).
  if (m_szItem == CSize(0, 0) && m_typeItem != xtpTaskItemTypeControl) {
    m_rcItem = pPaintManager->DrawGroupItem(m_pPanel->GetLayoutDC(), this, rc, FALSE);
  } else {
    m_rcItem = CRect(rc.left, rc.top, rc.left + m_szItem.cx, rc.top + m_szItem.cy);
  }
  return m_rcItem;
}

void CXTPTaskPanelGroupItem::OnDrawItem(CDC* pDC, CRect rc) {
  CXTPTaskPanelGroup* pGroup = GetItemGroup();
  if (m_typeItem == xtpTaskItemTypeControl && pGroup &&
      pGroup->GetItemLayout() != xtpTaskItemLayoutImages) {
    // A visible hosted window paints itself, so the picture is drawn only while the window is
    // hidden.
    if (m_hwndControl && !::IsWindowVisible(m_hwndControl) && HasSnapshot())
      pDC->DrawState(rc.TopLeft(), rc.Size(), &m_bmpPreview, DST_BITMAP);
    return;
  }
  if (m_pPanel) m_pPanel->GetPaintManager()->DrawGroupItem(pDC, this, rc, TRUE);
}

CString CXTPTaskPanelGroupItem::GetDragText() { return m_strDragText; }

COLORREF CXTPTaskPanelGroupItem::GetBackColor() const {
  CXTPTaskPanelGroup* pGroup = GetItemGroup();
  if (m_pPanel == nullptr || pGroup == nullptr) return ::GetSysColor(COLOR_WINDOW);
  return m_pPanel->GetPaintManager()->GetGroupColors(pGroup)->clrClientBack.clrLight_.GetColor();
}

void CXTPTaskPanelGroupItem::RepositionControl() {
  CXTPTaskPanelGroup* pGroup = GetItemGroup();
  if (m_hwndControl == nullptr || !::IsWindow(m_hwndControl) || pGroup == nullptr ||
      m_pPanel == nullptr)
    return;
  CXTPTaskPanelPaintManager* pPaintManager = m_pPanel->GetPaintManager();
  const CRect rcClient = pGroup->GetClientRect();
  const CRect rcMargins = pPaintManager->GetControlItemMargins(this);
  const CRect i = pPaintManager->GetGroupInnerMargins(pGroup);
  const int x = m_rcItem.left;
  const int y = rcClient.top + m_rcItem.top - m_pPanel->GetScrollOffset() -
                pGroup->GetItemsScrollOffset();
  // A set width can only narrow the control. With a client width of 200, item margins of 5 + 5 and
  // inner margins of 10 + 10, 170 remain: a set width of 120 is used, while 0 or 300 leaves 170.
  int cx = rcClient.Width() - rcMargins.left - rcMargins.right - i.left - i.right;
  if (m_szItem.cx != 0 && m_szItem.cx < cx) cx = m_szItem.cx;
  const int cy = m_rcItem.Height();

  if (!m_bVisible || !pGroup->IsVisible() || pGroup->GetItemLayout() == xtpTaskItemLayoutImages) {
    m_bmpPreview.DeleteObject();
    ::ShowWindow(m_hwndControl, SW_HIDE);
    return;
  }
  // At rest means that no expanding is under way and the current client height has reached its
  // target. Only then is the real window placed; moving it at every animation step is what the
  // picture avoids.
  const BOOL bAtRest = !pGroup->IsExpanding() && pGroup->IsExpanded() &&
                       rcClient.Height() == pGroup->GetTargetClientRect().Height();
  if (bAtRest) {
    m_bmpPreview.DeleteObject();
    if (pGroup->IsItemVisible(this, FALSE))
      ::SetWindowPos(m_hwndControl, nullptr, x, y, cx, cy,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else
      ::ShowWindow(m_hwndControl, SW_HIDE);
    return;
  }
  // A picture of the same size is kept for the following animation steps, so the control is not
  // asked to print itself each time. A changed size forces a new one.
  if (!::IsWindowVisible(m_hwndControl) && HasSnapshot() && m_szPreview == CSize(cx, cy)) return;
  m_bmpPreview.DeleteObject();
  // The window must be visible to be printed, as PRF_CHECKVISIBLE skips hidden windows, but it
  // must not flash up. It is therefore shown just above the panel's client area: with a height of
  // 80 it spans -80 to 0.
  if (cy > 0) {
    ::SetWindowPos(m_hwndControl, nullptr, x, -cy, cx, cy,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    TakeSnapshot(CWnd::FromHandle(m_hwndControl), &m_bmpPreview);
    m_szPreview = CSize(cx, cy);
  }
  ::ShowWindow(m_hwndControl, SW_HIDE);
}

// Prints the window in two passes, frame first and client area second, into a bitmap of the full
// window size. If the bitmap can't be created, it stays empty and HasSnapshot reports FALSE.
void CXTPTaskPanelGroupItem::TakeSnapshot(CWnd* pWnd, CBitmap* pBitmap) {
  if (pWnd == nullptr || !pWnd->GetSafeHwnd()) return;
  CRect rcWindow;
  pWnd->GetWindowRect(&rcWindow);
  CRect rcClient;
  pWnd->GetClientRect(&rcClient);
  pWnd->ClientToScreen(&rcClient);
  const CPoint ptClient(rcClient.left - rcWindow.left, rcClient.top - rcWindow.top);
  CClientDC dcScreen(pWnd);
  pBitmap->DeleteObject();
  if (!pBitmap->CreateCompatibleBitmap(&dcScreen, rcWindow.Width(), rcWindow.Height())) return;
  CDC dc;
  if (!dc.CreateCompatibleDC(&dcScreen)) return;
  CBitmap* pOld = dc.SelectObject(pBitmap);
  // Parts that the control leaves unpainted then show the group's background instead of undefined
  // pixels.
  dc.FillSolidRect(0, 0, rcWindow.Width(), rcWindow.Height(), GetBackColor());
  pWnd->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), PRF_NONCLIENT);
  // The client pass draws from its own origin, so the origin moves inside the frame: with a border
  // of 2 pixels it becomes (2, 2).
  dc.SetViewportOrg(ptClient.x, ptClient.y);
  // PRF_CLIENT as well: without it the window's own painting is left out
  // and the picture shows only the background.
  pWnd->SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                    PRF_CHECKVISIBLE | PRF_ERASEBKGND | PRF_CHILDREN | PRF_CLIENT);
  dc.SetViewportOrg(0, 0);
  // A bitmap can be selected into one device context at a time, so it is released here before
  // OnDrawItem uses it.
  dc.SelectObject(pOld);
}

void CXTPTaskPanelGroupItem::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPTaskPanelItem::DoPropExchange(pPX);
  RECT rcDefault = kTaskPanelGroupItemDefaultRect;
  SIZE szDefault = {0, 0};
  const BOOL bFalse = FALSE;
  const int nMinusOne = -1;
  // The selection goes through a local copy and is written back only when loading, so storing
  // leaves the item untouched.
  BOOL bSelected = IsItemSelected();
  pPX->ExchangeProp(L"Margins", VT_PX_RECT, static_cast<RECT*>(&m_rcMargins), &rcDefault);
  pPX->ExchangeProp(L"Bold", VT_BOOL, &m_bBold, &bFalse);
  pPX->ExchangeProp(L"ItemSize", VT_PX_POINT, static_cast<SIZE*>(&m_szItem), &szDefault);
  pPX->ExchangeProp(L"Selected", VT_BOOL, &bSelected, &bFalse);
  if (pPX->IsLoading()) m_bSelected = bSelected;
  // Properties added later are exchanged only for schemas that contain them; for older data the
  // members keep their present values. A new property needs a test of this kind.
  if (pPX->GetSchema() > 8) pPX->ExchangeProp(L"AutoHeight", VT_BOOL, &m_bAutoHeight, &bFalse);
  if (pPX->GetSchema() > 9) pPX->ExchangeProp(L"DragText", VT_LPSTR, &m_strDragText, L"");
  if (pPX->GetSchema() > 17) pPX->ExchangeProp(L"TextColor", VT_I4, &m_clrText, &nMinusOne);
}

HRESULT CXTPTaskPanelGroupItem::GetAccessibleState(VARIANT varChild, VARIANT* pvarState) {
  const HRESULT hr = CXTPTaskPanelItem::GetAccessibleState(varChild, pvarState);
  // The flags below are added to the state the base class has filled in, so they may be set only
  // after S_OK.
  if (hr != S_OK) return hr;
  pvarState->lVal |= STATE_SYSTEM_SELECTABLE;
  CXTPTaskPanelGroup* pGroup = GetItemGroup();
  if (pGroup == nullptr || !pGroup->IsItemVisible(this, TRUE)) pvarState->lVal |= STATE_SYSTEM_INVISIBLE;
  if (m_bSelected) pvarState->lVal |= STATE_SYSTEM_SELECTED;
  return S_OK;
}

HRESULT CXTPTaskPanelGroupItem::AccessibleSelect(long flagsSelect, VARIANT varChild) {
  const HRESULT hr = CXTPTaskPanelItem::AccessibleSelect(flagsSelect, varChild);
  // Other selection flags get just the result of the base class and leave the selection alone.
  if (hr == S_OK && (flagsSelect & SELFLAG_TAKESELECTION)) {
    m_bSelected = TRUE;
    RedrawPanel();
  }
  return hr;
}

HRESULT CXTPTaskPanelGroupItem::GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  return CXTPTaskPanelItem::GetAccessibleDefaultAction(varChild, pszDefaultAction);
}

HRESULT CXTPTaskPanelGroupItem::AccessibleDoDefaultAction(VARIANT varChild) {
  if (ChildIdFromVariant(&varChild) != CHILDID_SELF) return E_INVALIDARG;
  if (m_pPanel == nullptr) return S_FALSE;
  if (IsAcceptFocus()) m_pPanel->SetFocusedItem(this, FALSE, TRUE);
  // The click comes last and the item is not touched after it, because a click handler may remove
  // the item.
  m_pPanel->OnClick(this);
  return S_OK;
}
