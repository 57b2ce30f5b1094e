// CZELTreeCtrl: drag and drop. A drag of the selection offers the items'
// records and texts, but the items themselves travel through the drag state
// of the process: a drop between trees copies them from there, a drop within
// a tree moves them. The drag allows the copy effect only, so wherever the
// tree takes a drop it answers DROPEFFECT_COPY. The drop target side keeps
// the drop marks (on an item, before or after it), expands the item under
// the pointer after a pause and scrolls near the edges.
#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "core/values/ZELDataDateTime.h"
#include "controls/tree/outlook/OutlookMsgMessage.h"

namespace {

// The pause over an item before a drag expands it, and the edge band that
// scrolls (25 ms a pixel of distance from the edge between lines).
constexpr DWORD kAutoExpandDelay = 751;
constexpr int kScrollBand = 16;
constexpr DWORD kScrollMsPerPixel = 25;

}  // namespace

// --- Which items and sources ---------------------------------------------------------

BOOL CZELTreeCtrl::IsItemDroppable(CZELTreeItem* pItem) {
  return IsItemAllowed(pItem, CZELTreeItemStyle::kDropAlways, CZELTreeItemStyle::kDropNever,
                       m_condDrop);
}

BOOL CZELTreeCtrl::IsDragSourceAccepted() {
  if (m_listDropSources.IsEmpty()) return TRUE;
  IZELTreeAccessor* pSource = GetDragState().pSource;
  if (pSource == nullptr) return FALSE;
  for (POSITION pos = m_listDropSources.GetHeadPosition(); pos != nullptr;) {
    CZELTreeCtrl* pTree = FindTree(m_listDropSources.GetNext(pos));
    if (pTree != nullptr && static_cast<IZELTreeAccessor*>(pTree) == pSource) return TRUE;
  }
  return FALSE;
}

CString CZELTreeCtrl::GetDragSourceId() {
  CZELTreeCtrl* pSource = dynamic_cast<CZELTreeCtrl*>(GetDragState().pSource);
  return pSource != nullptr ? pSource->GetCtrlEntIdText() : CString();
}

CString CZELTreeCtrl::GetDraggedKeys() {
  const CZELTreeItemList& items = GetDragState().items;
  CString keys;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    if (i > 0) keys += L',';
    keys += items[i]->GetKey();
  }
  return keys;
}

void CZELTreeCtrl::ClearDraggedItems() {
  CZELTreeItemList& items = GetDragState().items;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) items[i]->SetState(CZELTreeItem::kDragging, FALSE);
  items.RemoveAll();
}

void CZELTreeCtrl::ForgetDraggedItemsOfThisTree() {
  CZELTreeItemList& items = GetDragState().items;
  INT_PTR kept = 0;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    const CZELTreeItem* top = items[i];
    while (top->GetParent() != nullptr) top = top->GetParent();
    if (top != &m_itemRoot) items[kept++] = items[i];
  }
  items.SetSize(kept);
}

void CZELTreeCtrl::ForgetDragOfThisTree() {
  ForgetDraggedItemsOfThisTree();
  DragState& drag = GetDragState();
  if (drag.pSource == this) drag.pSource = nullptr;
  if (drag.pTarget == this) drag.pTarget = nullptr;
}

// --- The drag formats ----------------------------------------------------------------

CString CZELTreeCtrl::FormatDragRecords(const CZELTreeItemList& items) {
  CZELStringBuffer out;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    if (i > 0) out.WriteWChar(g_chFM);
    items[i]->Format(out, g_chVM);
  }
  return out.GetString();
}

CString CZELTreeCtrl::FormatDragText(const CZELTreeItemList& items) {
  std::vector<CZELTreeItem*> shown(items.GetData(), items.GetData() + items.GetSize());
  std::stable_sort(shown.begin(), shown.end(), [](const CZELTreeItem* a, const CZELTreeItem* b) {
    return a->GetRowNumber() < b->GetRowNumber();
  });
  int minLevel = 0;
  for (size_t i = 0; i < shown.size(); ++i)
    minLevel = i == 0 ? shown[i]->GetLevel() : std::min(minLevel, shown[i]->GetLevel());
  CString text;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) text += L"\r\n";
    for (int t = shown[i]->GetLevel() - minLevel; t > 0; --t) text += L'\t';
    text += shown[i]->GetText();
  }
  return text;
}

// --- The drag ------------------------------------------------------------------------

void CZELTreeCtrl::StartDrag() {
  POINT cursor = {0, 0};
  ::GetCursorPos(&cursor);
  DragState& drag = GetDragState();
  drag.pSource = nullptr;
  if (!m_bDragEnabled || m_selection.GetCount() == 0 || m_cfTree == 0) return;

  // The items of an earlier drag lose their dragging bits here at the
  // latest (a drag the host cancelled at its start leaves them set).
  ClearDraggedItems();
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    CZELTreeItem* pItem = m_selection.GetAt(i);
    if (!IsItemDraggable(pItem)) continue;
    pItem->SetState(CZELTreeItem::kDragging, TRUE);
    drag.items.Add(pItem);
  }
  // No selected item may be dragged: a drag loop would carry no item and
  // report an empty key list.
  if (drag.items.GetSize() == 0) return;
  const CString keys = GetDraggedKeys();
  const long shift = IsKeyDown(VK_SHIFT) ? 1 : 0, ctrl = IsKeyDown(VK_CONTROL) ? 1 : 0;
  FireTreeEvent([&] { FireOnDragStart(keys, shift, ctrl); });
  // The host may have removed items meanwhile; they left the list.
  if (m_nCancel != 0 || drag.items.GetSize() == 0) return;

  CZELTreeDropSource dropSource(this);
  COleDataSource dataSource;
  dropSource.BeginDrag(cursor.x, cursor.y);
  CacheDragFormats(dataSource, m_cfTree, drag.items);

  m_bAutoExpandArmed = TRUE;
  m_dwDragTick = GetInputTickCount();
  m_bDragging = TRUE;
  drag.pSource = this;
  dataSource.DoDragDrop(DROPEFFECT_COPY, nullptr, &dropSource);
  m_bDragging = FALSE;
  m_pDropOnItem = nullptr;
  // However the loop ended (a drop on a foreign target included), nothing
  // of this drag stays behind.
  if (drag.pSource == this) drag.pSource = nullptr;
  ClearDraggedItems();
}

void CZELTreeCtrl::EndDragFeedback(BOOL cancelled) {
  if (cancelled) ClearDraggedItems();
  const BOOL shown =
      m_pDropOnItem != nullptr || m_pDropBeforeItem != nullptr || m_pDropAfterItem != nullptr;
  m_pDropOnItem = m_pDropBeforeItem = m_pDropAfterItem = nullptr;
  m_bDropOnItem = FALSE;
  const BOOL whole = m_nDropBehavior == kDropControl || m_bForeignDragOver;
  m_bDragOver = FALSE;
  m_bForeignDragOver = FALSE;
  if ((shown || whole) && m_bRedraw && GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// --- The drop target -------------------------------------------------------------------

DROPEFFECT CZELTreeCtrl::DragEnter(COleDataObject* pDataObject, DWORD, CPoint) {
  m_bTreeDataOver = FALSE;
  m_bForeignDragOver = FALSE;
  const CString source = GetDragSourceId();
  const CString keys = GetDraggedKeys();
  const long shift = IsKeyDown(VK_SHIFT) ? 1 : 0, ctrl = IsKeyDown(VK_CONTROL) ? 1 : 0;
  FireTreeEvent([&] { FireOnDragEnter(source, keys, shift, ctrl); });

  if (m_nDropBehavior != kDropNone && pDataObject != nullptr) {
    pDataObject->BeginEnumFormats();
    FORMATETC fe;
    while (pDataObject->GetNextFormat(&fe)) {
      if (fe.ptd != nullptr) ::CoTaskMemFree(fe.ptd);
      if (fe.cfFormat == m_cfTree && m_cfTree != 0) {
        m_bTreeDataOver = TRUE;
        break;
      }
      if (fe.cfFormat == m_cfFileGroupDescriptor && m_cfFileGroupDescriptor != 0) {
        m_bForeignDragOver = TRUE;
        m_bDragOver = TRUE;
        if (m_bRedraw && GetSafeHwnd() != nullptr) Invalidate(FALSE);
        return DROPEFFECT_COPY;
      }
    }
  }
  m_dwScrollTick = 0;

  GetDragState().pTarget = this;
  m_bDropAllowed = IsDragSourceAccepted();
  m_bDragOver = m_bTreeDataOver;
  if (m_nDropBehavior == kDropControl && m_bRedraw && GetSafeHwnd() != nullptr) Invalidate(FALSE);
  if (!m_bTreeDataOver) {
    m_bAutoExpandArmed = TRUE;
    m_dwDragTick = GetInputTickCount();
    return DROPEFFECT_NONE;
  }
  return DROPEFFECT_COPY;
}

DROPEFFECT CZELTreeCtrl::DragOver(COleDataObject*, DWORD, CPoint point) {
  if (!m_bTreeDataOver) return m_bForeignDragOver ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  // A refused source: no marks, but the drag image keeps following.
  if (!m_bDropAllowed) return DROPEFFECT_COPY;

  TrackHot(point.x, point.y);
  CZELTreeItem* const pOldOn = m_pDropOnItem;
  CZELTreeItem* const pOldBefore = m_pDropBeforeItem;
  CZELTreeItem* const pOldAfter = m_pDropAfterItem;
  const BOOL oldOnItem = m_bDropOnItem;
  const BOOL insert = m_nDropBehavior == kDropInsert;

  m_pDragOverRow = HitTestRow(point.y);
  const INT_PTR rowCount = m_rows.GetSize();
  if (insert && point.y >= m_nContentHeight && rowCount > 0) m_pDragOverRow = m_rows[rowCount - 1];
  m_pDropBeforeItem = m_pDropAfterItem = nullptr;
  if (m_pDragOverRow != nullptr) {
    m_pDropOnItem = m_pDragOverRow->m_pItem;
    if (insert) {
      const int n = m_pDragOverRow->m_nRow;
      auto itemAt = [&](int r) { return r >= 0 && r < rowCount ? m_rows[r]->m_pItem : nullptr; };
      if (point.y < m_pDragOverRow->m_nTop + m_pDragOverRow->m_nHeight / 2) {
        m_pDropBeforeItem = m_pDropOnItem;
        m_pDropAfterItem = itemAt(n - 1);
      } else {
        m_pDropAfterItem = m_pDropOnItem;
        m_pDropBeforeItem = itemAt(n + 1);
      }
    }
  } else {
    m_pDropOnItem = nullptr;
  }

  if (m_pDropOnItem != nullptr && IsItemDroppable(m_pDropOnItem)) {
    if (!m_bFullRowSelect && m_pHotRow != nullptr && m_pHotRow->m_rcContent.PtInRect(point))
      m_bDropOnItem = TRUE;
    else
      m_bDropOnItem = m_bFullRowSelect || insert;
  } else {
    m_pDragOverRow = nullptr;
    m_pDropOnItem = m_pDropBeforeItem = m_pDropAfterItem = nullptr;
    m_bDropOnItem = FALSE;
  }

  if (m_pDropOnItem != pOldOn) {
    InvalidateItem(pOldOn);
    InvalidateItem(m_pDropOnItem);
    m_bAutoExpandArmed = TRUE;
    m_dwDragTick = GetInputTickCount();
  } else if (m_bDropOnItem != oldOnItem) {
    InvalidateItem(m_pDropOnItem);
  }
  if (m_pDropBeforeItem != pOldBefore) {
    InvalidateItem(pOldBefore);
    InvalidateItem(m_pDropBeforeItem);
  }
  if (m_pDropAfterItem != pOldAfter) {
    InvalidateItem(pOldAfter);
    InvalidateItem(m_pDropAfterItem);
  }

  if (m_pHotItem != nullptr && m_nDropBehavior != kDropControl && m_bAutoExpandArmed &&
      m_bAutoExpandDuringDrag && GetInputTickCount() - m_dwDragTick >= kAutoExpandDelay) {
    m_bAutoExpandArmed = FALSE;
    if (insert)
      ExpandItem(m_pHotItem, !m_pHotItem->IsExpanded());
    else if (!m_pHotItem->IsExpanded())
      ExpandItem(m_pHotItem, TRUE);
  }
  if (GetSafeHwnd() != nullptr) UpdateWindow();
  return DROPEFFECT_COPY;
}

DROPEFFECT CZELTreeCtrl::DragScroll(DWORD, CPoint point) {
  if (!m_bTreeDataOver || GetSafeHwnd() == nullptr) return 0;
  CRect rc;
  GetClientRect(&rc);
  const DWORD now = GetInputTickCount();
  const int pos = std::max(0, GetScrollPos(SB_VERT));
  int code = -1;
  if (point.y < rc.top + kScrollBand && pos > 0) {
    if (now - m_dwScrollTick > static_cast<DWORD>(std::max(0L, point.y - rc.top)) * kScrollMsPerPixel)
      code = SB_LINEUP;
  } else if (point.y > rc.bottom - kScrollBand && pos < GetVertScrollLimit()) {
    if (now - m_dwScrollTick >
        static_cast<DWORD>(std::max(0L, rc.bottom - point.y)) * kScrollMsPerPixel)
      code = SB_LINEDOWN;
  } else {
    return 0;
  }
  if (code >= 0) {
    OnVScroll(static_cast<UINT>(code), 0, nullptr);
    UpdateWindow();
    m_dwScrollTick = now;
  }
  return DROPEFFECT_SCROLL;
}

void CZELTreeCtrl::InvalidateDropMarks() {
  if (m_nDropBehavior == kDropControl || m_bForeignDragOver) {
    if (m_bRedraw && GetSafeHwnd() != nullptr) Invalidate(FALSE);
    return;
  }
  InvalidateItem(m_pDropOnItem);
  InvalidateItem(m_pDropBeforeItem);
  InvalidateItem(m_pDropAfterItem);
}

void CZELTreeCtrl::DragLeave() {
  const CString source = GetDragSourceId();
  const CString keys = GetDraggedKeys();
  const long shift = IsKeyDown(VK_SHIFT) ? 1 : 0, ctrl = IsKeyDown(VK_CONTROL) ? 1 : 0;
  FireTreeEvent([&] { FireOnDragExit(source, keys, shift, ctrl); });
  InvalidateDropMarks();
  m_bDragOver = FALSE;
  m_pDragOverRow = nullptr;
  m_pDropOnItem = m_pDropBeforeItem = m_pDropAfterItem = nullptr;
  if (GetDragState().pTarget == this) GetDragState().pTarget = nullptr;
}

void CZELTreeCtrl::FinishDrop() {
  m_bDragOver = FALSE;
  m_pDragOverRow = nullptr;
  m_pDropOnItem = m_pDropBeforeItem = m_pDropAfterItem = nullptr;
  if (GetDragState().pTarget == this) GetDragState().pTarget = nullptr;
  ClearDraggedItems();
}

BOOL CZELTreeCtrl::Drop(COleDataObject* pDataObject, DROPEFFECT, CPoint) {
  if (pDataObject != nullptr && m_cfFileGroupDescriptor != 0 &&
      pDataObject->IsDataAvailable(m_cfFileGroupDescriptor)) {
    DropMessages(pDataObject);
    FinishDrop();
    return TRUE;
  }
  if (!m_bDropAllowed || (m_nDropBehavior != kDropControl && !m_bDropOnItem)) {
    FinishDrop();
    return FALSE;
  }

  // Insert places before the before item unless the after item lies deeper.
  const BOOL before = m_pDropBeforeItem != nullptr &&
                      (m_pDropAfterItem == nullptr ||
                       m_pDropAfterItem->GetLevel() <= m_pDropBeforeItem->GetLevel());
  CString destKey, action;
  if (m_nDropBehavior == kDropAdd && m_pDropOnItem != nullptr) {
    destKey = m_pDropOnItem->GetKey();
    action = L"Add";
  } else if (m_nDropBehavior == kDropInsert && before) {
    destKey = m_pDropBeforeItem->GetKey();
    action = L"Before";
  } else if (m_nDropBehavior == kDropInsert && m_pDropAfterItem != nullptr) {
    destKey = m_pDropAfterItem->GetKey();
    action = L"After";
  }

  DragState& drag = GetDragState();
  CZELTreeCtrl* pSource = dynamic_cast<CZELTreeCtrl*>(drag.pSource);
  if (pSource != nullptr && m_nAutoDrop != 0 && m_nDropBehavior != kDropNone && m_bDropOnItem) {
    // The list is copied: a move within this tree rebuilds what it points into.
    CZELTreeItemList items;
    items.Copy(drag.items);
    if (m_nDropBehavior == kDropControl)
      pSource->TransferItems(items, this, FALSE, TRUE);
    else if (m_nDropBehavior == kDropAdd)
      pSource->SendItemsTo(items, this, m_pDropOnItem, kActionAdd, FALSE, TRUE);
    else if (before)
      pSource->SendItemsTo(items, this, m_pDropBeforeItem, kActionBefore, FALSE, TRUE);
    else if (m_pDropAfterItem != nullptr)
      pSource->SendItemsTo(items, this, m_pDropAfterItem, kActionAfter, FALSE, TRUE);
  }
  InvalidateDropMarks();

  const CString source = GetDragSourceId();
  const CString keys = GetDraggedKeys();
  const long shift = IsKeyDown(VK_SHIFT) ? 1 : 0, ctrl = IsKeyDown(VK_CONTROL) ? 1 : 0;
  FireTreeEvent([&] { FireOnDrop(source, keys, destKey, action, shift, ctrl); });
  FinishDrop();
  return TRUE;
}

// --- Dropped Outlook messages -------------------------------------------------------

CString CZELTreeCtrl::FormatMessageInfo(COutlookMsgMessage& message) {
  CString sender = message.GetSender().GetEmail();
  if (sender.IsEmpty()) sender = message.GetSenderRepresenting().GetEmail();
  const CString fields[] = {
      sender,
      message.GetRecipients(COutlookMsgRecipient::kTo),
      message.GetRecipients(COutlookMsgRecipient::kCc),
      message.GetRecipients(COutlookMsgRecipient::kBcc),
      message.GetSubject(),
      message.GetBody(),
      CZELDataDateTime(message.GetSentDate()).GetInternal(),
  };
  CString info;
  for (size_t i = 0; i < _countof(fields); ++i) {
    if (i > 0) info += g_chVM;
    info += fields[i];
  }
  return info;
}

void CZELTreeCtrl::DropMessages(COleDataObject* pDataObject) {
  HGLOBAL hDescriptor = pDataObject->GetGlobalData(m_cfFileGroupDescriptor);
  if (hDescriptor == nullptr) return;
  // The count as the block can hold it: a descriptor claiming more items
  // than it has records names no more.
  UINT count = 0;
  const SIZE_T size = ::GlobalSize(hDescriptor);
  if (const auto* pGroup = static_cast<const FILEGROUPDESCRIPTORW*>(::GlobalLock(hDescriptor))) {
    if (size >= sizeof(UINT)) {
      const SIZE_T records = (size - sizeof(UINT)) / sizeof(FILEDESCRIPTORW);
      count = static_cast<UINT>(std::min<SIZE_T>(pGroup->cItems, records));
    }
    ::GlobalUnlock(hDescriptor);
  }
  ::GlobalFree(hDescriptor);

  for (UINT i = 0; i < count; ++i) {
    FORMATETC fe = {m_cfFileContents, nullptr, DVASPECT_CONTENT, static_cast<LONG>(i),
                    TYMED_HGLOBAL | TYMED_ISTREAM | TYMED_ISTORAGE};
    STGMEDIUM medium = {};
    if (!pDataObject->GetData(m_cfFileContents, &medium, &fe)) continue;
    if (medium.tymed != TYMED_ISTORAGE || medium.pstg == nullptr) {
      ::ReleaseStgMedium(&medium);
      continue;
    }
    WCHAR dir[MAX_PATH + 1] = {};
    WCHAR path[MAX_PATH + 1] = {};
    const DWORD dirLength = ::GetTempPathW(MAX_PATH, dir);
    if (dirLength == 0 || dirLength > MAX_PATH || ::GetTempFileNameW(dir, L"msg", 0, path) == 0) {
      ::ReleaseStgMedium(&medium);
      continue;
    }
    m_tempFiles.Add(path);
    CString info;
    try {
      COutlookMsgMessage message(medium.pstg);
      message.SaveToFile(path);
      info = FormatMessageInfo(message);
    } catch (...) {
      // A damaged message still gets its event, with what was read.
    }
    const CString file(path);
    FireOnOutlookMsgDrop(info, file);
    ::ReleaseStgMedium(&medium);
  }
}
