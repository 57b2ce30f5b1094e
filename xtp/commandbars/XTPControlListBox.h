// A real list box window inside a command bar: hover selects (with
// multiple selection, always from the first item to the one under the
// mouse), a click executes, the site is told of selection changes and asked
// to refresh the items at each layout.
#pragma once

#include "mfc/win/ListBox.h"
#include "xtp/commandbars/XTPControl.h"

// The user changed the selection; the bar laid the control out.
constexpr int XTP_LBN_SELCHANGE = 0x1003;
constexpr int XTP_LBN_POPUP = 0x1004;

class CXTPControlListBox;

class CXTPControlListBoxCtrl : public CListBox {
 public:
  explicit CXTPControlListBoxCtrl(CXTPControlListBox* pControl) : m_pControl(pControl) {}

  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  CXTPControlListBox* m_pControl;  // not owned: the owner

 private:
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnPaint();
  void OnVScroll(WPARAM wParam, LPARAM lParam);
};

class CXTPControlListBox : public CXTPControl {
  DECLARE_SERIAL(CXTPControlListBox)

 public:
  CXTPControlListBox();
  ~CXTPControlListBox() override;

  // --- Overrides of the control, in slot order ---------------------------------
  void OnEnabledChanged() override;
  BOOL IsFocused() const override { return m_bSelected != 0; }
  void SetRect(CRect rcControl) override;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* /*pDC*/) override {}
  void OnBeforeLayout(int nLayoutMode) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void SetWidth(int nWidth) override { m_nWidth = nWidth; }
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
  void SetParent(CXTPCommandBar* pParent) override;
  BOOL OnSetSelected(int bSelected) override;

  // --- Non-virtual operations ------------------------------------------------
  // Re-creates the window with the matching style (the items are lost).
  void SetMultiplSel(BOOL bMultiplSel);
  BOOL GetMultiplSel() const { return m_bMultiplSel; }
  CXTPControlListBoxCtrl* GetListCtrl() const { return m_pListBox; }
  void SetLinesMinMax(int nMin, int nMax) {
    m_nListBoxLinesMin = nMin;
    m_nListBoxLinesMax = nMax;
  }
  // After a key or a mouse move changed the current item.
  void OnSelChanged();

  // --- Fields, in order --------------------------------------------------------
  CXTPControlListBoxCtrl* m_pListBox = nullptr;  // owned
  int m_nListBoxLinesMin = 1;
  int m_nListBoxLinesMax = 12;
  BOOL m_bMultiplSel = FALSE;
  BOOL m_bMouseLocked = FALSE;

 private:
  void CreateListWindow();
  // The window as a child of the bar's window.
  void AttachToBar(CXTPCommandBar* pBar);
  void DeselectAll();
};
