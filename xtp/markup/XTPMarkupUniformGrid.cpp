/*
 * Lays children out in cells of one size, filled from left to right and then downwards. The
 * measure step first settles columns, rows and first column from the properties and the number of
 * children that are not collapsed, then asks for room for the largest child in every cell. The
 * arrange step reuses those numbers without computing them again, so a measure has to come first
 * for them to be current.
 */
#include "xtp/markup/XTPMarkupUniformGrid.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"UniformGrid", CXTPMarkupUniformGrid, CXTPMarkupPanel)

CXTPMarkupDependencyProperty* CXTPMarkupUniformGrid::m_pColumnsProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupUniformGrid::m_pRowsProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupUniformGrid::m_pFirstColumnProperty = nullptr;

void CXTPMarkupUniformGrid::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupUniformGrid);
  CXTPMarkupType* pInt = MARKUP_TYPE(CXTPMarkupInt);
  m_pColumnsProperty = CXTPMarkupDependencyProperty::Register(L"Columns", pInt, pOwner,
                                                              new M(nullptr, M::MetadataAffectsMeasure));
  m_pRowsProperty =
      CXTPMarkupDependencyProperty::Register(L"Rows", pInt, pOwner, new M(nullptr, M::MetadataAffectsMeasure));
  m_pFirstColumnProperty = CXTPMarkupDependencyProperty::Register(L"FirstColumn", pInt, pOwner,
                                                                  new M(nullptr, M::MetadataAffectsMeasure));
}

// Negative counts mean automatic, like 0; so does a negative first column.
int CXTPMarkupUniformGrid::GetCount(CXTPMarkupDependencyProperty* pProperty) const {
  CXTPMarkupInt* pValue = MarkupDynamicCast<CXTPMarkupInt>(GetValue(pProperty));
  return pValue ? std::max(static_cast<int>(*pValue), 0) : 0;
}

void CXTPMarkupUniformGrid::UpdateComputedValues() {
  m_nColumns = GetCount(m_pColumnsProperty);
  m_nRows = GetCount(m_pRowsProperty);
  m_nFirstColumn = GetCount(m_pFirstColumnProperty);
  // With automatic columns m_nColumns is still 0 here, so the first column becomes 0 too; it has
  // effect only below an explicit Columns.
  if (m_nFirstColumn >= m_nColumns) m_nFirstColumn = 0;
  if (m_nRows == 0 || m_nColumns == 0) {
    int nCount = 0;
    for (int i = 0; i < GetChildCount(); ++i) {
      CXTPMarkupUIElement* pChild = GetChild(i);
      if (pChild && pChild->GetVisibility() != visibilityCollapsed) ++nCount;
    }
    // At least one, so that neither count ends as 0: both are divisors in the measure and arrange
    // steps.
    nCount = std::max(nCount, 1);
    if (m_nRows > 0) {
      // Rounded up: 7 children in 3 rows give (7 + 3 - 1) / 3 = 3 columns. The 64-bit sum keeps a
      // huge Rows from overflowing.
      m_nColumns = static_cast<int>((static_cast<long long>(nCount) + m_nRows - 1) / m_nRows);
    } else if (m_nColumns < 1) {
      int nRoot = 0;
      while ((nRoot + 1) * (nRoot + 1) <= nCount) ++nRoot;
      // For 7 children nRoot stops at 2, since 3 * 3 exceeds 7; 2 * 2 is less than 7, so one is
      // added and the grid is 3 x 3.
      m_nRows = nRoot + (nRoot * nRoot < nCount ? 1 : 0);
      m_nColumns = m_nRows;
    } else {
      // Cells skipped in the first row count as taken: first column 1, 5 children and 3 columns
      // give (1 + 5 + 3 - 1) / 3 = 2 rows.
      m_nRows = static_cast<int>((static_cast<long long>(m_nFirstColumn) + nCount + m_nColumns - 1) / m_nColumns);
    }
  }
}

CSize CXTPMarkupUniformGrid::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  UpdateComputedValues();
  CSize szCell(szAvailable.cx / m_nColumns, szAvailable.cy / m_nRows);
  int nWidest = 0, nHighest = 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    pChild->Measure(pDC, szCell);
    nWidest = std::max<LONG>(nWidest, pChild->GetDesiredSize().cx);
    nHighest = std::max<LONG>(nHighest, pChild->GetDesiredSize().cy);
  }
  // Multiplied in 64 bits and then capped, since a large count times a wide child can exceed an
  // int.
  long long cx = static_cast<long long>(m_nColumns) * nWidest, cy = static_cast<long long>(m_nRows) * nHighest;
  return CSize(static_cast<int>(std::min<long long>(cx, LayoutInfinity)),
               static_cast<int>(std::min<long long>(cy, LayoutInfinity)));
}

CSize CXTPMarkupUniformGrid::ArrangeOverride(CSize szFinal) {
  int cw = szFinal.cx / m_nColumns, ch = szFinal.cy / m_nRows;
  CRect rcCell(m_nFirstColumn * cw, 0, m_nFirstColumn * cw + cw, ch);
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    pChild->Arrange(rcCell);
    // A collapsed child is arranged but uses up no cell, in step with the count in
    // UpdateComputedValues.
    if (pChild->GetVisibility() == visibilityCollapsed) continue;
    rcCell.OffsetRect(cw, 0);
    // The cell width is rounded down: wrap on the right edge, not a count.
    if (rcCell.right > szFinal.cx) rcCell.SetRect(0, rcCell.top + ch, cw, rcCell.bottom + ch);
  }
  return szFinal;
}
