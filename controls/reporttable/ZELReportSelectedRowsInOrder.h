// The selected rows of a ReportTable in the order they were selected, kept
// from the report's selection notifications.
#pragma once

#include "mfc/Core.h"

class CXTPReportRow;

class CZELReportSelectedRowsInOrder {
 public:
  CZELReportSelectedRowsInOrder() : m_list(10) {}
  virtual ~CZELReportSelectedRowsInOrder() { RemoveAll(); }

  void Add(CXTPReportRow* pRow);
  // The first entry of the row's index, if any.
  void Remove(CXTPReportRow* pRow);
  void RemoveAll() { m_list.RemoveAll(); }
  // Every entry from nFirst to nLast inclusive.
  void RemoveRange(int nFirst, int nLast);

  CList<int, int> m_list;
};
