// The Windows theme that the colour manager detects, chosen by a test: a
// visual-styles binding that names the theme of an id 0 (classic) to 5
// (Aero). Put back at the end of the scope.
#pragma once

#include <windows.h>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"

// Binds a fake theme table for its lifetime and refreshes the shared colour manager on entry and
// on exit, so that the colours follow the chosen id and afterwards the real system. The callbacks
// are plain function pointers without a context argument, so the id lives in a static shared by
// all instances, and two scopes must not overlap.
class CXTPTestWindowsTheme {
 public:
  explicit CXTPTestWindowsTheme(int nTheme) {
    s_nTheme = nTheme;
    m_functions.pfnIsThemeActive = &IsThemeActiveProc;
    m_functions.pfnGetCurrentThemeName = &ThemeNameProc;
    CXTPWinThemeWrapper::OverrideBinding(&m_functions);
    CXTPColorManager::SetLowResolutionOverride(0);
    // Comes last because the refresh works from the id, the binding and the depth override set
    // above.
    XTPColorManager()->RefreshColors(FALSE);
  }
  ~CXTPTestWindowsTheme() {
    CXTPWinThemeWrapper::OverrideBinding(nullptr);
    CXTPColorManager::SetLowResolutionOverride(-1);
    XTPColorManager()->RefreshColors(FALSE);
  }
  CXTPTestWindowsTheme(const CXTPTestWindowsTheme&) = delete;
  CXTPTestWindowsTheme& operator=(const CXTPTestWindowsTheme&) = delete;

 private:
  static BOOL WINAPI IsThemeActiveProc() { return s_nTheme != 0; }
  static HRESULT WINAPI ThemeNameProc(LPWSTR pszFile, int cchFile, LPWSTR pszColor, int cchColor,
                                      LPWSTR pszSize, int cchSize) {
    // Read with the same index as kColors: ids 1 to 3 share a file and differ by colour, while 1,
    // 4 and 5 share a colour and differ by file.
    static const wchar_t* const kFiles[] = {L"", L"luna.msstyles", L"luna.msstyles",
                                            L"luna.msstyles", L"royale.msstyles", L"aero.msstyles"};
    static const wchar_t* const kColors[] = {L"", L"NormalColor", L"HomeStead", L"Metallic",
                                             L"NormalColor", L"NormalColor"};
    int n = s_nTheme >= 0 && s_nTheme <= 5 ? s_nTheme : 0;
    lstrcpynW(pszFile, kFiles[n], cchFile);
    lstrcpynW(pszColor, kColors[n], cchColor);
    lstrcpynW(pszSize, L"NormalSize", cchSize);
    return S_OK;
  }

  static inline int s_nTheme = 0;
  XTP_UXTHEME_FUNCTIONS m_functions;
};
