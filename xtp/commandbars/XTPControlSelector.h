// The grid selector: cells from the top-left corner to the one under the
// mouse are highlighted, the grid grows while the user drags past its
// edges, and a release executes with the chosen columns x rows.
#pragma once

#include "xtp/commandbars/XTPControl.h"

// Sent to the owner site whenever the highlighted block changes.
constexpr int XTP_SN_SELECTOR_CHANGED = 0x1006;

class CXTPControlSelector : public CXTPControl {
  DECLARE_SERIAL(CXTPControlSelector)

 public:
  CXTPControlSelector() = default;

  // --- Overrides of the control, in slot order ---------------------------------
  CSize GetSize(CDC* pDC) override;
  void Draw(CDC* pDC) override;
  void OnBeforeLayout(int nLayoutMode) override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
  void OnLButtonUp(CPoint point) override;
  void OnMouseMove(CPoint point) override;
  BOOL OnSetSelected(int bSelected) override;
  // Paints a cell's contents; nothing here.
  virtual void DrawItem(CDC* /*pDC*/, CRect /*rcItem*/, COLORREF /*clrText*/) {}

  // --- Non-virtual operations ------------------------------------------------
  void SetSelectedSize(BOOL bForce, int nColumns, int nRows);
  CSize GetSelectedSize() const { return m_szSelected; }
  CSize GetResultSize() const { return m_szResult; }
  CSize GetShownSize() const { return m_szShown; }
  void SetItemsCount(CSize sz) { m_szItemsCount = sz; }
  void SetItemsMax(CSize sz) { m_szItemsMax = sz; }
  void SetItemSize(CSize sz) { m_szItem = sz; }
  CSize GetItemSize() const { return m_szItem; }

  // --- Fields, in order --------------------------------------------------------
  CSize m_szItemsCount{5, 4};
  CSize m_szItemsMax{12, 12};
  CSize m_szSelected{0, 0};
  CSize m_szItem{28, 28};
  CSize m_szResult{0, 0};
  CSize m_szShown{0, 0};
  BOOL m_bGrowing = FALSE;

 private:
  // The cell size used for growth: at least one pixel a side, so that a
  // cell size of 0 (a stored layout without one) never divides by zero.
  CSize GrowthCellSize() const;
};
