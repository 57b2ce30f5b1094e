// Members of IZELControlInfo (see mfc/ole/Members.h): the dispatch table of
// CZELControlInfo and the interface in the type library.
ZEL_DISP_FUNCTION(GetControlVersionNumber, 1, GetControlVersionNumber, VT_BSTR, VT_BSTR, ZEL_P1(VT_I4, eType))
ZEL_DISP_FUNCTION(GetControlVersionDatetime, 2, GetControlVersionDatetime, VT_BSTR, VT_BSTR, ZEL_P1(VT_I4, eType))
ZEL_DISP_FUNCTION(GetControlName, 3, GetControlName, VT_BSTR, VT_BSTR, ZEL_P1(VT_I4, eType))
ZEL_DISP_FUNCTION(GetControlProgId, 4, GetControlProgId, VT_BSTR, VT_BSTR, ZEL_P1(VT_I4, eType))
ZEL_DISP_FUNCTION(GetProVersionNumber, 5, GetProVersionNumber, VT_BSTR, VT_BSTR, ZEL_P0())
