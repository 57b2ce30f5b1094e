// The members every control answers (see mfc/ole/Members.h): each control's
// own member list includes this one after its own lines, so the common
// dispatch identifiers and events come from one place. BlockEvents is an
// integer in the dispatch table and a text in the type library on purpose:
// hosts pass "1" and the dispatch layer converts it. A control class's own
// typed Fire members skip these (ZEL_MEMBERS_OWN_ONLY): the base has them.
#ifndef ZEL_MEMBERS_OWN_ONLY
ZEL_DISP_PROPERTY_RO(ProgID, 10000, GetProgID, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_RO(Version, 10001, GetVersion, VT_BSTR, VT_BSTR)
ZEL_DISP_FUNCTION(ShowContextMenu, 10002, ShowContextMenu, VT_EMPTY, VT_EMPTY, ZEL_P3(VT_BSTR, lpszPoint, VT_BSTR, lpszMenuStructure, VT_BSTR, lpszUserData))
ZEL_DISP_PROPERTY_EX(BorderColors, 10003, GetBorderColors, SetBorderColors, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Border, 10004, GetBorder, SetBorder, VT_BSTR, VT_BSTR)
ZEL_DISP_FUNCTION(AboutBox, 10005, AboutBox, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(Init, 10006, Init, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszXml))
ZEL_DISP_PROPERTY_EX(BlockEvents, 10007, GetBlockEvents, SetBlockEvents, VT_I4, VT_BSTR)
ZEL_EVENT(OnContextMenuClick, 10000, ZEL_P2(VT_BSTR, Item, VT_BSTR, UserData))
ZEL_EVENT(OnGotFocus, 10001, ZEL_P0())
ZEL_EVENT(OnLostFocus, 10002, ZEL_P0())
ZEL_EVENT(OnMouseEnter, 10003, ZEL_P0())
ZEL_EVENT(OnMouseExit, 10004, ZEL_P0())
#endif
