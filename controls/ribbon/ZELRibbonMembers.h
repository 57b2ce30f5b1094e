// The Ribbon control's members (see mfc/ole/Members.h), then the common
// members of every control.
ZEL_DISP_PROPERTY_EX(Theme, 113, GetTheme, SetTheme, VT_BSTR, VT_BSTR)
// Control definitions and date fields.
ZEL_DISP_FUNCTION(AddControls, 1000, AddControls, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszXml))
ZEL_DISP_PROPERTY_PARAM(DateFieldValue, 1006, GetDateFieldValue, SetDateFieldValue, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszControl))
ZEL_EVENT(OnCommand, 1, ZEL_P2(VT_BSTR, Command, VT_BSTR, UserData))
ZEL_EVENT(OnCheckBoxCheck, 2, ZEL_P2(VT_BSTR, Key, VT_I4, NewValue))
ZEL_EVENT(OnComboSelChange, 3, ZEL_P2(VT_BSTR, Key, VT_BSTR, NewValue))
ZEL_EVENT(OnDateFieldChange, 4, ZEL_P2(VT_BSTR, Key, VT_BSTR, NewValue))
ZEL_EVENT(OnEditFieldLostFocus, 5, ZEL_P2(VT_BSTR, Key, VT_BSTR, CurrValue))
ZEL_EVENT(OnGroupOptionClick, 6, ZEL_P1(VT_BSTR, Group))
ZEL_EVENT(OnMinimizeChange, 7, ZEL_P1(VT_I4, NewValue))
#include "core/oledll/ZELOleBaseMembers.h"
