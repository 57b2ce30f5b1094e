/*
 * Works out grid positions, header offsets and scroll bar settings from its arguments alone,
 * keeping no state between calls. The two scroll functions start from a zeroed result and fill in
 * only what a needed bar uses, so a caller reads the visibility flags first.
 */
#include "controls/sketch/ZELSketchLayoutMath.h"

float SketchSnapToGrid(float c, int nGrid) {
  if (nGrid <= 0) return c;
  // With a grid of 10, 47 becomes 32 / 10 * 10 + 15 = 45.
  return static_cast<float>(static_cast<int>(c - 15.0f) / nGrid * nGrid + 15);
}

void SketchLayoutPaneOffsets(int nCount, int nCurrent, int nClientTop, int nClientBottom,
                             int* pOffsets) {
  int y = 0;
  for (int i = 0; i < nCount; ++i) {
    pOffsets[i] = y;
    y += 32;
    // The open pane's body takes the height the headers leave. Four panes, pane 1 open and a
    // client from 0 to 500 give a body of 342 and the offsets 0, 32, 406 and 438.
    if (i == nCurrent) y += (nClientBottom - 2 - 32 * nCount) - (nClientTop + 28);
  }
}

SKETCH_PANE_SCROLL SketchPaneScroll(int nItems, int nContentHeight, int nBodyTop, int nBodyBottom) {
  SKETCH_PANE_SCROLL s = {};
  const int a = nBodyBottom - nBodyTop;
  if (nContentHeight <= a) return s;
  s.bVisible = true;
  s.nMax = nItems;
  // Rows that do not fit are taken off the page: 20 items, 500 pixels high in a body of 300, give
  // 20 - 200 / 25 = 12.
  s.nPage = nItems - (nContentHeight - a) / 25;
  s.nTop = nBodyTop;
  s.nHeight = a;
  return s;
}

SKETCH_CANVAS_SCROLL SketchCanvasScroll(const RECT& rcArea, SIZE sizeExtent, float fZoom,
                                        int cxVScroll, int cyHScroll) {
  SKETCH_CANVAS_SCROLL s = {};
  const int w = rcArea.right - rcArea.left;
  const int h = rcArea.bottom - rcArea.top;
  const int cy = static_cast<int>(static_cast<float>(sizeExtent.cy) * fZoom);
  const int cx = static_cast<int>(static_cast<float>(sizeExtent.cx) * fZoom);
  s.bVert = h < cy;
  if (s.bVert) {
    s.nVertMax = cy;
    s.nVertPage = h;
  }
  s.bHorz = w < cx;
  if (s.bHorz) {
    s.nHorzMax = cx;
    s.nHorzPage = s.bVert ? w - cxVScroll : w;
    // The vertical page was set before the horizontal bar was known, so it is shortened here by
    // that bar's height.
    if (s.bVert) s.nVertPage = h - cyHScroll;
  }
  if (s.bVert && s.bHorz) {
    s.rcVert = {rcArea.right - cxVScroll, rcArea.top, rcArea.right, rcArea.bottom - cyHScroll};
    s.rcHorz = {rcArea.left, rcArea.bottom - cyHScroll, rcArea.right - cxVScroll, rcArea.bottom};
  } else if (s.bVert) {
    s.rcVert = {rcArea.right - cxVScroll, rcArea.top, rcArea.right, rcArea.bottom};
  } else if (s.bHorz) {
    s.rcHorz = {rcArea.left, rcArea.bottom - cyHScroll, rcArea.right, rcArea.bottom};
  }
  return s;
}
