// A panel of equal cells filled row by row; without Rows and Columns it
// picks the smallest square that holds the visible children.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupPanel.h"

class CXTPMarkupUniformGrid : public CXTPMarkupPanel {
  DECLARE_MARKUPCLASS(CXTPMarkupUniformGrid)

 public:
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;

  // What the last measure computed.
  int GetComputedColumns() const { return m_nColumns; }
  int GetComputedRows() const { return m_nRows; }
  int GetComputedFirstColumn() const { return m_nFirstColumn; }

  static CXTPMarkupDependencyProperty* m_pColumnsProperty;
  static CXTPMarkupDependencyProperty* m_pRowsProperty;
  static CXTPMarkupDependencyProperty* m_pFirstColumnProperty;

 private:
  void UpdateComputedValues();
  int GetCount(CXTPMarkupDependencyProperty* pProperty) const;

  int m_nColumns = 1;
  int m_nRows = 1;
  int m_nFirstColumn = 0;
};
