// The Tab control's members (see mfc/ole/Members.h), then the common members
// of every control. Its events are complete; they fire from the mouse and
// the keyboard shortcuts. Indexes are 1-based, 0 naming no tab.
ZEL_DISP_FUNCTION(Refresh, -550, Refresh, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_EVENT(OnClick, 1,
          ZEL_P5(VT_I4, Index, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(SelChanged, 2, ZEL_P2(VT_I4, Index, VT_I4, PrevIndex))
ZEL_EVENT(OnCloseClick, 3, ZEL_P1(VT_I4, Index))
#include "core/oledll/ZELOleBaseMembers.h"
