// Members of the host-form tests' probe control (CHostProbe).
ZEL_DISP_PROPERTY_NOTIFY(Color, 1, m_clrFill, OnColorChanged, VT_COLOR, VT_COLOR)
ZEL_DISP_PROPERTY_RO(ResetCount, 2, GetResetCount, VT_I4, VT_I4)
ZEL_DISP_FUNCTION(Join, 10, Join, VT_BSTR, VT_BSTR, ZEL_P2(VT_BSTR, first, VT_BSTR, second))
ZEL_DISP_FUNCTION(Fail, 11, Fail, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, description))
ZEL_DISP_FUNCTION(HideWindow, 12, HideWindow, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_I4, window))
ZEL_DISP_FUNCTION(Tick, 13, Tick, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_I4, period))
ZEL_EVENT(Clicked, 1, ZEL_P2(VT_I4, x, VT_I4, y))
ZEL_EVENT(KeyDown, 2, ZEL_P1(VT_I4, key))
