// How the general tab painter draws the ribbon's tab strip: the ribbon tab
// appearance hands backgrounds to the ribbon painter, and the ribbon colour
// set chooses the caption colour of a tab from its state.
#pragma once

#include "xtp/tabmanager/XTPTabColorSetOffice2003.h"
#include "xtp/tabmanager/XTPTabThemeFlat.h"

class CXTPRibbonPaintManager;
class CXTPRibbonControlTab;

class CXTPRibbonTabColorSet : public CXTPTabColorSetOffice2003 {
 public:
  void SetItemTextColor(CDC* pDC, CXTPTabManagerItem* pItem) override { SetTextColor(pDC, pItem); }
  // The text colour of the item's look (selected, hot, disabled, normal).
  virtual void SetTextColor(CDC* pDC, CXTPTabManagerItem* pItem);
  // The colour SetTextColor gives the item.
  COLORREF GetItemTextColor(CXTPTabManagerItem* pItem) const;
};

// The ribbon painter gives the flat property-page look it builds on its
// three switches and its header margin; the ribbon's own drawing replaces
// the look's.
class CXTPRibbonTabTheme : public CAppearanceSetPropertyPageFlat {
 public:
  explicit CXTPRibbonTabTheme(CXTPRibbonPaintManager* pRibbonPaintManager);

  int GetButtonHeight(const CXTPTabManager* pTabManager) override {
    return GetHeaderHeight(pTabManager);
  }
  virtual int GetHeaderHeight(const CXTPTabManager* pTabManager);
  virtual void FillHeader(CXTPTabManager* pTabManager, CDC* pDC, CRect rcHeader);
  void DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) override { DrawTab(pDC, pItem); }
  virtual void DrawTab(CDC* pDC, CXTPTabManagerItem* pItem);
  void DrawText(CDC* pDC, CXTPTabManager* pManager, const CString& str, LPRECT lpRect,
                UINT nFormat) override;
  int GetDefaultColorStyle() override { return 1; }

  CXTPRibbonPaintManager* m_pRibbonPaintManager;  // not owned

 private:
  static CXTPRibbonControlTab* ControlTab(CXTPTabManager* pTabManager);
};
