// The arithmetic of the Tree's layout, apart from windows and fonts: an
// item's measured width, where each part of a row lies, and the vertical
// scroll cuts. The tree gives the sizes it has measured (text, image, check
// box glyph); the results are what its painting and hit tests use.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

namespace zel::tree {

// Check box sides.
enum { kCheckBoxNone = 0, kCheckBoxLeft = 1, kCheckBoxRight = 2 };
// The box drawn when no glyph image replaces it.
inline constexpr int kCheckBoxSize = 13;
inline constexpr int kCloseSize = 16;
// What a close button takes from a row's right end.
inline constexpr int kCloseShift = 20;

struct MeasureInput {
  int level = 0;
  int indent = 20;
  int checkBoxSide = kCheckBoxNone;
  int styleHeight = 16;
  int glyphWidth = 0;  // width of the unchecked glyph image, 0 when not set
  BOOL hasSwatch = FALSE;
  int swatchWidth = 13;
  int imageWidth = 0;  // 0: no image
  int textWidth = 0;   // as measured
  BOOL html = FALSE;   // the rich-text width is taken as it is
};
int MeasureWidth(const MeasureInput& in);

struct RowInput {
  RECT rect = {0, 0, 0, 0};  // the row
  int level = 0;
  int indent = 20;
  BOOL rootIndent = TRUE;
  int checkBoxSide = kCheckBoxNone;
  int glyphWidth = 0;  // the unchecked glyph image, 0 x 0 when not set
  int glyphHeight = 0;
  BOOL hasSwatch = FALSE;
  BOOL swatchRight = FALSE;
  int swatchWidth = 13;
  int swatchHeight = 13;
  BOOL closeButton = FALSE;
  int imageWidth = 0;  // 0 x 0: no image
  int imageHeight = 0;
  int textWidth = 0;   // measured
  int textHeight = 0;  // measured, rich text only
  BOOL html = FALSE;
  UINT alignment = 0;  // DT_CENTER or DT_RIGHT
  BOOL noClip = FALSE;
  int clientRight = 0;
};

struct RowGeometry {
  CRect button;  // the expand button's cell, one indentation step wide
  CRect checkBox;
  CRect swatch;
  CRect close;
  CRect image;
  CRect text;
  CRect textWhole;  // the text before it is clipped to the client
  CRect textRight;  // the text's left to the client's right edge
  int textAvailableRight = 0;
};
void ComputeRowGeometry(const RowInput& in, RowGeometry& out);

// The number of items, counted from the first, whose heights must be taken
// from the content height before the rest fits the client height; 0 when
// everything fits.
int VerticalCut(const int* heights, int count, int contentHeight, int clientHeight);
// The new first shown index that brings target (below last) into view:
// first plus the number of heights, from first on, that must be taken from
// the summed heights after last up to target before nothing is left.
int ScrollDownTop(const int* heights, int first, int last, int target);

}  // namespace zel::tree
