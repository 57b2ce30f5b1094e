// The colour controls' shared table of 40 standard colours with their
// names, and the grid of swatches that picks one of them.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "xtp/commandbars/XTPControl.h"

// One standard colour: its value, the id of its name and the name, which
// every colour selector's constructor (re)loads.
struct XTP_COLOR_TABLE_ENTRY {
  COLORREF clrButton;
  UINT nNameId;
  CString strName;
};

constexpr int XTP_COLOR_TABLE_COUNT = 40;
// The process-wide table, built on first use (the library's load builds it
// among the class registrations).
XTP_COLOR_TABLE_ENTRY* XTPColorTable();
// Reloads every name through the resource manager.
void XTPLoadColorTableNames();
// Empties every name (at unload).
void XTPFreeColorTableNames();

class CXTPControlColorSelector : public CXTPControl {
  DECLARE_SERIAL(CXTPControlColorSelector)

 public:
  static constexpr int kColumns = 8;
  static constexpr int kCellSize = 18;
  static constexpr int kBorder = 2;

  CXTPControlColorSelector();

  // --- Overrides of the control, in slot order ---------------------------------
  BOOL IsFocused() const override { return m_bSelected != 0; }
  void OnExecute() override;
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
  void OnLButtonUp(CPoint point) override;
  void OnMouseMove(CPoint point) override;
  BOOL OnSetSelected(int bSelected) override;
  // The swatch's name id (its tooltip the name); 0 off the swatches.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

  // --- Non-virtual operations ------------------------------------------------
  // The swatch under the point, -1 outside or on the border.
  int HitTest(CPoint point) const;
  void SetHotIndex(int nIndex);
  int GetHotIndex() const { return m_nHotIndex; }
  // Swatch nIndex's cell in the parent bar.
  CRect GetCellRect(int nIndex) const;
  void SetColor(COLORREF clr) { m_clr = clr; }
  COLORREF GetColor() const { return m_clr; }

  // --- Fields, in order --------------------------------------------------------
  int m_nHotIndex = -1;
  int m_nPressedIndex = -1;
  COLORREF m_clr = static_cast<COLORREF>(-1);
};
