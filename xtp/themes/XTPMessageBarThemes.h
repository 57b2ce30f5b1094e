// The message-bar looks of the Office 2003 (the bar gradient as across half
// the screen), Office 2013 (yellow strip, flat buttons) and resource (INI
// colours, the caption close picture) themes.
#pragma once

#include "xtp/commandbars/XTPMessageBarPaintManager.h"

class CXTPCommandBarsOffice2003Theme;
class CXTPResourceTheme;

class CXTPMessageBarThemeOffice2003 : public CXTPMessageBarPaintManager {
 public:
  explicit CXTPMessageBarThemeOffice2003(CXTPCommandBarsOffice2003Theme* pTheme);

  void FillMessageBar(CDC* pDC, CXTPMessageBar* pBar) override;

  CXTPCommandBarsOffice2003Theme* m_pTheme;  // the owner, not owned
};

class CXTPMessageBarThemeOffice2013 : public CXTPMessageBarPaintManager {
 public:
  using CXTPMessageBarPaintManager::CXTPMessageBarPaintManager;

  void FillMessageBar(CDC* pDC, CXTPMessageBar* pBar) override;
  void DrawMessageBarButton(CDC* pDC, CXTPMessageBar::CMessageBarButton* pButton) override;
  CRect GetCloseButtonRect(int nRight, int nTop, int nHeight) override;
};

class CXTPMessageBarThemeResource : public CXTPMessageBarPaintManager {
 public:
  explicit CXTPMessageBarThemeResource(CXTPResourceTheme* pTheme);

  void FillMessageBar(CDC* pDC, CXTPMessageBar* pBar) override;
  void DrawMessageBarButton(CDC* pDC, CXTPMessageBar::CMessageBarButton* pButton) override;

  CXTPResourceTheme* m_pTheme;  // the owner, not owned
};
