// CTreeCtrl: the tree view's messages.
#include "mfc/win/TreeCtrl.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

CTreeCtrl::~CTreeCtrl() = default;

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CTreeCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         UINT nID) {
  // Registers the tree view class, without which the window could not be created.
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TREEVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  return CWnd::CreateEx(dwExStyle, WC_TREEVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct) {
  return reinterpret_cast<HTREEITEM>(
      SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}

// nMask says which of the item values count; the tree ignores a field whose TVIF_ bit is missing.
// The shorter overloads rely on this when they pass zeros for what they do not set.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage,
                                UINT nState, UINT nStateMask, LPARAM lParam, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
  TVINSERTSTRUCTW tvis = {};
  tvis.hParent = hParent;
  tvis.hInsertAfter = hInsertAfter;
  tvis.item.mask = nMask;
  tvis.item.pszText = const_cast<LPWSTR>(lpszItem);
  tvis.item.iImage = nImage;
  tvis.item.iSelectedImage = nSelectedImage;
  tvis.item.state = nState;
  tvis.item.stateMask = nStateMask;
  tvis.item.lParam = lParam;
  return InsertItem(&tvis);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
  return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage,
                    0, 0, 0, hParent, hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
  return SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(hItem)) != 0;
}

// Deleting TVI_ROOT removes every item in the tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
UINT CTreeCtrl::GetIndent() const { return static_cast<UINT>(SendMessage(TVM_GETINDENT)); }
void CTreeCtrl::SetIndent(UINT nIndent) { SendMessage(TVM_SETINDENT, nIndent); }
UINT CTreeCtrl::GetVisibleCount() const {
  return static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT));
}

// The getters for related, visible and selected items all end here, and nCode picks the relation.
// A null result means there is no such item, which is how a walk over siblings ends.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
  return reinterpret_cast<HTREEITEM>(
      SendMessage(TVM_GETNEXTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
}
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const {
  return GetNextItem(hItem, TVGN_NEXT);
}
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const {
  return GetNextItem(hItem, TVGN_PREVIOUS);
}
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
  return GetNextItem(hItem, TVGN_PARENT);
}
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
// hItem must itself be visible for this code, and likewise in GetPrevVisibleItem.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const {
  return GetNextItem(hItem, TVGN_NEXTVISIBLE);
}
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const {
  return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE);
}
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }

// Reads the tree's child flag rather than looking for a child, so an item inserted with cChildren
// set counts as a parent before it has any. A failed query also gives FALSE.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
  TVITEMW item = {};
  item.mask = TVIF_CHILDREN | TVIF_HANDLE;
  item.hItem = hItem;
  if (!GetItem(&item)) return FALSE;
  return item.cChildren != 0;
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode) {
  return SendMessage(TVM_SELECTITEM, nCode, reinterpret_cast<LPARAM>(hItem)) != 0;
}
// A null hItem clears the selection; in SelectDropTarget it removes the drop highlight.
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }

// nCode is a TVE_ action such as TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE.
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
  return SendMessage(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem)) != 0;
}
// FALSE is not a sign of failure: the tree answers nonzero only when it scrolled without expanding
// any item.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
  return SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hItem)) != 0;
}

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const {
  return SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(pItem)) != 0;
}
BOOL CTreeCtrl::SetItem(TVITEM* pItem) {
  return SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(pItem)) != 0;
}
BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage,
                        int nSelectedImage, UINT nState, UINT nStateMask, LPARAM lParam) {
  TVITEMW item = {};
  item.hItem = hItem;
  // TVIF_HANDLE is added here, so callers name only the values they want changed. Fields outside
  // the mask keep their present values in the tree.
  item.mask = nMask | TVIF_HANDLE;
  item.pszText = const_cast<LPWSTR>(lpszItem);
  item.iImage = nImage;
  item.iSelectedImage = nSelectedImage;
  item.state = nState;
  item.stateMask = nStateMask;
  item.lParam = lParam;
  return SetItem(&item);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
  // The tree cuts a label to the buffer it is given: grow until it fits.
  for (int cch = 256;; cch *= 4) {
    CString text;
    TVITEMW item = {};
    item.hItem = hItem;
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.pszText = text.GetBuffer(cch);
    item.cchTextMax = cch;
    const BOOL ok = GetItem(&item);
    // The tree may answer a pointer to its own copy instead of filling ours.
    if (ok && item.pszText && item.pszText != text.GetString()) {
      // Copied first, because the pointer belongs to the tree; our own buffer is then released as
      // empty.
      CString own(item.pszText);
      text.ReleaseBuffer(0);
      return own;
    }
    // -1 takes the length from the terminator the tree wrote. After a failure the buffer's content
    // means nothing, so the length is set to 0.
    text.ReleaseBuffer(ok ? -1 : 0);
    // A text shorter than cch - 1 cannot have been cut. One of exactly cch - 1 characters may be
    // complete or cut, so it is read again with more room, until the size cap ends the loop.
    if (!ok || text.GetLength() < cch - 1 || cch >= (1 << 20)) return text;
  }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
  return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
  TVITEMW item = {};
  item.hItem = hItem;
  item.mask = TVIF_PARAM | TVIF_HANDLE;
  // 0 stands for a failed query as well as for stored data of 0.
  if (!GetItem(&item)) return 0;
  return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
  return SetItem(hItem, TVIF_PARAM, nullptr, 0, 0, 0, 0, static_cast<LPARAM>(dwData));
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  TVITEMW item = {};
  item.hItem = hItem;
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
  // On failure both output arguments keep their old values.
  if (!GetItem(&item)) return FALSE;
  nImage = item.iImage;
  nSelectedImage = item.iSelectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
  return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0, 0);
}

// The tree may report bits that were not asked for, so the answer is masked again.
UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
  return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem),
                                       static_cast<LPARAM>(nStateMask))) &
         nStateMask;
}

// nStateMask selects the bits to change and nState gives their new values: TVIS_BOLD in both makes
// the item bold, while 0 with the mask TVIS_BOLD makes it normal again.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
  return SetItem(hItem, TVIF_STATE, nullptr, 0, 0, nState, nStateMask, 0);
}

// The rectangle is both input and output, so lpRect must not be null. On 64-bit Windows the handle
// covers left and top together. When the result is FALSE, as for an item under a collapsed parent,
// the rectangle holds no usable coordinates.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
  // The message takes the item's handle in the rectangle's first field.
  *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
  return SendMessage(TVM_GETITEMRECT, bTextOnly, reinterpret_cast<LPARAM>(lpRect)) != 0;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const {
  return reinterpret_cast<HTREEITEM>(
      SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

// pt is in client coordinates. The flags are stored even when no item is hit, and then tell where
// the point lies, such as below the last item.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  TVHITTESTINFO hti = {};
  hti.pt = pt;
  HTREEITEM hItem = HitTest(&hti);
  if (pFlags) *pFlags = hti.flags;
  return hItem;
}

// nImageList is TVSIL_NORMAL for the item images or TVSIL_STATE for the state images.
CImageList* CTreeCtrl::GetImageList(int nImageList) const {
  return CImageList::FromHandle(
      reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, nImageList)));
}

// Returns the list that was set before. The tree does not destroy its image lists, so the caller
// must keep the new one alive while the tree uses it and still has to dispose of the old one.
CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageList) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
      TVM_SETIMAGELIST, nImageList, reinterpret_cast<LPARAM>(pImageList->GetSafeHandle()))));
}

// The tree makes a new image list for the drag and leaves it to the caller, who must delete the
// returned object. Null means the tree gave no image, as happens when it has no image list.
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem) {
  HIMAGELIST hList = reinterpret_cast<HIMAGELIST>(
      SendMessage(TVM_CREATEDRAGIMAGE, 0, reinterpret_cast<LPARAM>(hItem)));
  if (!hList) return nullptr;
  auto* pList = new CImageList;
  // If attaching fails, nothing else owns the handle, so it is destroyed here along with the
  // wrapper.
  if (!pList->Attach(hList)) {
    ::ImageList_Destroy(hList);
    delete pList;
    return nullptr;
  }
  return pList;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem, BOOL bRecurse) {
  return SendMessage(TVM_SORTCHILDREN, bRecurse, reinterpret_cast<LPARAM>(hItem)) != 0;
}

// The callback gets the lParam values of two items, not their handles, so the items need data that
// can be compared. pSort also names the parent whose children are sorted.
BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort) {
  return SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(pSort)) != 0;
}

// A result of -1 means the tree uses the system's window colour.
COLORREF CTreeCtrl::GetBkColor() const {
  return static_cast<COLORREF>(SendMessage(TVM_GETBKCOLOR));
}
// Returns the previous colour; passing -1 goes back to the system colour. SetTextColor works the
// same way.
COLORREF CTreeCtrl::SetBkColor(COLORREF clr) {
  return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(clr)));
}
COLORREF CTreeCtrl::GetTextColor() const {
  return static_cast<COLORREF>(SendMessage(TVM_GETTEXTCOLOR));
}
COLORREF CTreeCtrl::SetTextColor(COLORREF clr) {
  return static_cast<COLORREF>(SendMessage(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(clr)));
}
