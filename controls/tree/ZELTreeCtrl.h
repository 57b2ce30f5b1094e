// CZELTreeCtrl: the Tree control "ZEL.Tree.1", an owner-drawn tree of keyed
// items (CZELTreeItem) laid out in rows and painted by the control itself.
// This class holds the control's state with its defaults, the process-wide
// map of trees by CtrlEntId, the event bracket, the window's life, the
// layout and painting of the shown items and the expansion, check and
// selection operations. The helpers (selection, images, editor, drop source
// and target, item tooltip) reach it through IZELTreeAccessor.
//
// Sources: ZELTreeCtrl.cpp (object, window, map, events, expansion, check
// and selection), ZELTreeCtrlLayout.cpp (shown items, rows, scroll bars, hit
// testing, hot tracking), ZELTreeCtrlPaint.cpp (DrawControl, PaintRow).
// Before the window exists, item operations work on the model; layout, rows
// and painting wait for the window. User-interface thread only.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "controls/tree/ZELTreeAccessor.h"
#include "controls/tree/ZELTreeAnimation.h"
#include "controls/tree/ZELTreeDragDrop.h"
#include "controls/tree/ZELTreeEdit.h"
#include "controls/tree/ZELTreeIds.h"
#include "controls/tree/ZELTreeImages.h"
#include "controls/tree/ZELTreeItem.h"
#include "controls/tree/ZELTreeItemStyle.h"
#include "controls/tree/ZELTreeItemTooltip.h"
#include "controls/tree/ZELTreeKeyMap.h"
#include "controls/tree/ZELTreeLocale.h"
#include "controls/tree/ZELTreeRowGeometry.h"
#include "controls/tree/ZELTreeSelectedItems.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/ZELArray.h"
#include "server/ZELControl.h"
#include "core/values/ZELCondition.h"

class COutlookMsgMessage;
class CZELTreePaintRun;

class CZELTreeCtrl : public CZELOleBase, public IZELTreeAccessor {
  DECLARE_ZEL_CONTROL(CZELTreeCtrl)
 protected:
// clang-format off
#include "mfc/ole/MembersFire.h"
#include "controls/tree/ZELTreeMembers.h"
  // clang-format on

 public:
  // Behaviour values.
  enum { kCheckNone = 0, kCheckChildren = 1, kCheckParents = 2, kCheckBoth = 3 };
  enum { kDropNone = 0, kDropAdd = 1, kDropInsert = 2, kDropControl = 3 };
  enum { kClickNone = 0, kClickSingle = 1, kClickDouble = 2 };
  enum { kSelectNone = 0, kSelectSingle = 1, kSelectMulti = 2, kSelectToggle = 3 };
  // Parts of a row under the pointer (m_nHitPart).
  enum { kHitNone = 0, kHitExpander = 1, kHitLabel = 3, kHitCheckBox = 4, kHitClose = 5 };
  // What a pressed button holds (m_nCapture).
  enum {
    kCaptureNone = 0,
    kCaptureSelect = 1,
    kCaptureDrag = 2,
    kCaptureCheck = 3,
    kCaptureClose = 4
  };
  // Glyph images (m_glyphImages), from 0.
  enum {
    kGlyphExpanded = 0,
    kGlyphCollapsed = 1,
    kGlyphUnchecked = 2,
    kGlyphChecked = 3,
    kGlyphPartly = 4,
    kGlyphClose = 5,
    kGlyphCount = 6,
  };
  // The private notification of an edit box that ends the edit.
  static constexpr UINT kEditEnded = 1036;

  CZELTreeCtrl();
  ~CZELTreeCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_TREE; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // --- The process-wide map of trees ---
  // Null when no tree is registered under the id (any case).
  static CZELTreeCtrl* FindTree(LPCWSTR lpszCtrlEntId);
  // Stores the id and registers the tree under it (replacing any tree
  // there); the entry of the old id goes when it still names this tree.
  void SetCtrlEntId(LPCWSTR lpszCtrlEntId);
  const CString& GetCtrlEntIdText() const { return m_strCtrlEntId; }

  // --- Items ---
  // The root for an empty key; null when absent. Any case.
  CZELTreeItem* FindItem(LPCWSTR lpszKey);
  // The same for the first length units of lpszKey.
  CZELTreeItem* FindItem(LPCWSTR lpszKey, size_t length);
  // Adds a detached item under parent (null: the root) and enters its key;
  // the item's new index, -1 when the parent refuses it or the key is taken
  // (the item is then the caller's).
  int AddItem(CZELTreeItem* pParent, CZELTreeItem* pItem);
  // Deletes every item, forgetting every pointer into them; rebuilds.
  void RemoveAllItems();

  // --- Control properties (ZELTreeCtrlProps.cpp) ---
  BSTR GetSelectBehavior();
  void SetSelectBehavior(LPCTSTR lpszValue);
  BSTR GetExpandBehavior();
  void SetExpandBehavior(LPCTSTR lpszValue);
  BSTR GetEnterBehavior();
  void SetEnterBehavior(LPCTSTR lpszValue);
  BSTR GetDropBehavior();
  void SetDropBehavior(LPCTSTR lpszValue);
  BSTR GetCheckBehavior();
  void SetCheckBehavior(LPCTSTR lpszValue);
  long GetKeystrokeFindTime();
  void SetKeystrokeFindTime(long nValue);
  BSTR GetImageSize();
  void SetImageSize(LPCTSTR lpszValue);
  BSTR GetFocusItemKey();
  void SetFocusItemKey(LPCTSTR lpszValue);
  BSTR GetSelectedItems();
  void SetSelectedItems(LPCTSTR lpszValue);
  long GetCancel();
  void SetCancel(long nValue);
  long GetDefCancel();
  void SetDefCancel(long nValue);
  BSTR GetRootChildren();
  BSTR GetPrompts();
  void SetPrompts(LPCTSTR lpszValue);
  BSTR GetAutoDrop();
  void SetAutoDrop(LPCTSTR lpszValue);
  BSTR GetDragEnabled();
  void SetDragEnabled(LPCTSTR lpszValue);
  BSTR GetCloseButtonBehavior();
  void SetCloseButtonBehavior(LPCTSTR lpszValue);
  long GetIndent();
  void SetIndent(long nValue);
  long GetButtonsEnabled();
  void SetButtonsEnabled(long nValue);
  long GetFullRowSelect();
  void SetFullRowSelect(long nValue);
  long GetHtmlEnabled();
  void SetHtmlEnabled(long nValue);
  long GetLinesEnabled();
  void SetLinesEnabled(long nValue);
  long GetShowFocusItem();
  void SetShowFocusItem(long nValue);
  long GetTooltipsEnabled();
  void SetTooltipsEnabled(long nValue);
  long GetKeystrokeFindEnabled();
  void SetKeystrokeFindEnabled(long nValue);
  long GetAutoExpandDuringDrag();
  void SetAutoExpandDuringDrag(long nValue);
  long GetWordWrap();
  void SetWordWrap(long nValue);
  long GetRootIndent();
  void SetRootIndent(long nValue);
  long GetDefExpanded();
  void SetDefExpanded(long nValue);
  // Invalidates while Redraw is on; re-lays out every row while it is on.
  void InvalidateIfRedraw();
  void Relayout();
  // A property text as given; null is empty.
  static CString TextOf(LPCTSTR lpszValue) {
    return CString(lpszValue != nullptr ? lpszValue : L"");
  }

  // --- Look: background, colours, glyphs, image lists (ZELTreeCtrlLookProps.cpp) ---
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  BSTR GetColors();
  void SetColors(LPCTSTR lpszValue);
  BSTR GetCloseButtonColors();
  void SetCloseButtonColors(LPCTSTR lpszValue);
  BSTR GetGlyphImages();
  void SetGlyphImages(LPCTSTR lpszValue);
  BSTR GetImages();
  void SetImages(LPCTSTR lpszValue);
  BSTR GetImageConditions();
  void SetImageConditions(LPCTSTR lpszValue);
  BSTR GetImageEffects();
  void SetImageEffects(LPCTSTR lpszValue);
  // One value of a Colors field: a colour or a fill.
  struct ColorValue {
    CColorString* pColor;
    CColorFill* pFill;
  };
  static constexpr int kColorFieldCount = 8;
  // The values of Colors field 0..7, in their order; their number.
  int GetColorField(int nField, ColorValue values[3]);

  // --- Conditions, names, view state (ZELTreeCtrlStateProps.cpp) ---
  BSTR GetCheckBoxConditions();
  void SetCheckBoxConditions(LPCTSTR lpszValue);
  BSTR GetDragCondition();
  void SetDragCondition(LPCTSTR lpszValue);
  BSTR GetDropCondition();
  void SetDropCondition(LPCTSTR lpszValue);
  BSTR GetCloseButtonConditions();
  void SetCloseButtonConditions(LPCTSTR lpszValue);
  BSTR GetFilterText();
  void SetFilterText(LPCTSTR lpszValue);
  BSTR GetCtrlEntId();
  BSTR GetDropSources();
  void SetDropSources(LPCTSTR lpszValue);
  long GetFocusFlag();
  void SetFocusFlag(long nValue);
  long GetRedrawFlag();
  void SetRedrawFlag(long nValue);
  BSTR GetTopItem();
  void SetTopItem(LPCTSTR lpszValue);
  BSTR GetRootSort();
  void SetRootSort(LPCTSTR lpszValue);

  // --- Defaults for new items (ZELTreeCtrlDefaults.cpp) ---
  // Texts in the item property formats; empty fields keep their part.
#define ZEL_TREE_DEFAULT_TEXT(Name) \
  BSTR GetDef##Name();              \
  void SetDef##Name(LPCTSTR lpszValue);
#define ZEL_TREE_DEFAULT_FLAG(Name) \
  long GetDef##Name();              \
  void SetDef##Name(long nValue);
  ZEL_TREE_DEFAULT_TEXT(Alignment)
  ZEL_TREE_DEFAULT_TEXT(CheckBox)
  ZEL_TREE_DEFAULT_TEXT(Colors)
  ZEL_TREE_DEFAULT_TEXT(Draggable)
  ZEL_TREE_DEFAULT_TEXT(Droppable)
  ZEL_TREE_DEFAULT_FLAG(Enabled)
  ZEL_TREE_DEFAULT_FLAG(Expandable)
  ZEL_TREE_DEFAULT_TEXT(Font)
  ZEL_TREE_DEFAULT_FLAG(Height)
  ZEL_TREE_DEFAULT_FLAG(Hyperlink)
  ZEL_TREE_DEFAULT_FLAG(Selectable)
  ZEL_TREE_DEFAULT_TEXT(Sort)
  ZEL_TREE_DEFAULT_TEXT(SwatchPosition)
  ZEL_TREE_DEFAULT_TEXT(SwatchSize)
  ZEL_TREE_DEFAULT_TEXT(Type)
  ZEL_TREE_DEFAULT_FLAG(Visible)
  ZEL_TREE_DEFAULT_FLAG(CloseButton)
#undef ZEL_TREE_DEFAULT_TEXT
#undef ZEL_TREE_DEFAULT_FLAG

  // --- Item properties by key (ZELTreeCtrlItemProps.cpp) ---
  // The index is an item key (any case; empty: the root) or "All"; for
  // ItemField the key, ";" and the field name.
#define ZEL_TREE_ITEM_PROPERTY(Name)     \
  BSTR GetItem##Name(LPCTSTR lpszIndex); \
  void SetItem##Name(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  ZEL_TREE_ITEM_PROPERTY()
  ZEL_TREE_ITEM_PROPERTY(Alignment)
  ZEL_TREE_ITEM_PROPERTY(CheckBox)
  ZEL_TREE_ITEM_PROPERTY(Checked)
  ZEL_TREE_ITEM_PROPERTY(Children)
  ZEL_TREE_ITEM_PROPERTY(Class)
  ZEL_TREE_ITEM_PROPERTY(Colors)
  ZEL_TREE_ITEM_PROPERTY(Draggable)
  ZEL_TREE_ITEM_PROPERTY(Dragging)
  ZEL_TREE_ITEM_PROPERTY(Droppable)
  ZEL_TREE_ITEM_PROPERTY(Enabled)
  ZEL_TREE_ITEM_PROPERTY(Expandable)
  ZEL_TREE_ITEM_PROPERTY(Expanded)
  ZEL_TREE_ITEM_PROPERTY(Font)
  ZEL_TREE_ITEM_PROPERTY(Height)
  ZEL_TREE_ITEM_PROPERTY(Hot)
  ZEL_TREE_ITEM_PROPERTY(Hyperlink)
  ZEL_TREE_ITEM_PROPERTY(ImageText)  // ItemImage
  ZEL_TREE_ITEM_PROPERTY(Parent)
  ZEL_TREE_ITEM_PROPERTY(Selectable)
  ZEL_TREE_ITEM_PROPERTY(Selected)
  ZEL_TREE_ITEM_PROPERTY(Sort)
  ZEL_TREE_ITEM_PROPERTY(SwatchColor)
  ZEL_TREE_ITEM_PROPERTY(SwatchPosition)
  ZEL_TREE_ITEM_PROPERTY(SwatchSize)
  ZEL_TREE_ITEM_PROPERTY(Text)
  ZEL_TREE_ITEM_PROPERTY(Type)
  ZEL_TREE_ITEM_PROPERTY(Visible)
  ZEL_TREE_ITEM_PROPERTY(Field)
  ZEL_TREE_ITEM_PROPERTY(Fields)
  ZEL_TREE_ITEM_PROPERTY(CloseButton)
#undef ZEL_TREE_ITEM_PROPERTY
  long GetItemParentIsRoot(LPCTSTR lpszIndex);
  void SetItemParentIsRoot(LPCTSTR lpszIndex, long nValue);
  // What a write to an item property does beside storing the value.
  enum ItemWriteEffect {
    kItemRepaint,  // the item's row
    kItemMeasure,  // the item measured again, the rows laid out again
    kItemRebuild,  // the shown items and rows made again
  };
  // One item property by item key or "All": the item's text, or the text
  // every item shares (empty when they differ or the tree is empty).
  CString ReadItemProperty(LPCWSTR lpszIndex, int nProperty);
  // Hands the value to the item, or to every item for "All", then applies
  // the effect and the selection and focus upkeep of the property once.
  void WriteItemProperty(LPCWSTR lpszIndex, int nProperty, LPCWSTR lpszValue, int nEffect);
  // After a collapse: in Single mode a selected item that is now hidden
  // gives way to its nearest shown ancestor; the focus climbs out of
  // collapsed parents. No event.
  void AfterCollapse();

  // --- Automation methods and the item list (ZELTreeCtrlMethods.cpp) ---
  void AddItems(LPCTSTR lpszDestItem, LPCTSTR lpszNewItems);
  void InsertItems(LPCTSTR lpszDestItem, LPCTSTR lpszNewItems, LPCTSTR lpszAction);
  void MoveItems(LPCTSTR lpszItems, LPCTSTR lpszDestItem, LPCTSTR lpszAction);
  void RemoveItems(LPCTSTR lpszItems);
  void EnsureVisibleByKey(LPCTSTR lpszIndex);
  BSTR GetItemRect(LPCTSTR lpszItem);
  void Sort(LPCTSTR lpszIndex, LPCTSTR lpszDirection, long nSubChildren);
  void ChangeKeys(LPCTSTR lpszItemKey, LPCTSTR lpszNewItemKey);
  BSTR GetItemList();
  void SetItemList(LPCTSTR lpszValue);
  // Where a key list's items go: Add (as last child), Before or After.
  enum { kActionAdd = 0, kActionBefore = 1, kActionAfter = 2 };
  static int ParseAction(LPCWSTR lpszAction);
  // Parses an item list into new detached top-level items (keys entered in
  // the map). A record whose key names pDest or one of its ancestors, or
  // the parent being filled or one of its ancestors, is skipped.
  BOOL ParseItemList(LPCWSTR lpszText, CZELTreeItem* pDest, CZELTreeItemList& newItems);
  // Removes the item and its subtree from the tree and deletes them; every
  // pointer into them is cleared. The caller has forgotten the layout.
  void RemoveItem(CZELTreeItem* pItem);
  // Removes the items of a key list at d (unknown and empty keys skipped)
  // with their subtrees: the end state of removing them one by one, in
  // linear time. The caller has forgotten the layout.
  void RemoveItemsByKeys(LPCWSTR lpszKeys, WCHAR d);
  // Appends the items a key list names (delimiter d); unknown and empty
  // keys are skipped.
  void FindItems(LPCWSTR lpszKeys, WCHAR d, CZELTreeItemList& items);
  BSTR GetItemRectEx(LPCTSTR lpszItem, LPCTSTR lpszType);

  // --- Items between and within trees (ZELTreeCtrlTransfer.cpp) ---
  // The methods: keys at @VM (SendItems) or @FM (TransferItems); the
  // animate flag moves nothing yet.
  void AnimateItem(LPCTSTR lpszItem, LPCTSTR lpszDestCtrl, LPCTSTR lpszDestItem);
  void SendItems(LPCTSTR lpszItems, LPCTSTR lpszDestCtrl, LPCTSTR lpszDestItem, LPCTSTR lpszAction,
                 long nAnimate, long nIncludeChildren);
  void TransferItemsByKeys(LPCTSTR lpszItems, LPCTSTR lpszDestCtrl, long nAnimate,
                           long nIncludeChildren);
  // Positions as kActionAdd (child), kActionBefore, kActionAfter. A copy
  // in pDestTree of pSource under (or beside) the item lDestKey names,
  // unless pDestTree has an item of that key already; with children, each
  // child the same way under the item of the source's key.
  static void CopyItem(CZELTreeCtrl* pDestTree, LPCWSTR lpszDestKey, CZELTreeItem* pSource,
                       int position, BOOL bIncludeChildren);
  // Copies into pDestTree (not this tree) under the same parent keys,
  // missing ancestors first.
  void TransferItems(const CZELTreeItemList& items, CZELTreeCtrl* pDestTree, BOOL bAnimate,
                     BOOL bIncludeChildren);
  // Copies to pDestItem of pDestTree, or moves when that is this tree.
  void SendItemsTo(const CZELTreeItemList& items, CZELTreeCtrl* pDestTree, CZELTreeItem* pDestItem,
                   int position, BOOL bAnimate, BOOL bIncludeChildren);
  // Items that have a parent and are neither the destination nor an
  // ancestor of it; Before and After the root move nothing.
  void MoveItemsWithin(const CZELTreeItemList& items, CZELTreeItem* pDestItem, int position);
  // The item animation (ZELTreeCtrlAnimation.cpp): the image of items
  // glides from pFrom's row here to pTo's row in pDestTree; nothing when
  // either has no row.
  void AnimateItems(const CZELTreeItemList& items, CZELTreeItem* pFrom, CZELTreeCtrl* pDestTree,
                    CZELTreeItem* pTo);
  // The job AnimateItems starts, with the pointer's place; null when either
  // item has no row.
  std::unique_ptr<TREE_ANIMATION_JOB> MakeAnimationJob(const CZELTreeItemList& items,
                                                       CZELTreeItem* pFrom, CZELTreeCtrl* pDestTree,
                                                       CZELTreeItem* pTo);
  // From the first of items on screen to the item of its key in pDestTree.
  void AnimateCopies(const CZELTreeItemList& items, CZELTreeCtrl* pDestTree);
  // Of items, the one with a row that comes first on screen, or null.
  static CZELTreeItem* FirstItemOnScreen(const CZELTreeItemList& items);
  // Waits for the workers of this tree's animations still gliding: none
  // may outlive the tree (at the process's end its state is freed under it).
  void WaitForAnimations();
  // The screen point of the top-left corner of pItem's row, if it has one.
  BOOL GetRowCorner(CZELTreeItem* pItem, CPoint& corner);

  // --- The edit box (ZELTreeCtrlEdit.cpp) ---
  void EditItem(LPCTSTR lpszItemKey, long bUpperCase, long bAllowBlankLines, long bModified);
  // Applies an open edit (BeforeUpdate, AfterUpdate); TRUE unless Cancel
  // is not 0 afterwards.
  BOOL ApplyEdit();
  void ApplyEditMethod() { ApplyEdit(); }
  void AbortEdit();
  void EditCopy(LPCTSTR lpszItemKey);
  void EditCut(LPCTSTR lpszItemKey);
  void EditPaste(LPCTSTR lpszItemKey);
  void EditUndo();
  // Start @FM end of the open box's selection, 1-based; empty without a box.
  BSTR GetEditSelection();
  // An empty field keeps that end; nothing without an open box.
  void SetEditSelection(LPCTSTR lpszValue);

  // --- The balloon (ZELTreeCtrlBalloon.cpp) ---
  void ShowBalloonTooltip(LPCTSTR lpszItem, LPCTSTR lpszConfig);
  void HideBalloonTooltip();
  // The middle of the balloon item's text, in screen coordinates.
  void GetCallOutAnchor(POINT& pt) override;
  void OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) override;

  // --- The clock of the input handlers (ZELTreeCtrlKeys.cpp) ---
  // The tick count and the time of the message being handled, as the
  // double-click and keystroke-find rules read them; tests set their own
  // (null, or a null member: the system's).
  struct InputClock {
    DWORD (*pfnTickCount)();
    DWORD (*pfnMessageTime)();
  };
  static void SetInputClock(const InputClock* pClock);
  static DWORD GetInputTickCount();
  static DWORD GetInputMessageTime();

  // --- Focus (ZELTreeCtrlKeys.cpp) ---
  // Leaving with an open edit applies it; a refused update brings the
  // control and its edit box back.
  void OnControlLostFocus(CWnd* pNewWnd) override;
  void OnControlGotFocus(CWnd* pOldWnd) override;

  // --- Pointer (ZELTreeCtrlMouse.cpp) ---
  void OnMouseExit() override;
  void OnActivationNotice(BOOL bActive) override;
  // An explicit ItemDraggable decides, else DragCondition (none: any item).
  BOOL IsItemDraggable(CZELTreeItem* pItem);
  // The style's always or never flag, else the condition (none: any item).
  BOOL IsItemAllowed(CZELTreeItem* pItem, WORD always, WORD never, const CZELCondition& condition);
  BOOL CanDragItem(CZELTreeItem* pItem) { return m_bDragEnabled && IsItemDraggable(pItem); }
  // The drag of the selection, when the pointer has gone far enough with
  // the left button down on a draggable item (ZELTreeCtrlDrag.cpp).
  void StartDrag();

  // --- Drag and drop (ZELTreeCtrlDrag.cpp) ---
  // An explicit ItemDroppable decides, else DropCondition (none: any item).
  BOOL IsItemDroppable(CZELTreeItem* pItem);
  // DropSources empty, or one of its ids names the tree the drag began in.
  BOOL IsDragSourceAccepted();
  // The drag formats of the items: their records at @FM in list order; their
  // texts in shown order, one a line, tab-indented below the shallowest.
  static CString FormatDragRecords(const CZELTreeItemList& items);
  static CString FormatDragText(const CZELTreeItemList& items);
  // Offers both and the text in the 8-bit code page (CF_TEXT).
  static void CacheDragFormats(COleDataSource& source, CLIPFORMAT cfTree,
                               const CZELTreeItemList& items);
  // The drag image's alpha at (dx, dy) from the cursor in an image of
  // width x height: it fades by distance only when the image is large.
  static BYTE FadeAlpha(BYTE alpha, int width, int height, int dx, int dy);
  // OnOutlookMsgDrop's seven fields at @VM: sender, To, Cc, Bcc, subject,
  // body and the sent date as the host's internal date-time.
  static CString FormatMessageInfo(COutlookMsgMessage& message);

  // --- Events ---
  // Fires through the bracket: Cancel takes DefCancel at the outermost
  // level; the caller reads m_nCancel afterwards.
  template <class F>
  void FireTreeEvent(F fire) {
    if (m_nEventDepth == 0) m_nCancel = m_nDefCancel;
    ++m_nEventDepth;
    fire();
    --m_nEventDepth;
  }
  // The keys of the selected items in selection order, joined by commas.
  CString GetSelectionKeys() const;
  void FireSelChange();

  // --- Layout (ZELTreeCtrlLayout.cpp) ---
  void RebuildShownItems();
  void RemeasureAll();
  void BuildRows();
  void UpdateScrollBars();
  void EnsureVisible(CZELTreeItem* pItem);
  CString GetTopItemKey() const;
  // The row whose top <= y <= top + height; null when none.
  CZELTreeLocale* HitTestRow(int y) const;
  CRect GetItemRowRect(CZELTreeItem* pItem);
  void InvalidateItem(CZELTreeItem* pItem);
  void InvalidateSelectedItems();
  void InvalidateCheckBoxes();
  void InvalidateCloseButtons();
  // The item's width as the layout measures it, with a window DC; the DC
  // is left with the item's font selected.
  int MeasureItem(CDC* pDC, CZELTreeItem* pItem);
  // The check box side of an item (by style, else by the two conditions).
  int GetCheckBoxSide(CZELTreeItem* pItem);
  BOOL HasCloseButton(CZELTreeItem* pItem);
  // The item's image: its own, else by name or by the image conditions.
  CZELImage* GetItemImage(CZELTreeItem* pItem);

  // --- Expansion, check and selection ---
  void SetFocusItem(CZELTreeItem* pItem);
  void SelectItem(CZELTreeItem* pItem, BOOL bExtend);
  void ExpandItem(CZELTreeItem* pItem, BOOL bExpand);
  void ApplyCheckBehavior(CZELTreeItem* pItem);
  void ClearDragCheckRange();
  void ClearDragCloseRange();

  // --- IZELTreeAccessor ---
  CWnd* GetTreeWnd() override { return this; }
  const CZELCondition* GetFilter() override { return &m_condFilter; }
  int GetHorzScrollPos() override;
  void PaintRow(CDC* pDC, CZELTreeItem* item, CZELTreeLocale* row, BOOL drawImages, BOOL drawStates,
                BOOL noClip, const CRect& rect) override;
  void TrackHot(int x, int y) override;
  void OnTooltipMouse(CZELTreeItem* item) override;
  void CreateDragWindow(CRect& rect, CWnd& window, CZELTreeItemList& items, int x, int y) override;
  void EndDragFeedback(BOOL cancelled) override;
  DROPEFFECT DragEnter(COleDataObject* pDataObject, DWORD keyState, CPoint point) override;
  DROPEFFECT DragOver(COleDataObject* pDataObject, DWORD keyState, CPoint point) override;
  DROPEFFECT DragScroll(DWORD keyState, CPoint point) override;
  void DragLeave() override;
  BOOL Drop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  BOOL IsDropAllowed() override { return m_bDropAllowed; }

  // Whether "Gdiplus.dll" can be loaded; settled by the first tree window.
  static BOOL IsGdiplusAvailable();

 protected:
  // The geometry input of an item's row (ZELTreeCtrlPaint.cpp).
  zel::tree::RowInput MakeRowInput(CDC* pDC, CZELTreeItem* pItem, const CRect& rect, BOOL noClip,
                                   CZELImage* pImage);
  // The text rectangle's flags for the tree's wrap mode and the style.
  UINT GetTextFlags(const CZELTreeItemStyle& style) const;
  // The paint run of DrawControl when rows are painted on its DC, else null.
  CZELTreePaintRun* GetPaintRun(CDC* pDC) const;
  // The tree lines of one row.
  void PaintLines(CDC* pDC, CZELTreeItem* pItem, const CRect& cell, int cx, int cy);
  void PaintExpander(CDC* pDC, CZELTreeItem* pItem, const CRect& cell, BOOL drawImages,
                     CZELTreeLocale* row);
  void PaintCheckBox(CDC* pDC, CZELTreeItem* pItem, const CRect& box, BOOL drawImages);
  void PaintPrompts(CDC* pDC, const CRect& rcBounds);
  BOOL IsDropPromptShown() const;
  // Drops the rows, the drag ranges and the shown items, which point into
  // the items, before items are deleted; a rebuild makes them again.
  void ForgetLayout();
  void RemoveFromMap();
  // Removes the listed items with their subtrees (see RemoveItemsByKeys).
  void RemoveSubtrees(CZELTreeItem* const* ppItems, INT_PTR count);
  // The only selected item and the focus item, brought into view; no event.
  void ShowReceivedItem(CZELTreeItem* pItem);
  // Hides an open edit box and forgets its item and row (no events).
  void HideEditBox();
  // The middle of the item's text rectangle (clipped at the client's right
  // edge) in screen coordinates; false when no part of it is on screen.
  BOOL GetTextAnchor(CZELTreeItem* pItem, POINT& pt);
  afx_msg LRESULT OnQueryEscape(WPARAM wParam, LPARAM lParam);
  // Drag and drop (ZELTreeCtrlDrag.cpp): the drag's source id and keys as
  // the drag events carry them; the dragged items forgotten with their
  // dragging bits; the end of every drop; the drop of Outlook messages.
  static CString GetDragSourceId();
  static CString GetDraggedKeys();
  static void ClearDraggedItems();
  // The drag state forgets this tree's items (they are about to go), and
  // with the tree itself every pointer to it.
  void ForgetDraggedItemsOfThisTree();
  void ForgetDragOfThisTree();
  void FinishDrop();
  // Each "FileContents" storage saved as a "msg" temporary file, described
  // by OnOutlookMsgDrop (outside the bracket).
  void DropMessages(COleDataObject* pDataObject);
  void InvalidateDropMarks();
  // The drag image's premultiplied pixels (rows top-down) of the client
  // rectangle `local`: the selected rows, the listed items' images and the
  // fading from the cursor (client coordinates). False without them.
  BOOL PaintDragImage(const CRect& local, CPoint cursor, CZELTreeItemList& items,
                      std::vector<DWORD>& pixels);
  // The vertical scroll bar (a position counts shown items) and the wheel
  // (ZELTreeCtrlScroll.cpp).
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  int GetVertScrollLimit();
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  // Mouse buttons and pointer tracking (ZELTreeCtrlMouse.cpp).
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  // Every press: the form activated, an open edit applied, the hit test at
  // the press point (the rows may have moved since the last pointer move).
  void BeginPress(CPoint point);
  // The double-click record keeps its click count in bPending; a press
  // pairs only with an earlier press of the same button.
  BOOL IsDoubleClick(UINT nMessage, CPoint point);
  void RecordPress(UINT nMessage, CPoint point);
  void ClearPressRecord();
  void LeftPress(CPoint point);
  void LeftDoublePress(CPoint point);
  void MiddleOrRightPress(UINT nMessage, CPoint point, LPCWSTR lpszButton);
  void FireClick(BOOL bDouble, const CString& key, CPoint point, LPCWSTR lpszButton, BOOL bShift,
                 BOOL bCtrl);
  void TakeCapture(int kind, CPoint point);
  // The pressed check box or close button of the item's row, held until
  // the release.
  void PressRowPart(int kind, CZELTreeItem* pItem, CPoint point);
  // The selection a left press makes by SelectBehavior; FALSE when it is
  // deferred to the release (a selected item that can be dragged).
  BOOL SelectOnPress(CZELTreeItem* pItem, BOOL bShift, BOOL bCtrl, CPoint point);
  void SelectOnRelease(CZELTreeItem* pItem, BOOL bShift, BOOL bCtrl);
  // The shown items from the anchor (else first) to the item, after the
  // selection is cleared unless bKeep; the anchor stays.
  void SelectRangeTo(CZELTreeItem* pFirst, CZELTreeItem* pItem, BOOL bKeep);
  // With check following selection: the item's check takes its selected
  // state, propagated, with OnItemCheck.
  void CheckFollowsSelection(CZELTreeItem* pItem);
  void ReleaseCheckBox(CPoint point);
  void ReleaseCloseButton(CPoint point);
  // Under a pressed check box or close button: the pressed part, or the
  // drag range from the pressed row to the row whose part is under the
  // pointer; the hit part is set to what the pointer is on.
  void TrackPressedPart(CPoint point, BOOL bCheck);
  // The clipped-text tooltip over the row under the pointer.
  void TrackClippedText(CPoint point);
  // Keys (ZELTreeCtrlKeys.cpp).
  // Shift and Ctrl as the handlers read them.
  static BOOL IsKeyDown(int vk);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  // Enter, Escape or Tab to the host window as a character.
  void ForwardCharToContainer(UINT nChar);
  // The first enabled shown item from index on by step; null when none.
  CZELTreeItem* FindEnabledShown(int from, int step) const;
  // The navigation target of a key from the focus item (Left and Right may
  // collapse or expand it instead); null when none.
  CZELTreeItem* FindKeyTarget(UINT nChar);
  // Keystroke find: the character appended within KeystrokeFindTime, else
  // a new search from the item after the focus item, wrapping.
  void FindByKeystroke(WCHAR ch);

  // --- Members in their declared order ---
  // Behaviour flags.
  BYTE m_bAutoExpandDuringDrag = TRUE;
  BYTE m_bCheckSelectionLink = FALSE;
  BYTE m_bDragCheck = TRUE;
  BYTE m_bDefExpanded = FALSE;
  BYTE m_bDragEnabled = FALSE;
  BYTE m_bDragging = FALSE;
  BYTE m_bShowFocusItem = TRUE;
  BYTE m_bFullRowSelect = FALSE;
  BYTE m_bButtonsEnabled = TRUE;
  BYTE m_bLinesEnabled = TRUE;
  BYTE m_bRootIndent = TRUE;
  BYTE m_bKeystrokeFindEnabled = TRUE;
  BYTE m_bTooltipsEnabled = TRUE;
  BYTE m_bWordWrap = FALSE;
  BYTE m_bHtmlEnabled = FALSE;
  BYTE m_bDragClose = TRUE;
  // Background and state fills.
  CColorFill m_fillBackground{L"Window"};
  CColorFill m_fillSel{L"Select"};
  CColorFill m_fillHot{L"Select", TRUE};
  CColorFill m_fillHotSel{L"Select", TRUE};
  CColorFill m_fillInactiveSel{L"3DFace"};
  // Colours.
  CColorString m_clrSelText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorString m_clrHotText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorString m_clrHotSelText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorString m_clrInactiveSelText{COLOR_WINDOWTEXT, TRUE, TRUE};
  CColorString m_clrLines{COLOR_GRAYTEXT, TRUE, TRUE};
  CColorString m_clrDropMark{COLOR_WINDOWTEXT, TRUE, TRUE};
  CColorString m_clrPromptText{COLOR_GRAYTEXT, TRUE, TRUE};
  CColorString m_clrDropPromptText{COLOR_HIGHLIGHTTEXT, TRUE, TRUE};
  CColorFill m_fillDropPrompt{L"Select"};
  CColorString m_clrEditText{COLOR_WINDOWTEXT, TRUE, TRUE};
  CColorString m_clrEditBack{COLOR_WINDOW, TRUE, TRUE};
  CColorString m_clrEditBorder{COLOR_WINDOWTEXT, TRUE, TRUE};
  // Numbers and texts.
  SIZE m_sizeImage = {0, 0};
  CString m_strCtrlEntId;
  CString m_strPrompt;
  CString m_strDropPrompt{L"Drop items here"};
  DWORD m_dwDragTick;
  int m_nKeystrokeFindTime = 1000;
  int m_nIndent = 20;
  int m_nCancel = 0;
  int m_nDefCancel = 0;
  int m_nAutoDrop = 0;
  int m_nCheckBehavior = kCheckNone;
  int m_nDropBehavior = kDropAdd;
  int m_nEnterBehavior = kClickDouble;
  int m_nExpandBehavior = kClickDouble;
  int m_nSelectBehavior = kSelectSingle;
  // Items.
  CZELTreeKeyMap m_mapItems;
  CZELTreeItem m_itemRoot;
  // Pointers into the item tree and the rows; not owned.
  CZELTreeItem* m_pFocusItem = nullptr;
  CZELTreeItem* m_pHotItem = nullptr;
  CZELTreeItem* m_pDropOnItem = nullptr;
  CZELTreeItem* m_pDropBeforeItem = nullptr;
  CZELTreeItem* m_pDropAfterItem = nullptr;
  CZELTreeItem* m_pTooltipItem = nullptr;
  CZELTreeItem* m_pBalloonItem = nullptr;
  CZELTreeItem* m_pEditItem = nullptr;
  CZELTreeLocale* m_pHotRow = nullptr;
  CZELTreeLocale* m_pDragOverRow = nullptr;
  CZELTreeLocale* m_pPressedCheckRow = nullptr;
  CZELTreeLocale* m_pPressedCloseRow = nullptr;
  CZELTreeLocale* m_pEditRow = nullptr;
  int m_nContentWidth = 0;
  int m_nContentHeight = 0;
  CZELTreeSelectedItems m_selection{this};
  int m_nHitPart = kHitNone;
  // The rows on screen (owned) and the drag ranges (rows of m_rows).
  CZELPtrArray<CZELTreeLocale*> m_rows;
  // What the rows of the paint under way share (DrawControl), else null.
  CZELTreePaintRun* m_pPaintRun = nullptr;
  CArray<CZELTreeLocale*, CZELTreeLocale*> m_dragCheckRows;
  CArray<CZELTreeLocale*, CZELTreeLocale*> m_dragCloseRows;
  CZELTreeItemList m_shownItems;
  CZELTreeImages m_images;
  CZELTreeImageBehaviors m_imageBehaviors;
  CZELTreeImageEffects m_imageEffects;
  CZELImage m_glyphImages[kGlyphCount];
  CPoint m_ptPress{0, 0};
  CZELCondition m_condDrag;
  CZELCondition m_condDrop;
  CZELCondition m_condCheckBoxLeft;
  CZELCondition m_condCheckBoxRight;
  CZELCondition m_condFilter;
  CZELCondition m_condCloseButton;
  CStringList m_listDropSources;
  // Close buttons: normal, hot, pressed.
  CColorString m_clrCloseGlyph[3] = {CColorString(RGB(128, 128, 128), FALSE, TRUE),
                                     CColorString(RGB(255, 255, 255), FALSE, TRUE),
                                     CColorString(RGB(255, 255, 255), FALSE, TRUE)};
  CColorFill m_fillClose[3] = {
      CColorFill(L"None"),
      CColorFill(L"Vertical(Gradient(Red, Red), Border(Red L-=10), Rounded(2))"),
      CColorFill(L"Vertical(Gradient(Red L-=10, Red L-=10), Border(Red L-=10), Rounded(2))")};
  // Pointer and drag flags.
  BYTE m_bAutoExpandArmed = TRUE;
  BYTE m_bDropAllowed = FALSE;
  BYTE m_bDragOver = FALSE;
  BYTE m_bLastRowPartial = FALSE;
  BYTE m_bPointerOverItem = FALSE;
  BYTE m_bDropOnItem = FALSE;
  BYTE m_bRedraw = TRUE;
  BYTE m_bTreeDataOver = FALSE;
  BYTE m_bForeignDragOver = FALSE;
  int m_nEventDepth = 0;
  CLIPFORMAT m_cfTree = 0;
  CLIPFORMAT m_cfFileGroupDescriptor = 0;
  CLIPFORMAT m_cfFileContents = 0;
  CZELTreeEditManager m_editManager;
  CString m_strFindText;
  CZELDblClickMgr m_dblClick;
  CZELTreeDropTarget m_dropTarget;
  CZELTreeItemStyle m_styleDefault;
  CZELTreeItemTooltip m_tooltip;
  DWORD m_dwFindTick = 0;
  DWORD m_dwScrollTick = 0;
  int m_nCapture = kCaptureNone;
  CZELStringArray m_tempFiles;
  // Workers of the animations this tree started (ZELTreeCtrlAnimation.cpp).
  std::vector<HANDLE> m_animationWorkers;

  // The last WM_SIZE height, to tell a height change from a width change.
  int m_nLastWidth = 0;
  int m_nLastHeight = 0;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

 private:
  friend struct CZELTreeCtrlTestAccess;  // defined by the tests
  DECLARE_MESSAGE_MAP()
};
