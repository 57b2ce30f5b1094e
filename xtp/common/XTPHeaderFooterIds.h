// The menu of page header and footer format codes and its commands (shared
// by the resource script and the code).
#pragma once

#define XTP_IDR_MENU_HEADERFOOTER_FORMATS 9977

#define XTP_ID_HF_FORMAT_D1 101  // "&d"
#define XTP_ID_HF_FORMAT_D2 102  // "&D"
#define XTP_ID_HF_FORMAT_T1 103  // "&t"
#define XTP_ID_HF_FORMAT_T2 104  // "&T"
#define XTP_ID_HF_FORMAT_P1 105  // "&p"
#define XTP_ID_HF_FORMAT_P2 106  // "&P"
#define XTP_ID_HF_FORMAT_B 108   // "&b"
#define XTP_ID_HF_FORMAT_W 109   // "&w"
#define XTP_ID_HF_FORMAT_UMP 110 // "&&"
#define XTP_ID_HF_FORMAT_N 111   // backslash n
