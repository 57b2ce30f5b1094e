// The tests' view of the Tree control's state (the control befriends it).
#pragma once

#include <windows.h>

#include <vector>

#include "controls/tree/ZELTreeCtrl.h"

// Gives tests direct reach into a live tree control through static functions that take the
// control's pointer and hold no state of their own. Those returning a reference expose the field
// itself, so an assignment changes the control at once without passing through a setter; those
// returning a value give a copy for checking only. The last three call the control's own methods
// instead. The pointer is not checked for null, and a reference must not outlive the control.
struct CZELTreeCtrlTestAccess {
  using T = CZELTreeCtrl;
  static CZELTreeItem& Root(T* p) { return p->m_itemRoot; }
  static CZELTreeItemList& Shown(T* p) { return p->m_shownItems; }
  static CZELPtrArray<CZELTreeLocale*>& Rows(T* p) { return p->m_rows; }
  static CZELTreeSelectedItems& Selection(T* p) { return p->m_selection; }
  static CZELTreeItem*& Focus(T* p) { return p->m_pFocusItem; }
  // The drop marks: the item under the drag, before and after it, and
  // whether a drop lands on the item.
  static CZELTreeItem* DropOn(T* p) { return p->m_pDropOnItem; }
  // Refers to the pointer field, so a test can set or clear this mark as well as read it.
  static CZELTreeItem*& DropBefore(T* p) { return p->m_pDropBeforeItem; }
  static CZELTreeItem*& DropAfter(T* p) { return p->m_pDropAfterItem; }
  static BOOL DropOnItem(T* p) { return p->m_bDropOnItem; }
  static int& SelectBehavior(T* p) { return p->m_nSelectBehavior; }
  static int& CheckBehavior(T* p) { return p->m_nCheckBehavior; }
  static int& DropBehavior(T* p) { return p->m_nDropBehavior; }
  // A BYTE& binds only to a BYTE field, so changing the field to BOOL stops the build here.
  static BYTE& CheckSelectionLink(T* p) { return p->m_bCheckSelectionLink; }
  static BYTE& LastRowPartial(T* p) { return p->m_bLastRowPartial; }
  static BYTE& PointerOverItem(T* p) { return p->m_bPointerOverItem; }
  static BYTE& HasFocus(T* p) { return p->m_bHasFocus; }
  static BYTE& DragOver(T* p) { return p->m_bDragOver; }
  static BYTE& ForeignDragOver(T* p) { return p->m_bForeignDragOver; }
  static BYTE& FullRowSelect(T* p) { return p->m_bFullRowSelect; }
  static int& HitPart(T* p) { return p->m_nHitPart; }
  static int Capture(T* p) { return p->m_nCapture; }
  static int& Cancel(T* p) { return p->m_nCancel; }
  static int& DefCancel(T* p) { return p->m_nDefCancel; }
  static int BorderType(T* p) { return p->m_nBorderType; }
  // The index goes to the subscript unchecked; the caller keeps it in range.
  static CZELImage& Glyph(T* p, int i) { return p->m_glyphImages[i]; }
  static CLIPFORMAT Format(T* p, int i) {
    // 0 and 1 pick the first two formats; any other index, 2 or -1 alike, gives m_cfFileContents.
    return i == 0 ? p->m_cfTree : i == 1 ? p->m_cfFileGroupDescriptor : p->m_cfFileContents;
  }
  static CZELStringArray& TempFiles(T* p) { return p->m_tempFiles; }
  static CString& Prompt(T* p) { return p->m_strPrompt; }
  static CZELTreeItemTooltip& Tooltip(T* p) { return p->m_tooltip; }
  static CZELTreeEditManager& Editors(T* p) { return p->m_editManager; }
  static CZELTreeItem*& EditItem(T* p) { return p->m_pEditItem; }
  static CZELTreeLocale*& EditRow(T* p) { return p->m_pEditRow; }
  static CZELTreeItem*& Hot(T* p) { return p->m_pHotItem; }
  static BYTE& Redraw(T* p) { return p->m_bRedraw; }
  static CZELCondition& Filter(T* p) { return p->m_condFilter; }
  static CColorFill& FillBackground(T* p) { return p->m_fillBackground; }
  static int ContentWidth(T* p) { return p->m_nContentWidth; }
  static void SetItemDroppable(T* p, LPCWSTR key, LPCWSTR value) {
    // Key and value are passed on unchanged, so the control's own handling of them runs.
    p->SetItemDroppable(key, value);
  }
  static void SetItemDraggable(T* p, LPCWSTR key, LPCWSTR value) {
    p->SetItemDraggable(key, value);
  }
  // The pixels the drag window is given, which cannot be read back from it.
  static BOOL PaintDragImage(T* p, const CRect& local, CPoint cursor, CZELTreeItemList& items,
                             std::vector<DWORD>& pixels) {
    // The caller's vector is passed by reference, so what the control writes there remains after
    // the call.
    return p->PaintDragImage(local, cursor, items, pixels);
  }
};
