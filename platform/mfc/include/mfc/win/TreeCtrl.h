// CTreeCtrl: the common controls' tree view ("SysTreeView32").
//
// The tree tells its parent of drags, custom drawing and clicks through
// WM_NOTIFY (TVN_BEGINDRAG, NM_CUSTOMDRAW, NM_CLICK, NM_RCLICK, NM_DBLCLK);
// the framework reflects them to the tree's own ON_NOTIFY_REFLECT entries
// first, so a derived tree can handle them itself.
#pragma once

#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include "mfc/core/Geometry.h"
#include "mfc/core/String.h"
#include "mfc/win/ImageList.h"
#include "mfc/win/Wnd.h"

class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)
 public:
  CTreeCtrl() = default;
  ~CTreeCtrl() override;

  // The class is registered on the first Create; TVS_* options in dwStyle.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID);
  using CWnd::CreateEx;

  // Insertion: hInsertAfter is an item, TVI_FIRST, TVI_LAST or TVI_SORT
  // (sorted by text among the parent's children). Null on failure.
  HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct);
  HTREEITEM InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                       UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
  HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage,
                       HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  BOOL DeleteItem(HTREEITEM hItem);  // with its children; TVI_ROOT deletes all
  BOOL DeleteAllItems();

  UINT GetCount() const;
  UINT GetIndent() const;
  void SetIndent(UINT nIndent);
  UINT GetVisibleCount() const;

  // Navigation: TVGN_* codes through GetNextItem.
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
  HTREEITEM GetChildItem(HTREEITEM hItem) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetParentItem(HTREEITEM hItem) const;
  HTREEITEM GetFirstVisibleItem() const;
  HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
  HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const;
  HTREEITEM GetSelectedItem() const;
  HTREEITEM GetDropHilightItem() const;
  HTREEITEM GetRootItem() const;
  BOOL ItemHasChildren(HTREEITEM hItem) const;

  // Selection: TVGN_CARET, TVGN_DROPHILITE or TVGN_FIRSTVISIBLE.
  BOOL Select(HTREEITEM hItem, UINT nCode);
  BOOL SelectItem(HTREEITEM hItem);  // null clears the selection
  BOOL SelectDropTarget(HTREEITEM hItem);
  BOOL SelectSetFirstVisible(HTREEITEM hItem);

  // TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE.
  BOOL Expand(HTREEITEM hItem, UINT nCode);
  BOOL EnsureVisible(HTREEITEM hItem);

  BOOL GetItem(TVITEM* pItem) const;
  BOOL SetItem(TVITEM* pItem);
  BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage,
               UINT nState, UINT nStateMask, LPARAM lParam);
  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);

  // The item's row (bTextOnly FALSE) or its label, in client coordinates;
  // FALSE when the item is not in view.
  BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
  // The item under pt (client coordinates) with the TVHT_* part in *pFlags.
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const;

  // TVSIL_NORMAL or TVSIL_STATE. Answers the list the tree used before
  // (a temporary wrapper when the framework does not own it).
  CImageList* GetImageList(int nImageList) const;
  CImageList* SetImageList(CImageList* pImageList, int nImageList);

  // A new list holding the item's drag image; the caller deletes it.
  CImageList* CreateDragImage(HTREEITEM hItem);

  // Children of hItem (TVI_ROOT for the top level) sorted by text, or by
  // the callback of pSort; bRecurse sorts every level below as well.
  BOOL SortChildren(HTREEITEM hItem, BOOL bRecurse = FALSE);
  BOOL SortChildrenCB(LPTVSORTCB pSort);

  COLORREF GetBkColor() const;
  COLORREF SetBkColor(COLORREF clr);
  COLORREF GetTextColor() const;
  COLORREF SetTextColor(COLORREF clr);
};
