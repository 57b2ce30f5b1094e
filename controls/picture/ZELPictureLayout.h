// The Picture control's arithmetic, apart from any window: where an image
// goes in the clip and thumbnail layouts, the step and rectangle zoom and
// the scroll positions that keep an image point in place.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

namespace zel::picture {

// Alignment values: 0 left/top, 1 centre, 2 right/bottom.
// The rectangle L, T, L + w, T + h aligned in the bounds when it is smaller
// on that axis, then moved by the offsets.
CRect PlaceClip(const CRect& rcBounds, int nWidth, int nHeight, int nHorzAlign, int nVertAlign,
                int nHorzOffset, int nVertOffset);

// The thumbnail rectangle: the clip placement when the image fits, else the
// image scaled to the bounds keeping its proportions and centred on the
// other axis. Empty for an image without width or height.
CRect PlaceThumbnail(const CRect& rcBounds, int nWidth, int nHeight, int nHorzAlign, int nVertAlign,
                     int nHorzOffset, int nVertOffset);

// The factor range of the step and rectangle zoom: from the step itself up
// to the largest step level whose zoomed image (the larger side) stays
// within 32767 pixels. An image without size counts as one pixel.
struct ZoomRange {
  double dMin;
  double dMax;
};
ZoomRange GetZoomRange(double dStep, int nWidth, int nHeight);
double ClampZoom(double dZoom, const ZoomRange& range);

// The zoom after k steps from z0: trunc(z0 / step) * step + k * step.
double StepZoom(double dZoom, double dStep, int nSteps);

// The image coordinate under a client coordinate at a scroll position.
int ImageCoordinate(int nScroll, int nClient, double dZoom);
// The scroll position, from the one now in force, that brings the image
// coordinate under the client coordinate at the zoom.
int AnchorScroll(int nScroll, int nImage, double dZoom, int nClient);

// trunc(size * zoom), 0 for sizes the zoom cannot give.
int ZoomedSize(int nSize, double dZoom);

}  // namespace zel::picture
