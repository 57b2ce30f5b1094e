// The toolbar's two owner-drawn drop-down lists: the line style picker and
// the line width picker. Made without CBS_HASSTRINGS, so an item's text is
// its data (constant characters); each item shows a sample line.
#pragma once

#include "mfc/win/ComboBox.h"

class CZELSketchStyleComboBox : public CComboBox {
 public:
  // Item k: a 2-pixel line, solid, dashed, 3-3 dashed, dotted or 1-3 dotted.
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
};

class CZELSketchWidthComboBox : public CComboBox {
 public:
  // Item k: its text and a line k points wide (0 the thinnest).
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
};
