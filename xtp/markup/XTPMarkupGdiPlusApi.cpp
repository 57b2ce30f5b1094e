/*
 * Starts GDI+ for the first markup context, stops it after the last, and answers requests for flat
 * API functions in between. AddContext and ReleaseContext must be called in pairs, because the
 * count they share decides when the library is loaded and freed. Callers reach the one shared
 * object through XTPGdiPlusApi and ask GetEntry for an index, which is turned into a name, looked
 * up in the loaded module and cached. The cache is valid for one load of the library, so it is
 * emptied on both sides of that load.
 */
#include "xtp/markup/XTPMarkupGdiPlusApi.h"

namespace {

// The layout of the flat API's start-up input (version 1).
struct GdiPlusStartupInputRecord {
  // Field order and types must match what GdiplusStartup reads. In a 64-bit build the pointer that
  // follows is aligned to 8 bytes, so padding sits after the version.
  UINT32 GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
};

typedef int(WINAPI* PFNGDIPLUSSTARTUP)(ULONG_PTR*, const GdiPlusStartupInputRecord*, void*);
typedef void(WINAPI* PFNGDIPLUSSHUTDOWN)(ULONG_PTR);

// Indexed by Function, so both lists must change together: index 2 is fnGdipSetPixelOffsetMode
// here and in the enum. A name left out would shift the later ones and leave a null at the end.
const LPCSTR kGdiPlusFunctionNames[CXTPGdiPlusApi::fnCount] = {"GdiplusStartup",
                                                               "GdiplusShutdown",
                                                               "GdipSetPixelOffsetMode",
                                                               "GdipSetPageUnit",
                                                               "GdipSetSmoothingMode",
                                                               "GdipSetLinePresetBlend",
                                                               "GdipCreateFromHDC2",
                                                               "GdipCreateFromHDC",
                                                               "GdipCreatePath2",
                                                               "GdipCreateSolidFill",
                                                               "GdipCreateLineBrush",
                                                               "GdipCreatePen1",
                                                               "GdipCreatePen2",
                                                               "GdipDeleteGraphics",
                                                               "GdipDeleteBrush",
                                                               "GdipDeletePen",
                                                               "GdipDeletePath",
                                                               "GdipDrawEllipse",
                                                               "GdipDrawLinesI",
                                                               "GdipDrawPolygonI",
                                                               "GdipDrawPath",
                                                               "GdipDrawLineI",
                                                               "GdipFillEllipse",
                                                               "GdipFillPolygonI",
                                                               "GdipFillRectangleI",
                                                               "GdipFillPath",
                                                               "GdipSetPenDashArray",
                                                               "GdipSetPenLineJoin",
                                                               "GdipSetPenStartCap",
                                                               "GdipSetPenEndCap",
                                                               "GdipDrawImageRect",
                                                               "GdipCreateBitmapFromHBITMAP",
                                                               "GdipCreateBitmapFromScan0",
                                                               "GdipImageRotateFlip",
                                                               "GdipDisposeImage",
                                                               "GdipBitmapLockBits",
                                                               "GdipBitmapUnlockBits"};

}  // namespace

CXTPGdiPlusApi* XTPGdiPlusApi() {
  static CXTPGdiPlusApi api;
  return &api;
}

FARPROC CXTPGdiPlusApi::GetProcAddress(LPCSTR lpszName) const {
  // The leading :: selects the Win32 function instead of this member.
  return m_hModule ? ::GetProcAddress(m_hModule, lpszName) : nullptr;
}

LPCSTR CXTPGdiPlusApi::GetFunctionName(Function nFunction) {
  return nFunction >= 0 && nFunction < fnCount ? kGdiPlusFunctionNames[nFunction] : nullptr;
}

FARPROC CXTPGdiPlusApi::GetEntry(Function nFunction) {
  // Leaving before the flag is set matters: a request made without a module is not remembered as a
  // missing function.
  if (nFunction < 0 || nFunction >= fnCount || !m_hModule) return nullptr;
  // A null entry alone could mean "not asked yet" or "not found". The separate flag tells them
  // apart, so a missing name is searched once per load.
  if (!m_arrLooked[nFunction]) {
    m_arrEntries[nFunction] = GetProcAddress(kGdiPlusFunctionNames[nFunction]);
    m_arrLooked[nFunction] = 1;
  }
  return m_arrEntries[nFunction];
}

void CXTPGdiPlusApi::ForgetEntries() {
  for (int i = 0; i < fnCount; ++i) {
    m_arrEntries[i] = nullptr;
    m_arrLooked[i] = 0;
  }
}

void CXTPGdiPlusApi::AddContext() {
  // The count rises even if loading fails below, so the matching release is still due. Later
  // contexts do not retry; the next attempt comes after the count has returned to zero.
  if (++m_nContextCount != 1) return;
  ForgetEntries();
  m_hModule = ::LoadLibraryW(L"GdiPlus.dll");
  m_nToken = 0;
  if (!m_hModule) return;
  // This lookup needs m_hModule to be set already, and it goes through the shared object.
  PFNGDIPLUSSTARTUP pfnStartup = XTPGdiPlusEntry<PFNGDIPLUSSTARTUP>(fnGdiplusStartup);
  if (!pfnStartup) return;
  GdiPlusStartupInputRecord input = {1, nullptr, FALSE, FALSE};
  // A zero token with a loaded module means start-up failed. GetGraphics tests the token, not the
  // module.
  if (pfnStartup(&m_nToken, &input, nullptr) != 0) m_nToken = 0;
}

void CXTPGdiPlusApi::ReleaseContext() {
  // A surplus call at zero returns before the decrement, so the count cannot go negative. Going
  // from 2 to 1 leaves GDI+ running.
  if (m_nContextCount <= 0 || --m_nContextCount != 0) return;
  if (m_hModule) {
    PFNGDIPLUSSHUTDOWN pfnShutdown = XTPGdiPlusEntry<PFNGDIPLUSSHUTDOWN>(fnGdiplusShutdown);
    // Shutdown has to come before FreeLibrary, since its code lives in that library, and it is
    // skipped when start-up gave no token.
    if (pfnShutdown && m_nToken) pfnShutdown(m_nToken);
    ::FreeLibrary(m_hModule);
  }
  m_hModule = nullptr;
  m_nToken = 0;
  ForgetEntries();
}
