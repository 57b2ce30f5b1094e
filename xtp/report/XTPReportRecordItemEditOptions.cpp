#include "xtp/report/XTPReportRecordItemEditOptions.h"

#include "xtp/report/XTPReportInplaceButton.h"

CXTPReportRecordItemConstraints::~CXTPReportRecordItemConstraints() { RemoveAll(); }

CXTPReportRecordItemConstraint* CXTPReportRecordItemConstraints::GetAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
  return m_arrConstraints.GetAt(nIndex);
}

void CXTPReportRecordItemConstraints::Add(CXTPReportRecordItemConstraint* pConstraint) {
  if (pConstraint == nullptr) return;
  pConstraint->m_nIndex = static_cast<int>(m_arrConstraints.Add(pConstraint));
}

void CXTPReportRecordItemConstraints::RemoveAll() {
  for (int i = 0; i < GetCount(); i++) m_arrConstraints.GetAt(i)->InternalRelease();
  m_arrConstraints.RemoveAll();
}

CXTPReportRecordItemEditOptions::CXTPReportRecordItemEditOptions()
    : m_pConstraints(new CXTPReportRecordItemConstraints()) {}

CXTPReportRecordItemEditOptions::~CXTPReportRecordItemEditOptions() {
  for (INT_PTR i = 0; i < m_arrInplaceButtons.GetSize(); i++)
    m_arrInplaceButtons.GetAt(i)->InternalRelease();
  m_arrInplaceButtons.RemoveAll();
  m_pConstraints->InternalRelease();
}
