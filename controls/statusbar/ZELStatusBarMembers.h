// The StatusBar control's members (see mfc/ole/Members.h), then the common
// members of every control. The pane properties take the pane number text
// ("1" ... "n", or "ALL") first.
ZEL_DISP_FUNCTION(Refresh, -550, Refresh, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_PROPERTY_EX(AllowXPTheme, 1, GetAllowXPTheme, SetAllowXPTheme, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Background, 2, GetBackground, SetBackground, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Font, 3, GetFont, SetFont, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(IsDAParent, 4, GetIsDAParent, SetIsDAParent, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(PaneCount, 5, GetPaneCount, SetPaneCount, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(PaneSpacing, 6, GetPaneSpacing, SetPaneSpacing, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Resizable, 7, GetResizable, SetResizable, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ResizeColor, 8, GetResizeColor, SetResizeColor, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(XPStyle, 9, GetAllowXPTheme, SetAllowXPTheme, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_PARAM(PaneAlignment, 101, GetPaneJustification, SetPaneJustification, VT_BSTR,
                        VT_BSTR, ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneAnimationDelay, 102, GetPaneAnimationDelay, SetPaneAnimationDelay,
                        VT_I4, VT_I4, ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneBehavior, 103, GetPaneBehavior, SetPaneBehavior, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneBorder, 104, GetPaneBorder, SetPaneBorder, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneCaption, 105, GetPaneCaption, SetPaneCaption, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneColors, 106, GetPaneColors, SetPaneColors, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneEffect, 107, GetPaneEffect, SetPaneEffect, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneFont, 108, GetPaneFont, SetPaneFont, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneFrame, 109, GetPaneFrame, SetPaneFrame, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneFrameCount, 110, GetPaneFrameCount, SetPaneFrameCount, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneImage, 111, GetPaneImage, SetPaneImage, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneImageLeft, 112, GetPaneImageLeft, SetPaneImageLeft, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneJustification, 113, GetPaneJustification, SetPaneJustification, VT_BSTR,
                        VT_BSTR, ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneMarqueeDelay, 114, GetPaneMarqueeDelay, SetPaneMarqueeDelay, VT_I4,
                        VT_I4, ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PanePercent, 115, GetPanePercent, SetPanePercent, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneScrollDelay, 116, GetPaneScrollDelay, SetPaneScrollDelay, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneScrollIncrement, 117, GetPaneScrollIncrement, SetPaneScrollIncrement,
                        VT_I4, VT_I4, ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneToolTip, 118, GetPaneToolTip, SetPaneToolTip, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneTransparentColor, 119, GetPaneTransparentColor, SetPaneTransparentColor,
                        VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneType, 120, GetPaneType, SetPaneType, VT_BSTR, VT_BSTR,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneVisible, 121, GetPaneVisible, SetPaneVisible, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_PROPERTY_PARAM(PaneWidth, 122, GetPaneWidth, SetPaneWidth, VT_I4, VT_I4,
                        ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_FUNCTION(HideBalloonTooltip, 201, HideBalloonTooltip, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(ShowBalloonTooltip, 202, ShowBalloonTooltip, VT_EMPTY, VT_EMPTY,
                  ZEL_P2(VT_BSTR, strIndex, VT_BSTR, lpszConfig))
ZEL_DISP_FUNCTION(StartMarqueeThread, 203, StartMarqueeThread, VT_EMPTY, VT_EMPTY,
                  ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_FUNCTION(StopMarqueeThread, 204, StopMarqueeThread, VT_EMPTY, VT_EMPTY,
                  ZEL_P1(VT_BSTR, strIndex))
ZEL_DISP_FUNCTION(UpdateAutoPanes, 205, UpdateAutoPanes, VT_EMPTY, VT_EMPTY, ZEL_P0())
ZEL_DISP_FUNCTION(UpdateMarquee, 206, UpdateMarquee, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, strIndex))
ZEL_EVENT(OnBalloonClicked, 1, ZEL_P4(VT_I4, Index, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnClick, 2,
          ZEL_P5(VT_I4, Index, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnDblClick, 3,
          ZEL_P5(VT_I4, Index, VT_BSTR, Point, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnDMAutoImport, 4, ZEL_P1(VT_BSTR, Params))
#include "server/shared/ZELOleBaseMembers.h"
