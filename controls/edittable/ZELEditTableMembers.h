// The EditTable control's members (see mfc/ole/Members.h), then the common
// members of every control. The list grows with the control; DISPIDs are the
// control's own and none is reused.
ZEL_DISP_PROPERTY_EX(Dimension, 7, GetDimension, SetDimension, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Cancel, 16, GetCancel, SetCancel, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_RO(HANDLE, 22, GetHANDLE, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(DefaultCancelBehavior, 33, GetDefaultCancelBehavior, SetDefaultCancelBehavior,
                     VT_I4, VT_I4)
ZEL_DISP_PROPERTY_PARAM(CellGridLines, 54, GetCellGridLines, SetCellGridLines, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellColors, 55, GetCellColors, SetCellColors, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellAlignment, 57, GetCellAlignment, SetCellAlignment, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellMultilined, 58, GetCellMultilined, SetCellMultilined, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellPadding, 59, GetCellPadding, SetCellPadding, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellFont, 60, GetCellFont, SetCellFont, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellProtected, 61, GetCellProtected, SetCellProtected, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellReadOnly, 62, GetCellReadOnly, SetCellReadOnly, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellEditMode, 70, GetCellEditMode, SetCellEditMode, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(HeaderAlignment, 71, GetHeaderAlignment, SetHeaderAlignment, VT_BSTR,
                        VT_BSTR, ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(HeaderFont, 72, GetHeaderFont, SetHeaderFont, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(HeaderMultilined, 75, GetHeaderMultilined, SetHeaderMultilined, VT_BSTR,
                        VT_BSTR, ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(HeaderPadding, 76, GetHeaderPadding, SetHeaderPadding, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(HeaderColors, 78, GetHeaderColors, SetHeaderColors, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(HeaderColumn, 79, GetHeaderColumn, SetHeaderColumn, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCol))
ZEL_DISP_PROPERTY_PARAM(HeaderRow, 80, GetHeaderRow, SetHeaderRow, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszRow))
ZEL_DISP_PROPERTY_PARAM(CellCase, 81, GetCellCase, SetCellCase, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellProtection, 82, GetCellProtection, SetCellProtection, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellConv, 85, GetCellConv, SetCellConv, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellImageLayout, 107, GetCellImageLayout, SetCellImageLayout, VT_BSTR,
                        VT_BSTR, ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellPrompt, 112, GetCellPrompt, SetCellPrompt, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellSelColors, 113, GetCellSelColors, SetCellSelColors, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(CellSelPadding, 115, GetCellSelPadding, SetCellSelPadding, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszIndex))
// Layout, scrolling, the current cell, the selection look and the look.
ZEL_DISP_PROPERTY_EX(BorderType, 1, GetBorderTypeText, SetBorderTypeText, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(WorkspaceBkColor, 2, GetWorkspaceBkColor, SetWorkspaceBkColor, VT_BSTR,
                     VT_BSTR)
ZEL_DISP_PROPERTY_EX(AutoColors, 3, GetAutoColors, SetAutoColors, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(SelectionStyle, 4, GetSelectionStyle, SetSelectionStyle, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(AutoNumbers, 8, GetAutoNumbers, SetAutoNumbers, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(SelPos, 11, GetSelPos, SetSelPos, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(FreezePos, 12, GetFreezePos, SetFreezePos, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ScrollPos, 13, GetScrollPosText, SetScrollPosText, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ScrollStep, 17, GetScrollStep, SetScrollStep, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ImageList, 18, GetImageList, SetImageList, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Redraw, 19, GetRedrawFlag, SetRedrawFlag, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(MinCellSize, 20, GetMinCellSize, SetMinCellSize, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ResetSelPos, 21, GetResetSelPos, SetResetSelPos, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ShowBorderGrid, 29, GetShowBorderGrid, SetShowBorderGrid, VT_I4, VT_I4)
ZEL_DISP_FUNCTION(GetCellRect, 44, GetCellRect, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszCell))
ZEL_DISP_PROPERTY_EX(AllowXPTheme, 104, GetAllowXPTheme, SetAllowXPTheme, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ScrollBarsVisible, 105, GetScrollBarsVisible, SetScrollBarsVisible, VT_BSTR,
                     VT_BSTR)
ZEL_DISP_PROPERTY_EX(TextRenderStyle, 116, GetTextRenderStyle, SetTextRenderStyle, VT_BSTR, VT_BSTR)
ZEL_EVENT(GotFocus, 1, ZEL_P0())
ZEL_EVENT(LostFocus, 2, ZEL_P0())
ZEL_EVENT(PosChanged, 3,
          ZEL_P4(VT_BSTR, Cell, VT_BSTR, PrevCell, VT_BSTR, Button, VT_I4, RepeatCount))
ZEL_EVENT(PosChanging, 4,
          ZEL_P4(VT_BSTR, Cell, VT_BSTR, NewCell, VT_BSTR, Button, VT_I4, RepeatCount))
ZEL_EVENT(BeforeUpdate, 5,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Text, VT_BSTR, Pattern, VT_BSTR, Message, VT_BSTR,
                 OldText))
ZEL_EVENT(AfterUpdate, 6, ZEL_P4(VT_BSTR, Cell, VT_BSTR, Text, VT_BSTR, Pattern, VT_BSTR, OldText))
ZEL_EVENT(VScroll, 7, ZEL_P0())
ZEL_EVENT(HScroll, 8, ZEL_P0())
ZEL_EVENT(BeforeNewRecords, 9, ZEL_P3(VT_I4, Record, VT_I4, Count, VT_BSTR, Button))
ZEL_EVENT(AfterNewRecords, 10, ZEL_P3(VT_I4, Record, VT_I4, Count, VT_BSTR, Button))
ZEL_EVENT(BeforeDeleteRecords, 11, ZEL_P2(VT_I4, Record, VT_I4, Count))
ZEL_EVENT(AfterDeleteRecords, 12, ZEL_P2(VT_I4, Record, VT_I4, Count))
ZEL_EVENT(OnClick, 13,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnDblClick, 14,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnMouseMove, 17,
          ZEL_P6(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl, VT_BSTR,
                 Location))
ZEL_EVENT(OnOptionClick, 18,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnHyperClick, 19,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnCheckChanged, 20, ZEL_P3(VT_BSTR, Cell, VT_I4, OldValue, VT_I4, NewValue))
ZEL_EVENT(OnInvalidData, 21,
          ZEL_P4(VT_BSTR, Cell, VT_BSTR, Data, VT_BSTR, Pattern, VT_BSTR, Message))
ZEL_EVENT(BeforeInsertRecords, 22, ZEL_P1(VT_I4, Record))
ZEL_EVENT(AfterInsertRecords, 23, ZEL_P1(VT_I4, Record))
ZEL_EVENT(OnButtonClick, 24,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnChar, 25, ZEL_P3(VT_BSTR, Cell, VT_BSTR, Char, VT_BSTR, Text))
ZEL_EVENT(OnBalloonClicked, 26, ZEL_P4(VT_BSTR, Cell, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnEditAttempt, 27, ZEL_P3(VT_BSTR, Cell, VT_I4, Count, VT_BSTR, Text))
ZEL_EVENT(OnComboClicked, 28, ZEL_P3(VT_BSTR, Cell, VT_I4, SelPos, VT_BSTR, Value))
ZEL_EVENT(OnHeaderClick, 29,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnHeaderDblClick, 30,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnHeaderHyperClick, 31,
          ZEL_P5(VT_BSTR, Cell, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(BeforeEdit, 32, ZEL_P2(VT_BSTR, Cell, VT_BSTR, Reason))
ZEL_EVENT(OnKeyNavigationDone, 33, ZEL_P1(VT_I4, RepeatCount))
#include "core/oledll/ZELOleBaseMembers.h"
