#include "xtp/common/XTPScreenMetrics.h"

const XTP_FRAME_METRICS& XTPFrameMetrics() {
  static const XTP_FRAME_METRICS s_metrics = {
      ::GetSystemMetrics(SM_CYBORDER), ::GetSystemMetrics(SM_CYCAPTION),
      ::GetSystemMetrics(SM_CYFRAME), ::GetSystemMetrics(SM_CXSMICON),
      ::GetSystemMetrics(SM_CYSMICON)};
  return s_metrics;
}

XTP_SCREEN_DPI& XTPScreenDpi() {
  static XTP_SCREEN_DPI s_dpi = {FALSE, 96, 96};
  return s_dpi;
}

const XTP_SCREEN_LOGPIXELS& XTPScreenLogPixels() {
  static const XTP_SCREEN_LOGPIXELS s_pixels = [] {
    XTP_SCREEN_LOGPIXELS pixels = {96, 96};
    if (HDC hDC = ::GetDC(nullptr)) {
      pixels.cxLogPixels = ::GetDeviceCaps(hDC, LOGPIXELSX);
      pixels.cyLogPixels = ::GetDeviceCaps(hDC, LOGPIXELSY);
      ::ReleaseDC(nullptr, hDC);
    }
    return pixels;
  }();
  return s_pixels;
}
