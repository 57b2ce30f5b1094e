// The flat frames of the Visual Studio 2012 looks: the caption colours from
// the look's theme INI, buttons of 34 x 26.
#pragma once

#include "xtp/themes/XTPFrameThemeModernUI.h"

class CXTPResourceImages;

class CXTPFrameThemeVisualStudio2012 : public CXTPFrameThemeModernUI {
 public:
  explicit CXTPFrameThemeVisualStudio2012(CXTPPaintManager* pPaintManager)
      : CXTPFrameThemeModernUI(pPaintManager) {}

  LPCWSTR GetStyleResourceName() const override { return L"XTP_IDR_VS2012_STYLE"; }
  CSize GetCaptionButtonSize(UINT) override { return CSize(34, 26); }
  // "Frame.Active" / "Frame.Inactive" "CaptionColor" as the fill colours.
  virtual void LoadColors(CXTPResourceImages* pImages);
};

class CXTPFrameThemeVisualStudio2012Light : public CXTPFrameThemeVisualStudio2012 {
 public:
  using CXTPFrameThemeVisualStudio2012::CXTPFrameThemeVisualStudio2012;
};

class CXTPFrameThemeVisualStudio2012Dark : public CXTPFrameThemeVisualStudio2012 {
 public:
  using CXTPFrameThemeVisualStudio2012::CXTPFrameThemeVisualStudio2012;
};
