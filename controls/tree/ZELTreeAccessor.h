// IZELTreeAccessor: what the Tree's helper classes (selection, in-place
// editor, drop source and target, item tooltip) ask of the tree window they
// serve. The Tree control implements it; so can a test window, so that the
// helpers are built and tested on their own.
//
// The process-wide drag state lives here too: one drag runs at a time in a
// process, on its user-interface thread, and the trees of the process share
// it. Nothing here is locked.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/ole/DataObject.h"

class CZELCondition;
class CZELTreeItem;
class CZELTreeLocale;

using CZELTreeItemList = CArray<CZELTreeItem*, CZELTreeItem*>;

class IZELTreeAccessor {
 public:
  virtual ~IZELTreeAccessor() = default;

  // The tree's window: parent of the editors, receiver of the keys, focus
  // changes and clicks the helpers pass on.
  virtual CWnd* GetTreeWnd() = 0;
  // The tree's Filter (null or empty: none), for the selection's visibility.
  virtual const CZELCondition* GetFilter() = 0;
  // Horizontal scroll position in pixels.
  virtual int GetHorzScrollPos() = 0;

  // --- Drawing and hot tracking ---------------------------------------------
  // Draws one item into rect; with a row its rectangles are stored there.
  // The item tooltip's mode: no row, images on, states off, noClip.
  virtual void PaintRow(CDC* pDC, CZELTreeItem* item, CZELTreeLocale* row, BOOL drawImages,
                        BOOL drawStates, BOOL noClip, const CRect& rect) = 0;
  // Hot item and hot part for a point in the tree's client coordinates.
  virtual void TrackHot(int x, int y) = 0;
  // A click on the item tooltip dismissed it for this item.
  virtual void OnTooltipMouse(CZELTreeItem* item) = 0;

  // --- Drag and drop ----------------------------------------------------------
  // Makes the drag image window of the dragged items in window at the
  // cursor (screen coordinates); rect receives its screen rectangle.
  virtual void CreateDragWindow(CRect& rect, CWnd& window, CZELTreeItemList& items, int x,
                                int y) = 0;
  // The drag loop of a drag that began here ended by a drop or a cancel.
  virtual void EndDragFeedback(BOOL cancelled) = 0;
  // Points in the tree's client coordinates.
  virtual DROPEFFECT DragEnter(COleDataObject* pDataObject, DWORD keyState, CPoint point) = 0;
  virtual DROPEFFECT DragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point) = 0;
  // DROPEFFECT_SCROLL while the tree scrolls, else 0.
  virtual DROPEFFECT DragScroll(DWORD keyState, CPoint point) = 0;
  virtual void DragLeave() = 0;
  virtual BOOL Drop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) = 0;
  // While this tree is the current drop target: whether it accepts drops
  // from the dragging tree (decided at its DragEnter).
  virtual BOOL IsDropAllowed() = 0;

  // The process-wide drag state.
  struct DragState {
    IZELTreeAccessor* pSource = nullptr;  // the tree a running drag began in
    IZELTreeAccessor* pTarget = nullptr;  // the tree under the drag
    CZELTreeItemList items;               // the dragged items
  };
  static DragState& GetDragState();
};
