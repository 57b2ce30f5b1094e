#include "zel/testing/RecordingTheme.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/graphics/ZELTheme.h"
#include "xtp/base/XTPWinThemeWrapper.h"

namespace zel::testing {
namespace {

RecordingTheme* g_pInstalled = nullptr;
ZEL_UXTHEME_FUNCTIONS g_themed, g_unthemed;
XTP_UXTHEME_FUNCTIONS g_xtp;

void Bind(const ZEL_UXTHEME_FUNCTIONS* pTable, bool bStart) {
  CZELTheme::Terminate();
  CZELTheme::OverrideBinding(pTable);
  if (bStart) CZELTheme::Initialize();
}

}  // namespace

RecordingTheme::RecordingTheme(Options options, bool bThemed)
    : m_options(std::move(options)), m_bThemed(bThemed) {
  EXPECT_EQ(g_pInstalled, nullptr) << "one recording theme at a time";
  g_pInstalled = this;
  ZEL_UXTHEME_FUNCTIONS& fn = g_themed;
  fn = ZEL_UXTHEME_FUNCTIONS{};
  fn.pfnIsAppThemed = &IsThemedProc;
  fn.pfnIsThemeActive = &IsThemedProc;
  g_unthemed = fn;  // the two answers only
  fn.pfnOpenThemeData = &OpenProc;
  fn.pfnCloseThemeData = &CloseProc;
  fn.pfnDrawThemeBackground = &DrawBackgroundProc;
  if (m_options.bRecordText) fn.pfnDrawThemeText = &DrawTextProc;
  if (m_options.contentInset) fn.pfnGetThemeBackgroundContentRect = &ContentRectProc;
  if (m_options.partSize) fn.pfnGetThemePartSize = &PartSizeProc;
  if (m_options.transitionMs) fn.pfnGetThemeTransitionDuration = &TransitionProc;
  if (m_options.bDrawWhenUnthemed) g_unthemed = fn;
  Bind(m_bThemed ? &g_themed : &g_unthemed, true);
  BindXtp();
}

RecordingTheme::~RecordingTheme() {
  if (m_options.bXtpWrapper) CXTPWinThemeWrapper::OverrideBinding(nullptr);
  Bind(nullptr, m_options.bStartRealAfter);
  g_pInstalled = nullptr;
}

void RecordingTheme::SetThemed(bool bThemed) {
  m_bThemed = bThemed;
  Bind(m_bThemed ? &g_themed : &g_unthemed, true);
  BindXtp();
}

void RecordingTheme::BindXtp() {
  if (!m_options.bXtpWrapper) return;
  g_xtp = XTP_UXTHEME_FUNCTIONS{};
  g_xtp.pfnIsAppThemed = &IsThemedProc;
  g_xtp.pfnIsThemeActive = &IsThemedProc;
  if (m_bThemed || m_options.bDrawWhenUnthemed) {
    g_xtp.pfnOpenThemeData = &OpenProc;
    g_xtp.pfnCloseThemeData = &CloseProc;
    g_xtp.pfnDrawThemeBackground = &DrawBackgroundProc;
    if (m_options.partSize) g_xtp.pfnGetThemePartSize = &PartSizeProc;
    if (m_options.sysColor) g_xtp.pfnGetThemeSysColor = &SysColorProc;
    if (m_options.themeInt) g_xtp.pfnGetThemeInt = &ThemeIntProc;
    if (m_options.themeColor) g_xtp.pfnGetThemeColor = &ThemeColorProc;
    if (m_options.sysBool) g_xtp.pfnGetThemeSysBool = &SysBoolProc;
  }
  CXTPWinThemeWrapper::OverrideBinding(&g_xtp);
}

COLORREF WINAPI RecordingTheme::SysColorProc(HTHEME, int) { return *g_pInstalled->m_options.sysColor; }

HRESULT WINAPI RecordingTheme::ThemeIntProc(HTHEME, int, int, int, int* pValue) {
  *pValue = *g_pInstalled->m_options.themeInt;
  return S_OK;
}

HRESULT WINAPI RecordingTheme::ThemeColorProc(HTHEME, int, int, int, COLORREF* pColor) {
  *pColor = *g_pInstalled->m_options.themeColor;
  return S_OK;
}

BOOL WINAPI RecordingTheme::SysBoolProc(HTHEME, int) { return *g_pInstalled->m_options.sysBool; }

BOOL WINAPI RecordingTheme::IsThemedProc() { return g_pInstalled && g_pInstalled->m_bThemed; }

HTHEME WINAPI RecordingTheme::OpenProc(HWND, LPCWSTR lpszClassList) {
  std::vector<std::wstring>& classes = g_pInstalled->m_options.classes;
  size_t i = 0;
  while (i < classes.size() && classes[i] != lpszClassList) ++i;
  if (i == classes.size()) classes.push_back(lpszClassList);
  return reinterpret_cast<HTHEME>(static_cast<INT_PTR>(i + 1));
}

HRESULT WINAPI RecordingTheme::CloseProc(HTHEME) { return S_OK; }

void RecordingTheme::Record(HTHEME hTheme, int nPart, int nState, const RECT* pRect, bool bText) {
  const int nTheme = static_cast<int>(reinterpret_cast<INT_PTR>(hTheme));
  const std::vector<std::wstring>& classes = m_options.classes;
  std::wstring cls = nTheme >= 1 && nTheme <= static_cast<int>(classes.size()) ? classes[nTheme - 1]
                                                                               : std::wstring();
  m_calls.push_back({std::move(cls), nTheme, nPart, nState, pRect ? *pRect : RECT{}, bText});
}

HRESULT WINAPI RecordingTheme::DrawBackgroundProc(HTHEME h, HDC hdc, int nPart, int nState,
                                                  const RECT* pRect, const RECT*) {
  g_pInstalled->Record(h, nPart, nState, pRect, false);
  const Options& options = g_pInstalled->m_options;
  if (options.drawFails && options.drawFails(g_pInstalled->m_calls.back().cls, nPart))
    return E_FAIL;
  if (g_pInstalled->m_options.paint && pRect)
    g_pInstalled->m_options.paint(hdc, nPart, nState, *pRect);
  return S_OK;
}

HRESULT WINAPI RecordingTheme::DrawTextProc(HTHEME h, HDC, int nPart, int nState, LPCWSTR, int,
                                            DWORD, DWORD, const RECT* pRect) {
  g_pInstalled->Record(h, nPart, nState, pRect, true);
  return S_OK;
}

HRESULT WINAPI RecordingTheme::ContentRectProc(HTHEME, HDC, int, int, const RECT* pBounds,
                                               RECT* pContent) {
  const int d = *g_pInstalled->m_options.contentInset;
  *pContent = {pBounds->left + d, pBounds->top + d, pBounds->right - d, pBounds->bottom - d};
  return S_OK;
}

HRESULT WINAPI RecordingTheme::PartSizeProc(HTHEME, HDC, int, int, const RECT*, THEMESIZE,
                                            SIZE* pSize) {
  *pSize = *g_pInstalled->m_options.partSize;
  return S_OK;
}

HRESULT WINAPI RecordingTheme::TransitionProc(HTHEME, int, int, int, int, DWORD* pdwDuration) {
  *pdwDuration = *g_pInstalled->m_options.transitionMs;
  return S_OK;
}

}  // namespace zel::testing
