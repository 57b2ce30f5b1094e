// Draws the scroll bars of the command bars in the slider style; every
// command-bar paint manager owns one (the Office 2007 system look by default).
#pragma once

#include <windows.h>

#include "xtp/common/XTPScrollBarPaintManager.h"

class CXTPPaintManager;

class CXTPSliderPaintManager : public CXTPScrollBarPaintManager {
 public:
  CXTPSliderPaintManager() = default;
  ~CXTPSliderPaintManager() override = default;

  CXTPPaintManager* m_pPaintManager = nullptr;  // the owner, not owned
};

class CXTPSliderThemeOffice2007System : public CXTPSliderPaintManager {
 public:
  CXTPSliderThemeOffice2007System() = default;

  // The scroll-bar metrics, then 16 x 16 buttons and an 11-pixel thumb.
  void RefreshMetrics() override;
};
