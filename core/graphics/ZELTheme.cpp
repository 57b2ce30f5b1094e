#include "core/graphics/ZELTheme.h"

#include <vssym32.h>

#include <map>
#include <set>

#include "core/helpers/ZELRuntimeLink.h"

namespace {

struct ThemeBinding {
  int nUseCount = 0;
  HMODULE hModule = nullptr;
  bool bBound = false;  // hModule or an injected table is in use
  HHOOK hHook = nullptr;
  ZEL_UXTHEME_FUNCTIONS fn;
  const ZEL_UXTHEME_FUNCTIONS* pOverride = nullptr;
  std::map<CString, _ZELTHEME_HANDLE_PAIR*> cache;
  unsigned nGeneration = 0;
};

ThemeBinding& Binding() {
  static ThemeBinding b;
  return b;
}

void ClearCache(ThemeBinding& b) {
  ++b.nGeneration;
  std::set<HTHEME> closed;
  for (auto& entry : b.cache) {
    _ZELTHEME_HANDLE_PAIR* pPair = entry.second;
    if (pPair && pPair->hTheme && b.fn.pfnCloseThemeData && closed.insert(pPair->hTheme).second)
      b.fn.pfnCloseThemeData(pPair->hTheme);
    delete pPair;
  }
  b.cache.clear();
}

}  // namespace

BOOL CZELTheme::m_bVistaOrGreater = FALSE;
BOOL CZELTheme::m_bWin7OrGreater = FALSE;

BOOL CZELTheme::IsWindowsVersionAtLeast(DWORD dwMajor, DWORD dwMinor) {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  info.dwMajorVersion = dwMajor;
  info.dwMinorVersion = dwMinor;
  info.wServicePackMajor = 0;
  DWORDLONG mask = 0;
  mask = ::VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = ::VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = ::VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  return ::VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR,
                              mask);
}

void CZELTheme::Initialize() {
  ThemeBinding& b = Binding();
  if (b.nUseCount++ == 0) {
    if (b.pOverride) {
      b.fn = *b.pOverride;
      b.bBound = true;
    } else {
      b.hModule = ::LoadLibraryW(L"uxtheme.dll");
      if (b.hModule) {
        zel::BindProc(b.hModule, b.fn.pfnIsAppThemed, "IsAppThemed");
        zel::BindProc(b.hModule, b.fn.pfnIsThemeActive, "IsThemeActive");
        zel::BindProc(b.hModule, b.fn.pfnGetCurrentThemeName, "GetCurrentThemeName");
        zel::BindProc(b.hModule, b.fn.pfnCloseThemeData, "CloseThemeData");
        zel::BindProc(b.hModule, b.fn.pfnOpenThemeData, "OpenThemeData");
        zel::BindProc(b.hModule, b.fn.pfnDrawThemeBackground, "DrawThemeBackground");
        zel::BindProc(b.hModule, b.fn.pfnDrawThemeText, "DrawThemeText");
        zel::BindProc(b.hModule, b.fn.pfnGetThemeBackgroundContentRect,
                      "GetThemeBackgroundContentRect");
        zel::BindProc(b.hModule, b.fn.pfnGetThemeMargins, "GetThemeMargins");
        zel::BindProc(b.hModule, b.fn.pfnGetThemePartSize, "GetThemePartSize");
        zel::BindProc(b.hModule, b.fn.pfnGetThemeTransitionDuration, "GetThemeTransitionDuration");
        zel::BindProc(b.hModule, b.fn.pfnGetThemeColor, "GetThemeColor");
        b.bBound = true;
      }
    }
    if (b.bBound)
      b.hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CZELTheme::ThemeHookProc, nullptr,
                                    ::GetCurrentThreadId());
    m_bVistaOrGreater = IsWindowsVersionAtLeast(6, 0);
    m_bWin7OrGreater = IsWindowsVersionAtLeast(6, 1);
  }
}

void CZELTheme::Terminate() {
  ThemeBinding& b = Binding();
  if (b.nUseCount <= 0) return;  // unmatched: nothing to end
  if (--b.nUseCount != 0) return;
  if (b.bBound) {
    ClearCache(b);
    b.fn = ZEL_UXTHEME_FUNCTIONS();
    if (b.hModule) ::FreeLibrary(b.hModule);
    b.hModule = nullptr;
    b.bBound = false;
  }
  if (b.hHook) {
    ::UnhookWindowsHookEx(b.hHook);
    b.hHook = nullptr;
  }
}

void CZELTheme::OverrideBinding(const ZEL_UXTHEME_FUNCTIONS* pFunctions) {
  Binding().pOverride = pFunctions;
}

unsigned CZELTheme::GetGeneration() { return Binding().nGeneration; }

int CZELTheme::GetCachedCount() { return static_cast<int>(Binding().cache.size()); }

BOOL CZELTheme::IsThemed() {
  ThemeBinding& b = Binding();
  if (!b.bBound || !b.fn.pfnIsAppThemed || !b.fn.pfnIsThemeActive) return FALSE;
  return b.fn.pfnIsAppThemed() && b.fn.pfnIsThemeActive();
}

CString CZELTheme::GetCurrentThemeIdentity() {
  ThemeBinding& b = Binding();
  CString strIdentity;
  if (!IsThemed() || !b.fn.pfnGetCurrentThemeName) return strIdentity;
  WCHAR szFile[256] = {}, szColor[256] = {}, szSize[256] = {};
  if (FAILED(b.fn.pfnGetCurrentThemeName(szFile, 256, szColor, 256, szSize, 256)))
    return strIdentity;
  strIdentity = szFile;
  strIdentity += L"~";
  strIdentity += szColor;
  strIdentity += L"~";
  strIdentity += szSize;
  return strIdentity;
}

CZELTheme::CZELTheme(CWnd* pWnd, LPCWSTR pszClassList) {
  ThemeBinding& b = Binding();
  if (!pWnd || !pszClassList || !*pszClassList || !b.bBound || !b.fn.pfnOpenThemeData) return;
  CString strKey(pszClassList);
  auto it = b.cache.find(strKey);
  if (it != b.cache.end() && it->second) {
    m_hTheme = it->second->hTheme;
    return;
  }
  m_hTheme = b.fn.pfnOpenThemeData(pWnd->GetSafeHwnd(), pszClassList);
  auto* pPair = new _ZELTHEME_HANDLE_PAIR;
  pPair->hTheme = m_hTheme;
  pPair->strIdentity = GetCurrentThemeIdentity();
  b.cache[strKey] = pPair;
}

CZELTheme::~CZELTheme() = default;

LRESULT CALLBACK CZELTheme::ThemeHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION) {
    const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (pMsg && pMsg->message == WM_THEMECHANGED) {
      try {
        OnThemeChanged(pMsg->hwnd);
      } catch (CException* e) {
        e->Delete();  // a failed reopen keeps the old handles
      } catch (...) {
      }
    }
  }
  return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

void CZELTheme::OnThemeChanged(HWND hWnd) {
  ThemeBinding& b = Binding();
  if (!b.bBound || !b.fn.pfnOpenThemeData || !b.fn.pfnCloseThemeData) return;
  CString strIdentity = GetCurrentThemeIdentity();
  for (auto& entry : b.cache) {
    _ZELTHEME_HANDLE_PAIR* pPair = entry.second;
    if (!pPair || pPair->strIdentity.CompareNoCase(strIdentity) == 0) continue;
    ++b.nGeneration;
    if (pPair->hTheme) b.fn.pfnCloseThemeData(pPair->hTheme);
    pPair->hTheme = b.fn.pfnOpenThemeData(hWnd, entry.first);
    pPair->strIdentity = strIdentity;
  }
}

void CZELTheme::DrawBackground(CDC* pDC, int nPart, int nState, CRect rect, LPCRECT pClipRect) {
  ThemeBinding& b = Binding();
  if (!m_hTheme || !pDC || !b.fn.pfnDrawThemeBackground) return;
  b.fn.pfnDrawThemeBackground(m_hTheme, pDC->m_hDC, nPart, nState, &rect, pClipRect);
}

void CZELTheme::DrawText(CDC* pDC, int nPart, int nState, CString& strText, DWORD dwFlags,
                         CRect rect) {
  ThemeBinding& b = Binding();
  if (strText.IsEmpty() || !m_hTheme || !pDC || !b.fn.pfnDrawThemeText) return;
  b.fn.pfnDrawThemeText(m_hTheme, pDC->m_hDC, nPart, nState, strText, strText.GetLength(),
                        dwFlags, 0, &rect);
}

CRect CZELTheme::GetBackgroundContentRect(CDC* pDC, int nPart, int nState, CRect rectBounds) {
  ThemeBinding& b = Binding();
  CRect rectContent(0, 0, 0, 0);
  if (!m_hTheme || !b.fn.pfnGetThemeBackgroundContentRect) return rectContent;
  if (FAILED(b.fn.pfnGetThemeBackgroundContentRect(m_hTheme, pDC ? pDC->m_hDC : nullptr, nPart,
                                                   nState, &rectBounds, &rectContent)))
    rectContent.SetRectEmpty();
  return rectContent;
}

RECT CZELTheme::GetContentMargins(CDC* pDC, int nPart, int nState) {
  ThemeBinding& b = Binding();
  RECT rc = {0, 0, 0, 0};
  if (!m_hTheme || !b.fn.pfnGetThemeMargins) return rc;
  MARGINS margins = {};
  if (SUCCEEDED(b.fn.pfnGetThemeMargins(m_hTheme, pDC ? pDC->m_hDC : nullptr, nPart, nState,
                                        TMT_CONTENTMARGINS, nullptr, &margins))) {
    rc.left = margins.cxLeftWidth;
    rc.top = margins.cyTopHeight;
    rc.right = margins.cxRightWidth;
    rc.bottom = margins.cyBottomHeight;
  }
  return rc;
}

CSize CZELTheme::GetPartSize(CDC* pDC, int nPart, int nState, LPCRECT pRect) {
  ThemeBinding& b = Binding();
  SIZE size = {0, 0};
  if (!m_hTheme || !b.fn.pfnGetThemePartSize) return CSize(0, 0);
  if (FAILED(b.fn.pfnGetThemePartSize(m_hTheme, pDC ? pDC->m_hDC : nullptr, nPart, nState, pRect,
                                      TS_DRAW, &size)))
    return CSize(0, 0);
  return CSize(size.cx, size.cy);
}

DWORD CZELTheme::GetTransitionDuration(int nPart, int nFromState, int nToState) {
  ThemeBinding& b = Binding();
  if (!m_hTheme || !b.fn.pfnGetThemeTransitionDuration) return 0;
  DWORD dwDuration = 0;
  if (FAILED(b.fn.pfnGetThemeTransitionDuration(m_hTheme, nPart, nFromState, nToState,
                                                TMT_TRANSITIONDURATIONS, &dwDuration)))
    return 0;
  return dwDuration;
}

COLORREF CZELTheme::GetColor(int nPart, int nState, int nPropId) {
  ThemeBinding& b = Binding();
  if (!m_hTheme || !b.fn.pfnGetThemeColor) return 0xFFFFFFFF;
  COLORREF clr = 0;
  if (FAILED(b.fn.pfnGetThemeColor(m_hTheme, nPart, nState, nPropId, &clr))) return 0xFFFFFFFF;
  return clr;
}
