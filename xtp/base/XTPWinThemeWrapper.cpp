/*
 * Calls uxtheme and dwmapi through function pointers looked up by name on first use, so a function
 * the system lacks yields a fallback result instead of a failed program start. The two binding
 * tables are shared by the whole process, while a wrapper object owns at most one theme handle.
 * OpenThemeData fills that handle, the drawing and query methods pass it on, and the destructor
 * closes it. A table set through OverrideBinding replaces the DLL's functions until it is taken
 * away.
 */
#include "xtp/base/XTPWinThemeWrapper.h"

#include <type_traits>

#include "core/helpers/ZELRuntimeLink.h"

// ---- version record -----------------------------------------------------

namespace {
OSVERSIONINFOW g_osVersion;
bool g_bOsVersionFilled = false;
}  // namespace

const OSVERSIONINFOW& XTPOsVersionRecord() {
  if (!g_bOsVersionFilled) {
    ZeroMemory(&g_osVersion, sizeof(g_osVersion));
    // GetVersionExW requires the size to be set before the call.
    g_osVersion.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExW(&g_osVersion);
#pragma GCC diagnostic pop
    g_bOsVersionFilled = true;
  }
  return g_osVersion;
}

void XTPSetOsVersionRecordForTesting(const OSVERSIONINFOW* pVersion) {
  if (pVersion) {
    g_osVersion = *pVersion;
    g_bOsVersionFilled = true;
  } else {
    // Only the flag is cleared; the next XTPOsVersionRecord asks the system again.
    g_bOsVersionFilled = false;
  }
}

// ---- uxtheme binding ----------------------------------------------------

namespace {

// A DLL's function table, each function looked up by name on first use (a
// missing one only once); an injected table answers instead while it is set.
template <typename Functions, int nSlots>
struct LazyBinding {
  bool bInitialized = false;
  HMODULE hModule = nullptr;
  Functions fn;
  // TRUE means looked up, not found: a missing function keeps a null pointer and is not searched
  // for again.
  bool bound[nSlots] = {};
  const Functions* pOverride = nullptr;

  // The function pointer member at slot nSlot.
  template <typename T>
  T Get(T Functions::*member, int nSlot, const char* pszName) {
    // A null member of the injected table is returned as it is, so the caller takes its fallback
    // and does not reach the DLL.
    if (pOverride) return pOverride->*member;
    if (!bound[nSlot]) {
      bound[nSlot] = true;
      fn.*member = zel::FindProc<T>(hModule, pszName);
    }
    return fn.*member;
  }
};

using UxThemeBinding = LazyBinding<XTP_UXTHEME_FUNCTIONS, 15>;

UxThemeBinding& Ux() {
  static UxThemeBinding b;
  if (!b.bInitialized) {
    b.bInitialized = true;
    XTPOsVersionRecord();
    b.hModule = ::LoadLibraryW(L"UXTHEME.DLL");
  }
  return b;
}

// Compares the module loaded now with the one the pointers came from. If it differs, they may
// point into unloaded code, so all are dropped and looked up again on their next use.
// GetModuleHandleA neither loads the DLL nor adds a reference.
void RebindCheck() {
  UxThemeBinding& b = Ux();
  if (b.pOverride) return;
  HMODULE hNow = ::GetModuleHandleA("UXTHEME.DLL");
  if (hNow != b.hModule) {
    b.hModule = hNow;
    b.fn = XTP_UXTHEME_FUNCTIONS();
    for (bool& f : b.bound) f = false;
  }
}

// Builds the member and the export name from one word, so they cannot drift apart:
// XTP_UX(OpenThemeData, 2) reads pfnOpenThemeData and looks up "OpenThemeData".
#define XTP_UX(name, slot) Ux().Get(&XTP_UXTHEME_FUNCTIONS::pfn##name, slot, #name)

}  // namespace

void CXTPWinThemeWrapper::OverrideBinding(const XTP_UXTHEME_FUNCTIONS* pFunctions) {
  UxThemeBinding& b = Ux();
  // The table is kept by pointer and must live until the override is removed.
  b.pOverride = pFunctions;
  // Going back to the real DLL forgets every earlier lookup, and loads the DLL only if it is not
  // loaded yet.
  if (!pFunctions) {
    b.hModule = ::GetModuleHandleA("UXTHEME.DLL");
    if (!b.hModule) b.hModule = ::LoadLibraryW(L"UXTHEME.DLL");
    b.fn = XTP_UXTHEME_FUNCTIONS();
    for (bool& f : b.bound) f = false;
  }
}

CXTPWinThemeWrapper::CXTPWinThemeWrapper(BOOL bRebind) : m_bRebind(bRebind) {}

CXTPWinThemeWrapper::~CXTPWinThemeWrapper() { CloseThemeData(); }

void CXTPWinThemeWrapper::OpenThemeData(HWND hWnd, LPCWSTR pszClassList) {
  if (m_bRebind) RebindCheck();
  // Releases a handle from an earlier call, so one wrapper can be opened repeatedly without
  // leaking. The handle then stays null if the function is missing or finds no theme data.
  CloseThemeData();
  if (auto pfn = XTP_UX(OpenThemeData, 2)) m_hTheme = pfn(hWnd, pszClassList);
}

void CXTPWinThemeWrapper::CloseThemeData() {
  if (m_hTheme) {
    if (auto pfn = XTP_UX(CloseThemeData, 0)) pfn(m_hTheme);
  }
  // Cleared so that a second close, such as the destructor's, does nothing.
  m_hTheme = nullptr;
}

BOOL CXTPWinThemeWrapper::IsAppThemed() {
  // Needs a successful OpenThemeData first, unlike IsThemeActive, which works without a handle.
  if (!m_hTheme) return FALSE;
  auto pfn = XTP_UX(IsAppThemed, 4);
  return pfn ? pfn() : FALSE;
}

BOOL CXTPWinThemeWrapper::IsThemeActive() {
  // With a handle open the binding is left alone, because the handle came from it.
  if (!m_hTheme && m_bRebind) RebindCheck();
  auto pfn = XTP_UX(IsThemeActive, 3);
  return pfn ? pfn() : FALSE;
}

HRESULT CXTPWinThemeWrapper::GetCurrentThemeName(LPWSTR pszThemeFileName, int cchMaxNameChars,
                                                 LPWSTR pszColorBuff, int cchMaxColorChars,
                                                 LPWSTR pszSizeBuff, int cchMaxSizeChars) {
  if (m_bRebind) RebindCheck();
  auto pfn = XTP_UX(GetCurrentThemeName, 7);
  // The given sizes are passed on: a fixed 260 would overrun smaller buffers.
  return pfn ? pfn(pszThemeFileName, cchMaxNameChars, pszColorBuff, cchMaxColorChars, pszSizeBuff,
                   cchMaxSizeChars)
             : E_FAIL;
}

HRESULT CXTPWinThemeWrapper::DrawThemeBackground(HDC hDC, int iPartId, int iStateId,
                                                 const RECT* pRect, const RECT* pClipRect) {
  auto pfn = XTP_UX(DrawThemeBackground, 8);
  return pfn ? pfn(m_hTheme, hDC, iPartId, iStateId, pRect, pClipRect) : E_FAIL;
}

HRESULT CXTPWinThemeWrapper::DrawThemeTextEx(HDC hDC, int iPartId, int iStateId, LPCWSTR pszText,
                                             DWORD dwTextFlags, LPRECT pRect,
                                             const DTTOPTS* pOptions) {
  // The length of -1 passed below means that the text runs to its terminating zero, so pszText
  // must have one, whichever overload is called.
  auto pfn = XTP_UX(DrawThemeTextEx, 12);
  return pfn ? pfn(m_hTheme, hDC, iPartId, iStateId, pszText, -1, dwTextFlags, pRect, pOptions)
             : E_FAIL;
}

HRESULT CXTPWinThemeWrapper::DrawThemeTextEx(HDC hDC, int iPartId, int iStateId, LPCWSTR pszText,
                                             int /*cchText*/, DWORD dwTextFlags, LPRECT pRect,
                                             const DTTOPTS* pOptions) {
  return DrawThemeTextEx(hDC, iPartId, iStateId, pszText, dwTextFlags, pRect, pOptions);
}

HRESULT CXTPWinThemeWrapper::GetThemeColor(int iPartId, int iStateId, int iPropId,
                                           COLORREF* pColor) {
  auto pfn = XTP_UX(GetThemeColor, 6);
  return pfn ? pfn(m_hTheme, iPartId, iStateId, iPropId, pColor) : E_FAIL;
}

// Asks for state 0 of the part.
HRESULT CXTPWinThemeWrapper::GetThemeInt(int iPartId, int iPropId, int* piVal) {
  return GetThemeInt(iPartId, 0, iPropId, piVal);
}

HRESULT CXTPWinThemeWrapper::GetThemeInt(int iPartId, int iStateId, int iPropId, int* piVal) {
  auto pfn = XTP_UX(GetThemeInt, 9);
  return pfn ? pfn(m_hTheme, iPartId, iStateId, iPropId, piVal) : E_FAIL;
}

HRESULT CXTPWinThemeWrapper::GetThemePartSize(HDC hDC, int iPartId, int iStateId,
                                              const RECT* pRect, THEMESIZE eSize, SIZE* pSize) {
  auto pfn = XTP_UX(GetThemePartSize, 10);
  return pfn ? pfn(m_hTheme, hDC, iPartId, iStateId, pRect, eSize, pSize) : E_FAIL;
}

BOOL CXTPWinThemeWrapper::GetThemeSysBool() { return GetThemeSysBool(1001 /*TMT_FLATMENUS*/); }

BOOL CXTPWinThemeWrapper::GetThemeSysBool(int iBoolId) {
  auto pfn = XTP_UX(GetThemeSysBool, 11);
  return pfn ? pfn(m_hTheme, iBoolId) : FALSE;
}

COLORREF CXTPWinThemeWrapper::GetThemeSysColor() { return GetThemeSysColor(COLOR_BTNFACE); }

// The fallback equals XTP_COLOR_UNSET, so a colour field that receives it counts as unset.
COLORREF CXTPWinThemeWrapper::GetThemeSysColor(int iColorId) {
  auto pfn = XTP_UX(GetThemeSysColor, 5);
  return pfn ? pfn(m_hTheme, iColorId) : COLORREF(0xFFFFFFFF);
}

HRESULT CXTPWinThemeWrapper::SetWindowTheme(HWND hWnd) {
  return SetWindowTheme(hWnd, L"EXPLORER", nullptr);
}

HRESULT CXTPWinThemeWrapper::SetWindowTheme(HWND hWnd, LPCWSTR pszSubAppName,
                                            LPCWSTR pszSubIdList) {
  auto pfn = XTP_UX(SetWindowTheme, 1);
  return pfn ? pfn(hWnd, pszSubAppName, pszSubIdList) : E_FAIL;
}

// Asks for a top-down bitmap and no extra paint parameters. Null means that no buffer was started;
// if the function is missing, *phdc is not written either, so check the result before using it.
HPAINTBUFFER CXTPWinThemeWrapper::BeginBufferedPaint(HDC hdcTarget, const RECT* prcTarget,
                                                     HDC* phdc) {
  auto pfn = XTP_UX(BeginBufferedPaint, 13);
  return pfn ? pfn(hdcTarget, prcTarget, BPBF_TOPDOWNDIB, nullptr, phdc) : nullptr;
}

HPAINTBUFFER CXTPWinThemeWrapper::BeginBufferedPaint(HDC hdcTarget, const RECT* prcTarget,
                                                     BP_BUFFERFORMAT /*dwFormat*/,
                                                     BP_PAINTPARAMS* /*pPaintParams*/,
                                                     HDC* phdc) {
  return BeginBufferedPaint(hdcTarget, prcTarget, phdc);
}

void CXTPWinThemeWrapper::EndBufferedPaint(HPAINTBUFFER hBufferedPaint) {
  // TRUE copies the buffer to the target DC before it is freed.
  if (auto pfn = XTP_UX(EndBufferedPaint, 14)) pfn(hBufferedPaint, TRUE);
}

// ---- dwmapi -------------------------------------------------------------

namespace {

using DwmBinding = LazyBinding<XTP_DWM_FUNCTIONS, 3>;

// The module is loaded once and, unlike uxtheme, never checked again for a change.
DwmBinding& Dwm() {
  static DwmBinding b;
  if (!b.bInitialized) {
    b.bInitialized = true;
    b.hModule = ::LoadLibraryW(L"dwmapi.dll");
  }
  return b;
}

#define XTP_DWM(name, slot) Dwm().Get(&XTP_DWM_FUNCTIONS::pfn##name, slot, #name)

}  // namespace

void CXTPDwmApi::OverrideBinding(const XTP_DWM_FUNCTIONS* pFunctions) {
  // Removing the override brings back pointers already looked up, since the marks in bound are
  // kept.
  Dwm().pOverride = pFunctions;
}

BOOL CXTPDwmApi::IsCompositionEnabled() {
  auto pfn = XTP_DWM(DwmIsCompositionEnabled, 0);
  BOOL bEnabled = FALSE;
  // A missing function and a failed call both count as composition off.
  if (!pfn || FAILED(pfn(&bEnabled))) return FALSE;
  return bEnabled;
}

HRESULT CXTPDwmApi::DefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                  LRESULT* plResult) {
  auto pfn = XTP_DWM(DwmDefWindowProc, 1);
  // The function's BOOL is passed on as a number, 1 for a handled message and 0 for one that was
  // not; E_FAIL means the function is missing.
  return pfn ? HRESULT(pfn(hWnd, msg, wParam, lParam, plResult)) : E_FAIL;
}

HRESULT CXTPDwmApi::ExtendFrameIntoClientArea(HWND hWnd, int nTopHeight) {
  auto pfn = XTP_DWM(DwmExtendFrameIntoClientArea, 2);
  if (!pfn) return E_FAIL;
  // MARGINS lists left, right, top, bottom, so only the top edge is extended.
  MARGINS margins{0, 0, nTopHeight, 0};
  return pfn(hWnd, &margins);
}

HRESULT CXTPDwmApi::ExtendFrameIntoClientArea(HWND hWnd, const RECT& rcMargins) {
  return ExtendFrameIntoClientArea(hWnd, int(rcMargins.top));
}
