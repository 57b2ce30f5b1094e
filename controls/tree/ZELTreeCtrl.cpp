/*
 * Runs the tree object from construction to destruction and holds its operations on items,
 * expansion, checks and selection. Items hang under m_itemRoot and are also entered in m_mapItems
 * by normalized key; shown items and rows are derived from them and point back into them. Anything
 * that deletes items must therefore drop the layout, the selection and the loose pointers first,
 * as RemoveAllItems does. Selection changes follow one pattern: take a snapshot, change the set,
 * fire the event if the set differs. A second, process-wide map finds whole trees by id.
 */
#include "controls/tree/ZELTreeCtrl.h"

#include <wchar.h>

#include <vector>

#include "server/ZELVersionExchange.h"
#include "mfc/ole/Members.h"

namespace {

// The trees of the process by upper-cased CtrlEntId; user-interface thread.
CMap<CString, LPCWSTR, CZELTreeCtrl*, CZELTreeCtrl*> g_mapTrees;

// -1 until the first tree window asks.
int g_nGdiplusAvailable = -1;

// Null counts as empty text. Both storing and looking up a tree id go through here, which is what
// makes the id match in any case.
CString Upper(LPCWSTR text) {
  CString s(text ? text : L"");
  s.MakeUpper();
  return s;
}

}  // namespace

IMPLEMENT_ZEL_CONTROL(CZELTreeCtrl, "ZEL.Tree.1", CLSID_ZELTree, IDS_ZELTREE, IDB_ZELTREE)

#define ZEL_CONTROL_CLASS CZELTreeCtrl
#define ZEL_CONTROL_MEMBERS "controls/tree/ZELTreeMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELTreeCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGING()
ON_WM_SETCURSOR()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONUP()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONDBLCLK()
ON_WM_MBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONDBLCLK()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_MESSAGE(ZEL_WM_QUERYESCAPE, OnQueryEscape)
END_MESSAGE_MAP()

CZELTreeCtrl::CZELTreeCtrl() : m_dwDragTick(::GetTickCount()) {
  // These calls replace defaults set in the class declaration: the two hot text colours start
  // there as highlight text and end up as None.
  InitializeIIDs(&DIID__DZELTree, &DIID__DZELTreeEvents);
  m_fillBackground.ParseText(L"Window");
  m_clrHotText.Parse(L"None");
  m_clrHotSelText.Parse(L"None");
  // Expanded before any window too: a script's tree shows its top items.
  m_itemRoot.SetExpanded(TRUE);
}

// A tree that had no window gets no OnDestroy, so the waiting and the unregistering are done here
// as well. The wait comes first because a worker may still be using this tree through its job.
// After an OnDestroy the second RemoveFromMap finds no entry naming this tree and changes nothing.
CZELTreeCtrl::~CZELTreeCtrl() {
  WaitForAnimations();
  RemoveFromMap();
  ForgetDragOfThisTree();
  m_rows.RemoveAll();
}

void CZELTreeCtrl::DoPropExchange(CPropExchange* pPX) { ZELExchangeVersionOnly(pPX); }

// The answer is worked out once per process and kept: -1 means not asked yet, then 0 or 1. Loading
// the library as a data file tests that it can be found without running its start-up code.
BOOL CZELTreeCtrl::IsGdiplusAvailable() {
  if (g_nGdiplusAvailable < 0) {
    HMODULE h = ::LoadLibraryExW(L"Gdiplus.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    g_nGdiplusAvailable = h != nullptr ? 1 : 0;
    if (h != nullptr) ::FreeLibrary(h);
  }
  return g_nGdiplusAvailable == 1;
}

// --- Window life -------------------------------------------------------------

int CZELTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_tooltip.Create(this)) return -1;
  m_itemRoot.SetExpanded(TRUE);

  // Whatever border the window was created with, it ends with the sunken client edge and no plain
  // border. Style bits alone do not redraw the frame, hence the recalculation after them.
  ModifyStyle(WS_BORDER, 0);
  ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  m_nBorderType = kBorderXP;
  ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  RecalcFrame();

  // Windows gives the same number to the same format name throughout a session, so trees in
  // different processes recognise each other's data.
  m_cfTree = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"ZEL_TREE_CONTROL"));
  m_cfFileGroupDescriptor =
      static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"FileGroupDescriptorW"));
  m_cfFileContents = static_cast<CLIPFORMAT>(::RegisterClipboardFormatW(L"FileContents"));

  // Without OLE in the host thread the tree simply takes no drops.
  m_dropTarget.SetTree(this);
  m_dropTarget.Register(this);

  IsGdiplusAvailable();
  m_editManager.Create(this, m_hWndHost);
  m_glyphImages[kGlyphClose].LoadFromResource(AfxGetResourceHandle(), IDR_ZELTREE_CROSS);
  return 0;
}

void CZELTreeCtrl::OnDestroy() {
  // The open edit is dropped, not applied. The box still exists at this point, because a parent
  // receives WM_DESTROY before its child windows are destroyed.
  if (m_editManager.IsEditing()) m_editManager.GetCurrent().ShowWindow(SW_HIDE);
  m_pEditItem = nullptr;
  m_pEditRow = nullptr;
  m_pHotItem = nullptr;
  m_selection.Clear();
  RemoveAllItems();
  for (int i = 0; i < m_tempFiles.GetSize(); ++i) ::DeleteFileW(m_tempFiles[i]);
  m_tempFiles.RemoveAll();
  RemoveFromMap();
  m_dropTarget.Revoke();
  // This wait stays ahead of the base class call, while the tree's window still exists: a worker
  // that is destroying its image window may send messages here, and the wait answers them.
  WaitForAnimations();
  CZELOleBase::OnDestroy();
}

void CZELTreeCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  m_animBuffer.Stop();
  // The height decides how many rows fit, so a change of width alone needs no new rows. Going from
  // 300x200 to 400x200 updates the scroll bars; going to 400x250 builds the rows again. The new
  // height is stored before BuildRows, so a WM_SIZE arriving during it with that same height takes
  // the short branch.
  if (cy == m_nLastHeight)
    UpdateScrollBars();
  else {
    m_nLastHeight = cy;
    BuildRows();
  }
  m_nLastWidth = cx;
  m_nLastHeight = cy;
  // The edit box follows the text rectangle of its row. Without a row there is no place to move it
  // to, and it stays where it is.
  if (m_editManager.IsEditing() && m_pEditRow != nullptr) {
    const CRect& rc = m_pEditRow->m_rcTextRight;
    m_editManager.Move(rc.left, rc.top, rc.right, rc.bottom, rc.Width(), rc.Height());
  }
}

void CZELTreeCtrl::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  CZELOleBase::OnWindowPosChanging(lpwndpos);
  if (m_editManager.IsEditing()) m_editManager.GetCurrent().Invalidate(TRUE);
}

BOOL CZELTreeCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // The hand appears for a hyperlink that can actually be clicked, so the item must be selectable
  // and enabled too. Returning TRUE ends the cursor handling; otherwise the base class would set
  // its own cursor over this one.
  if (m_pHotItem != nullptr && m_bPointerOverItem) {
    const CZELTreeItemStyle& style = m_pHotItem->GetStyle();
    if (style.HasFlag(CZELTreeItemStyle::kHyperlink) &&
        style.HasFlag(CZELTreeItemStyle::kSelectable) &&
        style.HasFlag(CZELTreeItemStyle::kEnabled)) {
      static HCURSOR s_hHand = ::LoadCursorW(nullptr, IDC_HAND);
      ::SetCursor(s_hHand);
      return TRUE;
    }
  }
  return CZELOleBase::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CZELTreeCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  // The editors have consecutive ids from kFirstId. Their notifications stop here and do not reach
  // the base class, whatever the code.
  if (id >= CZELTreeEditManager::kFirstId &&
      id < CZELTreeEditManager::kFirstId + CZELTreeEditManager::kEditorCount) {
    // Losing the focus does not end an edit at this point; kEditEnded does.
    if (code == EN_KILLFOCUS) return TRUE;
    if (code == kEditEnded) {
      // The item is remembered before the members are cleared, so that its row can be repainted
      // once the box no longer covers it.
      CZELTreeItem* pItem = m_pEditItem;
      m_editManager.GetCurrent().ShowWindow(SW_HIDE);
      m_pEditItem = nullptr;
      m_pEditRow = nullptr;
      InvalidateItem(pItem);
      return TRUE;
    }
    return FALSE;
  }
  return CZELOleBase::OnCommand(wParam, lParam);
}

// --- The tree map --------------------------------------------------------------

CZELTreeCtrl* CZELTreeCtrl::FindTree(LPCWSTR lpszCtrlEntId) {
  CZELTreeCtrl* p = nullptr;
  return g_mapTrees.Lookup(Upper(lpszCtrlEntId), p) ? p : nullptr;
}

void CZELTreeCtrl::RemoveFromMap() {
  if (m_strCtrlEntId.IsEmpty()) return;
  CZELTreeCtrl* p = nullptr;
  // The entry may belong to another tree by now. If tree A registers as X and tree B then does the
  // same, the entry names B, and A's removal must leave it alone.
  if (g_mapTrees.Lookup(m_strCtrlEntId, p) && p == this) g_mapTrees.RemoveKey(m_strCtrlEntId);
}

void CZELTreeCtrl::SetCtrlEntId(LPCWSTR lpszCtrlEntId) {
  // The old entry is removed while m_strCtrlEntId still holds the old id, since that member is the
  // key it is found by.
  RemoveFromMap();
  m_strCtrlEntId = Upper(lpszCtrlEntId);
  // An empty id names no tree.
  if (!m_strCtrlEntId.IsEmpty()) g_mapTrees.SetAt(m_strCtrlEntId, this);
}

// --- Items -----------------------------------------------------------------------

CZELTreeItem* CZELTreeCtrl::FindItem(LPCWSTR lpszKey) {
  // A null key gets length 0 and so finds the root, like an empty one.
  return FindItem(lpszKey, lpszKey != nullptr ? wcslen(lpszKey) : 0);
}

CZELTreeItem* CZELTreeCtrl::FindItem(LPCWSTR lpszKey, size_t length) {
  if (lpszKey == nullptr || length == 0) return &m_itemRoot;
  CZELTreeItem* p = nullptr;
  // Short keys, the usual ones, are upper-cased on the stack as CString
  // would upper-case them, without making a string; ASCII ones without the
  // run time's call per unit.
  WCHAR buffer[64];
  // The buffer needs one unit for the terminator: a key of 63 units still fits, one of 64 takes
  // the CString path.
  if (length >= _countof(buffer))
    return m_mapItems.Lookup(Upper(CString(lpszKey, static_cast<int>(length))), p) ? p : nullptr;
  if (!CZELTreeKeyMap::NormalizeAscii(lpszKey, length, buffer)) {
    // The whole key is copied afresh, so whatever NormalizeAscii wrote before giving up does not
    // matter. The terminator is there for _wcsupr; the lookup itself goes by length.
    wmemcpy(buffer, lpszKey, length);
    buffer[length] = L'\0';
    _wcsupr(buffer);
  }
  return m_mapItems.Lookup(std::wstring_view(buffer, length), p) ? p : nullptr;
}

int CZELTreeCtrl::AddItem(CZELTreeItem* pParent, CZELTreeItem* pItem) {
  // An empty key is refused because FindItem reserves it for the root.
  if (pItem == nullptr || pItem->GetKey().IsEmpty()) return -1;
  const CString key = CZELTreeKeyMap::Normalize(pItem->GetKey());
  CZELTreeItem* pOld = nullptr;
  // Duplicates are refused before the item is attached, and the key is entered after the parent
  // has accepted it. A failed call therefore leaves tree and map as they were.
  if (m_mapItems.Lookup(key, pOld)) return -1;
  const int index = (pParent != nullptr ? pParent : &m_itemRoot)->AddChild(pItem);
  if (index >= 0) m_mapItems.SetAt(key, pItem);
  return index;
}

void CZELTreeCtrl::ForgetLayout() {
  // Rows and shown items point into the items; they are made again.
  for (int i = 0; i < m_rows.GetSize(); ++i)
    if (m_rows[i]->m_pItem != nullptr) m_rows[i]->m_pItem->SetLocale(nullptr);
  // Both drag ranges point at rows owned by m_rows, so they are emptied before the rows go.
  m_dragCheckRows.RemoveAll();
  m_dragCloseRows.RemoveAll();
  m_rows.RemoveAll();
  m_shownItems.RemoveAll();
  m_pHotRow = m_pDragOverRow = m_pPressedCheckRow = m_pPressedCloseRow = m_pEditRow = nullptr;
}

void CZELTreeCtrl::RemoveAllItems() {
  // The edit box goes also while Redraw is off: its item is deleted below,
  // and applying the edit later would write into freed memory.
  if (m_editManager.IsEditing()) m_editManager.GetCurrent().ShowWindow(SW_HIDE);
  ForgetLayout();
  m_pFocusItem = m_pHotItem = m_pDropOnItem = m_pDropBeforeItem = m_pDropAfterItem = nullptr;
  m_pTooltipItem = m_pEditItem = nullptr;
  // The pointer is cleared before the balloon is hidden, so that code running during the hide
  // finds no item.
  if (m_pBalloonItem != nullptr) {
    m_pBalloonItem = nullptr;
    HideCallOut();
  }
  m_nHitPart = kHitNone;
  // Unlike in SelectItem, the snapshot is taken after the clearing: it must not hold items that
  // are about to be deleted. No selection event is fired here.
  m_selection.Clear();
  m_selection.SetAnchor(nullptr);
  m_selection.TakeSnapshot();
  m_tooltip.Hide();
  ForgetDraggedItemsOfThisTree();
  // The map lets go of the keys it shares with the items first, so that
  // each key is freed with its item, in the order they were made, rather
  // than in the table's scattered order.
  m_mapItems.RemoveAll();
  m_itemRoot.RemoveAllChildren(TRUE);
  m_nContentWidth = m_nContentHeight = 0;
  RebuildShownItems();
}

// --- Events ----------------------------------------------------------------------

CString CZELTreeCtrl::GetSelectionKeys() const {
  CString keys;
  for (int i = 0; i < m_selection.GetCount(); ++i) {
    if (i > 0) keys += L',';
    keys += m_selection.GetAt(i)->GetKey();
  }
  return keys;
}

void CZELTreeCtrl::FireSelChange() {
  // The text is built before the event starts, so a handler that changes the selection does not
  // change the keys it was given.
  const CString keys = GetSelectionKeys();
  FireTreeEvent([&] { FireOnSelChange(keys); });
}

// --- Expansion, check and selection --------------------------------------------

void CZELTreeCtrl::SetFocusItem(CZELTreeItem* pItem) {
  // The row is repainted for the old item before the pointer moves and for the new one after it,
  // so the focus mark leaves one and appears on the other.
  InvalidateItem(m_pFocusItem);
  m_pFocusItem = pItem;
  InvalidateItem(m_pFocusItem);
}

void CZELTreeCtrl::SelectItem(CZELTreeItem* pItem, BOOL bExtend) {
  if (pItem == nullptr) return;
  CZELTreeItem* pAnchor = m_selection.GetAnchor();
  const int a = pAnchor != nullptr ? pAnchor->GetRowNumber() : -1;
  const int b = pItem->GetRowNumber();
  // A range needs a mode other than Single, a focus item and an anchor, and both ends among the
  // shown items; a negative row number falls back to selecting the one item.
  if (m_nSelectBehavior != kSelectSingle && bExtend && m_pFocusItem != nullptr &&
      pAnchor != nullptr && a >= 0 && b >= 0) {
    m_selection.TakeSnapshot();
    InvalidateSelectedItems();
    m_selection.Clear();
    // The range runs from the anchor towards the item, in either direction. With the anchor at row
    // 5 and the item at row 2, rows 5, 4, 3 and 2 are selected in that order, which is also the
    // order of the keys in the event. Leaving the loop after selecting row b makes equal ends
    // select one row.
    const int step = a <= b ? 1 : -1;
    for (int i = a;; i += step) {
      m_selection.Select(m_shownItems[i]);
      if (i == b) break;
    }
    // The original anchor is put back, so the next extended selection starts from the same item.
    m_selection.SetAnchor(pAnchor);
  } else {
    InvalidateSelectedItems();
    m_selection.TakeSnapshot();
    m_selection.Clear();
    m_selection.Select(pItem);
    m_selection.SetAnchor(pItem);
  }
  // The earlier call marked the old selection for repainting; this one marks the new.
  InvalidateSelectedItems();
  if (m_selection.HasChanged()) FireSelChange();
}

void CZELTreeCtrl::ExpandItem(CZELTreeItem* pItem, BOOL bExpand) {
  // The root stays expanded: its children are the tree's top level.
  if (pItem == nullptr || pItem == &m_itemRoot) return;
  const CZELTreeItemStyle& style = pItem->GetStyle();
  if (!style.HasFlag(CZELTreeItemStyle::kExpandable) || !style.HasFlag(CZELTreeItemStyle::kEnabled))
    return;
  pItem->SetExpanded(bExpand);
  // In Single mode the collapsed item takes over a selection that its collapse has hidden.
  if (!bExpand && m_nSelectBehavior == kSelectSingle) {
    if (m_selection.RemoveCollapsed() > 0) m_selection.Select(pItem);
    FireSelChange();
  }
  // The focus climbs one parent at a time until it reaches a shown item. With C inside B inside A,
  // collapsing A moves the focus from C to B and then to A.
  while (m_pFocusItem != nullptr && m_pFocusItem->IsHidden())
    SetFocusItem(m_pFocusItem->GetParent());
  RebuildShownItems();
  // RDW_UPDATENOW paints at once, so the new state is on screen before the event handler runs.
  if (GetSafeHwnd() != nullptr && m_bRedraw)
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  // Key and state are copied first because the handler may delete the item; pItem is not used
  // after the event.
  const CString key = pItem->GetKey();
  const long expanded = pItem->IsExpanded() ? 1 : 0;
  FireTreeEvent([&] { FireOnItemExpand(key, expanded); });
}

void CZELTreeCtrl::ApplyCheckBehavior(CZELTreeItem* pItem) {
  if (pItem == nullptr) return;
  if (m_nCheckBehavior == kCheckNone && !m_bCheckSelectionLink) return;
  // Children are set before the ancestors are updated, so that the ancestors are worked out from
  // the final states below them.
  if (m_nCheckBehavior == kCheckChildren || m_nCheckBehavior == kCheckBoth)
    pItem->SetChildrenChecked(pItem->HasState(CZELTreeItem::kChecked));
  if (m_nCheckBehavior == kCheckParents || m_nCheckBehavior == kCheckBoth)
    pItem->UpdateAncestorChecks();
  if (m_nCheckBehavior != kCheckNone) InvalidateCheckBoxes();
  if (!m_bCheckSelectionLink) return;

  InvalidateSelectedItems();
  if (m_nSelectBehavior == kSelectSingle) {
    m_selection.TakeSnapshot();
    m_selection.Clear();
    m_selection.Select(pItem);
  } else if (m_nSelectBehavior == kSelectMulti || m_nSelectBehavior == kSelectToggle) {
    m_selection.TakeSnapshot();
    // Depth first from the root's children, on a stack of our own.
    std::vector<CZELTreeItem*> stack;
    // Pushing in reverse makes items come off in tree order: children 1, 2, 3 go on as 3, 2, 1,
    // and 1 is handled with its whole subtree before 2.
    for (int i = m_itemRoot.GetChildCount() - 1; i >= 0; --i)
      stack.push_back(m_itemRoot.GetChild(i));
    while (!stack.empty()) {
      CZELTreeItem* p = stack.back();
      stack.pop_back();
      const BOOL checked = p->GetCheckState() == CZELTreeItem::kCheckedState;
      // A check state other than kCheckedState counts as unchecked and takes the item out of the
      // selection. A checked item joins it if it is selectable and enabled; one already selected
      // is left as it is.
      if (!checked) {
        if (p->HasState(CZELTreeItem::kSelected)) m_selection.Deselect(p);
      } else if (!p->HasState(CZELTreeItem::kSelected)) {
        const CZELTreeItemStyle& style = p->GetStyle();
        if (style.HasFlag(CZELTreeItemStyle::kSelectable) &&
            style.HasFlag(CZELTreeItemStyle::kEnabled))
          m_selection.Select(p);
      }
      for (int i = p->GetChildCount() - 1; i >= 0; --i) stack.push_back(p->GetChild(i));
    }
  } else {
    // With selection switched off, checks change no selection and fire no selection event.
    return;
  }
  if (m_selection.HasChanged()) FireSelChange();
  InvalidateSelectedItems();
}

// Takes the range mark off the items and repaints their check boxes. The list borrows its rows
// from m_rows, so this has to run while those rows still exist.
void CZELTreeCtrl::ClearDragCheckRange() {
  if (!m_bDragCheck) return;
  for (int i = 0; i < m_dragCheckRows.GetSize(); ++i) {
    CZELTreeLocale* row = m_dragCheckRows[i];
    if (row->m_pItem != nullptr) row->m_pItem->SetState(CZELTreeItem::kInDragCheckRange, FALSE);
    if (m_bRedraw && GetSafeHwnd() != nullptr) InvalidateRect(&row->m_rcCheckBox, FALSE);
  }
  m_dragCheckRows.RemoveAll();
}

// The counterpart of ClearDragCheckRange for close buttons, with its own list, item state and
// rectangle.
void CZELTreeCtrl::ClearDragCloseRange() {
  if (!m_bDragClose) return;
  for (int i = 0; i < m_dragCloseRows.GetSize(); ++i) {
    CZELTreeLocale* row = m_dragCloseRows[i];
    if (row->m_pItem != nullptr) row->m_pItem->SetState(CZELTreeItem::kInDragCloseRange, FALSE);
    if (m_bRedraw && GetSafeHwnd() != nullptr) InvalidateRect(&row->m_rcClose, FALSE);
  }
  m_dragCloseRows.RemoveAll();
}

// --- The helpers' callbacks --------------------------------------------------------
// The drag image and the drop handling are in ZELTreeCtrlDrag.cpp.

int CZELTreeCtrl::GetHorzScrollPos() {
  // Without a window or a horizontal scroll bar nothing can be scrolled sideways, so the offset is
  // 0 whatever position was stored earlier.
  if (GetSafeHwnd() == nullptr || (GetStyle() & WS_HSCROLL) == 0) return 0;
  return GetScrollPos(SB_HORZ);
}
