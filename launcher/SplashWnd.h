// CZELSplashWnd: the borderless, topmost picture the launcher shows in the
// middle of the screen while it prepares and starts OpenInsight. An image with
// its own alpha is shown through a layered window; any other image is painted
// inside a one-pixel frame on a solid inside colour. No message loop runs
// while it is up, so it shows what it drew when it was shown.
#pragma once

#include <windows.h>

#include "core/graphics/ZELImage.h"
#include "mfc/Win.h"

class CZELSplashWnd : public CWnd {
 public:
  CZELSplashWnd() = default;
  ~CZELSplashWnd() override = default;

  // Stores the colours, binds the optional drawing functions and creates the
  // window hidden: it becomes visible only in Show, once it has its place
  // and size. Nonzero when the window exists.
  BOOL Create(COLORREF clrBack, COLORREF clrBorder);
  // A file, "archive#entry" or "module#resource"; TRUE when it loaded.
  BOOL LoadImage(LPCWSTR lpszImage);
  // "None", "Auto" (or empty) or a decimal COLORREF.
  void SetTransparentColor(LPCWSTR lpszColor);
  // Sizes the window to the image, centres it on the primary monitor's
  // full-screen client area and shows it. TRUE in every case.
  BOOL Show();
  // The frame in the border colour, the inside in the back colour and frame
  // 0 of the image over the inside.
  void Draw(CDC* pDC, LPCRECT lpRect);

  // An image of nWidth x nHeight centred on a cxScreen x cyScreen area; the
  // halves are truncated toward zero, so an overhanging image sits at a
  // negative place.
  static CRect CenterRect(int nWidth, int nHeight, int cxScreen, int cyScreen);

  CZELImage& GetImage() { return m_image; }
  COLORREF GetBackColor() const { return m_clrBack; }
  COLORREF GetBorderColor() const { return m_clrBorder; }

 protected:
  // The per-pixel alpha path; FALSE (the window unchanged and not layered)
  // when the frame bitmap, its section or the layered update fails.
  BOOL ShowLayered(const CRect& rcTarget);
  // Placed, shown and painted at once.
  void ShowPainted(const CRect& rcTarget);

  afx_msg void OnPaint();
  afx_msg void OnDestroy();

  CZELImage m_image;
  COLORREF m_clrBack = RGB(255, 255, 255);
  COLORREF m_clrBorder = RGB(0, 0, 0);

  DECLARE_MESSAGE_MAP()
};
