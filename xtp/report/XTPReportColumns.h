// The control's columns in display order, left to right, visible or not,
// with the groups order and the sort order over them. Holds one reference
// on each column.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportColumns : public CCmdTarget {
 public:
  explicit CXTPReportColumns(CXTPReportControl* pControl);
  ~CXTPReportColumns() override;

  // Takes over the caller's reference.
  void Add(CXTPReportColumn* pColumn);
  void Clear();
  int GetCount() const { return static_cast<int>(m_arrColumns.GetSize()); }
  CXTPReportColumn* GetAt(int nIndex) const;
  int IndexOf(const CXTPReportColumn* pColumn) const;
  CXTPReportColumn* Find(int nItemIndex) const;
  CXTPReportColumn* Find(const CString& strInternalName) const;

  int GetVisibleColumnsCount() const;
  CXTPReportColumn* GetVisibleAt(int nIndex) const;
  CXTPReportColumn* GetFirstVisibleColumn() const;
  CXTPReportColumn* GetLastVisibleColumn() const;
  // Appends the visible columns to pResult's array, one reference each.
  void GetVisibleColumns(CXTPReportColumns* pResult) const;
  // Index of the visible column under x (no scrolling), -1 when none.
  int HitTest(int x) const;
  int GetVisibleColumnsWidth(int nCount) const;
  // Where the column from nOldIndex now stands; -1 for a negative index.
  int ChangeColumnOrder(int nNewIndex, int nOldIndex);

  CXTPReportColumnOrder* GetGroupsOrder() const { return m_pGroupsOrder; }
  CXTPReportColumnOrder* GetSortOrder() const { return m_pSortOrder; }
  CXTPReportColumn* GetTreeColumn() const { return m_pTreeColumn; }
  void SetTreeColumn(CXTPReportColumn* pColumn) { m_pTreeColumn = pColumn; }
  CXTPReportControl* GetReportControl() const { return m_pControl; }

  void DoPropExchange(CXTPPropExchange* pPX);

  // A column changed for nReason; the header hears of it once there is one.
  void OnColumnsChanged(DWORD dwReason, CXTPReportColumn* pColumn);
  void OnColumnsCleared();
  CXTPMarkupContext* GetMarkupContext() const;
  // The tree indent the first visible column carries: the paint manager's
  // indent times the header's indent level less one.
  int GetFirstColumnIndent() const;

  CXTPReportColumnOrder* m_pGroupsOrder;
  CXTPReportColumnOrder* m_pSortOrder;
  CArray<CXTPReportColumn*, CXTPReportColumn*> m_arrColumns;
  CXTPReportControl* m_pControl;
  CXTPReportColumn* m_pTreeColumn = nullptr;

  CXTPReportColumns(const CXTPReportColumns&) = delete;
  CXTPReportColumns& operator=(const CXTPReportColumns&) = delete;
};
