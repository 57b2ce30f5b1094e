// The flat ribbon painter of the Office 2013 look: the markup theme with the
// parts of "XTP_IDR_OFFICE2013_STYLE", white faces, and flat tabs and
// context headers of its own (GDI+ where it starts, else GDI).
#pragma once

#include "xtp/ribbon/XTPRibbonMarkupTheme.h"

class CXTPRibbonOffice2013Theme : public CXTPRibbonMarkupTheme {
 public:
  explicit CXTPRibbonOffice2013Theme(CXTPPaintManager* pPaintManager);
  ~CXTPRibbonOffice2013Theme() override;

  void RefreshMetrics() override;
  void DrawContextHeaders(CDC* pDC, CXTPRibbonBar* pRibbonBar,
                          CXTPRibbonTabContextHeaders* pHeaders) override;
  void DrawTab(CDC* pDC, CXTPRibbonTab* pTab) override;
  // 28 without desktop composition, else SM_CYCAPTION.
  int GetCaptionHeight(const CXTPRibbonBar* pRibbonBar) override;

  // The accent, light and text colours of a context colour (0 ordinary,
  // 1 .. 7); other numbers take row 0.
  static COLORREF GetContextAccentColor(int nColor);
  static COLORREF GetContextLightColor(int nColor);
  static COLORREF GetContextTextColor(int nColor);

  // All bits set when GDI+ did not start.
  ULONG_PTR m_nGdiplusToken;

 private:
  void ReadStyleArchive();
};
