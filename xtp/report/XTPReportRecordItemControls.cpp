/*
 * Runs the small buttons inside a cell: their states, their storage, the array that owns them and
 * the window that captures the mouse for them. A press sets the pressed state; a release resets it
 * and, when both points lie in the button's rectangle, notifies the owner through the report
 * control. During a capture the hook window turns its mouse messages into screen points and passes
 * them to the item, holding references on row, column and item until its destructor. The array
 * also maintains the item's focused-control pointer, which it clears when that control is removed.
 */
#include "xtp/report/XTPReportRecordItemControls.h"

#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPPropExchangeList.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportLimits.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRow.h"

IMPLEMENT_DYNCREATE(CXTPReportRecordItemControl, CCmdTarget)
IMPLEMENT_DYNCREATE(CXTPReportRecordItemButton, CXTPReportRecordItemControl)

CXTPReportRecordItemControl::CXTPReportRecordItemControl()
    : m_clrCaption(::GetSysColor(COLOR_BTNTEXT)) {
  m_mapStateIcons.InitHashTable(17);
}

void CXTPReportRecordItemControl::OnLButtonDown(XTP_REPORTRECORDITEM_CLICKARGS*) {}
void CXTPReportRecordItemControl::OnLButtonUp(XTP_REPORTRECORDITEM_CLICKARGS*) {}
void CXTPReportRecordItemControl::OnMouseEnter(UINT, CPoint) {}
void CXTPReportRecordItemControl::OnMouseLeave(UINT, CPoint) {}
void CXTPReportRecordItemControl::OnMouseMove(UINT, CPoint) {}

int CXTPReportRecordItemControl::GetIconIndex(int nState) const {
  // With icons stored for states 0 and 3, state 3 gets its own icon and state 2 gets the one of
  // state 0.
  int nIcon = -1;
  if (m_mapStateIcons.Lookup(nState, nIcon)) return nIcon;
  if (m_mapStateIcons.Lookup(0, nIcon)) return nIcon;
  return -1;
}

void CXTPReportRecordItemControl::DoPropExchange(CXTPPropExchange* pPX) {
  const int nZero = 0;
  const BOOL bTrue = TRUE, bFalse = FALSE;
  const COLORREF clrDefault = ::GetSysColor(COLOR_BTNTEXT);
  const SIZE szDefault = {-1, -1};
  pPX->ExchangeProp(L"Type", VT_I4, &m_nType, &nZero);
  pPX->ExchangeProp(L"Caption", VT_LPSTR, &m_strCaption, L"");
  pPX->ExchangeProp(L"CaptionColor", VT_I4, &m_clrCaption, &clrDefault);
  pPX->ExchangeProp(L"Size", VT_PX_POINT, &m_sizeControl, &szDefault);
  pPX->ExchangeProp(L"Flags", VT_I4, &m_unFlags, &nZero);
  pPX->ExchangeProp(L"Alignment", VT_I4, &m_nAlignment, &nZero);
  pPX->ExchangeProp(L"Enable", VT_BOOL, &m_bEnabled, &bTrue);
  pPX->ExchangeProp(L"Themed", VT_BOOL, &m_bThemed, &bFalse);
  CXTPPropExchangeEnumeratorPtr pEnumerator(pPX->GetEnumerator(L"StateIcons"));
  // Without an enumerator the icon map stays as it was, on loading too.
  if (!pEnumerator) return;
  if (pPX->IsStoring()) {
    POSITION pos = pEnumerator->GetPosition(static_cast<DWORD>(m_mapStateIcons.GetCount()));
    POSITION posMap = m_mapStateIcons.GetStartPosition();
    while (pos && posMap) {
      int nState = 0, nIcon = 0;
      // The map entry is read before the section is tested, so a section that fails skips one icon
      // and both positions still move on.
      m_mapStateIcons.GetNextAssoc(posMap, nState, nIcon);
      CXTPPropExchangeSection sec(pEnumerator->GetNext(pos));
      if (!sec) continue;
      sec->ExchangeProp(L"State", VT_I4, &nState, &nZero);
      sec->ExchangeProp(L"Icon", VT_I4, &nIcon, &nZero);
    }
    return;
  }
  m_mapStateIcons.RemoveAll();
  POSITION pos = pEnumerator->GetPosition(0);
  // The count comes from the stored data, so it is checked before the loop adds entries. The
  // exception leaves the map already emptied.
  if (pEnumerator->ItemCount() > XTP_REPORT_MAX_LOADED_ITEMS)
    AfxThrowArchiveException(CArchiveException::genericException);
  while (pos) {
    CXTPPropExchangeSection sec(pEnumerator->GetNext(pos));
    if (!sec) break;
    int nState = 0, nIcon = 0;
    sec->ExchangeProp(L"State", VT_I4, &nState, &nZero);
    sec->ExchangeProp(L"Icon", VT_I4, &nIcon, &nZero);
    // SetAt overwrites, so when a state is stored twice the later icon stays.
    m_mapStateIcons.SetAt(nState, nIcon);
  }
}

// --- The push button

CXTPReportRecordItemButton::CXTPReportRecordItemButton() {
  m_nType = 1;
  m_nState = xtpReportItemControlStateNormal;
}

void CXTPReportRecordItemButton::OnLButtonDown(XTP_REPORTRECORDITEM_CLICKARGS*) {
  if (m_bEnabled) m_nState = xtpReportItemControlStatePressed;
}

void CXTPReportRecordItemButton::OnLButtonUp(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  CXTPReportControl* pControl = pClickArgs ? pClickArgs->pControl : nullptr;
  // In edit mode the release neither changes the state nor tells the owner.
  if (pControl && pControl->IsEditMode()) return;
  m_nState = m_bEnabled ? xtpReportItemControlStateNormal : xtpReportItemControlStateDisabled;
  // A disabled button never fires, though press and release lie inside.
  if (pControl == nullptr || !m_bEnabled) return;
  const CPoint pt = pClickArgs->ptClient;
  // The press point is the one the report control recorded, so a press elsewhere that is released
  // over the button sends nothing.
  if (!m_rcControl.PtInRect(pt) || !m_rcControl.PtInRect(pControl->m_mouseDownState.ptMouse)) return;
  // The common item record comes first and the control is appended, so a handler that knows only
  // XTP_NM_REPORTRECORDITEM can read the message through the same header pointer.
  struct {
    XTP_NM_REPORTRECORDITEM item;
    CXTPReportRecordItemControl* pItemControl;
  } nm = {};
  nm.item.pRow = pClickArgs->pRow;
  nm.item.pItem = pClickArgs->pItem;
  nm.item.pColumn = pClickArgs->pColumn;
  nm.item.nHyperlink = 0;
  nm.item.pt = pt;
  nm.pItemControl = this;
  pControl->SendNotifyMessage(XTP_REPORT_NOTIFY_ITEM_CONTROL, &nm.item.hdr);
}

void CXTPReportRecordItemButton::OnMouseEnter(UINT nFlags, CPoint) {
  // Coming back with the mouse button still down restores the press that OnMouseLeave saved.
  if (m_nSavedState == xtpReportItemControlStatePressed && (nFlags & MK_LBUTTON))
    m_nState = xtpReportItemControlStatePressed;
}

void CXTPReportRecordItemButton::OnMouseLeave(UINT, CPoint) {
  // The state must be saved before it is overwritten: a pressed button (3) shows as normal (1)
  // while the mouse is away and returns to 3 on re-entry.
  m_nSavedState = m_nState;
  m_nState = m_bEnabled ? xtpReportItemControlStateNormal : xtpReportItemControlStateDisabled;
}

void CXTPReportRecordItemButton::OnMouseMove(UINT nFlags, CPoint point) {
  // The point is tested here because a move, unlike an enter, may lie outside the button.
  if (m_rcControl.PtInRect(point) && m_nSavedState == xtpReportItemControlStatePressed &&
      (nFlags & MK_LBUTTON))
    m_nState = xtpReportItemControlStatePressed;
}

// --- The collection

int CXTPReportRecordItemControls::Add(CXTPReportRecordItemControl* pControl) {
  const int nIndex = CXTPArrayT::Add(pControl);
  // A null control still takes a slot; there is just no index to set.
  if (pControl) pControl->m_nIndex = nIndex;
  return nIndex;
}

void CXTPReportRecordItemControls::RemoveAll() {
  for (int i = GetCount() - 1; i >= 0; i--)
    if (m_arrElements[i]) m_arrElements[i]->InternalRelease();
  // A focused control was among those just released, so the pointer is cleared without a
  // comparison. The destructor comes through here too, so the item must outlive its array.
  if (m_pRecordItem) m_pRecordItem->m_pFocusedItemControl = nullptr;
  m_arrElements.RemoveAll();
}

void CXTPReportRecordItemControls::RemoveAt(int nIndex) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  CXTPReportRecordItemControl* pControl = m_arrElements[nIndex];
  // The item's pointer is cleared without a release, as it holds no reference of its own; left
  // alone it would dangle once the control is gone.
  if (m_pRecordItem && m_pRecordItem->m_pFocusedItemControl == pControl)
    m_pRecordItem->m_pFocusedItemControl = nullptr;
  if (pControl) pControl->InternalRelease();
  m_arrElements.RemoveAt(nIndex);
  // Later controls moved down one place: after removing 1 of 0 to 3, the former 2 and 3 become 1
  // and 2.
  RefreshIndexes(nIndex);
}

void CXTPReportRecordItemControls::RefreshIndexes(int nStart) {
  for (int i = nStart < 0 ? 0 : nStart; i < GetCount(); i++)
    if (m_arrElements[i]) m_arrElements[i]->m_nIndex = i;
}

void CXTPReportRecordItemControls::DoPropExchange(CXTPPropExchange* pPX) {
  PX_List<CXTPReportRecordItemControl>(
      pPX, {.pszSection = L"RecordItemControl",
            .pBaseClass = RUNTIME_CLASS(CXTPReportRecordItemControl),
            .getCount = [this] { return GetCount(); },
            .getAt = [this](int i) { return m_arrElements[i]; },
            .removeAll = [this] { RemoveAll(); },
            .append =
                [this](CXTPReportRecordItemControl* pControl) {
                  Add(pControl);
                  RefreshIndexes(pControl->m_nIndex);
                },
            .nMaxLoaded = XTP_REPORT_MAX_LOADED_ITEMS});
}

// --- The capture window

BEGIN_MESSAGE_MAP(CXTPReportRecordItemControlHookWnd, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CXTPReportRecordItemControlHookWnd::CXTPReportRecordItemControlHookWnd(
    XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  if (pClickArgs) {
    m_ClickArgs.pControl = pClickArgs->pControl;
    m_ClickArgs.pRow = pClickArgs->pRow;
    m_ClickArgs.pColumn = pClickArgs->pColumn;
    m_ClickArgs.pItem = pClickArgs->pItem;
    m_ClickArgs.rcItem = pClickArgs->rcItem;
    m_ClickArgs.ptClient = pClickArgs->ptClient;
    // The fields were copied because the caller's record may end before the capture does. These
    // references keep row, column and item alive meanwhile; the destructor releases the same
    // three.
    m_ClickArgs.AddRef();
  }
}

CXTPReportRecordItemControlHookWnd::~CXTPReportRecordItemControlHookWnd() {
  // The window goes first, while the objects its handlers use are still referenced.
  if (GetSafeHwnd()) DestroyWindow();
  if (m_ClickArgs.pRow) m_ClickArgs.pRow->InternalRelease();
  if (m_ClickArgs.pColumn) m_ClickArgs.pColumn->InternalRelease();
  if (m_ClickArgs.pItem) m_ClickArgs.pItem->InternalRelease();
}

void CXTPReportRecordItemControlHookWnd::OnLButtonDown(UINT, CPoint point) {
  ClientToScreen(&point);
  m_ClickArgs.ptClient = point;
  if (m_ClickArgs.pItem) m_ClickArgs.pItem->OnLButtonDown(&m_ClickArgs);
}

void CXTPReportRecordItemControlHookWnd::OnLButtonUp(UINT, CPoint point) {
  ClientToScreen(&point);
  // Stored before the call, because no member may be touched once the item has destroyed this
  // object.
  m_ClickArgs.ptClient = point;
  // The item destroys this window on the release.
  if (m_ClickArgs.pItem) m_ClickArgs.pItem->OnLButtonUp(&m_ClickArgs);
}

void CXTPReportRecordItemControlHookWnd::OnMouseMove(UINT nFlags, CPoint point) {
  ClientToScreen(&point);
  m_ClickArgs.ptClient = point;
  if (m_ClickArgs.pItem) m_ClickArgs.pItem->OnMouseMove(nFlags, point, m_ClickArgs.pControl);
}
