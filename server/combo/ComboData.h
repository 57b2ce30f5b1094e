// The rows of a drop-down list and its columns' settings. The unit knows
// nothing of the EditTable, so other controls' lists use it too.
#pragma once

#include "core/helpers/ZELArray.h"
#include "mfc/Core.h"

class CDC;
class CZELBuffer;

class CComboColumn {
 public:
  virtual ~CComboColumn() = default;

  bool m_bAutoWidth = true;
  // An auto-width column re-fitted to the rows left visible while filtering.
  bool m_bDynamic = false;
  // 0 left, 1 centre, 2 right: also the column text's DrawText flags.
  int m_nAlignment = 0;
  CString m_strCaption;
  int m_nWidth = 80;
};

class CComboData {
 public:
  CComboData() = default;
  CComboData(const CComboData&) = delete;
  CComboData& operator=(const CComboData&) = delete;
  virtual ~CComboData();

  // Replaces every cell: pieces at the outer delimiter, cells at the inner
  // one, every piece padded to the longest; all rows visible again.
  void SetData(const CString& text, WCHAR outer, WCHAR inner);
  // The cells in storage order, in the form SetData reads back.
  void Write(CZELBuffer& out, WCHAR outer, WCHAR inner) const;

  // Same orientation and the same cells; visibility and counts aside.
  bool IsSameData(const CComboData& other) const;

  int GetRowCount() const;
  int GetColumnCount() const;
  CString GetText(int nCol, int nRow) const;
  CString GetRowText(int nRow, WCHAR delimiter) const;

  int GetVisibleCount() const { return static_cast<int>(m_visible.GetSize()); }
  int GetVisibleRow(int nPos) const;
  // Position of a row in the visible list, -1 when it is not visible.
  int GetVisiblePosition(int nRow) const;
  int FindVisible(const CString& text, bool bCase, int nCol) const;
  int FindRow(const CString& text, bool bCase, int nCol) const;

  // The first row matching the typed text in a search column, or -1; the
  // matched text is that cell's (only a match at its start with bAnywhere).
  // With bFilter the rows that match nowhere leave the visible list.
  int Match(const CString& text, CString& matched, bool bCase, const CZELArray<int>& columns,
            bool bFilter, bool bAnywhere);
  // Brings the hidden rows that match back to their places.
  void RestoreMatching(const CString& text, bool bCase, const CZELArray<int>& columns,
                       bool bAnywhere);
  void ResetVisible();
  void RemoveAll();

  // The widest text of the column in pixels plus 5, 0 without rows.
  int GetColumnTextWidth(CDC* pDC, int nCol, bool bVisibleOnly) const;

  // Users sharing this object; kept by the owner, never by the list.
  int m_nRefCount = 0;
  // Each inner array is a column when true, a row when false.
  bool m_bColumnOriented = true;
  CArray<CStringArray*, CStringArray*> m_arrays;
  // Shown rows, ascending.
  CArray<int, int> m_visible;
  // Rows the last filter took out, in the order they went.
  CArray<int, int> m_hidden;

 private:
  bool CellMatches(int nCol, int nRow, const CString& text, bool bCase, bool bAnywhere) const;
  // Rows among candidates with a match, in the order of the search walk.
  void MatchingRows(const CArray<int, int>& rows, const CString& text, bool bCase,
                    const CZELArray<int>& columns, bool bAnywhere, bool bFirstOnly,
                    std::vector<int>& order, std::vector<bool>& matched) const;
};
