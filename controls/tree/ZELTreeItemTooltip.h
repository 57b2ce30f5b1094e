// CZELTreeItemTooltip: the top-most popup a tree lays exactly over an item
// whose text the tree window cuts off. It paints in the info-tip colours,
// lets the tree draw the item into it, hides when the pointer leaves it and
// passes clicks and wheels on to the tree, so it never stands in the user's
// way. Each tree owns one; user-interface thread only.
#pragma once

#include <windows.h>

#include "controls/tree/ZELTreeAccessor.h"
#include "mfc/Win.h"

class CZELTreeItemTooltip : public CWnd {
  friend class CZELTreeItemTooltipTestAccess;

 public:
  CZELTreeItemTooltip() = default;
  ~CZELTreeItemTooltip() override;

  // Makes the popup anew (hidden, no owner) for the tree; false when the
  // window cannot be made.
  BOOL Create(IZELTreeAccessor* tree);
  // Lays the popup over the rectangle (screen coordinates) without
  // activating it and paints it at once; nothing for a null item.
  void Show(CZELTreeItem* item, int left, int top, int right, int bottom, BOOL fullRow);

  // Hides the popup and forgets its item (the tree deletes items).
  void Hide();
  CZELTreeItem* GetItem() const { return m_pItem; }

 protected:
  // Button and wheel messages hide the popup and go on to the tree at the
  // same place.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  DECLARE_MESSAGE_MAP()

 private:
  BOOL m_bFullRow = FALSE;
  BOOL m_bTrackingLeave = FALSE;
  IZELTreeAccessor* m_pTree = nullptr;
  CZELTreeItem* m_pItem = nullptr;
};
