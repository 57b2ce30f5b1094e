// The thin divider of a backstage page: a static control painting the
// parent's static-control background and, through a small painter, a
// horizontal line across its middle or a vertical one at its right edge.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPRibbonBackstageSeparator;

class CXTPRibbonBackstageSeparatorPaintManager {
 public:
  CXTPRibbonBackstageSeparatorPaintManager() = default;
  virtual ~CXTPRibbonBackstageSeparatorPaintManager() = default;
  CXTPRibbonBackstageSeparatorPaintManager(const CXTPRibbonBackstageSeparatorPaintManager&) =
      delete;
  CXTPRibbonBackstageSeparatorPaintManager& operator=(
      const CXTPRibbonBackstageSeparatorPaintManager&) = delete;

  virtual void DrawSeparator(CDC* /*pDC*/, CXTPRibbonBackstageSeparator* /*pSeparator*/) {}

  CBrush m_brush;
};

// A dotted grey and white line, or the theme's vertical picture.
class CXTPRibbonBackstageSeparatorThemeResource : public CXTPRibbonBackstageSeparatorPaintManager {
 public:
  static constexpr COLORREF kDotColor = RGB(199, 200, 201);
  CXTPRibbonBackstageSeparatorThemeResource();
  void DrawSeparator(CDC* pDC, CXTPRibbonBackstageSeparator* pSeparator) override;
};

// A solid light grey line.
class CXTPRibbonBackstageSeparatorThemeOffice2013
    : public CXTPRibbonBackstageSeparatorPaintManager {
 public:
  static constexpr COLORREF kLineColor = RGB(225, 225, 225);
  void DrawSeparator(CDC* pDC, CXTPRibbonBackstageSeparator* pSeparator) override;
};

class CXTPRibbonBackstageSeparator : public CStatic {
  DECLARE_DYNAMIC(CXTPRibbonBackstageSeparator)

 public:
  // The theme numbers SetTheme knows.
  static constexpr int kThemeResource = 7;
  static constexpr int kThemeOffice2013 = 12;

  CXTPRibbonBackstageSeparator();
  ~CXTPRibbonBackstageSeparator() override;

  // 7 the resource look, 12 the Office 2013 look, any other none; TRUE.
  // The separator is not repainted.
  virtual BOOL SetTheme(int nTheme);
  // The background, then the painter's line.
  virtual void OnDraw(CDC* pDC);

  CXTPRibbonBackstageSeparatorPaintManager* GetPaintManager() const { return m_pPaintManager; }
  BOOL IsVerticalStyle() const { return m_bVerticalStyle; }
  void SetVerticalStyle(BOOL bVertical) { m_bVerticalStyle = bVertical; }

 protected:
  afx_msg void OnPaint();
  // The same picture into a given DC, for window pictures.
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CXTPRibbonBackstageSeparatorPaintManager* m_pPaintManager = nullptr;  // owned
  BOOL m_bVerticalStyle = FALSE;
};
