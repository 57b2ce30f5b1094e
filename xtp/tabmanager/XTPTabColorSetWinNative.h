// Tab colours and parts of the Windows visual style: themed tabs, pane and
// toolbar-button navigate buttons; the default set without visual styles.
#pragma once

#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"

class CXTPWinThemeWrapper;

class CColorSetWinNative : public CXTPTabColorSetDefault {
 public:
  CColorSetWinNative();
  ~CColorSetWinNative() override;

  void RefreshMetrics() override;
  void FillClientFace(CDC* pDC, CRect rc, CXTPTabManager* pTabManager) override;
  COLORREF FillTabFace(CDC* pDC, CRect rc, CXTPTabManagerItem* pItem) override;
  void AdjustHeaderClip(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager) override;
  void FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton, CRect& rc) override;
  BOOL IsAppThemed() const override;

  CXTPWinThemeWrapper* m_themeTabButton;
  CXTPWinThemeWrapper* m_themeToolbar;

 private:
  // Draws a top-tab part turned to the strip's position through an
  // off-screen bitmap.
  void DrawRotatedTabPart(CDC* pDC, CRect rc, int nPosition, int nPart, int nState);
};
