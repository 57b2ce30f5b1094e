// The process-wide drawing helpers of the XTP classes: gradients, colour
// arithmetic, the interface font face, right-to-left layout, window classes
// and caption texts, and the msimg32 entry points the image code uses.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPaintManagerColorGradient;

class CXTPDrawHelpers {
 public:
  using PFNALPHABLEND = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int,
                                      BLENDFUNCTION);
  using PFNTRANSPARENTBLT = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);
  using PFNGRADIENTFILL = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

  // Binds the three msimg32 functions; each may be missing on its own.
  CXTPDrawHelpers();
  virtual ~CXTPDrawHelpers();
  CXTPDrawHelpers(const CXTPDrawHelpers&) = delete;
  CXTPDrawHelpers& operator=(const CXTPDrawHelpers&) = delete;

  // Two-colour linear gradient, crFrom at the left (bHorz) or top edge.
  void GradientFill(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo, BOOL bHorz);
  // The part of the gradient inside lpClip, in the colours the whole
  // gradient has there; a null clip is the whole gradient.
  void GradientFillClipped(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo, BOOL bHorz,
                           LPCRECT lpClip);
  // Light to dark; a factor other than 0.5 picks the colour at the middle.
  void FillGradient(CDC* pDC, LPCRECT lpRect, const CXTPPaintManagerColorGradient& grc, BOOL bHorz,
                    LPCRECT lpClip = nullptr);

  // a * f + b * (1 - f) per channel.
  static COLORREF BlendColors(COLORREF crA, COLORREF crB, double fAmountA);
  static COLORREF LightenColor(long lAmount, COLORREF clr);
  static COLORREF DarkenColor(long lAmount, COLORREF clr);
  // Packed like a COLORREF: hue 0-239, saturation and lightness 0-240.
  static COLORREF RGBtoHSL(COLORREF clr);
  static COLORREF HSLtoRGB(COLORREF hsl);
  static BOOL IsLowResolution(HDC hDC = nullptr);

  BOOL DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr);
  // Fills the triangle of the three points in one colour (pen and brush).
  static void FillTriangle(CDC* pDC, COLORREF clr, CPoint pt0, CPoint pt1, CPoint pt2);

  CString GetDefaultFontFaceName(BOOL bPreferTahoma = TRUE);
  // A font family of that face (any letter case) is installed.
  static BOOL FontExists(LPCTSTR lpszFaceName);
  // Tests: answers FontExists instead of the system (null: the system
  // again); returns the previous source.
  typedef BOOL (*PFNFONTEXISTS)(LPCTSTR lpszFaceName);
  static PFNFONTEXISTS SetFontExistsSource(PFNFONTEXISTS pfnSource);
  // The height of a blank in the font, measured on the screen (0 without one).
  static int GetBlankHeight(CFont* pFont);
  // The icon-title font with the resource manager's character set.
  BOOL GetIconLogFont(LOGFONT* pLogFont);

  // "&&" keeps one ampersand; every other ampersand goes.
  static void RemoveAmpersands(CString& strText);
  static void StripMnemonics(LPWSTR lpszText);

  // Non-zero for a mirrored (right-to-left) DC.
  static DWORD GetDCLayout(CDC* pDC);
  static void SetDCLayout(CDC* pDC, DWORD dwLayout);
  static void SetDCLayout(HDC hDC, DWORD dwLayout);
  static void ScreenToWindow(CWnd* pWnd, LPPOINT lpPoint);
  static void SwapArrowKeysForLayout(CWnd* pWnd, UINT* pnChar);
  static void KeyToLayout(CWnd* pWnd, UINT* pnChar) { SwapArrowKeysForLayout(pWnd, pnChar); }

  // A class on DefWindowProc with the arrow cursor; TRUE when it exists already.
  static BOOL RegisterWndClass(HINSTANCE hInstance, LPCTSTR lpszClassName, UINT nStyle,
                               HBRUSH hbrBackground = nullptr);
  // The window's text through DefWindowProc, past the window's own handlers.
  static void GetDefWindowText(HWND hWnd, CString& strText);
  static CString GetDefWindowText(HWND hWnd) {
    CString strText;
    GetDefWindowText(hWnd, strText);
    return strText;
  }

  PFNALPHABLEND m_pfnAlphaBlend = nullptr;
  PFNTRANSPARENTBLT m_pfnTransparentBlt = nullptr;
  PFNGRADIENTFILL m_pfnGradientFill = nullptr;
  HMODULE m_hMsImgDll = nullptr;  // held for the life of the process

 protected:
  void GradientFillFast(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo, BOOL bHorz);
  void GradientFillSlow(CDC* pDC, LPCRECT lpRect, COLORREF crFrom, COLORREF crTo, BOOL bHorz);
};

// Built on first use; never null.
CXTPDrawHelpers* XTPDrawHelpers();
