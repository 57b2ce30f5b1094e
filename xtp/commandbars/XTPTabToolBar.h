// A toolbar with a row of tabs above its controls: each tab shows the
// controls whose category is its caption.
#pragma once

#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/tabmanager/XTPTabManager.h"

class CXTPTabPaintManager;

// Shows or hides an added control for the selected tab.
class CXTPTabToolBarControls : public CXTPControls {
 public:
  void OnControlAdded(CXTPControl* pControl) override;
};

class CXTPTabToolBar : public CXTPToolBar, public CXTPTabManager {
  DECLARE_SERIAL(CXTPTabToolBar)

 public:
  CXTPTabToolBar();
  ~CXTPTabToolBar() override;

  CXTPTabManagerItem* InsertCategory(int nIndex, LPCTSTR lpszCategory, int nImage = -1);
  // Every control of another category gets the hide flag 0x80.
  void UpdateTabs(CXTPControl* pOnly = nullptr);

  CRect GetBorders() override;
  CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth = 0) override;
  CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
  void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;
  void OnAfterReset() override { UpdateTabs(); }

  void SetSelectedItem(CXTPTabManagerItem* pItem) override;
  CXTPTabPaintManager* GetPaintManager() const override { return m_pTabPaintManager; }
  void RedrawControl(LPCRECT lpRect, BOOL bAnimate) override;
  void Reposition() override;
  BOOL DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                CSize& szIcon) const override;

  CRect GetTabRowRect() const { return m_rcTabRow; }
  int GetHeaderHeight() const;

  CXTPTabPaintManager* m_pTabPaintManager = nullptr;  // one reference
  int m_nMinLength = 100;
  CRect m_rcTabRow = CRect(0, 0, 0, 0);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void LayoutTabRow(CRect rcRow);
  void SetVerticalTabs(BOOL bVertical);
};
