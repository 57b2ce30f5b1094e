// The small shapes and bar parts the base paints itself: lines and
// rectangles by colour index, check marks, option dots, check-box glyphs,
// chevrons, the buttons a bar adds, floating captions, dock and workspace
// fills, keyboard tips, and the popup show animations.
#include <math.h>

#include <algorithm>
#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPDrawHelpers.h"

namespace {

// The Marlett face at 8 points scaled to the DC's horizontal resolution.
void GlyphMarlettFont(CDC* pDC, CFont& font) {
  // CreatePointFont takes tenths of a point: 80 at 96 dpi, 100 at 120 dpi.
  font.CreatePointFont(::MulDiv(80, pDC->GetDeviceCaps(LOGPIXELSX), 96), L"Marlett", pDC);
}

// Marlett maps letters to window-button shapes, so pszText picks a glyph rather than spelling a
// word. The old font is selected back before the local CFont is destroyed, since a font should not
// be deleted while a DC still holds it.
void GlyphDrawMarlett(CDC* pDC, LPCWSTR pszText, CRect rc, COLORREF clr) {
  CFont font;
  GlyphMarlettFont(pDC, font);
  CFont* pOld = pDC->SelectObject(&font);
  int nMode = pDC->SetBkMode(TRANSPARENT);
  COLORREF clrOld = pDC->SetTextColor(clr);
  pDC->DrawText(pszText, -1, rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nMode);
  pDC->SelectObject(pOld);
}

// Polyline leaves out the last point, so the final coordinate of a glyph is where the stroke
// stops, not a painted pixel.
void GlyphPolyline(CDC* pDC, std::initializer_list<POINT> points) {
  std::vector<POINT> v(points);
  pDC->Polyline(v.data(), static_cast<int>(v.size()));
}

// A 32-bit top-down DIB section selected into its own memory DC.
struct GlyphDib {
  HDC hDC = nullptr;
  HBITMAP hBitmap = nullptr;
  HGDIOBJ hOld = nullptr;
  DWORD* pBits = nullptr;
  // Failures are not reported here; callers test IsValid before touching the DC or the pixels.
  GlyphDib(HDC hRef, int cx, int cy) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    // The negative height puts row 0 first in memory. At 32 bits a row has no padding, so the
    // pixels form one run of cx * cy DWORDs that callers can walk with a single index.
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pv = nullptr;
    hBitmap = ::CreateDIBSection(hRef, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0);
    pBits = static_cast<DWORD*>(pv);
    hDC = ::CreateCompatibleDC(hRef);
    if (hDC && hBitmap) hOld = ::SelectObject(hDC, hBitmap);
  }
  // The bitmap has to leave the DC before either is deleted. Each handle is checked by itself, so
  // a half-built object cleans up too.
  ~GlyphDib() {
    if (hDC && hOld) ::SelectObject(hDC, hOld);
    if (hDC) ::DeleteDC(hDC);
    if (hBitmap) ::DeleteObject(hBitmap);
  }
  BOOL IsValid() const { return hDC && hBitmap && pBits; }
  // The destructor frees the handles, so a copy would free them twice.
  GlyphDib(const GlyphDib&) = delete;
  GlyphDib& operator=(const GlyphDib&) = delete;
};

}  // namespace

// --- Shapes ------------------------------------------------------------------------

void CXTPPaintManager::DrawTriangleGlyph(CDC* pDC, CPoint pt0, CPoint pt1, CPoint pt2,
                                         COLORREF clr) {
  FillTriangle(pDC, clr, pt0, pt1, pt2);
}

// The control plays no part in this version; it forwards to the overload above.
void CXTPPaintManager::DrawTriangleGlyph(CDC* pDC, CXTPControl*, CPoint pt0, CPoint pt1,
                                         CPoint pt2, COLORREF clr) {
  DrawTriangleGlyph(pDC, pt0, pt1, pt2, clr);
}

// An index of -1 leaves that part out. The frame lies inside rc, and it is skipped when it has the
// same index as the fill, where it would not show.
void CXTPPaintManager::FillAndFrameRect(CDC* pDC, CRect rc, int nPen, int nBrush) {
  if (nBrush != -1) pDC->FillSolidRect(rc, GetXtremeColor(nBrush));
  if (nPen != -1 && nPen != nBrush) {
    COLORREF clr = GetXtremeColor(nPen);
    pDC->Draw3dRect(rc, clr, clr);
  }
}

// The end point is excluded in all three branches, as LineTo does: a line from (5, 2) to (5, 10)
// covers rows 2 to 9. Straight lines are filled as one-pixel rectangles and need no pen.
void CXTPPaintManager::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, int nColor) {
  COLORREF clr = GetXtremeColor(nColor);
  if (x1 == x2) {
    pDC->FillSolidRect(x1, y1, 1, y2 - y1, clr);
  } else if (y1 == y2) {
    pDC->FillSolidRect(x1, y1, x2 - x1, 1, clr);
  } else {
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOld);
  }
}

// Draws a downward triangle around the centre of rc. For a 20 by 20 rectangle at the origin, nHalf
// is 6 and y is 7, giving (4, 7), (16, 7) and (10, 13). In narrow rectangles nHalf stays at 2, so
// the glyph does not vanish.
void CXTPPaintManager::DrawDropDownGlyph(CDC* pDC, CRect rc, COLORREF clr) {
  int cx = (rc.left + rc.right) / 2;
  int nHalf = std::max(static_cast<int>(rc.Width()) / 2 - 4, 2);
  int y = (rc.top + rc.bottom) / 2 - nHalf / 2;
  DrawTriangleGlyph(pDC, CPoint(cx - nHalf, y), CPoint(cx + nHalf, y), CPoint(cx, y + nHalf), clr);
}

// Pointing left, the tip is at (x, y) and the base two pixels to its right; otherwise the triangle
// points down, with its tip at (x, y + 1). The vertical captions ask for the left form.
void CXTPPaintManager::DrawSubmenuArrow(CDC* pDC, CXTPControl*, int x, int y, BOOL bSelected,
                                        BOOL bPopuped, BOOL bEnabled, BOOL bPointLeft) {
  COLORREF clr = GetStateTextColor(bSelected, FALSE, bEnabled, FALSE, bPopuped, 1, 0);
  if (bPointLeft)
    DrawTriangleGlyph(pDC, CPoint(x + 2, y - 2), CPoint(x + 2, y + 2), CPoint(x, y), clr);
  else
    DrawTriangleGlyph(pDC, CPoint(x - 2, y - 1), CPoint(x + 2, y - 1), CPoint(x, y + 1), clr);
}

// The offsets refer to a 20 by 20 box centred on rc, so the mark keeps its size whatever rc
// measures. For a 16 by 16 rectangle at the origin the box starts at (-2, -2) and the plain mark
// at (4, 7).
void CXTPPaintManager::DrawCheckMarkLines(CDC* pDC, COLORREF clr, BOOL bMirrored, CRect rc) {
  int x0 = rc.left + rc.Width() / 2 - 10, y0 = rc.top + rc.Height() / 2 - 10;
  CPen pen(PS_SOLID, 1, clr);
  CPen* pOld = pDC->SelectObject(&pen);
  // An RTL DC flips x when drawing. These points put the long arm on the left, so that after the
  // flip the mark reads like an ordinary tick.
  if (bMirrored) {
    GlyphPolyline(pDC, {{x0 + 6, y0 + 7}, {x0 + 10, y0 + 11}, {x0 + 13, y0 + 8}});
    GlyphPolyline(pDC, {{x0 + 6, y0 + 8}, {x0 + 10, y0 + 12}, {x0 + 13, y0 + 9}});
  } else {
    GlyphPolyline(pDC, {{x0 + 6, y0 + 9}, {x0 + 8, y0 + 11}, {x0 + 13, y0 + 6}});
    GlyphPolyline(pDC, {{x0 + 6, y0 + 10}, {x0 + 8, y0 + 12}, {x0 + 13, y0 + 7}});
  }
  pDC->SelectObject(pOld);
}

void CXTPPaintManager::DrawCheckGlyph(CDC* pDC, CRect rc, int, COLORREF clr) {
  BOOL bMirrored = (CXTPDrawHelpers::GetDCLayout(pDC) & LAYOUT_RTL) != 0;
  DrawCheckMarkLines(pDC, clr, bMirrored, rc);
  // Each pass is already two pixels thick; the repeat one pixel lower makes it three.
  if (m_bThickCheckMark) {
    rc.OffsetRect(0, 1);
    DrawCheckMarkLines(pDC, clr, bMirrored, rc);
  }
}

// The size of alpha is the weight of the underlying colour, and its sign chooses that colour:
// negative takes clrBase, otherwise the pixel now on the DC. At 0 the result is clr itself. With
// alpha 0.25, an underlying 200 and an edge 100 give 125. The size must not exceed 1, or the
// channels leave their range.
COLORREF CXTPPaintManager::BlendPixel(CDC* pDC, int x, int y, COLORREF clr, COLORREF clrBase,
                                      double alpha) {
  COLORREF clrUnder = alpha < 0 ? clrBase : pDC->GetPixel(x, y);
  double a = fabs(alpha);
  auto channel = [a](int nBase, int nEdge) {
    return static_cast<BYTE>(static_cast<int>((nBase - nEdge) * a + nEdge));
  };
  return RGB(channel(GetRValue(clrUnder), GetRValue(clr)),
             channel(GetGValue(clrUnder), GetGValue(clr)),
             channel(GetBValue(clrUnder), GetBValue(clr)));
}

// Paints a disc with a softened rim, testing each pixel by its distance from the centre.
// Rectangles that are empty or not square are ignored.
void CXTPPaintManager::FillSmoothDisc(CDC* pDC, COLORREF clrEdge, COLORREF clrFill, CRect rc) {
  if (rc.Width() != rc.Height() || rc.left >= rc.right) return;
  // The centre is measured between pixel positions. A 6-pixel square at 0 has its centre at 2.5
  // and a radius of 2.25.
  double cx = (rc.left - 1 + rc.right) / 2.0, cy = (rc.top - 1 + rc.bottom) / 2.0;
  double r = (rc.Width() - 1) / 2.0 - 0.25;
  for (int y = rc.top; y < rc.bottom; y++) {
    for (int x = rc.left; x < rc.right; x++) {
      double d = sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
      // Within one pixel of the radius, d - r serves as the blend weight: negative mixes the rim
      // with the fill, positive with the background already drawn. In the 6-pixel case pixel (2,
      // 0) lies at about 2.55, so it takes 30 percent background, while the corners at 3.54 are
      // left untouched.
      if (d >= r - 1 && d <= r + 1)
        pDC->SetPixel(x, y, BlendPixel(pDC, x, y, clrEdge, clrFill, d - r));
      else if (d < r - 1)
        pDC->SetPixel(x, y, clrFill);
    }
  }
}

// The dot is 6 pixels wide at the middle of rc, whatever the size of rc. Rim and fill share one
// colour, so the blending shows on the outside only.
void CXTPPaintManager::DrawRadioDotGlyph(CDC* pDC, CRect rc, int, COLORREF clr) {
  CPoint c((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
  FillSmoothDisc(pDC, clr, clr, CRect(c.x - 3, c.y - 3, c.x + 3, c.y + 3));
}

namespace {

// Shared by check boxes and radio buttons. The reported size is 13 by 13 whether it draws or
// measures, and drawing fills rc as given. An open button theme is preferred; otherwise the
// classic frame control is used.
CSize GlyphButton(CXTPPaintManager* pPaint, CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected,
                  BOOL bPressed, int nChecked, BOOL bEnabled, BOOL bRadio) {
  if (!bDraw) return CSize(13, 13);
  if (pPaint->m_bThemedCheckBox && pPaint->m_themeButton &&
      pPaint->m_themeButton->IsThemeDataOpen()) {
    // Theme states run normal, hot, pressed, disabled, in blocks of four for unchecked, checked
    // and mixed, numbered from 1. A selected, checked box gives 1 + 4 + 1 = 6. Pressed counts only
    // while the button is also selected.
    int s = !bEnabled ? 3 : bSelected && bPressed ? 2 : bSelected ? 1 : 0;
    if (nChecked == 1) s += 4;
    if (nChecked == 2) s += 8;
    pPaint->m_themeButton->DrawThemeBackground(pDC->GetSafeHdc(), bRadio ? 2 : 3, s + 1, rc,
                                               nullptr);
    return CSize(13, 13);
  }
  UINT nState = bRadio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
  if (nChecked > 0) nState |= DFCS_CHECKED;
  if (bPressed > 0) nState |= DFCS_PUSHED;
  // The classic control has no separate mixed flag here, so value 2 is shown as checked and
  // inactive together.
  if (!bEnabled || nChecked == 2) nState |= DFCS_INACTIVE;
  pDC->DrawFrameControl(rc, DFC_BUTTON, nState);
  return CSize(13, 13);
}

}  // namespace

CSize CXTPPaintManager::DrawCheckBoxGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected,
                                          BOOL bPressed, int nChecked, BOOL bEnabled) {
  return GlyphButton(this, pDC, rc, bDraw, bSelected, bPressed, nChecked, bEnabled, FALSE);
}

CSize CXTPPaintManager::DrawRadioButtonGlyph(CDC* pDC, CRect rc, BOOL bDraw, BOOL bSelected,
                                             BOOL bPressed, int nChecked, BOOL bEnabled) {
  return GlyphButton(this, pDC, rc, bDraw, bSelected, bPressed, nChecked, bEnabled, TRUE);
}

void CXTPPaintManager::DrawHiddenControlsChevron(CDC* pDC, CXTPControl* pControl, COLORREF clr,
                                                 BOOL bDown) {
  CRect rc = pControl->GetRect();
  CPen pen(PS_SOLID, 1, clr);
  CPen* pOld = pDC->SelectObject(&pen);
  for (int nPair = 0; nPair < 2; nPair++) {
    for (int nLine = 0; nLine < 2; nLine++) {
      // The offsets 0, 1, 4 and 5 make two chevrons, each two pixels thick. They point down at the
      // right edge for bDown, and right at the left edge otherwise.
      int d = nPair * 4 + nLine;
      if (bDown)
        GlyphPolyline(pDC, {{rc.right - 8, rc.top + 2 + d},
                            {rc.right - 6, rc.top + 4 + d},
                            {rc.right - 3, rc.top + 1 + d}});
      else
        GlyphPolyline(pDC, {{rc.left + 2 + d, rc.top + 4},
                            {rc.left + 4 + d, rc.top + 6},
                            {rc.left + 1 + d, rc.top + 9}});
    }
  }
  pDC->SelectObject(pOld);
}

// Lays out or paints one of the extra buttons of a bar, chosen by nKind. The type behind pParam
// depends on the mode: for kind 0 it is a CSize with the bar size when measuring and a BOOL for
// the hidden-controls chevron when drawing, so callers must pass the matching pointer. An unknown
// kind does nothing and reports an empty size.
CSize CXTPPaintManager::DrawSpecialButton(CDC* pDC, int nKind, CXTPControl* pButton,
                                          CXTPCommandBar* pBar, BOOL bDraw, void* pParam) {
  // Floating bars count as horizontal; popups and a null bar do not.
  BOOL bHorz = pBar && pBar->GetPosition() != xtpBarLeft && pBar->GetPosition() != xtpBarRight &&
               pBar->GetPosition() != xtpBarPopup;
  switch (nKind) {
    case 0: {
      if (!bDraw) {
        CSize sz = pParam ? *static_cast<CSize*>(pParam) : CSize(0, 0);
        // Measuring places the button at the end of the bar instead of returning a size. A
        // horizontal bar of 200 by 26 gives (187, 2, 198, 24).
        pButton->SetRect(bHorz ? CRect(sz.cx - 13, 2, sz.cx - 2, sz.cy - 2)
                               : CRect(2, sz.cy - 13, sz.cx - 2, sz.cy - 2));
        return CSize(0, 0);
      }
      DrawControlStateBackground(pDC, pButton);
      COLORREF clr = GetControlStateTextColor(pButton);
      CRect rc = pButton->GetRect();
      if (bHorz) {
        int cx = rc.CenterPoint().x;
        DrawTriangleGlyph(pDC, pButton, CPoint(cx - 2, rc.bottom - 7),
                          CPoint(cx + 2, rc.bottom - 7), CPoint(cx, rc.bottom - 5), clr);
      } else {
        DrawTriangleGlyph(pDC, pButton, CPoint(rc.left + 6, rc.top + 3),
                          CPoint(rc.left + 6, rc.top + 7), CPoint(rc.left + 4, rc.top + 5), clr);
      }
      if (pParam && *static_cast<BOOL*>(pParam)) DrawHiddenControlsChevron(pDC, pButton, clr, bHorz);
      return CSize(0, 0);
    }
    case 1: {
      if (bDraw) {
        DrawControlStateBackground(pDC, pButton);
        CRect rc = pButton->GetRect();
        int cx = rc.CenterPoint().x;
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* pOld = pDC->SelectObject(&pen);
        for (int d : {0, 1, 4, 5})
          GlyphPolyline(pDC, {{cx - 2, rc.top + 2 + d}, {cx, rc.top + 4 + d}, {cx + 3, rc.top + 1 + d}});
        pDC->SelectObject(pOld);
      }
      // The row height of 12 is reported in both modes.
      return CSize(0, 12);
    }
    case 2:
      if (bDraw) {
        DrawControlStateBackground(pDC, pButton);
        // At rest the glyph takes the colour of the floating title text; once pressed or selected
        // it follows the state background just painted behind it.
        COLORREF clr = pButton->GetPressed() || pButton->GetSelected()
                           ? GetControlStateTextColor(pButton)
                           : m_clrFloatingGripperText.GetColor();
        GlyphDrawMarlett(pDC, L"r", pButton->GetRect(), clr);
      }
      return CSize(0, 0);
    case 3:
      if (bDraw) {
        DrawControlStateBackground(pDC, pButton);
        COLORREF clr = pButton->GetSelected() || IsControlPopuped(pButton)
                           ? GetControlStateTextColor(pButton)
                           : m_clrFloatingGripperText.GetColor();
        CPoint c = pButton->GetRect().CenterPoint();
        DrawTriangleGlyph(pDC, pButton, CPoint(c.x - 3, c.y - 2), CPoint(c.x + 3, c.y - 2),
                          CPoint(c.x, c.y + 1), clr);
      }
      return CSize(0, 0);
    default:
      return CSize(0, 0);
  }
}

// --- Bar parts --------------------------------------------------------------------

void CXTPPaintManager::FillDockBarBackground(CDC* pDC, CWnd* pDockBar) {
  CRect rc;
  pDockBar->GetClientRect(&rc);
  pDC->FillSolidRect(rc, GetColor(COLOR_3DFACE));
}

void CXTPPaintManager::FillMdiWorkspace(CDC* pDC, CRect rc, CRect) {
  pDC->FillSolidRect(rc, GetColor(COLOR_APPWORKSPACE));
}

// Returns the caption size in both modes, so measuring and painting share the same arithmetic.
// Bars that are not floating have no caption and report zero.
CSize CXTPPaintManager::DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) {
  if (!pBar || pBar->GetPosition() != xtpBarFloating) return CSize(0, 0);
  // A caller that only measures may pass no DC: the screen's measures.
  HDC hScreen = nullptr;
  if (!pDC) {
    hScreen = ::GetDC(nullptr);
    if (!hScreen) return CSize(0, 0);
    pDC = CDC::FromHandle(hScreen);
    // The borrowed screen DC is for measuring, so painting is switched off whatever the caller
    // asked.
    bDraw = FALSE;
  }
  CFont* pOld = pDC->SelectObject(&m_fontSmCaption);
  CRect rcClient(0, 0, 0, 0);
  if (pBar->GetSafeHwnd()) pBar->GetClientRect(&rcClient);
  // The caption is at least 15 pixels high. With a text height of 13 and a client width of 200,
  // the rectangle is (3, 3, 197, 18) and the size 194 by 15.
  int nHeight = std::max(static_cast<int>(pDC->GetTextExtent(L" ").cy), 15);
  CRect rc(3, 3, rcClient.right - 3, nHeight + 3);
  if (bDraw) {
    int nMode = pDC->SetBkMode(TRANSPARENT);
    pDC->FillSolidRect(rc, m_clrFloatingGripper.GetColor());
    COLORREF clrOld = pDC->SetTextColor(m_clrFloatingGripperText.GetColor());
    // The title stops two caption heights before the right edge, 30 pixels for a 15-pixel caption,
    // which keeps that end free of text.
    CRect rcText(5, 3, rc.right - 2 * rc.Height(), rc.bottom);
    CString strTitle = pBar->GetTitle();
    pDC->DrawText(strTitle, rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nMode);
  }
  pDC->SelectObject(pOld);
  if (hScreen) ::ReleaseDC(nullptr, hScreen);
  return rc.Size();
}

// The control's parameter string is the Marlett text, so it selects the shape to draw.
void CXTPPaintManager::DrawMdiCaptionButton(CDC* pDC, CXTPControl* pControl) {
  DrawControlStateBackground(pDC, pControl);
  GlyphDrawMarlett(pDC, pControl->GetParameter(), pControl->GetRect(),
                   GetControlStateTextColor(pControl));
}

// A request to set the window region is answered by doing nothing, so the tip keeps the shape it
// has. A disabled tip window gets grey text.
void CXTPPaintManager::DrawKeyboardTipWindow(CDC* pDC, CWnd* pTip, BOOL bSetRegion) {
  if (bSetRegion || !pTip) return;
  CRect rc;
  pTip->GetClientRect(&rc);
  CFont* pOld = pDC->SelectObject(&m_fontStatus);
  pDC->FillSolidRect(rc, GetColor(COLOR_INFOBK));
  COLORREF clrFrame = ::GetSysColor(COLOR_BTNSHADOW);
  pDC->Draw3dRect(rc, clrFrame, clrFrame);
  int nMode = pDC->SetBkMode(TRANSPARENT);
  COLORREF clrOld =
      pDC->SetTextColor(GetColor(pTip->IsWindowEnabled() ? COLOR_INFOTEXT : COLOR_GRAYTEXT));
  CString strText;
  pTip->GetWindowText(strText);
  pDC->DrawText(strText, rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nMode);
  pDC->SelectObject(pOld);
}

// --- Popup animation -------------------------------------------------------------

void CXTPPaintManager::BlendBitmaps(const DWORD* pSrc, const DWORD* pDest, DWORD* pOut,
                                    int nPixels, int nAlpha) {
  for (int i = 0; i < nPixels; i++) {
    DWORD s = pSrc[i], d = pDest[i], o = 0;
    for (int nShift = 0; nShift < 24; nShift += 8) {
      // nAlpha must lie between 0 and 255, or one of the weights turns negative. The weights add
      // up to 255 but the sum is divided by 256, so white over white gives 254.
      DWORD c = (((s >> nShift) & 0xFF) * nAlpha + ((d >> nShift) & 0xFF) * (255 - nAlpha)) / 256;
      o |= c << nShift;
    }
    pOut[i] = o;
  }
}

// Plays the frames on the calling thread, which sleeps between them, and counts them in
// m_nAnimationFrames. Types other than 2, 3 and 4, or fewer than one step, draw nothing.
void CXTPPaintManager::AnimatePopup(CDC* pDestDC, CDC* pSrcDC, CRect rc, int nType) {
  int n = m_nAnimationSteps, nTime = m_nAnimationTime;
  m_nAnimationFrames = 0;
  if (n < 1) return;
  int w = rc.Width(), h = rc.Height();
  switch (nType) {
    case 2:  // unfold
      for (int i = 1; i <= n; i++) {
        // The bottom right part of the source grows out of the target's origin. With a width of
        // 100 and 4 steps, the first frame shows the last 25 columns, and the last step shows the
        // whole picture.
        int x = rc.right - w * i / n, y = rc.bottom - h * i / n;
        pDestDC->BitBlt(0, 0, rc.right - x, rc.bottom - y, pSrcDC, x, y, SRCCOPY);
        m_nAnimationFrames++;
        ::Sleep(nTime / n);
      }
      break;
    case 3:  // slide
      for (int i = 1; i <= n; i++) {
        // The lower rows of the source appear first, at the top of the target: with a height of 80
        // and 4 steps, the first frame shows rows 60 to 79.
        int s = h * i / n;
        pDestDC->BitBlt(0, 0, w, s, pSrcDC, 0, h - s, SRCCOPY);
        m_nAnimationFrames++;
        ::Sleep(nTime / n);
      }
      break;
    case 4: {  // fade
      // The fade has n - 1 frames, so one step would give none.
      if (n < 2 || w <= 0 || h <= 0) break;
      HDC hDest = pDestDC->GetSafeHdc();
      // The background is captured once, before the loop. Reading it again for each frame would
      // blend with the previous frame instead. This case copies to the position of rc, while the
      // other two draw at the origin.
      GlyphDib src(hDest, w, h), dest(hDest, w, h), out(hDest, w, h);
      if (!src.IsValid() || !dest.IsValid() || !out.IsValid()) break;
      ::BitBlt(src.hDC, 0, 0, w, h, pSrcDC->GetSafeHdc(), rc.left, rc.top, SRCCOPY);
      ::BitBlt(dest.hDC, 0, 0, w, h, hDest, rc.left, rc.top, SRCCOPY);
      for (int k = 1; k < n; k++) {
        DWORD dwStart = ::GetTickCount();
        // Four steps use the weights 63, 127 and 191. The full picture is not copied here, so the
        // last frame is still a blend.
        BlendBitmaps(src.pBits, dest.pBits, out.pBits, w * h, 255 * k / n);
        ::BitBlt(hDest, rc.left, rc.top, w, h, out.hDC, 0, 0, SRCCOPY);
        m_nAnimationFrames++;
        DWORD dwSpent = ::GetTickCount() - dwStart;
        // The time spent on blending is taken off the pause, so slow frames do not stretch the
        // animation by their full cost.
        if (dwSpent < static_cast<DWORD>(nTime / n)) ::Sleep(nTime / n - dwSpent);
      }
      break;
    }
    default:
      break;
  }
}

// Grows the rarely used bands of a bar from nothing to full height, while normal bands keep their
// height and are pushed along. It needs a bar with a window and at least one step.
void CXTPPaintManager::AnimateExpandingRows(CXTPCommandBar* pBar, CDC* pDestDC, CDC* pSrcDC,
                                            BOOL bDown) {
  int n = m_nAnimationSteps;
  if (n < 1 || !pBar || !pBar->GetSafeHwnd()) return;
  CRect rcClient;
  pBar->GetClientRect(&rcClient);
  // Bands of the client area at each change between rarely used and normal
  // controls: (top, bottom, rarely used).
  struct Band {
    int nTop, nBottom;
    BOOL bRare;
  };
  std::vector<Band> bands;
  // The bar has already dropped its expand hide flags when it grows, so the
  // rarely used controls are the ones the command bars report as hidden.
  CXTPCommandBars* pCommandBars = pBar->GetCommandBars();
  CXTPControls* pControls = pBar->GetControls();
  for (int i = 0; i < pControls->GetCount(); i++) {
    CXTPControl* pControl = pControls->GetAt(i);
    if (!pControl->IsVisible(xtpHideExpand)) continue;
    BOOL bRare = pCommandBars && pCommandBars->IsControlHidden(pControl);
    CRect rc = pControl->GetRect();
    // Neighbours of the same kind share a band. A new band starts where the previous one ended and
    // the first starts at 0, so no gap is left between bands.
    if (!bands.empty() && bands.back().bRare == bRare)
      bands.back().nBottom = rc.bottom;
    else
      bands.push_back({bands.empty() ? 0 : bands.back().nBottom, rc.bottom, bRare});
  }
  if (bands.empty()) return;
  // The last band takes in the border below the final control.
  bands.back().nBottom = rcClient.bottom;
  // An upward bar is laid out from its bottom edge, so the lowest band has to come first.
  if (!bDown) std::reverse(bands.begin(), bands.end());
  for (int i = 1; i <= n; i++) {
    double f = static_cast<double>(i) / n;
    int nPos = bDown ? 0 : rcClient.bottom;
    for (const Band& band : bands) {
      int hSrc = band.nBottom - band.nTop;
      // A rare band of 40 pixels is drawn 10 high in the first of 4 steps and at full height in
      // the last. Its whole source is squeezed into that height rather than cut off.
      int hDest = band.bRare ? static_cast<int>(hSrc * f) : hSrc;
      int y = bDown ? nPos : nPos - hDest;
      pDestDC->StretchBlt(0, y, rcClient.Width(), hDest, pSrcDC, 0, band.nTop, rcClient.Width(),
                          hSrc, SRCCOPY);
      nPos = bDown ? nPos + hDest : nPos - hDest;
    }
    ::Sleep(m_nAnimationTime / n);
  }
}

// --- Drawing on glass --------------------------------------------------------------

void CXTPPaintManager::GradientFill(CDC* pDC, CRect rc, COLORREF clrFrom, COLORREF clrTo,
                                    BOOL bHorizontal) {
  CXTPDrawHelpers helpers;
  helpers.GradientFillClipped(pDC, rc, clrFrom, clrTo, bHorizontal, nullptr);
}

// Ordinary GDI fills leave the alpha byte at 0, which glass shows as transparent. The fill
// therefore goes through a DIB whose pixels carry alpha 255.
void CXTPPaintManager::FillOpaqueRect(CDC* pDC, CRect rc, COLORREF clr) {
  if (rc.IsRectEmpty()) return;
  GlyphDib dib(pDC->GetSafeHdc(), rc.Width(), rc.Height());
  if (!dib.IsValid()) return;
  // A DIB pixel has red above green above blue, the reverse of a COLORREF, so the channels are
  // placed one by one: RGB(255, 128, 0) becomes 0xFFFF8000.
  DWORD dw = 0xFF000000 | (GetRValue(clr) << 16) | (GetGValue(clr) << 8) | GetBValue(clr);
  std::fill(dib.pBits, dib.pBits + rc.Width() * rc.Height(), dw);
  ::BitBlt(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), dib.hDC, 0, 0, SRCCOPY);
}

// Meant to run after the drawing: it copies the finished pixels out, sets their alpha to 255 and
// copies them back with the colours unchanged. GDI output added later would need another pass.
void CXTPPaintManager::MakeRectOpaque(CDC* pDC, CRect rc) {
  if (rc.IsRectEmpty()) return;
  GlyphDib dib(pDC->GetSafeHdc(), rc.Width(), rc.Height());
  if (!dib.IsValid()) return;
  ::BitBlt(dib.hDC, 0, 0, rc.Width(), rc.Height(), pDC->GetSafeHdc(), rc.left, rc.top, SRCCOPY);
  for (int i = 0; i < rc.Width() * rc.Height(); i++) dib.pBits[i] |= 0xFF000000;
  ::BitBlt(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), dib.hDC, 0, 0, SRCCOPY);
}
