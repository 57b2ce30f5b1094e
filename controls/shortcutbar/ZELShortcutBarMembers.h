// The ShortcutBar control's members (see mfc/ole/Members.h), then the common
// members of every control. The relative include lets the IDL generator,
// which searches no include path, find the common list.
ZEL_DISP_PROPERTY_EX(AcceptFocus, 1, GetAcceptFocus, SetAcceptFocus, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Animation, 2, GetAnimation, SetAnimation, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(AutoReposition, 3, GetAutoReposition, SetAutoReposition, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Behavior, 4, GetBehavior, SetBehavior, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(GroupCount, 6, GetGroupCount, SetGroupCount, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(GroupFont, 7, GetGroupFont, SetGroupFont, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(HotTrackStyle, 8, GetHotTrackStyle, SetHotTrackStyle, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ImageList, 9, GetImageList, SetImageList, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ItemFont, 10, GetItemFont, SetItemFont, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Layout, 11, GetLayout, SetLayout, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(LIST, 12, GetLIST, SetLIST, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Margins, 13, GetMargins, SetMargins, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(SelectBehavior, 14, GetSelectBehavior, SetSelectBehavior, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Selection, 15, GetSelection, SetSelection, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Theme, 16, GetTheme, SetTheme, VT_BSTR, VT_BSTR)
ZEL_EVENT(OnClick, 1, ZEL_P6(VT_I4, Group, VT_I4, Item, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
#include "../../core/oledll/ZELOleBaseMembers.h"
