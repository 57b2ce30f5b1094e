/*
 * Stateless arithmetic on integers, doubles and CRect. PlaceThumbnail passes an image that fits on
 * to PlaceClip and scales the others itself. ClampZoom takes the range that GetZoomRange works out
 * from the step and the image size. ImageCoordinate and AnchorScroll form a pair: the first, taken
 * at the old zoom, gives the image point that the second brings back under the mouse at the new
 * zoom.
 */
#include "controls/picture/ZELPictureLayout.h"

#include <algorithm>
#include <cmath>

namespace zel::picture {

namespace {

constexpr double kMaxSide = 32767.0;

// A double to int with truncation, never out of int's range.
int Trunc(double d) {
  // NaN would fail both range tests below and reach the cast, which is undefined for it.
  if (!(d == d)) return 0;  // NaN
  if (d >= 2147483647.0) return 2147483647;
  if (d <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(d);
}

}  // namespace

CRect PlaceClip(const CRect& rcBounds, int nWidth, int nHeight, int nHorzAlign, int nVertAlign,
                int nHorzOffset, int nVertOffset) {
  CRect rc(rcBounds.left, rcBounds.top, rcBounds.left + nWidth, rcBounds.top + nHeight);
  int dx = 0, dy = 0;
  if (rc.bottom < rcBounds.bottom) {
    if (nVertAlign == 1) dy = (rcBounds.bottom - rc.bottom) / 2;
    if (nVertAlign == 2) dy = rcBounds.bottom - rc.bottom;
  }
  if (rc.right < rcBounds.right) {
    if (nHorzAlign == 1) dx = (rcBounds.right - rc.right) / 2;
    if (nHorzAlign == 2) dx = rcBounds.right - rc.right;
  }
  rc.OffsetRect(nHorzOffset + dx, nVertOffset + dy);
  return rc;
}

CRect PlaceThumbnail(const CRect& rcBounds, int nWidth, int nHeight, int nHorzAlign, int nVertAlign,
                     int nHorzOffset, int nVertOffset) {
  if (nWidth <= 0 || nHeight <= 0) return CRect(0, 0, 0, 0);
  const int W = rcBounds.Width(), H = rcBounds.Height();
  const int ew = nWidth - W, eh = nHeight - H;
  if (ew <= 0 && eh <= 0)
    return PlaceClip(rcBounds, nWidth, nHeight, nHorzAlign, nVertAlign, nHorzOffset, nVertOffset);
  const float fw = static_cast<float>(nWidth), fh = static_cast<float>(nHeight);
  CRect rc(rcBounds.left, rcBounds.top, rcBounds.left + nWidth, rcBounds.top + nHeight);
  auto fitWidth = [&] {  // width to the bounds, height in proportion
    rc.right = rcBounds.right;
    rc.bottom = rcBounds.top + Trunc(fh / fw * static_cast<float>(W));
  };
  auto fitHeight = [&] {
    rc.bottom = rcBounds.bottom;
    rc.right = rcBounds.left + Trunc(fw / fh * static_cast<float>(H));
  };
  // The axis with the larger excess is filled first, and the other takes over if that result is
  // still too big. For 300 x 200 in 200 x 100 both excesses are 100: filling the width gives
  // height 133, so the height is filled instead, giving 150 wide, moved right by 25.
  if (ew >= eh) {
    fitWidth();
    if (rc.Height() > H) {
      fitHeight();
      rc.OffsetRect((rcBounds.right - rc.right) / 2, 0);
    } else {
      rc.OffsetRect(0, (rcBounds.bottom - rc.bottom) / 2);
    }
  } else {
    fitHeight();
    if (rc.Width() > W) {
      fitWidth();
      rc.OffsetRect(0, (rcBounds.bottom - rc.bottom) / 2);
    } else {
      rc.OffsetRect((rcBounds.right - rc.right) / 2, 0);
    }
  }
  return rc;
}

ZoomRange GetZoomRange(double dStep, int nWidth, int nHeight) {
  const int nSide = std::max(1, std::max(nWidth, nHeight));
  const double q = std::floor(kMaxSide / nSide);
  ZoomRange range{dStep, dStep};
  if (dStep > 0) {
    const double dMaxLevel = std::floor((q - 1) / dStep);
    // Levels count from factor 1. For 40000 pixels q is 0 and the level -4, which gives 0, so the
    // max lifts it to the step.
    range.dMax = std::max(dStep, 1.0 + dMaxLevel * dStep);
  }
  return range;
}

double ClampZoom(double dZoom, const ZoomRange& range) {
  if (!(dZoom == dZoom)) return range.dMin;
  return std::min(range.dMax, std::max(range.dMin, dZoom));
}

double StepZoom(double dZoom, double dStep, int nSteps) {
  if (dStep <= 0) return dZoom;
  // 1.3 at step 0.25 truncates to 1.25 first, so one step up gives 1.5 and one down 1.0.
  return std::trunc(dZoom / dStep) * dStep + nSteps * dStep;
}

int ImageCoordinate(int nScroll, int nClient, double dZoom) {
  return Trunc(nScroll / dZoom + nClient / dZoom);
}

int AnchorScroll(int nScroll, int nImage, double dZoom, int nClient) {
  return nScroll + (Trunc((nImage - nScroll / dZoom) * dZoom) - nClient);
}

int ZoomedSize(int nSize, double dZoom) {
  const double d = nSize * dZoom;
  return d > 0 ? Trunc(d) : 0;
}

}  // namespace zel::picture
