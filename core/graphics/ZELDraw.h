// Static drawing helpers shared by every control: gradients, alpha fades and
// translucent fills, a fitting text drawer, the alignment keywords, the spin
// arrow, image fitting, the tagged rich-text drawer, and small holders of a
// window's rectangle.
//
// User-interface thread only. Optional system functions (layered windows from
// User32, AlphaBlend/TransparentBlt/GradientFill from Msimg32) are bound by
// name; a missing one leaves its pointer null and the helper that needs it
// falls back silently (see each helper).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

using PFN_ZEL_SETLAYEREDWINDOWATTRIBUTES = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
using PFN_ZEL_UPDATELAYEREDWINDOW = BOOL(WINAPI*)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF,
                                                  BLENDFUNCTION*, DWORD);
using PFN_ZEL_ALPHABLEND = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int,
                                         BLENDFUNCTION);
using PFN_ZEL_TRANSPARENTBLT = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int,
                                             UINT);
using PFN_ZEL_GRADIENTFILL = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

class CZELDraw {
 public:
  CZELDraw() = delete;

  // --- Binding (process-wide) ---------------------------------------------
  // Loads User32 and Msimg32 once and binds the optional functions; numbers
  // the entity table. Does nothing to a module that is loaded already.
  static void Initialize();
  // Clears every bound pointer and frees the modules Initialize loaded.
  static void Uninitialize();

  static HMODULE m_hUser32;
  static PFN_ZEL_SETLAYEREDWINDOWATTRIBUTES m_pfnSetLayeredWindowAttributes;
  static PFN_ZEL_UPDATELAYEREDWINDOW m_pfnUpdateLayeredWindow;
  static HMODULE m_hMsimg32;
  static PFN_ZEL_ALPHABLEND m_pfnAlphaBlend;
  static PFN_ZEL_TRANSPARENTBLT m_pfnTransparentBlt;
  static PFN_ZEL_GRADIENTFILL m_pfnGradientFill;

  // --- Blending and gradients ---------------------------------------------
  // The source rectangle onto the destination one at constant alpha 64.
  // 0 without either DC or without AlphaBlend.
  static BOOL AlphaBlend(CDC* pDestDC, CDC* pSrcDC, int nDestLeft, int nDestTop, int nDestRight,
                         int nDestBottom, int nSrcLeft, int nSrcTop, int nSrcRight,
                         int nSrcBottom);
  static BOOL AlphaBlend(CDC* pDestDC, CDC* pSrcDC, const RECT& rcDest, const RECT& rcSrc);

  // One GradientFill of two vertices: left to right when bHorz, else top to
  // bottom. FALSE without a DC, a rectangle or GradientFill.
  static BOOL GradientFillRect(CDC* pDC, const RECT* pRect, COLORREF clrFrom, COLORREF clrTo,
                               BOOL bHorz);
  // As GradientFillRect, but a solid fill of clrFrom on a low-colour DC, for
  // equal colours or when GradientFill is missing; nothing for an empty
  // rectangle.
  static void GradientFill(CDC* pDC, const RECT* pRect, COLORREF clrFrom, COLORREF clrTo,
                           BOOL bHorz);
  // 1 to 8 bits per pixel; a null DC asks the desktop window's DC.
  static BOOL IsLowColorDC(HDC hDC);
  // The depth query (GetDeviceCaps BITSPIXEL); tests replace it. Null
  // restores the system query.
  using BitsPixelQuery = int (*)(HDC);
  static void SetBitsPixelQuery(BitsPixelQuery pfnQuery);

  // The colour over the rectangle with an opacity falling from 255 at the
  // left (top) edge towards 0 (FadeOut) or rising from 0 (FadeIn), one pixel
  // line at a time, inside the DC's clip box.
  static void FadeOutRect(CDC* pDC, const RECT* pRect, COLORREF clr, BOOL bHorz);
  static void FadeInRect(CDC* pDC, const RECT* pRect, COLORREF clr, BOOL bHorz);
  // The colour at opacity 0-255; 255 is a plain fill. Below 255 nothing is
  // drawn when AlphaBlend is missing.
  static void FillSolidRectAlpha(CDC* pDC, int x, int y, int cx, int cy, COLORREF clr,
                                 int nOpacity);

  // --- Text ---------------------------------------------------------------
  // Draws (with DT_CALCRECT only measures) word-wrapped or single-line text
  // in the bounds, shortening it with "..." under DT_END_ELLIPSIS; answers
  // the rectangle the text occupies, (0,0,0,0) when the bounds are not
  // visible and DT_CALCRECT is not set.
  static CRect DrawText(CDC* pDC, CString strText, LPRECT lpBounds, UINT nFormat);

  // Tagged rich text (<B>, <I>, <U>, <S>, <SUB>, <SUP>, <BIG>, <SMALL>,
  // <BR>, <FONT COLOR= FACE= SIZE=>, </FONT>, named entities). Answers the
  // union of the runs' rectangles; empty for an empty text, no DC or a call
  // made while another one runs.
  static CRect DrawRichText(CDC* pDC, CString strText, UINT nFormat, RECT rect);
  static void DrawRichTextLine(CDC* pDC, CString strText, RECT rect);
  // Measures one line; rect becomes the result widened by 8 on the right.
  static int CalcRichTextWidth(CDC* pDC, RECT& rect, CString strText);
  // Turns entity placeholders (U+0001, code) back into characters in place,
  // reading at most nLength characters; the result is terminated.
  static void DecodeEntities(LPWSTR lpszBuffer, int nLength);

  struct Entity {
    LPCWSTR pszName;  // "&amp;" ...; null ends the table
    WORD nCode;       // i + 2, set by Initialize
    WCHAR chValue;
  };
  static Entity m_entities[];  // 24 entries and the null one
  static const WCHAR kEntityMark = 0x0001;

  // --- Alignment keywords ---------------------------------------------------
  // Horizontal 0 left, 1 (DT_CENTER) centre, 2 (DT_RIGHT) right; vertical 0
  // top, 4 (DT_VCENTER) centre, 8 (DT_BOTTOM) bottom. Unknown keywords give 0.
  static UINT ParseHorzAlign(LPCTSTR lpszKeyword);
  static CString FormatHorzAlign(UINT nFlags);
  static UINT ParseVertAlign(LPCTSTR lpszKeyword);
  static CString FormatVertAlign(UINT nFlags);

  // --- Glyphs and layout ------------------------------------------------------
  // The up or down arrow of a spin button; clrGlyph 0 keeps the system
  // colours. Nothing without a DC or TransparentBlt.
  static void DrawSpinArrow(CDC* pDC, COLORREF clrGlyph, BOOL bUp, int nLeft, int nTop,
                            int nRight, int nBottom);
  // Where an image of nWidth x nHeight is drawn in the box: at its top-left,
  // shrunk with its aspect kept when it overflows.
  static CRect FitRect(int nLeft, int nTop, int nRight, int nBottom, int nWidth, int nHeight);

 private:
  static void EnsureBound();
  static void FadeRect(CDC* pDC, const RECT* pRect, COLORREF clr, BOOL bHorz, BOOL bFadeIn);
  static BOOL s_bBusy;         // a rich-text drawing runs
  static BOOL s_bInitialized;  // Initialize ran since the last Uninitialize
  static BOOL s_bMsimg32Held;  // a use of the shared Msimg32 module is ours
  static BitsPixelQuery s_pfnBitsPixel;
};

// Searches without regard to case. Null when not found or the text is empty;
// the text itself when the wanted text is null or empty.
LPCWSTR FindNoCase(LPCWSTR lpszText, LPCWSTR lpszWanted);
// Replaces every occurrence without regard to case and answers the new
// text's length; 0 when any of the first three is null or empty or nothing
// was found. The result is copied into lpszOut only when lpszOut is given
// and length + 1 <= cchOut (else lpszOut is untouched).
int ReplaceAllNoCase(LPCWSTR lpszText, LPCWSTR lpszWanted, LPCWSTR lpszReplacement,
                     LPWSTR lpszOut, size_t cchOut);

// A window's rectangle in screen coordinates with its handle; empty when the
// handle is null or not a window.
class CZELWindowRect : public CRect {
 public:
  explicit CZELWindowRect(HWND hWnd);
  explicit CZELWindowRect(CWnd* pWnd);
  HWND m_hWnd;
};

// The window's rectangle moved to 0,0 (right = width, bottom = height).
class CZELWindowSizeRect : public CZELWindowRect {
 public:
  explicit CZELWindowSizeRect(CWnd* pWnd);
};

// A window's client rectangle; ToScreen converts it once.
class CZELClientRect : public CRect {
 public:
  explicit CZELClientRect(HWND hWnd);
  explicit CZELClientRect(CWnd* pWnd);
  void ToScreen();
  // In the client coordinates of hWndTarget; empty when it is not a window.
  CRect MapTo(HWND hWndTarget);
  BOOL m_bScreen;
  HWND m_hWnd;
};
