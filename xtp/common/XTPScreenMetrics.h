// Window-frame metrics and screen resolutions, read once per process (a
// change of display settings while it runs is not seen).
#pragma once

#include <windows.h>

struct XTP_FRAME_METRICS {
  int cyBorder;   // SM_CYBORDER
  int cyCaption;  // SM_CYCAPTION
  int cyFrame;    // SM_CYFRAME
  int cxSmIcon;   // SM_CXSMICON
  int cySmIcon;   // SM_CYSMICON
};
const XTP_FRAME_METRICS& XTPFrameMetrics();

// The scaling code's record: 96 x 96 until it fills the real values.
struct XTP_SCREEN_DPI {
  BOOL bInitialized;
  int nDpiX;
  int nDpiY;
};
XTP_SCREEN_DPI& XTPScreenDpi();

// The screen's logical pixels per inch (LOGPIXELSX, LOGPIXELSY).
struct XTP_SCREEN_LOGPIXELS {
  int cxLogPixels;
  int cyLogPixels;
};
const XTP_SCREEN_LOGPIXELS& XTPScreenLogPixels();
