// Tab colours of the Office 2003 look: the Luna blue, olive and silver
// palettes of the Windows theme, gradient tab faces and orange navigate
// buttons; the classic look falls back to the kit's Office colours.
#pragma once

#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

class CXTPTabColorSetOffice2003 : public CXTPTabColorSetDefault {
 public:
  void RefreshMetrics() override;
  COLORREF FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) override;
  void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc) override;

  // Neither the owner nor the colour manager has switched Luna colours off.
  BOOL IsLunaColorsAllowed() const;

  CXTPPaintManagerColor m_clrNavigateButtonBorder;
  BOOL m_bLunaTheme = FALSE;

 protected:
  // Sets the Luna palette of a Windows theme (xtpSystemTheme...), the
  // orange pressed tab among it; FALSE, changing nothing, for a theme
  // without one.
  BOOL ApplyLunaPalette(int nTheme);
};
