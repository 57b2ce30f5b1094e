// The state of one painted cell, set by the grid painter and read by the
// cell painters, and the record the cell-text popup hands over to have a
// cell's content painted.
#pragma once

#include <windows.h>

class CCell;
class CAppearance;
class CCellType;

enum : DWORD {
  CDS_FROZEN_ROW_EDGE = 0x1,
  CDS_FROZEN_COL_EDGE = 0x2,
  CDS_SEL_ROW = 0x4,
  CDS_SEL_COL = 0x8,
  CDS_TOP_EDGE = 0x10,
  CDS_LEFT_EDGE = 0x20,
  CDS_HEADER_COLUMN = 0x40,
  CDS_LAST_COLUMN = 0x80,
  CDS_LINK_HOT = 0x100,
  CDS_HOVER = 0x200,
  CDS_CHECK_HOT = 0x400,
  CDS_BUTTON_PRESSED = 0x800,
  CDS_FLASHING = 0x1000,
  CDS_DROPDOWN_NORMAL = 0x2000,
  CDS_DROPDOWN_PRESSED = 0x4000,
  CDS_BUTTON_NORMAL = 0x8000,
};

// lParam of the draw-cell-content message.
struct ZEL_EDITTABLE_CELLPAINT {
  CCell* pCell;
  CAppearance* pAppearance;
  CCellType* pType;
  RECT rect;
};
