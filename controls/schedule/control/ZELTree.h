// CZELTree: a tree window with in-tree drag and drop (a drag image,
// auto-scroll in the edge zones and auto-expand of collapsed items while
// dragging), check boxes drawn by custom draw from a two-frame picture or
// as flat system boxes, per-item text colours, and a double-buffered paint.
// Derived trees decide what may be dragged and dropped.
#pragma once

#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <map>

#include "core/graphics/ZELImage.h"
#include "mfc/Win.h"
#include "mfc/win/TreeCtrl.h"

// Notifications to the parent (WM_NOTIFY).
inline constexpr int TREEN_CHECKCHANGED = -500;  // NMTREECHECK
inline constexpr int TREEN_CLICK = -501;         // a bare NMHDR
#ifndef NM_RDBLCLK
#define NM_RDBLCLK (NM_FIRST - 6)
#endif

struct NMTREECHECK {
  NMHDR hdr;
  HTREEITEM hItem;
  int nNewCheck;  // 0 or 1
};

class CZELTree : public CTreeCtrl {
  DECLARE_DYNAMIC(CZELTree)
 public:
  static constexpr UINT_PTR kScrollTimer = 1;

  CZELTree() = default;
  ~CZELTree() override;

  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;

  // The two frames (unchecked, checked) of the check-box picture from a
  // bitmap resource; without it the boxes are flat system boxes.
  BOOL LoadCheckBoxImage(HMODULE hModule, UINT nID);
  BOOL HasCheckBoxImage() const { return !m_checkImage.IsEmpty(); }

  // An item shows a check box once it has a state (0 or 1); -1 removes it.
  void SetItemCheck(HTREEITEM hItem, int nCheck);
  // -1 for an item without a check box.
  int GetItemCheck(HTREEITEM hItem) const;
  // CLR_NONE removes the item's own colour.
  void SetItemTextColor(HTREEITEM hItem, COLORREF clr);
  // CLR_NONE for an item without its own colour.
  COLORREF GetItemTextColor(HTREEITEM hItem) const;

  // The check box of a row: at the row's right end.
  CRect GetCheckBoxRect(const CRect& rcRow) const;

  HTREEITEM CopyBranch(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hInsertAfter = TVI_LAST);
  void CopyChildren(HTREEITEM hNewParent, HTREEITEM hItem);
  void ExpandBranch(HTREEITEM hItem);

  BOOL IsDragging() const { return m_bDragging; }

  UINT m_nFirstScrollDelay = 400;
  int m_nScrollZone = 10;
  UINT m_nScrollRepeat = 100;

 protected:
  virtual BOOL CanDrag(HTREEITEM) { return TRUE; }
  virtual BOOL CanDrop(HTREEITEM, HTREEITEM) { return TRUE; }
  virtual void OnDrop(HTREEITEM, HTREEITEM) {}
  virtual BOOL OnBeginDrag(HTREEITEM) { return TRUE; }
  virtual void OnCancelDrag(HTREEITEM) {}
  // The position of the current message in client coordinates.
  virtual CPoint GetMessagePoint() const;

  // Ends a drag at the point: the drop or the cancel.
  void EndDrag(CPoint point);
  LRESULT NotifyParent(NMHDR& hdr);

  afx_msg void OnBeginDragNotify(NMHDR* pHdr, LRESULT* pResult);
  afx_msg void OnCustomDraw(NMHDR* pHdr, LRESULT* pResult);
  afx_msg void OnClickNotify(NMHDR* pHdr, LRESULT* pResult);
  afx_msg BOOL OnDeleteItemNotify(NMHDR* pHdr, LRESULT* pResult);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  DECLARE_MESSAGE_MAP()

  BOOL m_bDragging = FALSE;
  CImageList* m_pDragImage = nullptr;
  CZELImage m_checkImage;
  HTREEITEM m_hDragItem = nullptr;
  std::map<HTREEITEM, int> m_checks;
  std::map<HTREEITEM, COLORREF> m_colors;

 private:
  void UpdateDropTarget(CPoint point);
  BOOL ScrollZone(CPoint point, int nCode);
};
