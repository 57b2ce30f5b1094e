// An ordered list of columns of one collection, without references: the
// groups order (outermost group first) or the sort order (first key first).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportColumnOrder : public CCmdTarget {
 public:
  explicit CXTPReportColumnOrder(CXTPReportColumns* pColumns);

  int GetCount() const { return static_cast<int>(m_arrColumns.GetSize()); }
  CXTPReportColumn* GetAt(int nIndex) const;
  int IndexOf(const CXTPReportColumn* pColumn) const;
  // Appends without looking for the column.
  int Add(CXTPReportColumn* pColumn);
  // Moves the column when it is already there; -1 for a negative index.
  int InsertAt(int nIndex, CXTPReportColumn* pColumn);
  void Remove(CXTPReportColumn* pColumn);
  void Clear() { m_arrColumns.RemoveAll(); }
  void DoPropExchange(CXTPPropExchange* pPX);

  CXTPReportColumns* m_pColumns;
  CArray<CXTPReportColumn*, CXTPReportColumn*> m_arrColumns;
};
