// Members of IZELDirectConnectSync (see mfc/ole/Members.h): the dispatch
// table of CZELDirectConnectServerSend and the interface in the type library.
ZEL_DISP_FUNCTION(Broadcast, 1, Broadcast, VT_EMPTY, VT_EMPTY, ZEL_P3(VT_BSTR, lpszServer, VT_UI4, nPort, VT_BSTR, lpszMessage))
ZEL_DISP_FUNCTION(Validate, 2, Validate, VT_UI4, VT_UI4, ZEL_P2(VT_BSTR, lpszServer, VT_UI4, nPort))
ZEL_DISP_FUNCTION(Quit, 3, Quit, VT_EMPTY, VT_EMPTY, ZEL_P2(VT_BSTR, lpszServer, VT_UI4, nPort))
