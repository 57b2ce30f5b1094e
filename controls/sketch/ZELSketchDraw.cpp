// The Sketch control's painting: toolbar row, panes column and canvas with
// the paper, grid and drawing; the metafile export; the window's images.
#include <cmath>

#include "controls/sketch/ZELSketchCtrl.h"
#include "controls/sketch/ZELSketchIcon.h"
#include "controls/sketch/ZELSketchLabel.h"
#include "controls/sketch/ZELSketchPredrawnObject.h"
#include "controls/sketch/ZELSketchShape.h"
#include "controls/sketch/ZELSketchTextBox.h"
#include "core/graphics/ColorUtils.h"
#include "core/graphics/ZELTheme.h"

// A macro rather than a function, so that __LINE__ gives the line of the call being checked.
#define GDIPLUS_OK(status) IsGdiplusOk((status), __LINE__)

namespace {

// A COLORREF carries no alpha and orders its bytes differently from a Gdiplus::Color, so the
// channels are passed one by one, with alpha set to 255.
Gdiplus::Color OpaqueSys(int nIndex) {
  const COLORREF c = ::GetSysColor(nIndex);
  return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c));
}

// Keeps each pixel's alpha and paints it in the shadow colour of the moment
// it is first needed.
const Gdiplus::ColorMatrix& ShadowMatrix() {
  // Built once, on the first call; a later change of the system colours does not reach it.
  static const Gdiplus::ColorMatrix matrix = [] {
    const COLORREF c = ::GetSysColor(COLOR_BTNSHADOW);
    Gdiplus::ColorMatrix m = {};
    // GDI+ multiplies the row (R, G, B, A, 1) by this matrix. Rows 0 to 2 stay zero, so the source
    // colour drops out; row 3 passes alpha through; row 4 adds the constant colour, for example
    // 160 / 255 = 0.627 for a channel of 160.
    m.m[3][3] = 1.0f;
    m.m[4][0] = GetRValue(c) / 255.0f;
    m.m[4][1] = GetGValue(c) / 255.0f;
    m.m[4][2] = GetBValue(c) / 255.0f;
    m.m[4][4] = 1.0f;
    return m;
  }();
  return matrix;
}

// Takes a size, not a right and bottom edge. The brush from GetSysColorBrush belongs to the system
// and must not be deleted.
void FillSys(HDC hdc, int x, int y, int cx, int cy, int nColour) {
  const RECT rc = {x, y, x + cx, y + cy};
  ::FillRect(hdc, &rc, ::GetSysColorBrush(nColour));
}

// Uses whatever pen is selected in hdc. LineTo leaves out the end pixel, so a caller that needs it
// must pass a point one further on.
void Line(HDC hdc, int x0, int y0, int x1, int y1) {
  ::MoveToEx(hdc, x0, y0, nullptr);
  ::LineTo(hdc, x1, y1);
}

// The "TOOLBAR" class's parts and states.
constexpr int TP_BUTTON = 1, TP_SEPARATOR = 5;
constexpr int TS_NORMAL = 1, TS_HOT = 2, TS_PRESSED = 3, TS_DISABLED = 4, TS_CHECKED = 5,
              TS_HOTCHECKED = 6;

// Paired by index with kToolbarLabelX; DrawToolbar walks both with a fixed count of 4, so a new
// label needs a change in all three places.
constexpr LPCWSTR kToolbarLabels[] = {L"Zoom", L"Width", L"Style", L"Size"};
constexpr int kToolbarLabelX[] = {144, 243, 369, 650};

}  // namespace

// --- Images ---

BOOL CZELSketchCtrl::LoadImages(HMODULE hModule) {
  // Image i is loaded from ids[i], so both arrays must keep the same order and the count of 9 used
  // by the loop.
  CGdiPlusBitmapResource* nine[] = {
      &m_imgHalfPage,       &m_imgFullPage,       &m_imgRectangleTool,
      &m_imgOvalTool,       &m_imgEraserTool,     &m_aEditBoxImages[0],
      &m_aEditBoxImages[1], &m_aEditBoxImages[2], &m_aEditBoxImages[3]};
  const UINT ids[] = {IDR_SKETCH_HALF_PAGE,  IDR_SKETCH_FULL_PAGE,    IDR_SKETCH_RECTANGLE,
                      IDR_SKETCH_OVAL,       IDR_SKETCH_ERASER,       IDR_SKETCH_FONT,
                      IDR_SKETCH_ALIGN_LEFT, IDR_SKETCH_ALIGN_CENTRE, IDR_SKETCH_ALIGN_RIGHT};
  // The first failure ends the loading and leaves the images before it loaded; FreeImages clears
  // them all.
  for (int i = 0; i < 9; ++i)
    if (!nine[i]->Load(ids[i], L"PNG", hModule)) return FALSE;
  // Image id 0 marks a button without a picture. It is no failure here, and DrawToolbar skips a
  // button whose bitmap is null.
  for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) {
    const int nId = m_aToolbarButtons[i].nImageId;
    if (nId != 0 && !m_aToolbarImages[i].Load(static_cast<UINT>(nId), L"PNG", hModule))
      return FALSE;
  }
  return TRUE;
}

// The greyed copies are derived from the toolbar images and must go together with them, or
// DrawToolbar would keep using copies of the old pictures.
void CZELSketchCtrl::FreeImages() {
  m_imgHalfPage.Empty();
  m_imgFullPage.Empty();
  m_imgRectangleTool.Empty();
  m_imgOvalTool.Empty();
  m_imgEraserTool.Empty();
  for (auto& image : m_aEditBoxImages) image.Empty();
  for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) {
    m_aToolbarImages[i].Empty();
    m_aToolbarDisabled[i].Empty();
  }
}

// The lighter a pixel, the more transparent it becomes, but never more opaque than it was.
// Lightness 128 gives 50 percent and so a limit of 127: alpha 255 falls to 127, alpha 100 stays.
// White ends at 0 and vanishes; black keeps its alpha.
BYTE CZELSketchCtrl::DisabledAlpha(BYTE nAlpha, BYTE nLightness) {
  const int nPercent = nLightness * 100 / 255;
  const int nFaded = static_cast<int>((100 - nPercent) / 100.0 * 255);
  return static_cast<BYTE>(nAlpha < nFaded ? nAlpha : nFaded);
}

// Turns the button's picture into a black mask whose alpha holds the shape; the colour is put in
// by ShadowMatrix when DrawToolbar paints it. On a bad index, a missing source or a failed bitmap
// the slot is left without a copy, which the caller must check for.
void CZELSketchCtrl::MakeDisabledImage(int nButton) {
  if (nButton < 0 || nButton >= SKETCH_TOOLBAR_BUTTONS) return;
  m_aToolbarDisabled[nButton].Empty();
  Gdiplus::Bitmap* pSource = m_aToolbarImages[nButton].m_pBitmap;
  if (pSource == nullptr) return;
  const UINT cx = pSource->GetWidth(), cy = pSource->GetHeight();
  auto* pFaded =
      new Gdiplus::Bitmap(static_cast<INT>(cx), static_cast<INT>(cy), PixelFormat32bppARGB);
  // A failed GDI+ constructor still leaves an allocated object, which has to be deleted here.
  if (pFaded->GetLastStatus() != Gdiplus::Ok) {
    delete pFaded;
    return;
  }
  for (UINT y = 0; y < cy; ++y)
    for (UINT x = 0; x < cx; ++x) {
      Gdiplus::Color c;
      pSource->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &c);
      BYTE h, s, l;
      // Hue and saturation are thrown away; the lightness alone decides how far the pixel fades.
      RGBToHSL(RGB(c.GetR(), c.GetG(), c.GetB()), h, s, l);
      pFaded->SetPixel(static_cast<INT>(x), static_cast<INT>(y),
                       Gdiplus::Color(DisabledAlpha(c.GetA(), l), 0, 0, 0));
    }
  // The image slot takes over the bitmap; the one it held before was emptied at the start.
  m_aToolbarDisabled[nButton].m_pBitmap = pFaded;
}

// --- Painting ---

void CZELSketchCtrl::DrawSunkenFrame(Gdiplus::Graphics* pGraphics, RECT& rect) {
  // While the HDC is out, the Graphics must not be used, so every GetHDC in these methods is
  // paired with a ReleaseHDC before the next GDI+ call. BF_ADJUST shrinks rect to the inside of
  // the frame, and DrawControl relies on that for its clip and origin.
  HDC hdc = pGraphics->GetHDC();
  ::DrawEdge(hdc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  pGraphics->ReleaseHDC(hdc);
}

// Paints the divider grip, then the toolbar strip, the panes and the canvas, each of the three
// only if the invalid rectangle reaches it. The strip is 26 pixels high; the panes end at D - 2
// and the canvas starts at D + 2, which leaves a 4-pixel divider. A failure in the toolbar or the
// panes ends the painting.
void CZELSketchCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) {
  const int left = rcBounds.left, top = rcBounds.top, right = rcBounds.right,
            bottom = rcBounds.bottom, D = m_nDividerPos;
  HDC hdc = pDC->GetSafeHdc();
  const RECT rcGrip = {left + D - 1, top + 26, left + D + 1, bottom};
  if (::RectVisible(hdc, &rcGrip)) {
    const int x = left + D - 1;
    // Places the column of seven dots about the middle of the area below the toolbar. With top 0
    // and bottom 457 it starts at (457 - 26 - 31) / 2 + 26 = 226, and the dots follow every 4
    // pixels down to 250.
    int y = (bottom - (top + 26) - 31) / 2 + top + 26;
    for (int i = 0; i < 7; ++i, y += 4) {
      // The highlight lies one pixel right of and below the shadow square and is painted first, so
      // the shadow wins the pixel they share and the dot looks raised.
      FillSys(hdc, x, y + 1, 2, 2, COLOR_BTNHIGHLIGHT);
      FillSys(hdc, x - 1, y, 2, 2, COLOR_BTNSHADOW);
    }
  }

  Gdiplus::Graphics graphics(hdc);
  if (!GDIPLUS_OK(graphics.GetLastStatus()) ||
      !GDIPLUS_OK(graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality)) ||
      !GDIPLUS_OK(graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit)))
    return;

  if (rcInvalid.top <= top + 26) {
    // Each area works in its own saved state, restored before the result is tested, so its clip
    // and transform do not reach the next area even on failure.
    const Gdiplus::GraphicsState state = graphics.Save();
    const RECT rcStrip = {left, top, right, top + 26};
    const BOOL bOk = GDIPLUS_OK(graphics.SetClip(Gdiplus::Rect(left, top, right - left, 26))) &&
                     DrawToolbar(&graphics, rcStrip, rcInvalid);
    graphics.Restore(state);
    if (!bOk) return;
  }
  if (rcInvalid.left <= left + D - 2 && rcInvalid.bottom >= top + 26) {
    const Gdiplus::GraphicsState state = graphics.Save();
    RECT rc = {left, top + 26, left + D - 2, bottom};
    // Must come before the clip is set: it shrinks rc, and the clip then keeps the panes off the
    // frame.
    DrawSunkenFrame(&graphics, rc);
    const BOOL bOk = GDIPLUS_OK(graphics.SetClip(
                         Gdiplus::Rect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top))) &&
                     DrawPanes(&graphics, rc);
    graphics.Restore(state);
    if (!bOk) return;
  }
  if (rcInvalid.right >= left + D + 2 && rcInvalid.bottom >= top + 26) {
    const Gdiplus::GraphicsState state = graphics.Save();
    RECT rc = {left + D + 2, top + 26, right, bottom};
    DrawSunkenFrame(&graphics, rc);
    // The scroll bars are taken from the clip alone; rc stays whole because its left and top are
    // the origin of the canvas.
    RECT rcClip = rc;
    // The handle is tested first because the window may not exist yet, and IsWindowVisible needs
    // one.
    if (m_sbVert.GetSafeHwnd() != nullptr && m_sbVert.IsWindowVisible())
      rcClip.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    if (m_sbHorz.GetSafeHwnd() != nullptr && m_sbHorz.IsWindowVisible())
      rcClip.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
    // Puts the page origin at the canvas corner less the scroll offset: rc.left 204 scrolled by 30
    // gives 174. DrawCanvas adds the zoom to this transform.
    if (GDIPLUS_OK(graphics.SetClip(Gdiplus::Rect(
            rcClip.left, rcClip.top, rcClip.right - rcClip.left, rcClip.bottom - rcClip.top))) &&
        GDIPLUS_OK(graphics.TranslateTransform(static_cast<float>(rc.left - ScrollX()),
                                               static_cast<float>(rc.top - ScrollY()),
                                               Gdiplus::MatrixOrderAppend)))
      DrawCanvas(&graphics);
    graphics.Restore(state);
  }
}

// Works in two passes, since the Graphics is locked while its HDC is out: first background, labels
// and button faces with GDI and the theme, then, after ReleaseHDC, arrows and pictures with GDI+.
// FALSE comes only from a failed GDI+ drawing call.
BOOL CZELSketchCtrl::DrawToolbar(Gdiplus::Graphics* pGraphics, const RECT& rcStrip,
                                 const RECT& rcInvalid) {
  const BOOL bThemed = CZELTheme::IsThemed();
  HDC hdc = pGraphics->GetHDC();
  CDC* pDC = CDC::FromHandle(hdc);
  if (bThemed) {
    CZELTheme rebar(this, L"REBAR");
    rebar.DrawBackground(pDC, 0, 0, CRect(rcStrip), &rcInvalid);
  }
  // The old font and background mode are put back after the labels, so the later drawing finds the
  // DC as it was.
  HGDIOBJ hOldFont = ::SelectObject(hdc, m_fontToolbar.GetSafeHandle());
  const int nOldMode = ::SetBkMode(hdc, TRANSPARENT);
  for (int i = 0; i < 4; ++i)
    ::TextOutW(hdc, kToolbarLabelX[i], 6, kToolbarLabels[i],
               static_cast<int>(wcslen(kToolbarLabels[i])));
  ::SetBkMode(hdc, nOldMode);
  ::SelectObject(hdc, hOldFont);

  CZELTheme toolbar(this, L"TOOLBAR");
  const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF clrLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) {
    const TOOLBAR_BUTTON& b = m_aToolbarButtons[i];
    const CRect rc(b.x, SKETCH_TOOLBAR_TOP, b.x + b.width, SKETCH_TOOLBAR_BOTTOM);
    if (bThemed) {
      // State 5 is a separator: it has no face, and the picture pass skips it too.
      if (b.state == 5) {
        toolbar.DrawBackground(pDC, TP_SEPARATOR, 0, rc, nullptr);
        continue;
      }
      int nState = TS_NORMAL;
      // Disabled wins over the other states. State 0 is a plain button, 1 and 3 are pressed, 2 is
      // checked; the hot look applies to states 0 and 2 alone.
      if (!b.bEnabled || b.state == 4)
        nState = TS_DISABLED;
      else if (b.state == 0)
        nState = i == m_nHotButton ? TS_HOT : TS_NORMAL;
      else if (b.state == 1 || b.state == 3)
        nState = TS_PRESSED;
      else if (b.state == 2)
        nState = i == m_nHotButton ? TS_HOTCHECKED : TS_CHECKED;
      toolbar.DrawBackground(pDC, TP_BUTTON, nState, rc, nullptr);
    } else {
      if (b.state == 5) {
        // Two pixels wide, so the rectangle is just a shadow line beside a light line: an etched
        // groove.
        pDC->Draw3dRect(b.x + 2, 2, 2, 22, clrShadow, clrLight);
        continue;
      }
      // Without a theme, a disabled button and a plain one that is not hot get no frame at all.
      if (b.bEnabled) {
        if (b.state == 0 && i == m_nHotButton) {
          pDC->Draw3dRect(&rc, clrLight, clrShadow);
        } else if (b.state == 2) {
          // rc is const, while DrawFrameControl wants a rectangle it may write to.
          RECT rcPush = rc;
          ::DrawFrameControl(hdc, &rcPush, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_CHECKED | DFCS_FLAT);
          pDC->Draw3dRect(&rc, clrShadow, clrLight);
        } else if (b.state == 1 || b.state == 3) {
          pDC->Draw3dRect(&rc, clrShadow, clrLight);
        }
      }
    }
  }
  pGraphics->ReleaseHDC(hdc);

  for (int i = 0; i < SKETCH_TOOLBAR_BUTTONS; ++i) {
    const TOOLBAR_BUTTON& b = m_aToolbarButtons[i];
    if (b.state == 5) continue;
    // The picture of a pressed or checked button moves one pixel right and down, in step with its
    // sunken frame.
    const int o = (b.state >= 1 && b.state <= 3) ? 5 : 4;
    // Buttons 15 and 16 are drawn as arrows instead of pictures, the first with its head at the
    // left end, the second at the right. The numbers are positions in m_aToolbarButtons and must
    // follow any change of its order.
    if (i == 15 || i == 16) {
      Gdiplus::Pen pen(b.bEnabled ? Gdiplus::Color(255, 0, 0, 0) : OpaqueSys(COLOR_BTNSHADOW),
                       1.0f);
      Gdiplus::AdjustableArrowCap cap(3.0f, 3.0f, TRUE);
      if (i == 15) {
        pen.SetCustomStartCap(&cap);
        pen.SetEndCap(Gdiplus::LineCapFlat);
      } else {
        pen.SetStartCap(Gdiplus::LineCapFlat);
        pen.SetCustomEndCap(&cap);
      }
      // With b.x = 100 and o = 4 the line runs from 103 to 118 for button 15 and from 103 to 119
      // for button 16, both at y = 12.
      const int nEnd = i == 15 ? b.x + o + 14 : b.x + o + 15;
      if (!GDIPLUS_OK(pGraphics->DrawLine(&pen, b.x + o - 1, o + 8, nEnd, o + 8))) return FALSE;
      continue;
    }
    Gdiplus::Bitmap* pImage = m_aToolbarImages[i].m_pBitmap;
    if (pImage == nullptr) continue;
    // The size is passed on in pixels because GDI+ would otherwise scale the picture by its
    // resolution against that of the screen.
    const INT cx = static_cast<INT>(pImage->GetWidth()), cy = static_cast<INT>(pImage->GetHeight());
    if (b.bEnabled) {
      if (!GDIPLUS_OK(pGraphics->DrawImage(pImage, b.x + o, o + 1, cx, cy))) return FALSE;
      continue;
    }
    // The greyed copy is made when first needed. If that fails, the button stays without a picture
    // and the rest of the toolbar is still painted.
    if (m_aToolbarDisabled[i].m_pBitmap == nullptr) MakeDisabledImage(i);
    if (m_aToolbarDisabled[i].m_pBitmap == nullptr) continue;
    Gdiplus::ImageAttributes attributes;
    attributes.SetColorMatrix(&ShadowMatrix());
    if (!GDIPLUS_OK(pGraphics->DrawImage(m_aToolbarDisabled[i].m_pBitmap,
                                         Gdiplus::Rect(b.x + o, o + 1, cx, cy), 0, 0, cx, cy,
                                         Gdiplus::UnitPixel, &attributes)))
      return FALSE;
  }
  return TRUE;
}

// Hides the tooltip window before the panes are repainted, clears the whole column and draws the
// panes in index order up to the first failure.
BOOL CZELSketchCtrl::DrawPanes(Gdiplus::Graphics* pGraphics, const RECT& rcPanes) {
  if (m_toolTip.GetSafeHwnd() != nullptr) m_toolTip.ShowWindow(SW_HIDE);
  HDC hdc = pGraphics->GetHDC();
  ::FillRect(hdc, &rcPanes, ::GetSysColorBrush(COLOR_WINDOW));
  pGraphics->ReleaseHDC(hdc);
  for (int i = 0; i < m_panes.GetCount(); ++i)
    if (!DrawPane(pGraphics, rcPanes, i)) return FALSE;
  return TRUE;
}

// Draws the paper and grid with GDI in client pixels, then hands over to DrawObjects with the clip
// cut down to the paper. All changes to the Graphics are undone by the Restore on both ways out.
BOOL CZELSketchCtrl::DrawCanvas(Gdiplus::Graphics* pGraphics) {
  const Gdiplus::GraphicsState state = pGraphics->Save();
  // The zoom is prepended, so it applies to page units before the scroll offset; the extra pixel
  // is appended and is not zoomed. Page x 100 at zoom 2 with an origin of 174 lands at 100 * 2 +
  // 174 + 1 = 375.
  BOOL bOk = GDIPLUS_OK(pGraphics->ScaleTransform(m_fZoom, m_fZoom, Gdiplus::MatrixOrderPrepend)) &&
             GDIPLUS_OK(pGraphics->TranslateTransform(1.0f, 1.0f, Gdiplus::MatrixOrderAppend)) &&
             GDIPLUS_OK(pGraphics->Clear(OpaqueSys(COLOR_APPWORKSPACE)));
  // SetPageSize gives heights of 343 and 743, so the limit of 721 tells half page from full page.
  Gdiplus::Bitmap* pPaper =
      static_cast<int>(m_fPageHeight) < 721 ? m_imgHalfPage.m_pBitmap : m_imgFullPage.m_pBitmap;
  if (bOk && pPaper != nullptr)
    bOk = GDIPLUS_OK(pGraphics->DrawImage(pPaper, 0, 0, static_cast<INT>(pPaper->GetWidth()),
                                          static_cast<INT>(pPaper->GetHeight())));
  Gdiplus::RectF rcClip;
  // Read after the transform is set, so the bounds come in page units; they serve both the GDI
  // clip below and the clip for the objects.
  if (bOk) bOk = GDIPLUS_OK(pGraphics->GetClipBounds(&rcClip));
  if (!bOk) {
    pGraphics->Restore(state);
    return FALSE;
  }

  RECT rcClipClient;
  // The HDC does not take over the transform and clip of the Graphics, so the area is converted to
  // client pixels and clipped again by hand, between SaveDC and RestoreDC.
  PageRectToClient(CZELSketchRect(rcClip.X, rcClip.Y, rcClip.Width, rcClip.Height), rcClipClient);
  HDC hdc = pGraphics->GetHDC();
  const int nSaved = ::SaveDC(hdc);
  ::IntersectClipRect(hdc, rcClipClient.left, rcClipClient.top, rcClipClient.right,
                      rcClipClient.bottom);

  POINT a, b;
  PageToClient(a, 7.0f, 7.0f, TRUE);
  PageToClient(b, m_fPageWidth, m_fPageHeight, TRUE);
  // The right and bottom edges of a RECT are exclusive; the added 1 brings the pixel at b into the
  // frame.
  const RECT rcPaper = {a.x, a.y, b.x + 1, b.y + 1};
  ::FrameRect(hdc, &rcPaper, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  const RECT rcWhite = {rcPaper.left + 1, rcPaper.top + 1, rcPaper.right - 1, rcPaper.bottom - 1};
  ::FillRect(hdc, &rcWhite, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));

  // A grid size of 0 or less would keep the loops below from ever reaching their end, so 8 stands
  // in for it.
  const int G = m_nGridSize > 0 ? m_nGridSize : 8;
  // The grid shows whether snapping is on: darker minor lines and green major ones, against two
  // light greys when it is off.
  HPEN hMinor =
      ::CreatePen(PS_SOLID, 1, m_bSnapToGrid ? RGB(0xCF, 0xCF, 0xCF) : RGB(0xEF, 0xEF, 0xEF));
  HPEN hMajor =
      ::CreatePen(PS_SOLID, 1, m_bSnapToGrid ? RGB(0x00, 0x8F, 0x00) : RGB(0xCF, 0xCF, 0xCF));
  // The old pen is kept because a pen must be out of the DC before it can be deleted.
  HGDIOBJ hOldPen = ::SelectObject(hdc, hMinor);
  const int nRight = static_cast<int>(m_fGridRight), nBottom = static_cast<int>(m_fGridBottom);
  const float fMajor = static_cast<float>(10 * G);
  POINT p0, p1;
  if (nRight > 14) {
    // Lines start at 15. With a step of 8 and a grid bottom of 335, the horizontal ones take (335
    // - 15) / 8 = 40 steps and the last falls exactly on the edge.
    for (float x = 15.0f; static_cast<int>(x) <= nRight; x += static_cast<float>(G)) {
      // Every tenth line is a major one. With G = 8 the period is 80, and x = 15, 95 and 175 all
      // leave 15. The major verticals are left for the last pass.
      if (static_cast<int>(std::fmod(x, fMajor)) == 15) continue;
      PageToClient(p0, x, 15.0f, FALSE);
      PageToClient(p1, x, m_fGridBottom, FALSE);
      Line(hdc, p0.x, p0.y, p1.x, p1.y);
    }
  }
  if (nBottom > 14) {
    // Minor and major horizontals go in one pass, after the minor verticals and before the major
    // verticals, so no minor line cuts through a major one.
    for (float y = 15.0f; static_cast<int>(y) <= nBottom; y += static_cast<float>(G)) {
      ::SelectObject(hdc, static_cast<int>(std::fmod(y, fMajor)) == 15 ? hMajor : hMinor);
      PageToClient(p0, 15.0f, y, FALSE);
      PageToClient(p1, m_fGridRight, y, FALSE);
      Line(hdc, p0.x, p0.y, p1.x, p1.y);
    }
  }
  if (nRight > 14) {
    ::SelectObject(hdc, hMajor);
    for (float x = 15.0f; static_cast<int>(x) <= nRight; x += fMajor) {
      PageToClient(p0, x, 15.0f, FALSE);
      PageToClient(p1, x, m_fGridBottom, FALSE);
      // One pixel longer, as LineTo leaves out its end pixel; the major vertical then also covers
      // the row of the bottom line.
      Line(hdc, p0.x, p0.y, p1.x, p1.y + 1);
    }
  }
  ::SelectObject(hdc, hOldPen);
  ::DeleteObject(hMinor);
  ::DeleteObject(hMajor);
  ::RestoreDC(hdc, nSaved);
  pGraphics->ReleaseHDC(hdc);

  // SetClip replaces the clip in force, so the new one is worked out as the overlap of the old
  // bounds and the paper. Otherwise objects could paint over areas outside the canvas.
  const float l = rcClip.X > 8.0f ? rcClip.X : 8.0f;
  const float t = rcClip.Y > 8.0f ? rcClip.Y : 8.0f;
  const float r = rcClip.GetRight() < m_fPageWidth ? rcClip.GetRight() : m_fPageWidth;
  const float btm = rcClip.GetBottom() < m_fPageHeight ? rcClip.GetBottom() : m_fPageHeight;
  bOk = GDIPLUS_OK(pGraphics->SetClip(Gdiplus::RectF(l, t, r - l, btm - t))) &&
        DrawObjects(pGraphics, FALSE);
  pGraphics->Restore(state);
  return bOk;
}

// Draws in client pixels, so a marker keeps its size at every zoom. The look comes from
// g_clrSketchPoint and g_bSketchEditPoints, which the caller must set first: hollow for an
// unselected point while points are edited, solid otherwise.
void CZELSketchCtrl::DrawPointMarker(HDC hDC, const CZELSketchPoint* pPoint) {
  POINT pt;
  PageToClient(pt, pPoint->m_fX, pPoint->m_fY, FALSE);
  const int x = pt.x, y = pt.y;
  if (g_bSketchEditPoints && !pPoint->IsSelected()) {
    HPEN hPen = ::CreatePen(PS_SOLID, 1, g_clrSketchPoint);
    HGDIOBJ hOld = ::SelectObject(hDC, hPen);
    const POINT square[] = {
        {x - 2, y - 2}, {x + 2, y - 2}, {x + 2, y + 2}, {x - 2, y + 2}, {x - 2, y - 2}};
    ::Polyline(hDC, square, 5);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hPen);
    // With exclusive edges this is 3 by 3 pixels, the inside of the outline, which spans 5 by 5.
    const RECT rc = {x - 1, y - 1, x + 2, y + 2};
    ::FillRect(hDC, &rc, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  } else {
    // Also 5 by 5 pixels, so selecting a point does not change the size of its marker.
    const RECT rc = {x - 2, y - 2, x + 3, y + 3};
    HBRUSH hBrush = ::CreateSolidBrush(g_clrSketchPoint);
    ::FillRect(hDC, &rc, hBrush);
    ::DeleteObject(hBrush);
  }
}

namespace {

// A layer drawn in order; false at the first object that fails.
template <class Layer>
bool DrawLayer(const Layer& layer, Gdiplus::Graphics* pGraphics, const void* pSkip = nullptr) {
  // Index order is painting order: a later object covers an earlier one. The object at pSkip is
  // passed over without ending the loop.
  for (int i = 0; i < layer.GetCount(); ++i) {
    auto* p = layer.GetAt(i);
    if (p == pSkip) continue;
    if (!GDIPLUS_OK(p->Draw(pGraphics))) return false;
  }
  return true;
}

// The interior of a label or text box, left out of the clip so that lines
// behind it do not show through.
bool ExcludeInterior(Gdiplus::Graphics* pGraphics, CZELSketchObject* p) {
  CZELSketchRect r;
  p->GetBounds(r);
  // The inset leaves the border inside the clip: a box of 100 by 20 loses an area of 97 by 18.
  // Exclude takes it from the clip in force, so calls for several boxes add up.
  return GDIPLUS_OK(
      pGraphics->SetClip(Gdiplus::RectF(r.X + 1.5f, r.Y + 1.0f, r.Width - 3.0f, r.Height - 2.0f),
                         Gdiplus::CombineModeExclude));
}

const COLORREF kPreview = RGB(0, 143, 255);

}  // namespace

// Marks an open shape when the cursor is on an end where a press would act. For the current shape
// that is the first point, where a press closes it; for another shape either end will do, since
// DrawShapePress can go on from both. SetHot is also called with false, which clears an earlier
// mark.
void CZELSketchCtrl::MarkContinuable(CZELSketchShape* pShape, int nIndex) {
  const int n = pShape->GetPointCount();
  bool bHot = false;
  if (!pShape->m_bClosed && n > 0) {
    const bool bFirst = m_ptCursor.IsSameLocation(pShape->GetPointAt(0));
    const bool bLast = m_ptCursor.IsSameLocation(pShape->GetPointAt(n - 1));
    bHot = nIndex == m_nCurrentShape ? bFirst : (bFirst || bLast);
  }
  pShape->SetHot(bHot);
}

// Works from front to back: labels, text boxes and predrawn objects are painted first and then cut
// out of the clip, so the shapes painted later seem to lie behind them. Icons come after the cuts
// are lifted and lie on top. For an export the previews at the cursor, markers, selection, rubber
// bands and guides are left out.
BOOL CZELSketchCtrl::DrawObjects(Gdiplus::Graphics* pGraphics, BOOL bExport) {
  const bool bPlacing = m_nHoverArea == HOVER_PAGE && !bExport;
  // Relies on the ids of the four drawing tools forming one run, with line first and oval last.
  const bool bDrawingTool = m_nTool >= TOOL_DRAW_LINE && m_nTool <= TOOL_DRAW_OVAL;
  if (!DrawLayer(m_layers.labels, pGraphics)) return FALSE;
  if (bPlacing && m_nTool == TOOL_PLACE_LABEL && !GDIPLUS_OK(m_labelPlacement.Draw(pGraphics)))
    return FALSE;
  // The text box being edited is neither drawn nor cut out of the clip, so lines behind it are
  // still painted.
  const CZELSketchTextBox* pEdited = GetEditedTextBox();
  if (!DrawLayer(m_layers.textBoxes, pGraphics, pEdited)) return FALSE;

  // A separate loop after all labels and text boxes are drawn; cutting each one out at once would
  // clip those that follow.
  for (int i = 0; i < m_layers.labels.GetCount(); ++i)
    if (!ExcludeInterior(pGraphics, m_layers.labels.GetAt(i))) return FALSE;
  for (int i = 0; i < m_layers.textBoxes.GetCount(); ++i) {
    CZELSketchTextBox* pBox = m_layers.textBoxes.GetAt(i);
    if (pBox != pEdited && !ExcludeInterior(pGraphics, pBox)) return FALSE;
  }
  if (bPlacing && m_nTool == TOOL_PLACE_LABEL && !ExcludeInterior(pGraphics, &m_labelPlacement))
    return FALSE;
  // The text box being dragged out keeps lines out of its area as well; its own fill and border
  // are painted near the end.
  if (m_nTool == TOOL_TEXT_BOX && m_nDragState == DRAG_TEXT_BOX && !bExport) {
    CZELSketchRect r;
    ClientRectToPage(m_rcRubberBand, r);
    if (!GDIPLUS_OK(pGraphics->SetClip(r, Gdiplus::CombineModeExclude))) return FALSE;
  }

  if (!DrawLayer(m_layers.predrawn, pGraphics)) return FALSE;
  CZELSketchPredrawnObject* pPlacing = bPlacing && m_nTool == TOOL_PLACE_PREDRAWN
                                           ? m_predrawnLibrary.GetAt(m_nSelectedPredrawn)
                                           : nullptr;
  if (pPlacing != nullptr && !GDIPLUS_OK(pPlacing->Draw(pGraphics))) return FALSE;
  // Again only after the whole layer and the object being placed are drawn, so overlapping
  // predrawn objects do not clip each other.
  for (int i = 0; i < m_layers.predrawn.GetCount(); ++i)
    if (!GDIPLUS_OK(m_layers.predrawn.GetAt(i)->ExcludeBackgroundClip(pGraphics))) return FALSE;
  if (pPlacing != nullptr && !GDIPLUS_OK(pPlacing->ExcludeBackgroundClip(pGraphics))) return FALSE;

  for (int i = 0; i < m_layers.shapes.GetCount(); ++i) {
    CZELSketchShape* pShape = m_layers.shapes.GetAt(i);
    if (m_nTool == TOOL_DRAW_SHAPE) MarkContinuable(pShape, i);
    if (!GDIPLUS_OK(pShape->Draw(pGraphics))) return FALSE;
  }

  CZELSketchShape* pCurrent = GetCurrentShape();
  // With a drawing tool but no shape begun, the cursor point shows where the first press would
  // land.
  if (pCurrent == nullptr && bDrawingTool && bPlacing) {
    const Gdiplus::GraphicsState state = pGraphics->Save();
    // Lifts the cut-outs so that the point also shows over a label or text box; the Restore below
    // brings them back for what follows.
    pGraphics->ResetClip();
    // Both globals are set before each use because the Edit Points branch below leaves
    // g_bSketchEditPoints true. As a COLORREF, 0xFF0000 is blue.
    g_clrSketchPoint = 0xFF0000;
    g_bSketchEditPoints = false;
    // The status is kept and tested after the Restore, so a failure does not leave the clip
    // lifted.
    const Gdiplus::Status status = m_ptCursor.Draw(pGraphics);
    pGraphics->Restore(state);
    if (!GDIPLUS_OK(status)) return FALSE;
  }
  CZELSketchPoint* pLast = pCurrent != nullptr && pCurrent->GetPointCount() > 0
                               ? pCurrent->GetPointAt(pCurrent->GetPointCount() - 1)
                               : nullptr;
  if (pLast != nullptr && bPlacing) {
    Gdiplus::Status status = Gdiplus::Ok;
    if (m_nTool == TOOL_DRAW_LINE || m_nTool == TOOL_DRAW_SHAPE) {
      status = pLast->DrawSegment(pGraphics, &m_ptCursor, kPreview);
    } else if (m_nTool == TOOL_DRAW_RECTANGLE || m_nTool == TOOL_DRAW_OVAL) {
      Gdiplus::Pen pen(Gdiplus::Color(255, 0, 143, 255), 1.0f);
      status = pLast->ApplyLineStyle(&pen);
      const float lx = pLast->m_fX, ly = pLast->m_fY, cx = m_ptCursor.m_fX, cy = m_ptCursor.m_fY;
      // Copies of the last point, so that the preview takes its line settings; the positions are
      // all overwritten below.
      CZELSketchPoint corners[4] = {*pLast, *pLast, *pLast, *pLast};
      if (m_nTool == TOOL_DRAW_RECTANGLE) {
        // From (10, 20) to a cursor at (50, 60) the corners are (10, 20), (50, 20), (50, 60) and
        // (10, 60).
        corners[0].m_fX = lx, corners[0].m_fY = ly;
        corners[1].m_fX = cx, corners[1].m_fY = ly;
        corners[2].m_fX = cx, corners[2].m_fY = cy;
        corners[3].m_fX = lx, corners[3].m_fY = cy;
      } else {
        // The oval goes through the middles of the four sides. For (10, 20) and (50, 60) these are
        // (30, 20), (50, 40), (30, 60) and (10, 40), joined by curves.
        const float mx = (lx + cx) / 2.0f, my = (ly + cy) / 2.0f;
        corners[0].m_fX = mx, corners[0].m_fY = ly;
        corners[1].m_fX = cx, corners[1].m_fY = my;
        corners[2].m_fX = mx, corners[2].m_fY = cy;
        corners[3].m_fX = lx, corners[3].m_fY = my;
        for (auto& c : corners) c.m_nLineType = SKETCH_LINE_CURVE;
        // The box around the oval is shown too. Dragging up or left makes the differences
        // negative, hence the smaller corner and the absolute sizes.
        if (status == Gdiplus::Ok)
          status = pGraphics->DrawRectangle(&pen, lx < cx ? lx : cx, ly < cy ? ly : cy,
                                            std::fabs(cx - lx), std::fabs(cy - ly));
      }
      Gdiplus::GraphicsPath path;
      // The remainder leads the fourth segment back to the first corner. A failed status ends the
      // loop and skips the steps after it.
      for (int k = 0; k < 4 && status == Gdiplus::Ok; ++k)
        status = corners[k].AddSegmentToPath(&path, &corners[(k + 1) % 4]);
      if (status == Gdiplus::Ok) status = path.CloseFigure();
      if (status == Gdiplus::Ok) status = pGraphics->DrawPath(&pen, &path);
    }
    if (!GDIPLUS_OK(status)) return FALSE;
  }

  // Markers and icons are clipped to the bounds of the clip so far: the
  // interiors left out for the lines no longer apply to them.
  Gdiplus::RectF rcBounds;
  if (!GDIPLUS_OK(pGraphics->GetClipBounds(&rcBounds))) return FALSE;
  if (!bExport) {
    RECT rc;
    // The markers are drawn with GDI, which needs the bounds in client pixels.
    PageRectToClient(CZELSketchRect(rcBounds.X, rcBounds.Y, rcBounds.Width, rcBounds.Height), rc);
    const bool bShapeMarkers = pCurrent != nullptr && bDrawingTool && m_nHoverArea == HOVER_PAGE;
    const bool bPointMarkers = m_nTool == TOOL_EDIT_POINTS;
    if (bShapeMarkers || bPointMarkers) {
      HDC hdc = pGraphics->GetHDC();
      const int nSaved = ::SaveDC(hdc);
      ::IntersectClipRect(hdc, rc.left, rc.top, rc.right + 1, rc.bottom + 1);
      if (bShapeMarkers) {
        g_clrSketchPoint = 0xFF0000;
        g_bSketchEditPoints = false;
        for (int k = 0; k < pCurrent->GetPointCount(); ++k)
          DrawPointMarker(hdc, pCurrent->GetPointAt(k));
        DrawPointMarker(hdc, &m_ptCursor);
      }
      if (bPointMarkers) {
        // Here each point of the points layer gets a marker, not just those of one shape.
        g_clrSketchPoint = g_clrSketchPointEdge = 0xFF0000;
        g_bSketchEditPoints = true;
        for (int k = 0; k < m_layers.points.GetCount(); ++k)
          DrawPointMarker(hdc, m_layers.points.GetAt(k));
      }
      ::RestoreDC(hdc, nSaved);
      pGraphics->ReleaseHDC(hdc);
    }
  }
  if (!GDIPLUS_OK(pGraphics->SetClip(rcBounds))) return FALSE;

  if (!DrawLayer(m_layers.icons, pGraphics)) return FALSE;
  if (bPlacing && m_nTool == TOOL_PLACE_ICON && !GDIPLUS_OK(m_iconPlacement.Draw(pGraphics)))
    return FALSE;

  // The selection frame, rubber bands and guides may reach beyond the paper. DrawCanvas restores
  // its own state afterwards, so the lifted clip does not outlast the call.
  if (!GDIPLUS_OK(pGraphics->ResetClip())) return FALSE;
  if (bExport) return TRUE;
  if ((m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS) && m_selection.GetCount() > 0) {
    CZELSketchRect r;
    m_selection.GetBounds(r);
    RECT rc;
    PageRectToClient(r, rc);
    // One object that can be resized in a direction is enough to offer that direction for the
    // whole selection.
    BOOL bWidth = FALSE, bHeight = FALSE;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
      bWidth |= m_selection.GetAt(i)->CanResizeWidth();
      bHeight |= m_selection.GetAt(i)->CanResizeHeight();
    }
    HDC hdc = pGraphics->GetHDC();
    m_tracker.Draw(CDC::FromHandle(hdc), rc, bWidth, bHeight);
    pGraphics->ReleaseHDC(hdc);
  }
  if ((m_nTool == TOOL_SELECT || m_nTool == TOOL_EDIT_POINTS) && m_nDragState == DRAG_RUBBER_BAND) {
    CZELSketchRect r;
    // The band is kept in client pixels, while the Graphics draws in page units.
    ClientRectToPage(m_rcRubberBand, r);
    const COLORREF c = ::GetSysColor(COLOR_HIGHLIGHT);
    Gdiplus::SolidBrush brush(Gdiplus::Color(0x20, GetRValue(c), GetGValue(c), GetBValue(c)));
    // Width 0 gives a line one pixel wide at any zoom; a width of 1.0 would grow with the page.
    Gdiplus::Pen pen(OpaqueSys(COLOR_HIGHLIGHT), 0.0f);
    if (!GDIPLUS_OK(pGraphics->FillRectangle(&brush, r)) ||
        !GDIPLUS_OK(pGraphics->DrawRectangle(&pen, r)))
      return FALSE;
  }
  if (m_nTool == TOOL_TEXT_BOX && m_nDragState == DRAG_TEXT_BOX) {
    CZELSketchRect r;
    ClientRectToPage(m_rcRubberBand, r);
    Gdiplus::SolidBrush brush(Gdiplus::Color(255, 255, 255, 255));
    Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0), 1.0f);
    pen.SetDashStyle(Gdiplus::DashStyleDash);
    if (!GDIPLUS_OK(pGraphics->FillRectangle(&brush, r)) ||
        !GDIPLUS_OK(pGraphics->DrawRectangle(&pen, r)))
      return FALSE;
  }
  if (m_nTool == TOOL_DRAW_SHAPE && (m_ptGuide.m_fX >= 0.0f || m_ptGuide.m_fY >= 0.0f)) {
    // With the clip lifted, the guides are held to the canvas by their end points: below the
    // 26-pixel toolbar and right of the divider.
    const RECT rcClient = GetClientRect();
    POINT pt;
    PageToClient(pt, m_ptGuide.m_fX, m_ptGuide.m_fY, FALSE);
    HDC hdc = pGraphics->GetHDC();
    HPEN hPen = ::CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ hOld = ::SelectObject(hdc, hPen);
    // A hidden guide is -1 in page units, which lies on the canvas in pixels.
    if (m_ptGuide.m_fX >= 0.0f) Line(hdc, pt.x, rcClient.top + 26, pt.x, rcClient.bottom);
    if (m_ptGuide.m_fY >= 0.0f)
      Line(hdc, rcClient.left + m_nDividerPos + 2, pt.y, rcClient.right, pt.y);
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hPen);
    pGraphics->ReleaseHDC(hdc);
  }
  return TRUE;
}

// Gets the same stacking as DrawObjects without cutting the clip: shapes are recorded first, and
// each object above them paints an opaque white background over the lines before drawing itself.
// Icons come last and get no such background.
BOOL CZELSketchCtrl::DrawObjectsForExport(Gdiplus::Graphics* pGraphics) {
  const Gdiplus::ARGB white = 0xFFFFFFFF;
  for (int i = 0; i < m_layers.shapes.GetCount(); ++i) {
    CZELSketchShape* pShape = m_layers.shapes.GetAt(i);
    if (m_nTool == TOOL_DRAW_SHAPE) MarkContinuable(pShape, i);
    if (!GDIPLUS_OK(pShape->Draw(pGraphics))) return FALSE;
  }
  const CZELSketchTextBox* pEdited = GetEditedTextBox();
  // A generic lambda, since the layers hold different types; the cast to const void* lets any of
  // them be compared with the edited text box. The && chain below stops at the first layer that
  // fails.
  auto filled = [&](auto& layer) {
    for (int i = 0; i < layer.GetCount(); ++i) {
      auto* p = layer.GetAt(i);
      if (static_cast<const void*>(p) == pEdited) continue;
      if (!GDIPLUS_OK(p->FillBackground(pGraphics, white)) || !GDIPLUS_OK(p->Draw(pGraphics)))
        return false;
    }
    return true;
  };
  return filled(m_layers.predrawn) && filled(m_layers.labels) && filled(m_layers.textBoxes) &&
         DrawLayer(m_layers.icons, pGraphics);
}

// Records the drawing into the named file, in the painting order chosen by bExportOrder. The
// result stays FALSE if the metafile or its Graphics cannot be set up.
BOOL CZELSketchCtrl::RecordMetafile(LPCWSTR pszFileName, BOOL bExportOrder) {
  HDC hdcRef = ::GetDC(nullptr);
  const bool bFull = m_nPageSize == 1;
  // The paper runs from 7 to 743 or 343, which makes 736 or 336 units of height; the shift by -7
  // below moves its corner to the frame's origin. Any page size other than 1 gets the half-page
  // frame.
  const Gdiplus::RectF frame(0.0f, 0.0f, 576.0f, bFull ? 736.0f : 336.0f);
  BOOL bOk = FALSE;
  {
    // The inner block sets the order of the ends: the Graphics goes first, which completes the
    // recording, then the metafile, and the reference DC is released after both.
    Gdiplus::Metafile metafile(pszFileName, hdcRef, frame, Gdiplus::MetafileFrameUnitPixel,
                               Gdiplus::EmfTypeEmfPlusDual, nullptr);
    if (GDIPLUS_OK(metafile.GetLastStatus())) {
      Gdiplus::Graphics graphics(&metafile);
      if (GDIPLUS_OK(graphics.GetLastStatus()) &&
          GDIPLUS_OK(graphics.TranslateTransform(-7.0f, -7.0f)))
        bOk = bExportOrder ? DrawObjectsForExport(&graphics) : DrawObjects(&graphics, TRUE);
    }
  }
  ::ReleaseDC(nullptr, hdcRef);
  return bOk;
}
