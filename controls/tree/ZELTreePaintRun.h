// CZELTreePaintRun: what the rows of one paint of a tree share. Saving and
// restoring the whole DC for every row costs more than painting most rows
// (restoring reselects, and so realizes again, the font), so a paint
// records the DC's state once, and each row starts from it again by
// resetting the little a row changes: its clip, background mode and
// colours. The row's font stays selected for the next row, which most
// often shares it; the pen of the tree lines is made once, and a row's text
// measure is kept for the next paint. When the run ends, the DC is as it
// was. Only plain display DCs get a run: a metafile or a printer records or
// measures rows as they come, each saving and restoring the DC.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELTreePaintRun {
 public:
  // Whether rows on pDC may share a run: a display DC in plain pixels
  // (memory DCs of the screen included), which measures text as every
  // other such DC does.
  static BOOL Suits(CDC* pDC);

  CZELTreePaintRun(CDC* pDC, const CRect& rcClient);
  ~CZELTreePaintRun();
  CZELTreePaintRun(const CZELTreePaintRun&) = delete;
  CZELTreePaintRun& operator=(const CZELTreePaintRun&) = delete;

  // Whether rows painted on pDC belong to this run.
  BOOL Serves(const CDC* pDC) const;
  const CRect& GetClient() const { return m_rcClient; }

  // A row starts from the run's state, clipped to rect unless noClip.
  void BeginRow(const CRect& rect, BOOL noClip);
  // Back to the run's state; a temporary font the row selected
  // leaves the DC before the row deletes it.
  void EndRow(HFONT hTemporaryFont);
  // Selects the row's font unless it already is; null: the DC's own.
  void UseFont(HFONT hFont);

  // The one-pixel dotted pen of the tree lines in clr, made on first use.
  HPEN GetLinesPen(COLORREF clr);

 private:
  HDC m_hDC;
  CRect m_rcClient;
  HRGN m_hClip = nullptr;  // the DC's clip at the start, null for none
  HGDIOBJ m_hFont;
  int m_nBkMode;
  COLORREF m_clrBk;
  COLORREF m_clrText;
  HPEN m_hLinesPen = nullptr;
  COLORREF m_clrLines = 0;
};
