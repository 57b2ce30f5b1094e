#include "xtp/common/XTPDrawHelpers.h"

#include <algorithm>

#include "core/helpers/ZELRuntimeLink.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/common/XTPOSVersion.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

using PFNGETLAYOUT = DWORD(WINAPI*)(HDC);
using PFNSETLAYOUT = DWORD(WINAPI*)(HDC, DWORD);

// GDI32's layout functions, bound once; a failed binding stays remembered.
struct LayoutFunctions {
  PFNGETLAYOUT pfnGetLayout = nullptr;
  PFNSETLAYOUT pfnSetLayout = nullptr;
};
const LayoutFunctions& Layout() {
  static const LayoutFunctions functions = [] {
    LayoutFunctions f;
    HMODULE hGdi = ::GetModuleHandleW(L"GDI32.DLL");
    zel::BindProc(hGdi, f.pfnGetLayout, "GetLayout");
    zel::BindProc(hGdi, f.pfnSetLayout, "SetLayout");
    return f;
  }();
  return functions;
}

BYTE Channel(COLORREF clr, int nShift) { return BYTE((clr >> nShift) & 0xFF); }

int HueToRGB(int m1, int m2, int h) {
  if (h < 0) h += 255;
  if (h > 255) h -= 255;
  if (6 * h < 255) return (m1 + ((m2 - m1) / 255) * 6 * h) / 255;
  if (2 * h < 255) return m2 / 255;
  if (3 * h < 510) return (m1 + ((m2 - m1) / 255) * (170 - h) * 6) / 255;
  return m1 / 255;
}

}  // namespace

CXTPDrawHelpers* XTPDrawHelpers() {
  static CXTPDrawHelpers s_helpers;
  return &s_helpers;
}

CXTPDrawHelpers::CXTPDrawHelpers() {
  // The shared module keeps msimg32 loaded; this use is never given back.
  m_hMsImgDll = zel::Msimg32Module().Acquire();
  if (m_hMsImgDll) {
    zel::BindProc(m_hMsImgDll, m_pfnGradientFill, "GradientFill");
    zel::BindProc(m_hMsImgDll, m_pfnAlphaBlend, "AlphaBlend");
    zel::BindProc(m_hMsImgDll, m_pfnTransparentBlt, "TransparentBlt");
  }
}

CXTPDrawHelpers::~CXTPDrawHelpers() = default;

// ---- gradients ------------------------------------------------------------

void CXTPDrawHelpers::GradientFill(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo,
                                   BOOL bHorz) {
  if (!pDC || !pDC->GetSafeHdc() || !lpRect || ::IsRectEmpty(lpRect)) return;
  CXTPColorManager::Instance();
  if (IsLowResolution(pDC->GetSafeHdc()) || crFrom == crTo) {
    pDC->FillSolidRect(lpRect, crFrom);
    return;
  }
  const bool bWin9xMirrored =
      XTPOSVersion().dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && GetDCLayout(pDC) != 0;
  if (m_pfnGradientFill && !bWin9xMirrored)
    GradientFillFast(pDC, lpRect, crFrom, crTo, bHorz);
  else
    GradientFillSlow(pDC, lpRect, crFrom, crTo, bHorz);
}

void CXTPDrawHelpers::GradientFillFast(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo,
                                       BOOL bHorz) {
  if (!m_pfnGradientFill) return;
  TRIVERTEX vert[2] = {
      {lpRect->left, lpRect->top, COLOR16(Channel(crFrom, 0) << 8),
       COLOR16(Channel(crFrom, 8) << 8), COLOR16(Channel(crFrom, 16) << 8), 0},
      {lpRect->right, lpRect->bottom, COLOR16(Channel(crTo, 0) << 8),
       COLOR16(Channel(crTo, 8) << 8), COLOR16(Channel(crTo, 16) << 8), 0},
  };
  GRADIENT_RECT rect = {0, 1};
  m_pfnGradientFill(pDC->GetSafeHdc(), vert, 2, &rect, 1,
                    bHorz ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void CXTPDrawHelpers::GradientFillSlow(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo,
                                       BOOL bHorz) {
  const int cx = std::max(int(lpRect->right - lpRect->left), 1);
  const int cy = std::max(int(lpRect->bottom - lpRect->top), 1);
  CRect rcClip;
  pDC->GetClipBox(&rcClip);
  if (rcClip.IsRectEmpty())
    rcClip = *lpRect;
  else
    rcClip.IntersectRect(rcClip, lpRect);

  if (bHorz) {
    for (int x = rcClip.left; x < rcClip.right; ++x) {
      const double f = 1.0 - double(x - lpRect->left) / cx;
      pDC->FillSolidRect(x, rcClip.top, 1, rcClip.Height(), BlendColors(crFrom, crTo, f));
    }
  } else {
    for (int y = rcClip.top; y < rcClip.bottom; ++y) {
      const double f = 1.0 - double(y - lpRect->top) / cy;
      pDC->FillSolidRect(rcClip.left, y, rcClip.Width(), 1, BlendColors(crFrom, crTo, f));
    }
  }
}

void CXTPDrawHelpers::GradientFillClipped(CDC* pDC, LPCRECT lpRect, COLORREF crFrom,
                                          COLORREF crTo, BOOL bHorz, LPCRECT lpClip) {
  if (!lpClip || !lpRect) {
    GradientFill(pDC, lpRect, crFrom, crTo, bHorz);
    return;
  }
  CRect rc(lpRect);
  COLORREF clrStart = crFrom, clrEnd = crTo;
  if (bHorz) {
    const float fWidth = float(lpRect->right - lpRect->left);
    rc.top = std::max(rc.top, lpClip->top);
    rc.bottom = std::min(rc.bottom, lpClip->bottom);
    if (rc.left > lpClip->right || rc.right < lpClip->left) return;
    if (rc.left < lpClip->left) {
      rc.left = lpClip->left;
      clrStart = BlendColors(crFrom, crTo, float(lpRect->right - lpClip->left) / fWidth);
    }
    if (rc.right > lpClip->right) {
      rc.right = lpClip->right;
      clrEnd = BlendColors(crFrom, crTo, float(lpRect->right - lpClip->right) / fWidth);
    }
  } else {
    const float fHeight = float(lpRect->bottom - lpRect->top);
    rc.left = std::max(rc.left, lpClip->left);
    rc.right = std::min(rc.right, lpClip->right);
    if (rc.top > lpClip->bottom || rc.bottom < lpClip->top) return;
    if (rc.top < lpClip->top) {
      rc.top = lpClip->top;
      clrStart = BlendColors(crFrom, crTo, float(lpRect->bottom - lpClip->top) / fHeight);
    }
    if (rc.bottom > lpClip->bottom) {
      rc.bottom = lpClip->bottom;
      clrEnd = BlendColors(crFrom, crTo, float(lpRect->bottom - lpClip->bottom) / fHeight);
    }
  }
  GradientFill(pDC, rc, clrStart, clrEnd, bHorz);
}

void CXTPDrawHelpers::FillGradient(CDC* pDC, LPCRECT lpRect,
                                   const CXTPPaintManagerColorGradient& grc, BOOL bHorz,
                                   LPCRECT lpClip) {
  if (!lpRect) return;
  const COLORREF clrLight = grc.clrLight_.GetColor();
  const COLORREF clrDark = grc.clrDark_.GetColor();
  if (grc.fGradientFactor_ == 0.5f) {
    GradientFillClipped(pDC, lpRect, clrLight, clrDark, bHorz, lpClip);
    return;
  }
  const COLORREF clrMid = BlendColors(clrLight, clrDark, grc.fGradientFactor_);
  CRect rcFirst(lpRect), rcSecond(lpRect);
  if (bHorz) {
    rcFirst.right = lpRect->right - (lpRect->right - lpRect->left) / 2;
    rcSecond.left = rcFirst.right;
  } else {
    rcFirst.bottom = lpRect->bottom - (lpRect->bottom - lpRect->top) / 2;
    rcSecond.top = rcFirst.bottom;
  }
  GradientFillClipped(pDC, rcFirst, clrLight, clrMid, bHorz, lpClip);
  GradientFillClipped(pDC, rcSecond, clrMid, clrDark, bHorz, lpClip);
}

// ---- colours --------------------------------------------------------------

COLORREF CXTPDrawHelpers::BlendColors(COLORREF crA, COLORREF crB, double fAmountA) {
  auto blend = [&](int nShift) {
    const int n = int(Channel(crB, nShift) * (1.0 - fAmountA) + Channel(crA, nShift) * fAmountA);
    return std::min(std::max(n, 0), 255);
  };
  return RGB(blend(0), blend(8), blend(16));
}

COLORREF CXTPDrawHelpers::DarkenColor(long lAmount, COLORREF clr) {
  auto darken = [&](int nShift) { return ::MulDiv(Channel(clr, nShift), 255 - lAmount, 255); };
  return RGB(darken(0), darken(8), darken(16));
}

COLORREF CXTPDrawHelpers::LightenColor(long lAmount, COLORREF clr) {
  auto lighten = [&](int nShift) {
    const int c = Channel(clr, nShift);
    return c + ::MulDiv(255 - c, lAmount, 255);
  };
  return RGB(lighten(0), lighten(8), lighten(16));
}

COLORREF CXTPDrawHelpers::RGBtoHSL(COLORREF clr) {
  const int r = Channel(clr, 0), g = Channel(clr, 8), b = Channel(clr, 16);
  const int nMax = std::max({r, g, b}), nMin = std::min({r, g, b});
  const int nSum = nMax + nMin;
  const int l = (nSum + 1) / 2;
  int h = 255, s = 0;
  if (nMax != nMin) {
    const int d = nMax - nMin;
    s = l < 127 ? ((d + 1) * 256) / nSum : (d * 256) / (512 - nSum);
    if (r == nMax)
      h = ((g - b) * 256) / d;
    else if (g == nMax)
      h = ((b - r) * 256) / d + 512;
    else
      h = ((r - g) * 256) / d + 1024;
    h /= 6;
    if (h < 0) h += 256;
  }
  const int nHue = std::min(h * 239 / 255, 239);
  const int nSat = std::min(s * 240 / 255, 240);
  const int nLight = std::min(l * 240 / 255, 240);
  return RGB(nHue, nSat, nLight);
}

COLORREF CXTPDrawHelpers::HSLtoRGB(COLORREF hsl) {
  const int h = Channel(hsl, 0) * 255 / 239;
  const int s = Channel(hsl, 8) * 255 / 240;
  const int l = Channel(hsl, 16) * 255 / 240;
  if (s == 0) return RGB(std::min(l, 255), std::min(l, 255), std::min(l, 255));
  const int m2 = l > 127 ? (l + s - l * s / 255) * 255 : (s + 255) * l;
  const int m1 = 510 * l - m2;
  const int r = std::min(HueToRGB(m1, m2, h + 85), 255);
  const int g = std::min(HueToRGB(m1, m2, h), 255);
  const int b = std::min(HueToRGB(m1, m2, h - 85), 255);
  return RGB(r, g, b);
}

BOOL CXTPDrawHelpers::IsLowResolution(HDC hDC) { return CXTPColorManager::IsLowResolution(hDC); }

BOOL CXTPDrawHelpers::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr) {
  if (!pDC || !pDC->GetSafeHdc()) return FALSE;
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, clr);
  CPen* pOldPen = pDC->SelectObject(&pen);
  pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
  pDC->SelectObject(pOldPen);
  return TRUE;
}

void CXTPDrawHelpers::FillTriangle(CDC* pDC, COLORREF clr, CPoint pt0, CPoint pt1, CPoint pt2) {
  if (pDC == nullptr) return;
  CPen pen;
  CBrush brush;
  if (!pen.CreatePen(PS_SOLID, 1, clr) || !brush.CreateSolidBrush(clr)) return;
  CPen* pOldPen = pDC->SelectObject(&pen);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  const POINT pts[3] = {pt0, pt1, pt2};
  pDC->Polygon(pts, 3);
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);
}

// ---- fonts ----------------------------------------------------------------

namespace {
struct FaceSearch {
  LPCTSTR lpszFace;
  bool bFound;
};
int CALLBACK MatchFace(const LOGFONTW* plf, const TEXTMETRICW*, DWORD, LPARAM lParam) {
  auto* p = reinterpret_cast<FaceSearch*>(lParam);
  if (lstrcmpiW(plf->lfFaceName, p->lpszFace) == 0) {
    p->bFound = true;
    return 0;
  }
  return 1;
}
}  // namespace

int CXTPDrawHelpers::GetBlankHeight(CFont* pFont) {
  HDC hDC = ::GetDC(nullptr);
  if (hDC == nullptr) return 0;
  HGDIOBJ hOld = ::SelectObject(hDC, pFont->GetSafeHandle());
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(hDC, L" ", 1, &sz);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(nullptr, hDC);
  return sz.cy;
}

namespace {
CXTPDrawHelpers::PFNFONTEXISTS g_pfnFontExistsSource = nullptr;
}  // namespace

CXTPDrawHelpers::PFNFONTEXISTS CXTPDrawHelpers::SetFontExistsSource(PFNFONTEXISTS pfnSource) {
  const PFNFONTEXISTS pfnOld = g_pfnFontExistsSource;
  g_pfnFontExistsSource = pfnSource;
  return pfnOld;
}

BOOL CXTPDrawHelpers::FontExists(LPCTSTR lpszFaceName) {
  if (!lpszFaceName || !*lpszFaceName) return FALSE;
  if (g_pfnFontExistsSource) return g_pfnFontExistsSource(lpszFaceName);
  HDC hDC = ::GetDC(nullptr);
  if (!hDC) return FALSE;
  LOGFONTW lf;
  ZeroMemory(&lf, sizeof(lf));
  lf.lfCharSet = DEFAULT_CHARSET;
  // The flag rather than the enumeration's answer: a system without any font
  // family answers what the callback never said.
  FaceSearch search{lpszFaceName, false};
  ::EnumFontFamiliesExW(hDC, &lf, MatchFace, LPARAM(&search), 0);
  ::ReleaseDC(nullptr, hDC);
  return search.bFound;
}

CString CXTPDrawHelpers::GetDefaultFontFaceName(BOOL bPreferTahoma) {
  LOGFONTW lf;
  ZeroMemory(&lf, sizeof(lf));
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  const OSVERSIONINFOW& os = XTPOSVersion();
  if (lf.lfCharSet > SYMBOL_CHARSET && os.dwPlatformId == VER_PLATFORM_WIN32_NT &&
      os.dwMajorVersion >= 5 && lstrcmpiW(lf.lfFaceName, L"MS Shell Dlg") != 0)
    return lf.lfFaceName;
  if (!FontExists(L"Arial")) return lf.lfFaceName;
  if (bPreferTahoma && FontExists(L"Tahoma")) return L"Tahoma";
  return L"Arial";
}

BOOL CXTPDrawHelpers::GetIconLogFont(LOGFONT* pLogFont) {
  if (!pLogFont) return FALSE;
  ZeroMemory(pLogFont, sizeof(LOGFONT));
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(LOGFONTW), pLogFont, 0);
  pLogFont->lfCharSet = XTPResourceManager()->GetFontCharSet();
  return TRUE;
}

// ---- mnemonics ------------------------------------------------------------

void CXTPDrawHelpers::RemoveAmpersands(CString& strText) {
  for (int i = 0; i < strText.GetLength(); ++i) {
    if (strText[i] == L'&') strText.Delete(i);
  }
}

void CXTPDrawHelpers::StripMnemonics(LPWSTR lpszText) {
  if (!lpszText || lpszText == LPSTR_TEXTCALLBACKW) return;
  LPWSTR lpszOut = lpszText;
  for (LPCWSTR p = lpszText; *p; ++p) {
    if (*p == L'&' && p[1] != L'&') continue;
    *lpszOut++ = *p;
  }
  *lpszOut = 0;
}

// ---- right-to-left --------------------------------------------------------

DWORD CXTPDrawHelpers::GetDCLayout(CDC* pDC) {
  if (!pDC || !pDC->GetSafeHdc() || !Layout().pfnGetLayout) return 0;
  return Layout().pfnGetLayout(pDC->GetSafeHdc());
}

void CXTPDrawHelpers::SetDCLayout(CDC* pDC, DWORD dwLayout) {
  if (pDC) SetDCLayout(pDC->GetSafeHdc(), dwLayout);
}

void CXTPDrawHelpers::SetDCLayout(HDC hDC, DWORD dwLayout) {
  if (Layout().pfnSetLayout) Layout().pfnSetLayout(hDC, dwLayout);
}

void CXTPDrawHelpers::ScreenToWindow(CWnd* pWnd, LPPOINT lpPoint) {
  if (!pWnd || !pWnd->GetSafeHwnd() || !lpPoint) return;
  CRect rc;
  ::GetWindowRect(pWnd->GetSafeHwnd(), &rc);
  lpPoint->y -= rc.top;
  if (::GetWindowLongW(pWnd->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL)
    lpPoint->x = rc.right - lpPoint->x;
  else
    lpPoint->x -= rc.left;
}

void CXTPDrawHelpers::SwapArrowKeysForLayout(CWnd* pWnd, UINT* pnChar) {
  if (!pWnd || !pnChar || !::IsWindow(pWnd->GetSafeHwnd())) return;
  if (!(::GetWindowLongW(pWnd->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) return;
  if (*pnChar == VK_LEFT)
    *pnChar = VK_RIGHT;
  else if (*pnChar == VK_RIGHT)
    *pnChar = VK_LEFT;
}

// ---- windows --------------------------------------------------------------

BOOL CXTPDrawHelpers::RegisterWndClass(HINSTANCE hInstance, LPCTSTR lpszClassName, UINT nStyle,
                                       HBRUSH hbrBackground) {
  if (!hInstance) hInstance = AfxGetInstanceHandle();
  if (!hInstance) hInstance = ::GetModuleHandleW(nullptr);
  WNDCLASSW wc;
  ZeroMemory(&wc, sizeof(wc));
  wc.style = nStyle;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = hInstance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = hbrBackground;
  wc.lpszClassName = lpszClassName;
  return AfxRegisterClass(&wc);
}

void CXTPDrawHelpers::GetDefWindowText(HWND hWnd, CString& strText) {
  const int nLength = int(::DefWindowProcW(hWnd, WM_GETTEXTLENGTH, 0, 0));
  if (nLength <= 0) {
    strText.Empty();
    return;
  }
  LPWSTR lpsz = strText.GetBuffer(nLength);
  ::DefWindowProcW(hWnd, WM_GETTEXT, WPARAM(nLength + 1), LPARAM(lpsz));
  strText.ReleaseBuffer();
}
