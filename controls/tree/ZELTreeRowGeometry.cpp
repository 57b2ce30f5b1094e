/*
 * Turns measured sizes into pixel positions using integers alone. MeasureWidth adds up the width
 * an item needs, while ComputeRowGeometry places its parts from the outside in: check box, swatch
 * and close button first, then the image, then the text in what is left. VerticalCut and
 * ScrollDownTop count whole items to scroll past. No state is kept between calls.
 */
#include "controls/tree/ZELTreeRowGeometry.h"

#include <algorithm>

namespace zel::tree {

// For level 1, indent 20, a 13-pixel check box and plain text 50 wide, the result is 2 + 20 + 17 +
// 50 + 2 = 91.
int MeasureWidth(const MeasureInput& in) {
  int width = 2 + in.indent * in.level;
  if (in.checkBoxSide != kCheckBoxNone)
    width += (in.glyphWidth > 0 ? in.glyphWidth : std::min(in.styleHeight, kCheckBoxSize)) + 4;
  if (in.hasSwatch) width += in.swatchWidth + 4;
  if (in.imageWidth > 0) width += in.imageWidth + 5;
  width += in.textWidth + (in.html ? 0 : 2);
  return width;
}

namespace {

// A box of w x h centred vertically in top .. bottom, from left.
CRect CentredV(int left, int top, int bottom, int w, int h) {
  // A 13-pixel box in a row from 0 to 20 starts at 3, as the odd pixel goes below; a box taller
  // than the row sticks out on both sides.
  const int y = top + (bottom - top - h) / 2;
  return CRect(left, y, left + w, y + h);
}

}  // namespace

void ComputeRowGeometry(const RowInput& in, RowGeometry& out) {
  const int L = in.rect.left, T = in.rect.top, R = in.rect.right, B = in.rect.bottom;
  const int rootStep = in.rootIndent ? 1 : 0;
  // With L 0, level 1, indent 20 and a root indent, the content starts at 42 and the button's cell
  // spans 20 to 40, one step before it.
  const int start = L + 2 + (in.level + rootStep) * in.indent;

  // The expand button's cell.
  const int cellLeft = L + (in.level - 1 + rootStep) * in.indent;
  out.button = CRect(cellLeft, T, cellLeft + in.indent, B);

  // Check box: a square of the row's height, one pixel in, at most 13.
  out.checkBox.SetRectEmpty();
  if (in.checkBoxSide != kCheckBoxNone) {
    const int side = B - T;
    CRect box = in.checkBoxSide == kCheckBoxLeft ? CRect(start, T, start + side, B)
                                                 : CRect(R - side, T, R, B);
    // In a 20-pixel row starting at 42, the square 42 to 62 shrinks to 43 to 61, then to the 13
    // pixels from 45 to 58.
    box.DeflateRect(1, 1);
    if (box.Width() > kCheckBoxSize) {
      box.left += (box.Width() - kCheckBoxSize) / 2;
      box.right = box.left + kCheckBoxSize;
    }
    if (box.Height() > kCheckBoxSize) {
      box.top += (box.Height() - kCheckBoxSize) / 2;
      box.bottom = box.top + kCheckBoxSize;
    }
    // A larger glyph widens the box about its centre: 16 pixels turn 45 to 58 into 44 to 60. A
    // smaller glyph leaves the box as it is.
    if (in.glyphWidth > box.Width()) {
      box.left += (box.Width() - in.glyphWidth) / 2;
      box.right = box.left + in.glyphWidth;
    }
    if (in.glyphHeight > box.Height()) {
      box.top += (box.Height() - in.glyphHeight) / 2;
      box.bottom = box.top + in.glyphHeight;
    }
    out.checkBox = box;
  }
  const BOOL checkRight = in.checkBoxSide == kCheckBoxRight;
  const BOOL checkLeft = in.checkBoxSide == kCheckBoxLeft;

  // Swatch, outside a check box on the same side.
  out.swatch.SetRectEmpty();
  if (in.hasSwatch) {
    int left;
    const BOOL sameSide = in.swatchRight ? checkRight : checkLeft;
    if (!sameSide)
      left = in.swatchRight ? R - (B - T) : start;
    else if (in.swatchRight)
      left =
          out.checkBox.IsRectEmpty() ? out.checkBox.left : out.checkBox.left - (in.swatchWidth + 4);
    else
      left = out.checkBox.right + (out.checkBox.IsRectEmpty() ? 0 : 4);
    out.swatch = CentredV(left, T, B, in.swatchWidth, in.swatchHeight);
  }

  // Close button at the right end; the right-hand parts move left.
  out.close.SetRectEmpty();
  // This must follow the swatch's placing, which reads the unshifted check box; both then move by
  // the same amount and keep their gap.
  if (in.closeButton) {
    out.close = CentredV(R - kCloseSize, T, B, kCloseSize, kCloseSize);
    if (checkRight) out.checkBox.OffsetRect(-kCloseShift, 0);
    if (in.hasSwatch && in.swatchRight) out.swatch.OffsetRect(-kCloseShift, 0);
  }

  // Image after the left-hand parts.
  int imageLeft = start;
  // The swatch is tested first because it already lies beyond a check box on the left.
  if (in.hasSwatch && !in.swatchRight && !out.swatch.IsRectEmpty())
    imageLeft = out.swatch.right + 4;
  else if (checkLeft && !out.checkBox.IsRectEmpty())
    imageLeft = out.checkBox.right + 4;
  out.image = CentredV(imageLeft, T, B, in.imageWidth, in.imageHeight);
  // A missing image becomes an empty rectangle at imageLeft, so the text starts there without the
  // 5-pixel gap.
  if (in.imageWidth <= 0 || in.imageHeight <= 0) out.image = CRect(imageLeft, T, imageLeft, T);

  // Text between the image and the right-hand parts.
  const int left = out.image.IsRectEmpty() ? imageLeft : out.image.right + 5;
  int right = R;
  BOOL anyRight = FALSE;
  if (in.hasSwatch && in.swatchRight) right -= in.swatchWidth + 4, anyRight = TRUE;
  if (checkRight) right -= out.checkBox.Width() + 4, anyRight = TRUE;
  if (in.closeButton) right -= kCloseShift, anyRight = TRUE;
  // One further gap separates the text from the right-hand parts. With R 200, a 13-pixel check box
  // and a close button, the text may reach 200 - 17 - 20 - 4 = 159.
  if (anyRight) right -= 4;
  out.textAvailableRight = right;

  CRect text(left, T, left + in.textWidth, B);
  if (in.html && in.textHeight < B - T) {
    text.top = T + (B - T - in.textHeight) / 2;
    text.bottom = text.top + in.textHeight;
  }
  if (in.alignment & DT_RIGHT)
    text.OffsetRect(right - 2 - text.right, 0);
  else if (in.alignment & DT_CENTER)
    text.OffsetRect((right - left - text.Width()) / 2 + left - text.left, 0);
  // The padding comes after alignment, which is why right-aligned text was placed 2 short of the
  // limit: it now ends exactly on it.
  text.InflateRect(2, 0);
  out.textWhole = text;
  if (!in.noClip) {
    text.left = std::max<int>(text.left, 0);
    text.right = std::min<int>(text.right, in.clientRight);
  }
  out.text = text;
  out.textRight = CRect(text.left, T, in.clientRight, B);
}

int VerticalCut(const int* heights, int count, int contentHeight, int clientHeight) {
  int n = 0;
  // Heights of 20, 20 and 20 in a client of 30 leave 60, 40, then 20, so the cut is 2.
  int rest = contentHeight;
  while (n < count && rest > clientHeight) rest -= heights[n++];
  return n;
}

int ScrollDownTop(const int* heights, int first, int last, int target) {
  // With heights of 20, first 0, last 2 and target 4, 40 pixels are needed and the new top is 2. A
  // target not after last needs nothing and returns first.
  int s = 0;
  for (int i = last + 1; i <= target; ++i) s += heights[i];
  int n = 0;
  while (s > 0 && first + n <= target) s -= heights[first + n++];
  return first + n;
}

}  // namespace zel::tree
