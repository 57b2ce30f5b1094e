// The flat Visual Studio 2012 look in a light and a dark variant: almost
// every colour comes from the variant's colour set; it brings its own
// frame, status-bar and scroll-bar painters.
#pragma once

#include "xtp/themes/XTPCommandBarsColorSet.h"
#include "xtp/themes/XTPCommandBarsModernUITheme.h"

class CXTPCommandBarsVisualStudio2012Theme : public CXTPCommandBarsModernUITheme {
  DECLARE_DYNAMIC(CXTPCommandBarsVisualStudio2012Theme)

 public:
  // Theme 15 is the dark variant, every other number the light one.
  explicit CXTPCommandBarsVisualStudio2012Theme(int nTheme = 14);
  ~CXTPCommandBarsVisualStudio2012Theme() override;

  void DrawSplitButtonBackground(CDC* pDC, CXTPControl* pControl, CRect rc) override;
  CSize DrawComboBoxControl(CDC* pDC, CXTPControlComboBox* pComboBox, BOOL bDraw) override;
  COLORREF GetEditBackColor(CXTPControl* pControl) override;
  void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) override;
  BOOL DrawThemedControlBackground(CDC* pDC, CXTPControl* pControl) override;
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override;
  CSize DrawFloatingCaption(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw) override;
  CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                         BOOL bDraw) override;
  void FillDockBarBackground(CDC* pDC, CWnd* pDockBar) override;
  void RefreshMetrics() override;
  void FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int nFlags) override;
  int GetMdiTabColorStyle() override { return 13; }
  int GetMdiTabAppearance() override { return 1; }
  void DrawSubmenuArrow(CDC* pDC, CXTPControl* pControl, int x, int y, BOOL bSelected,
                        BOOL bPopuped, BOOL bEnabled, BOOL bPointLeft) override;
  void DrawPopupCheckMark(CDC* pDC, CRect rc, BOOL bRadio, BOOL bEnabled,
                          BOOL bSelected) override;
  void DrawPopupSubmenuArrow(CDC* pDC, CXTPControl* pControl) override;
  using CXTPCommandBarsModernUITheme::DrawTriangleGlyph;
  void DrawTriangleGlyph(CDC* pDC, CXTPControl* pControl, CPoint pt0, CPoint pt1, CPoint pt2,
                         COLORREF clr) override;
  void DrawHiddenControlsChevron(CDC* pDC, CXTPControl* pControl, COLORREF clr,
                                 BOOL bDown) override;

  virtual COLORREF GetControlGlyphColor(CXTPControl* pControl);

  CXTPCommandBarsColorSet* GetColorSet() const { return m_pColorSet; }
  // Whether the STYLE resource opened when the theme was built.
  BOOL HasStyleArchive() const { return m_bStyleArchive; }

 protected:
  // The expand button's glyphs: pressed while its popup is open, hot while
  // selected, else normal.
  COLORREF GetExpandGlyphColor(CXTPControl* pControl) const;
  // The edit colours of a combo box in its state.
  const CXTPCommandBarsColorSet::EDITCOLORS& EditColorsOf(CXTPControlComboBox* pComboBox) const;

  CXTPCommandBarsColorSet* m_pColorSet;  // owned
  BOOL m_bStyleArchive = FALSE;
};
