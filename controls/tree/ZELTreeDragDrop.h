// The Tree's side of the system's drag-and-drop loop. CZELTreeDropSource is
// made for one drag of tree items: it owns the floating drag image, moves it
// with the pointer and chooses the cursor. CZELTreeDropTarget is the drop
// target every tree registers for its window; it hands each event to its
// tree. What may be dragged and what a drop does is the tree's.
#pragma once

#include <windows.h>

#include "controls/tree/ZELTreeAccessor.h"
#include "mfc/ole/DragDrop.h"

class CZELTreeDropSource : public COleDropSource {
  friend class CZELTreeDropSourceTestAccess;

 public:
  // Without a tree it is the framework's default source.
  explicit CZELTreeDropSource(IZELTreeAccessor* tree) : m_pTree(tree) {}
  // Destroys the drag image.
  ~CZELTreeDropSource() override;

  // Before the loop, at the cursor (screen coordinates): the tree makes the
  // drag image there, and the cursor keeps its place inside it.
  void BeginDrag(int x, int y);
  // The framework's answer; a drop or a cancel ends the tree's drag.
  SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
  // Moves the image to the pointer and sets the drop-allowed or -refused
  // cursor; no effect hides it and asks for the system's cursors.
  SCODE GiveFeedback(DROPEFFECT dropEffect) override;

  // Loaded from the library's resources at the first drag, never freed;
  // null until then or when the load failed.
  static HCURSOR GetDropAllowedCursor();
  static HCURSOR GetDropRefusedCursor();

 protected:
  int m_nOffsetX = 0;
  int m_nOffsetY = 0;
  IZELTreeAccessor* m_pTree;
  CWnd m_wndDrag;
};

class CZELTreeDropTarget : public COleDropTarget {
 public:
  CZELTreeDropTarget() = default;
  // Null: the framework's default target.
  void SetTree(IZELTreeAccessor* tree) { m_pTree = tree; }
  IZELTreeAccessor* GetTree() const { return m_pTree; }

  DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                         CPoint point) override;
  DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                        CPoint point) override;
  BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
              CPoint point) override;
  void OnDragLeave(CWnd* pWnd) override;
  DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

 private:
  IZELTreeAccessor* m_pTree = nullptr;
};
