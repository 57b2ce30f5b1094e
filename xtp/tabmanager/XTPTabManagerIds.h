// String ids of the tab strip's navigate-button tooltips; read by the
// resource compiler too, so plain defines only.
#pragma once

#define XTP_IDS_TABNAVIGATEBUTTON_LEFT 9800
#define XTP_IDS_TABNAVIGATEBUTTON_RIGHT 9801
#define XTP_IDS_TABNAVIGATEBUTTON_CLOSE 9802
#define XTP_IDS_TABNAVIGATEBUTTON_UP 9803
#define XTP_IDS_TABNAVIGATEBUTTON_DOWN 9804
