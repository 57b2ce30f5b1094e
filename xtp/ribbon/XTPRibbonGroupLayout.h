// The per-pass state of a group's layout: one record per laid-out control
// and the widths the reduction steps compare.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPControl;

// Control flag that forces a row break in controls-grouping layout.
constexpr DWORD kXTPRibbonRowBreakFlag = 0x80;

struct CONTROL_LAYOUT_RECORD {
  RECT rcControl;
  RECT rcRow;
  SIZE szControl;
  BOOL bHide;
  BOOL bWrap;
  BOOL bBeginGroup;
  BOOL bWrapGroup;
  int nStyle;
  CXTPControl* pControl;
  int nSegmentWidth;

  void Init(CXTPControl* pCtrl, CDC* pDC);
  // Re-measures only when the effective style changed since the last measure.
  void UpdateSize(CDC* pDC);
  int Width() const { return rcControl.right - rcControl.left; }
  int Height() const { return rcControl.bottom - rcControl.top; }
};

struct GROUP_LAYOUT_STATE {
  CArray<CONTROL_LAYOUT_RECORD, const CONTROL_LAYOUT_RECORD&> arrRecords;
  int nRecordCount = 0;
  int nCaptionWidth = 0;
  int nControlsWidth = 0;
  BOOL bCollapsedAtStart = FALSE;
};

// What the layout needs of a gallery (control type 10) that is not the
// command bars' gallery control, which answers from its items; a gallery
// with neither is never widened.
class CXTPRibbonGalleryLayout {
 public:
  virtual ~CXTPRibbonGalleryLayout() = default;
  virtual int GetLayoutItemWidth() const = 0;
  virtual int GetLayoutItemCount() const = 0;
  // Left and right borders around the items.
  virtual CRect GetLayoutBorders() const = 0;
  // Bit 0: the width may grow.
  virtual int GetLayoutResizeOptions() const = 0;
};
