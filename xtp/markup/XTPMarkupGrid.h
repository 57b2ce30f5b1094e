// The panel of rows and columns. Children name their cell with the
// attached Column, Row, ColumnSpan and RowSpan; the definitions give each
// row and column a pixel, Auto or star size. Measure resolves the cells in
// four groups so that Auto sizes are known before stars share the rest,
// and spreads what spanning cells need over the definitions they span.
#pragma once

#include <windows.h>

#include <vector>

#include "xtp/markup/XTPMarkupPanel.h"

class CXTPMarkupCollection;
class CXTPMarkupColumnDefinitionCollection;
class CXTPMarkupDefinitionBase;
class CXTPMarkupPropertyChangeRecord;
class CXTPMarkupRowDefinitionCollection;

class CXTPMarkupGrid : public CXTPMarkupPanel {
  DECLARE_MARKUPCLASS(CXTPMarkupGrid)

 public:
  CXTPMarkupGrid();
  ~CXTPMarkupGrid() override;

  void SetPropertyFromMarkup(CXTPMarkupBuilder* pBuilder, CXTPMarkupDependencyProperty* pProperty,
                             CXTPMarkupObject* pValue) override;
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;

  CXTPMarkupColumnDefinitionCollection* GetColumnDefinitions() const { return m_pColumnDefinitions; }
  CXTPMarkupRowDefinitionCollection* GetRowDefinitions() const { return m_pRowDefinitions; }

  static CXTPMarkupDependencyProperty* m_pColumnDefinitionsProperty;
  static CXTPMarkupDependencyProperty* m_pRowDefinitionsProperty;
  static CXTPMarkupDependencyProperty* m_pColumnProperty;
  static CXTPMarkupDependencyProperty* m_pRowProperty;
  static CXTPMarkupDependencyProperty* m_pColumnSpanProperty;
  static CXTPMarkupDependencyProperty* m_pRowSpanProperty;

  // One requirement of a spanning cell, applied after its group.
  struct SPANKEY {
    int nCount;
    int nStart;
    BOOL bColumn;
    int nSize;
  };

 private:
  typedef std::vector<CXTPMarkupDefinitionBase*> Definitions;
  struct CellCache {
    int nColumnIndex;
    int nRowIndex;
    int nColumnSpan;
    int nRowSpan;
    int nSizeTypeU;
    int nSizeTypeV;
    int nNext;
  };

  static void OnCellAttachedChanged(CXTPMarkupObject* pObject, CXTPMarkupPropertyChangeRecord* pRecord);

  void ReleaseDefinitionsInUse();
  static void ValidateDefinitionsLayout(const Definitions& definitions, BOOL bTreatStarAsAuto);
  void ValidateCells();
  void MeasureCell(CXTPMarkupDrawingContext* pDC, int nCell, BOOL bForceInfinityV);
  void MeasureCellsGroup(CXTPMarkupDrawingContext* pDC, int nHead, BOOL bIgnoreDesiredSizeU,
                         BOOL bForceInfinityV);
  static int GetMeasureSizeForRange(const Definitions& definitions, int nStart, int nCount);
  static void EnsureMinSizeInDefinitionRange(const Definitions& definitions, int nStart, int nCount,
                                             double dRequested);
  static void ResolveStar(const Definitions& definitions, double dAvailable);
  static void SetFinalSize(const Definitions& definitions, int nFinal);
  static int GetFinalSizeForRange(const Definitions& definitions, int nStart, int nCount);

  CXTPMarkupColumnDefinitionCollection* m_pColumnDefinitions;
  CXTPMarkupRowDefinitionCollection* m_pRowDefinitions;
  // The definitions in use: the grid's own, or one default of a kind.
  CXTPMarkupCollection* m_pDefinitionsU = nullptr;
  CXTPMarkupCollection* m_pDefinitionsV = nullptr;
  Definitions m_arrDefinitionsU;
  Definitions m_arrDefinitionsV;
  std::vector<CellCache> m_arrCells;
  BOOL m_bHasCellCache = FALSE;
  int m_nGroupHeads[4] = {};
  BOOL m_bHasStarCellsU = FALSE;
  BOOL m_bHasStarCellsV = FALSE;
  BOOL m_bHasGroup3CellsInAutoRows = FALSE;
};
