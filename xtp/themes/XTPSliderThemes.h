// The slider looks beyond the Office 2007 system one: the flat Office 2013
// rectangles and the resource theme's pictures.
#pragma once

#include "xtp/commandbars/XTPSliderPaintManager.h"

class CXTPResourceTheme;

class CXTPSliderThemeOffice2013 : public CXTPSliderThemeOffice2007System {
 public:
  CXTPSliderThemeOffice2013() = default;

  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;
};

class CXTPSliderResourceTheme : public CXTPSliderThemeOffice2007System {
 public:
  explicit CXTPSliderResourceTheme(CXTPResourceTheme* pTheme);

  // The system metrics, then the buttons as large as one state of
  // "SLIDERUP" when the theme has that picture.
  void RefreshMetrics() override;
  // The SLIDER pictures; nothing without a loaded theme or a track picture.
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;

  CXTPResourceTheme* m_pTheme;  // the owner, not owned
};
