// The Preview control's members (see mfc/ole/Members.h), then the common
// members and events of every control; it has no events of its own.
ZEL_DISP_PROPERTY_EX(Background, 1, GetBackground, SetBackground, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Caption, 2, GetCaption, SetCaption, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(CaptionColor, 3, GetCaptionColor, SetCaptionColor, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Font, 4, GetFont, SetFont, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(FontBold, 5, GetFontBold, SetFontBold, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(FontItalic, 6, GetFontItalic, SetFontItalic, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(FontName, 7, GetFontName, SetFontName, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(FontSize, 8, GetFontSize, SetFontSize, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(FontUnderlined, 9, GetFontUnderlined, SetFontUnderlined, VT_I4, VT_I4)
ZEL_DISP_FUNCTION(Preview, 101, Preview, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszFile))
ZEL_DISP_FUNCTION(Clear, 102, Clear, VT_EMPTY, VT_EMPTY, ZEL_P0())
#include "server/shared/ZELOleBaseMembers.h"
