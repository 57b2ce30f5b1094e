// The Sketch's members (see mfc/ole/Members.h): the type library's
// dispinterfaces and the control's dispatch and event tables come from here.
// It fires only the common events.
ZEL_DISP_PROPERTY_EX(Data, 1, GetData, SetData, VT_BSTR, VT_BSTR)
ZEL_DISP_FUNCTION(Copy, 1001, Copy, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(Cut, 1002, Cut, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(Draw, 1003, Draw, VT_EMPTY, VT_EMPTY, ZEL_P2(VT_I4, hDC, VT_BSTR, lpszRect))
ZEL_DISP_FUNCTION(MakeBitmap, 1004, MakeBitmap, VT_EMPTY, VT_EMPTY, ZEL_P2(VT_BSTR, lpszFileName, VT_I4, nPrinterDPI))
ZEL_DISP_FUNCTION(MakeMetaFile, 1005, MakeMetaFile, VT_EMPTY, VT_EMPTY, ZEL_P2(VT_BSTR, lpszFileName, VT_I4, nPDF))
ZEL_DISP_FUNCTION(Paste, 1006, Paste, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(Redo, 1007, Redo, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(SelectAll, 1008, SelectAll, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(Undo, 1009, Undo, VT_EMPTY, VT_EMPTY, ZEL_P0())
#include "server/shared/ZELOleBaseMembers.h"
ZEL_DISP_PROPERTY_EX(Panes, 2, GetPanes, SetPanes, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_PARAM(Labels, 101, GetLabels, SetLabels, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_EX(PredrawnObjects, 201, GetPredrawnObjects, SetPredrawnObjects, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_PARAM(Icons, 301, GetIcons, SetIcons, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszIndex))
