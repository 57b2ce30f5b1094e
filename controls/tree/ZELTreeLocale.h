// CZELTreeLocale: the layout of one visible row of a tree: where the row
// lies and where each part of its item was drawn, for hit tests, the editor
// and the item tooltip. The tree's layout pass makes it; the tree's item
// drawing fills the rectangles.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CZELTreeItem;

class CZELTreeLocale {
 public:
  CZELTreeLocale(int top, int height, CZELTreeItem* item);
  virtual ~CZELTreeLocale() = default;

  // swatch = rect; content = label = text | swatch; item = check box | content.
  void SetSwatchRect(const RECT& rect);

  // The size the row's text measured when last painted with the same font,
  // flags and room; FALSE when any of them differs or none was kept.
  BOOL FindMeasuredText(HFONT hFont, const CString& text, UINT flags, SIZE room,
                        SIZE& size) const;
  void KeepMeasuredText(HFONT hFont, const CString& text, UINT flags, SIZE room, SIZE size);

  int m_nRow = -1;  // position in the tree's list of visible rows
  int m_nTop;       // client y
  int m_nHeight;
  CRect m_rcExpander;
  CRect m_rcCheckBox;
  CRect m_rcItem;  // check box | content
  CRect m_rcImage;
  CRect m_rcContent;  // the label: text with swatch and image as drawn
  CRect m_rcSwatch;
  CRect m_rcText;       // clipped to the client
  CRect m_rcTextWhole;  // the whole text; the item tooltip lies over it
  CRect m_rcHighlight;
  CRect m_rcClose;        // 16 x 16 at the row's right end
  CRect m_rcTextRight;    // the text to the client's right edge (the editor's place)
  CZELTreeItem* m_pItem;  // not owned

 private:
  HFONT m_hMeasuredFont = nullptr;
  CString m_strMeasuredText;
  UINT m_nMeasuredFlags = 0;
  SIZE m_sizeMeasuredRoom = {0, 0};
  SIZE m_sizeMeasured = {0, 0};
};
