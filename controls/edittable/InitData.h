// The init data's grid part, read into objects of its own before any of the
// control's state is touched: the shared-object lists, the rows of cells
// with their list indexes, and the header lists. Check() decides whether the
// control may take it.
#pragma once

#include <windows.h>

#include <vector>

#include "controls/edittable/Appearance.h"
#include "controls/edittable/Cell.h"
#include "controls/edittable/CellType.h"
#include "server/combo/ComboData.h"
#include "controls/edittable/HeaderLocationList.h"

class CZELReader;

// The layout version written; versions 1 to 3 are read too.
constexpr int kInitDataVersion = 4;

struct CInitCell {
  CCell* pCell = nullptr;
  int nAppearance = -1;
  int nComboData = -1;
  int nType = -1;
};

class CInitDataGrid {
 public:
  CInitDataGrid() = default;
  CInitDataGrid(const CInitDataGrid&) = delete;
  CInitDataGrid& operator=(const CInitDataGrid&) = delete;
  // Deletes whatever the control did not take.
  ~CInitDataGrid();

  // The header lists, the appearances, the cell types (Combo types make
  // their lists for hOwner and append their rows) and the rows; false when
  // a count asks for more than the bytes left.
  bool ReadLists(CZELReader& r, int nVersion, HWND hOwner);
  bool ReadGrid(CZELReader& r, int nVersion);
  // The per-cell combo rows written after the last field.
  bool ReadComboTail(CZELReader& r);
  // Shapes, kinds, indexes, merges and header lists.
  bool Check() const;

  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  int GetColCount() const { return m_rows.empty() ? 0 : static_cast<int>(m_rows[0].size()); }

  CHeaderLocationList m_headerRows;
  CHeaderLocationList m_headerCols;
  std::vector<CAppearance*> m_appearances;
  std::vector<CCellType*> m_cellTypes;
  std::vector<CComboData*> m_comboData;
  std::vector<std::vector<CInitCell>> m_rows;

 private:
  static bool ReadHeaderList(CZELReader& r, CHeaderLocationList& list);
  bool CheckHeaderList(const CHeaderLocationList& list, int nLimit) const;
  bool CheckMerges() const;
};
