// The Sketch's layout arithmetic that needs no window: grid snapping, the
// stacking of the pane headers, the pane list's scroll bar and the canvas
// scroll bars. The control applies the results (ZELSketchLayout.cpp).
#pragma once

#include <windows.h>

// Page units to the grid whose origin is the page point (15, 15); the
// division truncates towards zero, so values below 15 move up towards it.
float SketchSnapToGrid(float c, int nGrid);

// Header offsets, top down: the headers above the open pane stack from the
// top, those below it end at the bottom of the panes column.
void SketchLayoutPaneOffsets(int nCount, int nCurrent, int nClientTop, int nClientBottom,
                             int* pOffsets);

// The pane list's scroll bar for n items of content height c in a body
// from nBodyTop to nBodyBottom (client pixels); hidden when all fits.
struct SKETCH_PANE_SCROLL {
  bool bVisible;
  int nMax;   // the range is 0 to nMax
  int nPage;  // one unit is one item row of 25 pixels
  int nTop;
  int nHeight;
};
SKETCH_PANE_SCROLL SketchPaneScroll(int nItems, int nContentHeight, int nBodyTop, int nBodyBottom);

// The canvas scroll bars for a scroll extent at a zoom inside area (client
// pixels); a hidden bar has an empty rectangle and its position goes to 0.
struct SKETCH_CANVAS_SCROLL {
  bool bVert, bHorz;
  int nVertMax, nVertPage, nHorzMax, nHorzPage;
  RECT rcVert, rcHorz;
};
SKETCH_CANVAS_SCROLL SketchCanvasScroll(const RECT& rcArea, SIZE sizeExtent, float fZoom,
                                        int cxVScroll, int cyHScroll);
