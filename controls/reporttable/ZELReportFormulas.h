// The formulas of a table's columns: one formula object per column with a
// formula type, keyed by the column. The map owns its formula objects.
#pragma once

#include "controls/reporttable/ZELReportFormula.h"
#include "core/helpers/ZELStringBuffer.h"
#include "mfc/Core.h"

class CXTPReportColumnEx;
class CXTPReportColumns;

class CZELReportFormulas {
 public:
  CZELReportFormulas();
  ~CZELReportFormulas() { RemoveAll(); }
  CZELReportFormulas(const CZELReportFormulas&) = delete;
  CZELReportFormulas& operator=(const CZELReportFormulas&) = delete;

  void RemoveAll();
  // A new formula for every column with a formula type, in collection
  // order; the number of such columns (0 for no collection).
  int Init(CXTPReportColumns* pColumns);
  // The parent's columns, each with a fresh formula of the parent's type.
  void SyncFrom(const CZELReportFormulas& parent);
  void AddValue(CXTPReportColumnEx* pColumn, const CZELDataNumber& value);
  // " [item index] result" for every column with a formula, in map order.
  void Write(CZELStringBuffer& buffer) const;

  // The column's formula object, or null.
  CZELReportFormula* GetFormula(CXTPReportColumnEx* pColumn) const;
  INT_PTR GetCount() const { return m_map.GetCount(); }

  CMap<CXTPReportColumnEx*, CXTPReportColumnEx*, CZELReportFormula*, CZELReportFormula*> m_map;
};
