// The Subclass control's members (see mfc/ole/Members.h), then the common
// members of every control. Properties take the control id, a record's
// name or "All"; the drop-down list's properties come with the edit
// record's list, the MDI ones with its background.
ZEL_DISP_PROPERTY_PARAM(Combo, 1, GetCombo, SetCombo, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(ComboData, 2, GetComboData, SetComboData, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(ComboDropDown, 3, GetComboDropDown, SetComboDropDown, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(ComboRowData, 4, GetComboRowData, SetComboRowData, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(ComboSelPos, 5, GetComboSelPos, SetComboSelPos, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_EX(CurrentWindow, 6, GetCurrentWindow, SetCurrentWindow, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_PARAM(CustomColors, 7, GetCustomColors, SetCustomColors, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(EditMask, 8, GetEditMask, SetEditMask, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(MouseWheelDisabled, 9, GetMouseWheelDisabled, SetMouseWheelDisabled,
                        VT_I4, VT_I4, ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(OptionButton, 10, GetOptionButton, SetOptionButton, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(OptionEnabled, 11, GetOptionEnabled, SetOptionEnabled, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(OptionImage, 12, GetOptionImage, SetOptionImage, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(OptionOnFocus, 13, GetOptionOnFocus, SetOptionOnFocus, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(Prompt, 14, GetPrompt, SetPrompt, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(SpinButton, 15, GetSpinButton, SetSpinButton, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(SpinRange, 16, GetSpinRange, SetSpinRange, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(FilterEnabled, 17, GetFilterEnabled, SetFilterEnabled, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(FilterFields, 18, GetFilterFields, SetFilterFields, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(AutoFillListBox, 19, GetAutoFillListBox, SetAutoFillListBox, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(MdiTheme, 20, GetMdiTheme, SetMdiTheme, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_PROPERTY_PARAM(MdiImage, 21, GetMdiImage, SetMdiImage, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_FUNCTION(HideBalloonTooltip, 101, HideBalloonTooltip, VT_EMPTY, VT_EMPTY,
                  ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_DISP_FUNCTION(ShowBalloonTooltip, 102, ShowBalloonTooltip, VT_EMPTY, VT_EMPTY,
                  ZEL_P2(VT_BSTR, lpszCtrlId, VT_BSTR, lpszConfig))
ZEL_DISP_FUNCTION(StringToColor, 103, StringToColor, VT_I4, VT_I4, ZEL_P1(VT_BSTR, lpszColor))
ZEL_DISP_FUNCTION(Subclass, 104, Subclass, VT_EMPTY, VT_EMPTY,
                  ZEL_P2(VT_I4, hWnd, VT_BSTR, lpszName))
ZEL_DISP_FUNCTION(SubclassList, 105, SubclassList, VT_EMPTY, VT_I4, ZEL_P1(VT_BSTR, lpszList))
ZEL_DISP_FUNCTION(SubclassMdiFrame, 106, SubclassMdiFrame, VT_EMPTY, VT_I4,
                  ZEL_P2(VT_I4, hWnd, VT_BSTR, lpszName))
ZEL_DISP_FUNCTION(Unsubclass, 107, Unsubclass, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszName))
ZEL_DISP_FUNCTION(UnsubclassWindow, 108, UnsubclassWindow, VT_EMPTY, VT_I4, ZEL_P1(VT_I4, hWnd))
ZEL_DISP_FUNCTION(CompileFilter, 109, CompileFilter, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszCtrlId))
ZEL_EVENT(OnBalloonClick, 1,
          ZEL_P4(VT_BSTR, CtrlId, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnComboClick, 2, ZEL_P3(VT_BSTR, CtrlId, VT_I4, Sel, VT_BSTR, Value))
ZEL_EVENT(OnOptionClick, 3, ZEL_P1(VT_BSTR, CtrlId))
ZEL_EVENT(OnSpinClick, 4, ZEL_P2(VT_BSTR, CtrlId, VT_I4, Delta))
ZEL_EVENT(OnComboVirtualData, 5,
          ZEL_P4(VT_BSTR, CtrlId, VT_BSTR, NewText, VT_BSTR, OldText, VT_I4, Deleting))
#include "server/shared/ZELOleBaseMembers.h"
