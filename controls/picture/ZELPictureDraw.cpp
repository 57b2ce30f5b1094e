// The Picture control's painting: background, image layouts with optional
// GDI+ resampling, caption or control part, the zoom rectangle, and the
// border that can leave out sides.
#include <windows.h>

#include <FreeImage.h>

#include <gdiplus.h>

#include "controls/picture/ZELPictureCtrl.h"
#include "controls/picture/ZELPictureLayout.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELImageFrame.h"
#include "core/graphics/ZELTheme.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// Paints the control in layers, with the background first and then an image, a caption or a
// decorative part. DrawControl picks the content. For an image, DrawImageLayout works out target
// rectangles and DrawFrameInto chooses between a plain pixel copy, GDI+ resampling and the image's
// own Draw. DrawFrameInto also records each target in m_rcLastImage, so after tiling it holds the
// last tile. Resampling depends on s_nGdiPlus, which OnCreate sets, so drawing before the first
// window exists does without it.
constexpr int kGroupBoxPart = 4;  // BUTTON's BP_GROUPBOX
constexpr int kRebarGripperPart = 1;
constexpr int kToolbarSeparatorPart = 5;

void Raised(CDC* pDC, int x, int y, int cx, int cy) {
  pDC->Draw3dRect(x, y, cx, cy, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void Sunken(CDC* pDC, int x, int y, int cx, int cy) {
  pDC->Draw3dRect(x, y, cx, cy, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

// GDI+ draws the bitmap scaled into the target with bilinear smoothing;
// false when a step fails.
bool DrawScaledSmoothly(CDC* pDC, Gdiplus::Bitmap& bitmap, const CRect& rcTarget) {
  Gdiplus::Graphics graphics(pDC->GetSafeHdc());
  if (!IsGdiplusOk(graphics.GetLastStatus(), __LINE__)) return false;
  if (!IsGdiplusOk(graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear),
                   __LINE__))
    return false;
  return IsGdiplusOk(
             graphics.DrawImage(&bitmap, Gdiplus::Rect(rcTarget.left, rcTarget.top,
                                                       rcTarget.Width(), rcTarget.Height())),
             __LINE__) != FALSE;
}

}  // namespace

COLORREF CZELPictureCtrl::CaptionTextColor() const {
  return m_captionColor.IsNone() ? ::GetSysColor(COLOR_BTNTEXT) : m_captionColor.GetColor();
}

void CZELPictureCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  const int nInset = GetBorderInset();
  CRect rcWindow(0, 0, 0, 0);
  if (GetSafeHwnd() != nullptr) GetWindowRect(&rcWindow);
  // A window hardly larger than its border has no room for content. With an inset of 2, a width or
  // height of 3 or less gets the border alone. Without a window this test is skipped.
  if (GetSafeHwnd() != nullptr &&
      (rcWindow.Width() <= nInset + 1 || rcWindow.Height() <= nInset + 1)) {
    if (CZELTheme::IsThemed() && m_nBorderType >= kBorderXP) {
      CZELTheme theme(this, L"EDIT");
      DrawBorder(pDC, &theme, rcBounds, 6, kBorderStateNormal);  // EP_EDITBORDERNOSCROLL
    } else {
      DrawBorder(pDC, nullptr, rcBounds, 0, 0);
    }
    return;
  }
  m_background.Draw(pDC, rcBounds);
  if (!HasImage()) {
    // A divider sets the caption into its own line, so it goes to DrawControlPart even when a
    // caption exists. A vertical divider takes the same route and shows no caption.
    if (m_strCaption.IsEmpty() || m_nControlPart == kPartDivider ||
        m_nControlPart == kPartVerticalDivider)
      DrawControlPart(pDC, rcBounds);
    else
      DrawCaption(pDC, rcBounds);
    return;
  }
  DrawImageLayout(pDC, rcBounds);
}

// Measures the wrapped text with DT_CALCRECT, shifts the measured rectangle by alignment and
// caption offsets, then draws into it. Text that overflows the bounds in one direction gets no
// alignment shift there.
void CZELPictureCtrl::DrawCaption(CDC* pDC, const CRect& rcBounds) {
  CString text = m_strCaption;
  text.Replace(CString(g_chTM), CString(L"\r\n"));
  CFont* pOldFont = pDC->SelectObject(&m_captionFont);
  const COLORREF clrOld = pDC->SetTextColor(CaptionTextColor());
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  UINT nHorz = 0;
  if (m_nCaptionHorzAlign == 1) nHorz = DT_CENTER;
  if (m_nCaptionHorzAlign == 2) nHorz = DT_RIGHT;
  CRect rc = rcBounds;
  pDC->DrawText(text, &rc, nHorz | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS | DT_CALCRECT);
  int dx = 0, dy = 0;
  if (rc.bottom < rcBounds.bottom) {
    // The height left around the text: 40 high in bounds of 100 leaves 60, so centring moves the
    // text down 30 and bottom alignment 60.
    const int room = (rc.top - rcBounds.top) + (rcBounds.bottom - rc.bottom);
    if (m_nCaptionVertAlign == 1) dy = room / 2;
    if (m_nCaptionVertAlign == 2) dy = room;
  }
  if (rc.right < rcBounds.right) {
    const int room = (rc.left - rcBounds.left) + (rcBounds.right - rc.right);
    if (m_nCaptionHorzAlign == 1) dx = room / 2;
    if (m_nCaptionHorzAlign == 2) dx = room;
  }
  rc.OffsetRect(m_nCaptionHorzOffset + dx, m_nCaptionVertOffset + dy);
  pDC->DrawText(text, &rc, nHorz | DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS);
  pDC->SetBkMode(nOldMode);
  pDC->SetTextColor(clrOld);
  pDC->SelectObject(pOldFont);
}

void CZELPictureCtrl::DrawControlPart(CDC* pDC, const CRect& rc) {
  const int x0 = rc.Width() > 2 ? rc.left + rc.Width() / 2 : 0;
  switch (m_nControlPart) {
    case kPartTBDoubleGripper:
      Raised(pDC, rc.right - 3, rc.top, 3, rc.Height());
      Raised(pDC, rc.right - 7, rc.top, 3, rc.Height());
      break;
    case kPartTBSingleGripper:
      Raised(pDC, rc.right - 3, rc.top, 3, rc.Height());
      break;
    case kPartTBDivider:
      Sunken(pDC, x0, rc.top, 2, rc.Height());
      break;
    case kPartTBEndcap:
      Sunken(pDC, rc.left, rc.top, 2, rc.Height() + 1);
      break;
    case kPartTBMenuDivider:
      Sunken(pDC, rc.left, rc.bottom - 2, rc.Width() + 1, 2);
      break;
    case kPartTBXPGripper: {
      CZELTheme theme(this, L"REBAR");
      if (CZELTheme::IsThemed() && theme.GetHandle() != nullptr)
        theme.DrawBackground(pDC, kRebarGripperPart, 0, rc, nullptr);
      else
        Raised(pDC, rc.right - 3, rc.top, 3, rc.Height());
      break;
    }
    case kPartTBXPDivider: {
      CZELTheme theme(this, L"TOOLBAR");
      if (CZELTheme::IsThemed() && theme.GetHandle() != nullptr)
        theme.DrawBackground(pDC, kToolbarSeparatorPart, 0, rc, nullptr);
      else
        Sunken(pDC, x0, rc.top, 2, rc.Height());
      break;
    }
    case kPartDivider:
      DrawDivider(pDC, rc);
      break;
    case kPartVerticalDivider:
      DrawVerticalDivider(pDC, rc);
      break;
    default:
      break;
  }
}

// Draws a group box whose left, right and bottom edges lie 10 pixels outside the bounds, so only
// its top edge shows as a line. The order matters: place the caption, cut its area out of the
// clip, draw the line, lift the clip, draw the text.
void CZELPictureCtrl::DrawDivider(CDC* pDC, const CRect& rcBounds) {
  CFont* pOldFont = pDC->SelectObject(&m_captionFont);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->SetTextColor(CaptionTextColor());
  const bool bEnabled = IsControlEnabled() != FALSE;

  CString text = m_strCaption.IsEmpty() ? CString(L"A") : m_strCaption;
  CRect rcText(rcBounds.left, rcBounds.top, rcBounds.left, rcBounds.top);
  pDC->DrawText(text, &rcText, DT_CALCRECT | DT_SINGLELINE);
  // The width the text leaves free. Bounds 200 wide with text 50 wide give 150, so the text moves
  // 9 for left, 75 for centre and 141 for right. The image alignment decides here, not the
  // caption's.
  const int room = (rcBounds.right - rcText.right - rcBounds.left) + rcText.left;
  if (m_nImageHorzAlign == 0) rcText.OffsetRect(9, 0);
  if (m_nImageHorzAlign == 2) rcText.OffsetRect(room - 9, 0);
  if (m_nImageHorzAlign == 1) rcText.OffsetRect(room / 2, 0);
  rcText.OffsetRect(m_nCaptionHorzOffset, m_nCaptionVertOffset);

  CRect rcGroup = rcBounds;
  rcGroup.left = rcBounds.left - 10;
  rcGroup.right = rcBounds.right + 10;
  rcGroup.bottom = rcBounds.bottom + 10;
  // Half the text height runs the line through the middle of the unshifted text. A vertical
  // caption offset moves the text and its gap, but not the line.
  rcGroup.top = rcBounds.top + rcText.Height() / 2;

  CZELTheme theme(this, L"BUTTON");
  const bool bThemed = CZELTheme::IsThemed() && theme.GetHandle() != nullptr;
  if (!m_strCaption.IsEmpty()) {
    CRect rcCut = rcText;
    rcCut.InflateRect(bThemed ? 3 : 2, 0);
    pDC->ExcludeClipRect(&rcCut);
  }
  if (bThemed) {
    theme.DrawBackground(pDC, kGroupBoxPart, bEnabled ? 1 : 2, rcGroup, nullptr);
    // The caption lies inside the area excluded above, so it would not appear while that clip is
    // in force.
    pDC->SelectClipRgn(nullptr);
    if (!m_strCaption.IsEmpty()) {
      // Themed text takes its colour from the visual style. A caption with its own colour
      // therefore goes through plain GDI, which uses the text colour set above.
      if (m_captionColor.IsNone())
        theme.DrawText(pDC, kGroupBoxPart, bEnabled ? 1 : 2, text,
                       DT_VCENTER | DT_SINGLELINE | DT_NOCLIP, rcText);
      else
        pDC->DrawText(text, &rcText, DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
  } else {
    pDC->DrawEdge(&rcGroup, EDGE_ETCHED, BF_RECT);
    pDC->SelectClipRgn(nullptr);
    if (!m_strCaption.IsEmpty()) {
      if (!bEnabled) {
        // The highlight copy, one pixel down and right, must go first so that the shadow-coloured
        // text covers it and looks engraved.
        CRect rcEmboss = rcText;
        rcEmboss.OffsetRect(1, 1);
        pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
        pDC->DrawText(text, &rcEmboss, DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
      }
      pDC->DrawText(text, &rcText, DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
  }
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  pDC->SelectObject(pOldFont);
}

void CZELPictureCtrl::DrawVerticalDivider(CDC* pDC, const CRect& rcBounds) {
  // Top, right and bottom edges fall 10 pixels outside the bounds, so the box's left edge is what
  // remains as the vertical line.
  CRect rc(rcBounds.left, rcBounds.top - 10, rcBounds.right + 10, rcBounds.bottom + 10);
  CZELTheme theme(this, L"BUTTON");
  if (CZELTheme::IsThemed() && theme.GetHandle() != nullptr) {
    theme.DrawBackground(pDC, kGroupBoxPart, IsControlEnabled() ? 1 : 2, rc, nullptr);
  } else {
    pDC->DrawEdge(&rc, EDGE_ETCHED, BF_RECT);
    pDC->SelectClipRgn(nullptr);
  }
}

void CZELPictureCtrl::DrawImageLayout(CDC* pDC, const CRect& rcBounds) {
  const int fw = m_image.GetFrameWidth(), h = m_image.GetHeight();
  switch (m_nLayout) {
    case kPictureStretch:
      DrawFrameInto(pDC, rcBounds);
      break;
    case kPictureTile:
      if (fw <= 0 || h <= 0) break;
      // Tiles start at 0, 0 and may run past the far edge. Frames 40 wide with a right bound of
      // 100 land at 0, 40 and 80.
      for (int y = 0; y < rcBounds.bottom; y += h)
        for (int x = 0; x < rcBounds.right; x += fw) DrawFrameInto(pDC, CRect(x, y, x + fw, y + h));
      break;
    case kPictureThumbnail: {
      const CRect rc =
          zel::picture::PlaceThumbnail(rcBounds, fw, h, m_nImageHorzAlign, m_nImageVertAlign,
                                       m_nImageHorzOffset, m_nImageVertOffset);
      if (!rc.IsRectEmpty()) DrawFrameInto(pDC, rc);
      break;
    }
    case kPicturePan: {
      if (fw <= 0 || h <= 0) break;
      CRect rc(rcBounds.left, rcBounds.top, rcBounds.left + zel::picture::ZoomedSize(fw, m_dZoom),
               rcBounds.top + zel::picture::ZoomedSize(h, m_dZoom));
      if (GetSafeHwnd() != nullptr) rc.OffsetRect(-GetScrollPos(SB_HORZ), -GetScrollPos(SB_VERT));
      if (!rc.IsRectEmpty()) DrawFrameInto(pDC, rc);
      if (m_bZoomSelecting) {
        // The selection is in client coordinates, like the mouse points it comes from, so the
        // scroll offset is not applied. Painting it after the image keeps it on top.
        const CRect& s = m_rcSelection;
        CZELDraw::FillSolidRectAlpha(pDC, s.left, s.top, s.Width(), s.Height(),
                                     ::GetSysColor(COLOR_HIGHLIGHT), 64);
        CBrush brush(::GetSysColor(COLOR_HIGHLIGHT));
        pDC->FrameRect(&s, &brush);
      }
      break;
    }
    default:
      DrawFrameInto(pDC,
                    zel::picture::PlaceClip(rcBounds, fw, h, m_nImageHorzAlign, m_nImageVertAlign,
                                            m_nImageHorzOffset, m_nImageVertOffset));
      break;
  }
}

void CZELPictureCtrl::DrawFrameInto(CDC* pDC, const CRect& rcTarget) {
  // Resampling needs both sides to differ. A 100 by 50 frame drawn at 200 by 100 can use GDI+,
  // while at 200 by 50 the image's own Draw scales it.
  const bool bScaledBoth =
      rcTarget.Width() != m_image.GetFrameWidth() && rcTarget.Height() != m_image.GetHeight();
  const bool bUnscaled =
      rcTarget.Width() == m_image.GetFrameWidth() && rcTarget.Height() == m_image.GetHeight();
  const bool bResample = s_nGdiPlus == 2 && m_bResizeUsingGdiPlus && bScaledBoth;
  if (bResample && m_image.GetBitmap() != nullptr)
    DrawFrameResampled(pDC, rcTarget);
  else if (bResample && m_image.GetMetaFile() != nullptr)
    DrawMetaFileResampled(pDC, rcTarget);
  else if (!bUnscaled || !DrawOpaqueFrame(pDC, rcTarget))
    m_image.Draw(m_nFrame, pDC, rcTarget);
  m_rcLastImage = rcTarget;
}

// A frame without any transparency at its own size is a plain copy of its
// pixels: the same picture as blending it, without the blend.
bool CZELPictureCtrl::DrawOpaqueFrame(CDC* pDC, const CRect& rcTarget) {
  FIBITMAP* pSource = m_image.GetBitmap();
  // 32-bit pixels may carry alpha, so they are left to the blending route like any other
  // transparency. Returning false makes DrawFrameInto fall back to the image's Draw.
  if (pSource == nullptr || FreeImage_GetBPP(pSource) == 32 || FreeImage_IsTransparent(pSource) ||
      m_image.HasTransparentColor())
    return false;
  CZELImageFrame* pFrame = m_image.GetFrames().GetAt(m_nFrame);
  if (pFrame == nullptr) pFrame = m_image.GetFrame(m_nFrame);
  FIBITMAP* pPixels = pFrame != nullptr ? pFrame->GetPixels() : nullptr;
  if (pPixels == nullptr) return false;
  const int w = static_cast<int>(FreeImage_GetWidth(pPixels));
  const int h = static_cast<int>(FreeImage_GetHeight(pPixels));
  // The call returns the number of rows copied, so 0 means failure and sends the caller to Draw
  // instead.
  return ::SetDIBitsToDevice(pDC->GetSafeHdc(), rcTarget.left, rcTarget.top, w, h, 0, 0, 0, h,
                             FreeImage_GetBits(pPixels), FreeImage_GetInfo(pPixels),
                             DIB_RGB_COLORS) != 0;
}

// The frame's own 32-bit pixels (transparent colour applied) handed to GDI+
// as they are, with the library's running GDI+ session: no copy, no start-up
// per frame. Nothing is drawn when a GDI+ step fails.
bool CZELPictureCtrl::DrawFrameResampled(CDC* pDC, const CRect& rcTarget) {
  CZELImageFrame* pFrame = m_image.GetFrames().GetAt(m_nFrame);
  if (pFrame == nullptr) pFrame = m_image.GetFrame(m_nFrame);
  FIBITMAP* pPixels = pFrame != nullptr ? pFrame->GetPixels() : nullptr;
  if (pPixels == nullptr || FreeImage_GetBPP(pPixels) != 32) return false;
  const int w = static_cast<int>(FreeImage_GetWidth(pPixels));
  const int h = static_cast<int>(FreeImage_GetHeight(pPixels));
  const int pitch = static_cast<int>(FreeImage_GetPitch(pPixels));
  if (w <= 0 || h <= 0) return false;
  // FreeImage keeps rows bottom-up: start at the top row, step backwards.
  BYTE* pTop = FreeImage_GetScanLine(pPixels, h - 1);
  // The negative stride reads memory backwards. With 3 rows and a pitch of 16, pTop is at byte 32
  // and the next rows are at 16 and 0. GDI+ reads through this pointer, so the frame's pixels must
  // outlive the bitmap object.
  Gdiplus::Bitmap bitmap(w, h, -pitch, PixelFormat32bppARGB, pTop);
  if (!IsGdiplusOk(bitmap.GetLastStatus(), __LINE__)) return false;
  return DrawScaledSmoothly(pDC, bitmap, rcTarget);
}

// A metafile is played at its own size into a transparent 32-bit bitmap,
// which GDI+ then draws scaled into the target. Nothing is drawn when a
// GDI+ step fails.
bool CZELPictureCtrl::DrawMetaFileResampled(CDC* pDC, const CRect& rcTarget) {
  const int w = m_image.GetFrameWidth(), h = m_image.GetHeight();
  if (w <= 0 || h <= 0) return false;
  Gdiplus::Bitmap bitmap(w, h, PixelFormat32bppARGB);
  if (!IsGdiplusOk(bitmap.GetLastStatus(), __LINE__)) return false;
  {
    Gdiplus::Graphics canvas(&bitmap);
    if (!IsGdiplusOk(canvas.GetLastStatus(), __LINE__)) return false;
    if (!IsGdiplusOk(canvas.Clear(Gdiplus::Color(0, 0, 0, 0)), __LINE__)) return false;
    // The canvas accepts no GDI+ calls between GetHDC and ReleaseHDC, so it is cleared before
    // this, and the release must follow the drawing.
    HDC hCanvas = canvas.GetHDC();
    if (hCanvas == nullptr) return false;
    const CRect rcFrame(0, 0, w, h);
    m_image.Draw(m_nFrame, CDC::FromHandle(hCanvas), &rcFrame);
    canvas.ReleaseHDC(hCanvas);
  }
  return DrawScaledSmoothly(pDC, bitmap, rcTarget);
}

// A side is left out by growing the border rectangle beyond rect there. With an inset of 2, a rect
// from 0 to 100 and no left side, the border starts at -2 and its left edge falls outside.
void CZELPictureCtrl::DrawBorder(CDC* pDC, CZELTheme* pTheme, CRect rect, int nPart, int nState) {
  pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
  const int nInset = GetBorderInset();
  const DWORD d = m_dwBorderSides;
  CRect rc = rect;
  if (!(d & kSideLeft)) rc.left -= nInset;
  if (!(d & kSideTop)) rc.top -= nInset;
  if (!(d & kSideRight)) rc.right += nInset;
  if (!(d & kSideBottom)) rc.bottom += nInset;
  const bool bLeft = (d & kSideLeft) != 0, bRight = (d & kSideRight) != 0;
  const bool bTop = (d & kSideTop) != 0, bBottom = (d & kSideBottom) != 0;
  // With exactly one side of a pair present, the inner flag moves that edge to the opposite end. A
  // left side only, width 100 and inset 2 shift the border by 98, so its left edge covers 98 to
  // 100.
  if ((d & kSideInnerHorz) && bLeft != bRight)
    rc.OffsetRect(bLeft ? rect.Width() - nInset : -(rect.Width() - nInset), 0);
  if ((d & kSideInnerVert) && bTop != bBottom)
    rc.OffsetRect(0, bTop ? rect.Height() - nInset : -(rect.Height() - nInset));
  CZELOleBase::DrawBorder(pDC, pTheme, rc, nPart, nState);
  // Covers whatever the border drawing put inside the inset. A rect too small for two insets has
  // no inside to fill.
  CRect rcInside = rect;
  rcInside.DeflateRect(nInset, nInset);
  if (!rcInside.IsRectEmpty()) pDC->FillSolidRect(&rcInside, ::GetSysColor(COLOR_BTNFACE));
}
