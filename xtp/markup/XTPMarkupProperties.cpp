#include "xtp/markup/XTPMarkupProperties.h"

#include "xtp/markup/XTPMarkupDependencyProperty.h"

CXTPMarkupProperties::CXTPMarkupProperties(CXTPMarkupObject* pOwner) : m_pOwner(pOwner) {
  m_nCount = CXTPMarkupDependencyProperty::GetPropertyCount();
  if (m_nCount > 0) m_pValues = new CXTPMarkupObject*[m_nCount]();
}

CXTPMarkupProperties::~CXTPMarkupProperties() {
  for (int i = 0; i < m_nCount; ++i) {
    CXTPMarkupObject* pValue = m_pValues[i];
    if (!pValue) continue;
    // A shared value may have moved on to a later holder; only our own link goes.
    if (m_pOwner && pValue->GetLogicalParent() == m_pOwner) pValue->SetLogicalParent(nullptr);
    pValue->Release();
  }
  delete[] m_pValues;
}

CXTPMarkupObject* CXTPMarkupProperties::Get(int nIndex) const {
  return nIndex >= 0 && nIndex < m_nCount ? m_pValues[nIndex] : nullptr;
}

void CXTPMarkupProperties::Set(int nIndex, CXTPMarkupObject* pValue) {
  if (nIndex < 0 || nIndex >= m_nCount) {
    if (pValue) pValue->Release();
    return;
  }
  CXTPMarkupObject* pOld = m_pValues[nIndex];
  m_pValues[nIndex] = pValue;
  if (pValue && m_pOwner) pValue->SetLogicalParent(m_pOwner);
  if (pOld) {
    if (m_pOwner && pOld->GetLogicalParent() == m_pOwner && pOld != pValue)
      pOld->SetLogicalParent(nullptr);
    pOld->Release();
  }
}
