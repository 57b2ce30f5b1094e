// The ReportTable control's members (see mfc/ole/Members.h), then the common
// members of every control. The relative include lets the IDL generator,
// which searches no include path, find the common list.
ZEL_EVENT(OnHeaderRightClick, 1, ZEL_P2(VT_I4, Col, VT_BSTR, Point))
ZEL_EVENT(OnItemCheck, 2, ZEL_P3(VT_I4, Row, VT_I4, Col, VT_I4, NewValue))
ZEL_EVENT(OnItemClick, 3, ZEL_P4(VT_I4, Row, VT_BSTR, Button, VT_I4, Col, VT_BSTR, Point))
ZEL_EVENT(OnItemDblClick, 4, ZEL_P4(VT_I4, Row, VT_BSTR, Button, VT_I4, Col, VT_BSTR, Point))
ZEL_EVENT(OnItemHyperlink, 5, ZEL_P3(VT_I4, Row, VT_I4, Col, VT_BSTR, Text))
ZEL_EVENT(OnSelChange, 6, ZEL_P0())
#include "../../core/oledll/ZELOleBaseMembers.h"
