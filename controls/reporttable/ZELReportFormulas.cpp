/*
 * Keeps one running formula per column and prints the results for a group caption. Init builds a
 * map from the columns, SyncFrom copies another map's columns and types but not its running
 * values, and both leave every formula in its start state. Keys are borrowed column pointers, and
 * Write reads through them, so the columns must still exist then.
 */
#include "controls/reporttable/ZELReportFormulas.h"

#include <memory>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "xtp/report/XTPReportColumns.h"

// FALSE puts off allocating the 17 buckets until the first insertion, so a map that stays empty
// costs no table.
CZELReportFormulas::CZELReportFormulas() { m_map.InitHashTable(17, FALSE); }

void CZELReportFormulas::RemoveAll() {
  for (auto* p = m_map.PGetFirstAssoc(); p; p = m_map.PGetNextAssoc(p)) delete p->value;
  m_map.RemoveAll();
}

int CZELReportFormulas::Init(CXTPReportColumns* pColumns) {
  RemoveAll();
  if (pColumns == nullptr) return 0;
  int nCount = 0;
  for (int i = 0; i < pColumns->GetCount(); i++) {
    auto* pColumn = dynamic_cast<CXTPReportColumnEx*>(pColumns->GetAt(i));
    if (pColumn == nullptr || pColumn->m_nFormulaType == 0) continue;
    // A column met twice keeps one formula.
    CZELReportFormula*& rFormula = m_map[pColumn];
    // A new map entry starts as null, so this deletes something only for a repeated column.
    delete rFormula;
    rFormula = CZELReportFormula::Create(pColumn->m_nFormulaType);
    nCount++;
  }
  return nCount;
}

void CZELReportFormulas::SyncFrom(const CZELReportFormulas& parent) {
  // Drop what the parent lacks, then renew every entry in its start state.
  for (auto* p = m_map.PGetFirstAssoc(); p;) {
    // The successor is fetched first because RemoveKey frees the entry that p points to.
    auto* pNext = m_map.PGetNextAssoc(p);
    if (parent.m_map.PLookup(p->key) == nullptr) {
      delete p->value;
      m_map.RemoveKey(p->key);
    }
    p = pNext;
  }
  for (auto* p = parent.m_map.PGetFirstAssoc(); p; p = parent.m_map.PGetNextAssoc(p)) {
    // An unknown type has a null formula in the parent, and the null is carried over so that both
    // maps have the same keys.
    CZELReportFormula* pNew = p->value ? CZELReportFormula::Create(p->value->GetType()) : nullptr;
    CZELReportFormula*& rFormula = m_map[p->key];
    delete rFormula;
    rFormula = pNew;
  }
}

void CZELReportFormulas::AddValue(CXTPReportColumnEx* pColumn, const CZELDataNumber& value) {
  if (CZELReportFormula* pFormula = GetFormula(pColumn)) pFormula->AddValue(value);
}

CZELReportFormula* CZELReportFormulas::GetFormula(CXTPReportColumnEx* pColumn) const {
  const auto* p = m_map.PLookup(pColumn);
  return p ? p->value : nullptr;
}

void CZELReportFormulas::Write(CZELStringBuffer& buffer) const {
  for (auto* p = m_map.PGetFirstAssoc(); p; p = m_map.PGetNextAssoc(p)) {
    if (p->key == nullptr || p->value == nullptr) continue;
    std::unique_ptr<CZELDataNumber> pResult(p->value->GetResult());
    buffer.WriteString(L" [");
    buffer.WriteInt(p->key->GetItemIndex());
    buffer.WriteString(L"] ");
    buffer.WriteString(CXTPReportColumnEx::FormatValue(*pResult, p->key->m_strFormulaFormat,
                                                       p->key->m_strFormat, CString()));
  }
}
