// Members of IZELScheduleSync (see mfc/ole/Members.h): the dispatch table of
// CZELScheduleServerSend (sync/) and the interface in the type library.
ZEL_DISP_FUNCTION(LockAppt, 1, LockAppt, VT_EMPTY, VT_EMPTY, ZEL_P4(VT_BSTR, lpszUserID, VT_BSTR, lpszServer, VT_UI4, nPort, VT_BSTR, lpszApptID))
ZEL_DISP_FUNCTION(UnlockAppt, 2, UnlockAppt, VT_EMPTY, VT_EMPTY, ZEL_P4(VT_BSTR, lpszUserID, VT_BSTR, lpszServer, VT_UI4, nPort, VT_BSTR, lpszApptID))
ZEL_DISP_FUNCTION(NewAppt, 3, NewAppt, VT_EMPTY, VT_EMPTY, ZEL_P4(VT_BSTR, lpszUserID, VT_BSTR, lpszServer, VT_UI4, nPort, VT_BSTR, lpszApptInfo))
ZEL_DISP_FUNCTION(RemoveAppt, 4, RemoveAppt, VT_EMPTY, VT_EMPTY, ZEL_P4(VT_BSTR, lpszUserID, VT_BSTR, lpszServer, VT_UI4, nPort, VT_BSTR, lpszApptID))
ZEL_DISP_FUNCTION(UpdateAppt, 5, UpdateAppt, VT_EMPTY, VT_EMPTY, ZEL_P4(VT_BSTR, lpszUserID, VT_BSTR, lpszServer, VT_UI4, nPort, VT_BSTR, lpszApptInfo))
ZEL_DISP_FUNCTION(UpdateEntity, 6, UpdateEntity, VT_EMPTY, VT_EMPTY, ZEL_P4(VT_BSTR, lpszUserID, VT_BSTR, lpszServer, VT_UI4, nPort, VT_BSTR, lpszEntityInfo))
ZEL_DISP_FUNCTION(UpdateApptFlag, 7, UpdateApptFlag, VT_EMPTY, VT_EMPTY, ZEL_P4(VT_BSTR, lpszUserID, VT_BSTR, lpszServer, VT_UI4, nPort, VT_BSTR, lpszApptInfo))
ZEL_DISP_FUNCTION(Validate, 8, Validate, VT_UI4, VT_UI4, ZEL_P2(VT_BSTR, lpszServer, VT_UI4, nPort))
ZEL_DISP_FUNCTION(Quit, 9, Quit, VT_EMPTY, VT_EMPTY, ZEL_P2(VT_BSTR, lpszServer, VT_UI4, nPort))
