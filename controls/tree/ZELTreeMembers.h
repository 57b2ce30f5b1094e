// The Tree control's members (see mfc/ole/Members.h), then the common
// members of every control. Keys that events carry are joined by commas.
ZEL_DISP_PROPERTY_EX(AutoDrop, 100, GetAutoDrop, SetAutoDrop, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ButtonsEnabled, 103, GetButtonsEnabled, SetButtonsEnabled, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Cancel, 104, GetCancel, SetCancel, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(CheckBehavior, 105, GetCheckBehavior, SetCheckBehavior, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(DragEnabled, 110, GetDragEnabled, SetDragEnabled, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(DropBehavior, 111, GetDropBehavior, SetDropBehavior, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(EnterBehavior, 114, GetEnterBehavior, SetEnterBehavior, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ExpandBehavior, 115, GetExpandBehavior, SetExpandBehavior, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(FocusItem, 117, GetFocusItemKey, SetFocusItemKey, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(FocusPos, 118, GetFocusItemKey, SetFocusItemKey, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(FullRowSelect, 119, GetFullRowSelect, SetFullRowSelect, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(HtmlEnabled, 121, GetHtmlEnabled, SetHtmlEnabled, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Indent, 125, GetIndent, SetIndent, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ItemList, 126, GetItemList, SetItemList, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(LinesEnabled, 127, GetLinesEnabled, SetLinesEnabled, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Prompts, 128, GetPrompts, SetPrompts, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(SelectBehavior, 130, GetSelectBehavior, SetSelectBehavior, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(SelectedItems, 131, GetSelectedItems, SetSelectedItems, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(SelPos, 132, GetSelectedItems, SetSelectedItems, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ShowFocusItem, 133, GetShowFocusItem, SetShowFocusItem, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(TooltipsEnabled, 134, GetTooltipsEnabled, SetTooltipsEnabled, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(WordWrap, 137, GetWordWrap, SetWordWrap, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(KeystrokeFindEnabled, 138, GetKeystrokeFindEnabled, SetKeystrokeFindEnabled, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(KeystrokeFindTime, 139, GetKeystrokeFindTime, SetKeystrokeFindTime, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(AutoExpandDuringDrag, 140, GetAutoExpandDuringDrag, SetAutoExpandDuringDrag, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ImageSize, 142, GetImageSize, SetImageSize, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(CloseButtonBehavior, 144, GetCloseButtonBehavior, SetCloseButtonBehavior, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_RO(RootChildren, 200, GetRootChildren, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(RootIndent, 201, GetRootIndent, SetRootIndent, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_RO(RootItems, 202, GetRootChildren, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(DefExpanded, 407, GetDefExpanded, SetDefExpanded, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(DefCancel, 417, GetDefCancel, SetDefCancel, VT_I4, VT_I4)
ZEL_DISP_FUNCTION(AddItems, 1000, AddItems, VT_EMPTY, VT_EMPTY,
                  ZEL_P2(VT_BSTR, lpszDestItem, VT_BSTR, lpszNewItems))
ZEL_DISP_FUNCTION(EnsureVisible, 1002, EnsureVisibleByKey, VT_EMPTY, VT_EMPTY,
                  ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_FUNCTION(GetItemRect, 1003, GetItemRect, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszItem))
ZEL_DISP_FUNCTION(InsertItems, 1005, InsertItems, VT_EMPTY, VT_EMPTY,
                  ZEL_P3(VT_BSTR, lpszDestItem, VT_BSTR, lpszNewItems, VT_BSTR, lpszAction))
ZEL_DISP_FUNCTION(MoveItems, 1006, MoveItems, VT_EMPTY, VT_EMPTY,
                  ZEL_P3(VT_BSTR, lpszItems, VT_BSTR, lpszDestItem, VT_BSTR, lpszAction))
ZEL_DISP_FUNCTION(RemoveItems, 1007, RemoveItems, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszItems))
ZEL_DISP_FUNCTION(RemoveAllItems, 1008, RemoveAllItems, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(Sort, 1011, Sort, VT_EMPTY, VT_EMPTY,
                  ZEL_P3(VT_BSTR, lpszIndex, VT_BSTR, lpszDirection, VT_I4, nSubChildren))
ZEL_DISP_FUNCTION(ChangeKeys, 1013, ChangeKeys, VT_EMPTY, VT_EMPTY,
                  ZEL_P2(VT_BSTR, lpszItemKey, VT_BSTR, lpszNewItemKey))
ZEL_DISP_FUNCTION(AnimateItem, 1001, AnimateItem, VT_EMPTY, VT_EMPTY,
                  ZEL_P3(VT_BSTR, lpszItem, VT_BSTR, lpszDestCtrl, VT_BSTR, lpszDestItem))
ZEL_DISP_FUNCTION(HideBalloonTooltip, 1004, HideBalloonTooltip, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(SendItems, 1009, SendItems, VT_EMPTY, VT_EMPTY,
                  ZEL_P6(VT_BSTR, lpszItems, VT_BSTR, lpszDestCtrl, VT_BSTR, lpszDestItem,
                         VT_BSTR, lpszAction, VT_I4, nAnimate, VT_I4, nIncludeChildren))
ZEL_DISP_FUNCTION(ShowBalloonTooltip, 1010, ShowBalloonTooltip, VT_EMPTY, VT_EMPTY,
                  ZEL_P2(VT_BSTR, lpszItem, VT_BSTR, lpszConfig))
ZEL_DISP_FUNCTION(TransferItems, 1012, TransferItemsByKeys, VT_EMPTY, VT_EMPTY,
                  ZEL_P4(VT_BSTR, lpszItems, VT_BSTR, lpszDestCtrl, VT_I4, nAnimate, VT_I4,
                         nIncludeChildren))
ZEL_DISP_FUNCTION(EditItem, 1014, EditItem, VT_EMPTY, VT_EMPTY,
                  ZEL_P4(VT_BSTR, lpszItemKey, VT_I4, bUpperCase, VT_I4, bAllowBlankLines, VT_I4,
                         bModified))
ZEL_DISP_FUNCTION(GetItemRectEx, 1015, GetItemRectEx, VT_BSTR, VT_BSTR,
                  ZEL_P2(VT_BSTR, lpszItem, VT_BSTR, lpszType))
ZEL_DISP_FUNCTION(Copy, 1016, EditCopy, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszItemKey))
ZEL_DISP_FUNCTION(Cut, 1017, EditCut, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszItemKey))
ZEL_DISP_FUNCTION(Paste, 1018, EditPaste, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszItemKey))
ZEL_DISP_FUNCTION(Undo, 1019, EditUndo, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(AbortEdit, 1020, AbortEdit, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(ApplyEdit, 1021, ApplyEditMethod, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_EVENT(OnBalloonClick, 1, ZEL_P4(VT_BSTR, ItemKey, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnClick, 2,
          ZEL_P5(VT_BSTR, ItemKey, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnDblClick, 3,
          ZEL_P5(VT_BSTR, ItemKey, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnItemExpand, 4, ZEL_P2(VT_BSTR, ItemKey, VT_I4, Expanded))
ZEL_EVENT(OnItemCheck, 5, ZEL_P2(VT_BSTR, ItemKey, VT_I4, Checked))
ZEL_EVENT(OnDragStart, 6, ZEL_P3(VT_BSTR, SourceItemKeys, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnDragEnter, 7,
          ZEL_P4(VT_BSTR, SourceCtrl, VT_BSTR, SourceItemKeys, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnDragExit, 8,
          ZEL_P4(VT_BSTR, SourceCtrl, VT_BSTR, SourceItemKeys, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnDrop, 9,
          ZEL_P6(VT_BSTR, SourceCtrl, VT_BSTR, SourceItemKeys, VT_BSTR, DestItemKey, VT_BSTR,
                 Action, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnVScroll, 10, ZEL_P1(VT_BSTR, TopItemKey))
ZEL_EVENT(OnSelChange, 11, ZEL_P1(VT_BSTR, Selection))
ZEL_EVENT(OnChar, 12, ZEL_P5(VT_BSTR, Char, VT_I4, Shift, VT_I4, Ctrl, VT_I4, Alt, VT_I4, Repeat))
ZEL_EVENT(OnModifyKey, 13, ZEL_P3(VT_BSTR, Key, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(BeforeUpdate, 14, ZEL_P3(VT_BSTR, ItemKey, VT_BSTR, NewText, VT_BSTR, OldText))
ZEL_EVENT(AfterUpdate, 15, ZEL_P3(VT_BSTR, ItemKey, VT_BSTR, NewText, VT_BSTR, OldText))
ZEL_EVENT(OnEditAbort, 16, ZEL_P2(VT_BSTR, ItemKey, VT_BSTR, OldText))
ZEL_EVENT(OnOutlookMsgDrop, 17, ZEL_P2(VT_BSTR, MessageInfo, VT_BSTR, MessageFilePath))
ZEL_EVENT(OnItemClose, 18, ZEL_P1(VT_BSTR, ItemKey))
#include "core/oledll/ZELOleBaseMembers.h"
