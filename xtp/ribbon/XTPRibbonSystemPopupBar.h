// The ribbon's system menu: a popup bar with a wide entry area and a row
// of buttons along its bottom edge; the page an item of it opens beside
// it; and those bottom buttons.
#pragma once

#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPPopupBar.h"

// The hide flag that keeps the bottom buttons out of the popup layout.
constexpr DWORD xtpHideSystemPopupBarButton = 0x04;

class CXTPRibbonSystemPopupBar : public CXTPPopupBar {
  DECLARE_SERIAL(CXTPRibbonSystemPopupBar)

 public:
  CXTPRibbonSystemPopupBar();
  // Left 6, top 18, right 6, bottom 29.
  CRect GetBorders() override;
  void FillCommandBar(CDC* pDC) override;
  // The popup's layout without the bottom buttons, which then stand right
  // aligned in the bottom border.
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  CXTPCommandBar* Clone(BOOL bRecursive = FALSE) override;

  // Places the buttons, first to last from left to right, 6 apart, ending
  // at the right border, in a menu of the size.
  void PlaceBottomButtons(CDC* pDC, CArray<CXTPControl*, CXTPControl*>& arrButtons, CSize sz);

  afx_msg LRESULT OnNcHitTest(CPoint point);
  DECLARE_MESSAGE_MAP()
};

class CXTPRibbonSystemPopupBarPage : public CXTPPopupBar {
  DECLARE_DYNCREATE(CXTPRibbonSystemPopupBarPage)

 public:
  // On a system menu at least as high as the menu's content area.
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  CXTPCommandBar* Clone(BOOL bRecursive = FALSE) override;
  // On a system menu level with the top of the menu's content area.
  void AdjustExcludeRect(CRect& rc, BOOL bVertical) override;

 private:
  CXTPRibbonSystemPopupBar* GetSystemPopupBar() const;
};

class CXTPRibbonControlSystemPopupBarButton : public CXTPControlButton {
  DECLARE_DYNCREATE(CXTPRibbonControlSystemPopupBarButton)

 public:
  CXTPRibbonControlSystemPopupBarButton();
  BOOL IsOnSystemPopupBar() const;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  CSize GetButtonSize() const override { return CSize(22, 22); }
  CSize GetIconSize() const override { return CSize(16, 16); }
  CXTPControl* Clone(BOOL bRecursive = FALSE) override;
};
