// The process-wide GDI+ record: the library, its start-up token, the
// number of live markup contexts and the flat API's entry points. The
// first context loads and starts GDI+, the last one shuts it down. Entry
// points are found by name on first use and kept, a missing one as
// missing. UI thread only: not locked.
#pragma once

#include <windows.h>

class CXTPGdiPlusApi {
 public:
  // The flat functions markup calls, in the order of their names.
  enum Function {
    fnGdiplusStartup,
    fnGdiplusShutdown,
    fnGdipSetPixelOffsetMode,
    fnGdipSetPageUnit,
    fnGdipSetSmoothingMode,
    fnGdipSetLinePresetBlend,
    fnGdipCreateFromHDC2,
    fnGdipCreateFromHDC,
    fnGdipCreatePath2,
    fnGdipCreateSolidFill,
    fnGdipCreateLineBrush,
    fnGdipCreatePen1,
    fnGdipCreatePen2,
    fnGdipDeleteGraphics,
    fnGdipDeleteBrush,
    fnGdipDeletePen,
    fnGdipDeletePath,
    fnGdipDrawEllipse,
    fnGdipDrawLinesI,
    fnGdipDrawPolygonI,
    fnGdipDrawPath,
    fnGdipDrawLineI,
    fnGdipFillEllipse,
    fnGdipFillPolygonI,
    fnGdipFillRectangleI,
    fnGdipFillPath,
    fnGdipSetPenDashArray,
    fnGdipSetPenLineJoin,
    fnGdipSetPenStartCap,
    fnGdipSetPenEndCap,
    fnGdipDrawImageRect,
    fnGdipCreateBitmapFromHBITMAP,
    fnGdipCreateBitmapFromScan0,
    fnGdipImageRotateFlip,
    fnGdipDisposeImage,
    fnGdipBitmapLockBits,
    fnGdipBitmapUnlockBits,
    fnCount
  };

  HMODULE m_hModule = nullptr;
  ULONG_PTR m_nToken = 0;
  int m_nContextCount = 0;

  // Each context's construction and destruction.
  void AddContext();
  void ReleaseContext();

  // An entry point of the flat API, or null when GDI+ is missing.
  FARPROC GetProcAddress(LPCSTR lpszName) const;
  // The cached entry point of a function; null when it cannot be had.
  FARPROC GetEntry(Function nFunction);
  static LPCSTR GetFunctionName(Function nFunction);

 private:
  void ForgetEntries();

  FARPROC m_arrEntries[fnCount] = {};
  BYTE m_arrLooked[fnCount] = {};
};

CXTPGdiPlusApi* XTPGdiPlusApi();

// A typed entry point: XTPGdiPlusEntry<PFN>(CXTPGdiPlusApi::fnName).
template <class T>
T XTPGdiPlusEntry(CXTPGdiPlusApi::Function nFunction) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(XTPGdiPlusApi()->GetEntry(nFunction)));
}
