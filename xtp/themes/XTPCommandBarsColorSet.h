// The named colours a flat command-bar theme copies into its colour table
// or draws with. Every colour starts unset; RefreshColors sets the custom
// values of the ones a set knows and leaves the rest unset.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"

class CXTPCommandBarsColorSet {
 public:
  // The five colours of an edit field or combo box in one state.
  struct EDITCOLORS {
    CXTPPaintManagerColor clrFrame;
    CXTPPaintManagerColor clrBackground;  // the field
    CXTPPaintManagerColor clrDivider;     // between field and drop-down button
    CXTPPaintManagerColor clrButton;      // drop-down button background
    CXTPPaintManagerColor clrArrow;
  };

  CXTPCommandBarsColorSet() = default;
  virtual ~CXTPCommandBarsColorSet() = default;
  CXTPCommandBarsColorSet(const CXTPCommandBarsColorSet&) = delete;
  CXTPCommandBarsColorSet& operator=(const CXTPCommandBarsColorSet&) = delete;

  // The parameter is ignored by the sets here.
  virtual void RefreshColors(BOOL bRefresh = TRUE);

  CXTPPaintManagerColor m_clrWorkspace;
  CXTPPaintManagerColor m_clrBarFace;
  CXTPPaintManagerColor m_clrGripper;
  CXTPPaintManagerColor m_clrToolbarText;
  CXTPPaintManagerColor m_clrMenuText;
  CXTPPaintManagerColor m_clrSelectedText;
  CXTPPaintManagerColor m_clrMenuBorder;
  CXTPPaintManagerColor m_clrMenuBackground;
  CXTPPaintManagerColor m_clrHotBorder;
  CXTPPaintManagerColor m_clrPressedBorder;
  CXTPPaintManagerColor m_clrCheckedBorder;
  CXTPPaintManagerColor m_clrOptionsBorder;
  CXTPPaintManagerColor m_clrHotFill;
  CXTPPaintManagerColor m_clrPressedFill;
  CXTPPaintManagerColor m_clrCheckedFill;
  CXTPPaintManagerColor m_clrOptionsFill;
  CXTPPaintManagerColor m_clrThemeColor1;
  CXTPPaintManagerColor m_clrThemeColor2;
  CXTPPaintManagerColor m_clrThemeColor3;
  CXTPPaintManagerColor m_clrToolbar;
  CXTPPaintManagerColor m_clrEditBorder;
  CXTPPaintManagerColor m_clrCheckFrameNormal;
  CXTPPaintManagerColor m_clrCheckFrameHot;
  CXTPPaintManagerColor m_clrCheckFrameHotPressed;
  CXTPPaintManagerColor m_clrCheckFrameDisabled;
  CXTPPaintManagerColor m_clrCheckFillNormal;
  CXTPPaintManagerColor m_clrCheckFillHot;
  CXTPPaintManagerColor m_clrCheckFillHotPressed;
  CXTPPaintManagerColor m_clrCheckFillDisabled;
  EDITCOLORS m_csEditDisabled;
  EDITCOLORS m_csEditNormal;
  EDITCOLORS m_csEditHot;
  EDITCOLORS m_csEditFocused;  // also while the list is dropped
  CXTPPaintManagerColor m_clrSeparator;
  CXTPPaintManagerColor m_clrSeparatorHighlight;
  CXTPPaintManagerColor m_clrGlyphNormal;
  CXTPPaintManagerColor m_clrGlyphPressed;
  CXTPPaintManagerColor m_clrGlyphHot;
};

class CXTPCommandBarsColorSetVisualStudio2012Light : public CXTPCommandBarsColorSet {
 public:
  void RefreshColors(BOOL bRefresh = TRUE) override;
};

class CXTPCommandBarsColorSetVisualStudio2012Dark : public CXTPCommandBarsColorSet {
 public:
  void RefreshColors(BOOL bRefresh = TRUE) override;
};

class CXTPCommandBarsColorSetOffice2013Word : public CXTPCommandBarsColorSet {
 public:
  void RefreshColors(BOOL bRefresh = TRUE) override;
};
