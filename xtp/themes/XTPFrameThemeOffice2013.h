// The flat frame of the Office 2013 look: white, a 26-pixel caption and
// buttons of 29 x 25 three pixels below the top.
#pragma once

#include "xtp/themes/XTPFrameThemeModernUI.h"

class CXTPFrameThemeOffice2013 : public CXTPFrameThemeModernUI {
 public:
  explicit CXTPFrameThemeOffice2013(CXTPPaintManager* pPaintManager);

  LPCWSTR GetStyleResourceName() const override { return L"XTP_IDR_OFFICE2013_STYLE"; }
  void RefreshMetrics() override;
  CSize GetCaptionButtonSize(UINT nId) override;
  CRect GetCaptionButtonMargins() override;
};
