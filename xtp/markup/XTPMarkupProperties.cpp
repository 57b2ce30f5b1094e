/*
 * Keeps an object's property values in one array sorted by property index and searched by
 * bisection. Set takes over the caller's reference, opens or closes a gap at the place FindSlot
 * gives, and makes the owner the value's logical parent; the destructor undoes both. Up to four
 * values live in the store itself, more of them on the heap.
 */
#include "xtp/markup/XTPMarkupProperties.h"

#include "xtp/markup/XTPMarkupDependencyProperty.h"

CXTPMarkupProperties::CXTPMarkupProperties(CXTPMarkupObject* pOwner) : m_pOwner(pOwner) {
  m_nCount = CXTPMarkupDependencyProperty::GetPropertyCount();
}

CXTPMarkupProperties::~CXTPMarkupProperties() {
  // By index, as a slot for every property would be released.
  for (int i = 0; i < m_nUsed; ++i) {
    CXTPMarkupObject* pValue = m_pSlots[i].pValue;
    // A shared value may have moved on to a later holder; only our own link goes.
    if (m_pOwner && pValue->GetLogicalParent() == m_pOwner) pValue->SetLogicalParent(nullptr);
    pValue->Release();
  }
  if (m_pSlots != m_inlineSlots) delete[] m_pSlots;
}

void CXTPMarkupProperties::Set(int nIndex, CXTPMarkupObject* pValue) {
  if (nIndex < 0 || nIndex >= m_nCount) {
    if (pValue) pValue->Release();
    return;
  }
  int nSlot = FindSlot(nIndex);
  bool bFound = nSlot < m_nUsed && m_pSlots[nSlot].nIndex == nIndex;
  CXTPMarkupObject* pOld = bFound ? m_pSlots[nSlot].pValue : nullptr;
  if (pValue) {
    if (!bFound) {
      if (m_nUsed == m_nCapacity) {
        // Doubles from the inline 4 to 8, then 16; the inline array is part of the object and must
        // not be deleted.
        int nCapacity = m_nCapacity * 2;
        Slot* pSlots = new Slot[nCapacity];
        for (int i = 0; i < m_nUsed; ++i) pSlots[i] = m_pSlots[i];
        if (m_pSlots != m_inlineSlots) delete[] m_pSlots;
        m_pSlots = pSlots;
        m_nCapacity = nCapacity;
      }
      for (int i = m_nUsed; i > nSlot; --i) m_pSlots[i] = m_pSlots[i - 1];
      ++m_nUsed;
      m_pSlots[nSlot].nIndex = nIndex;
    }
    m_pSlots[nSlot].pValue = pValue;
    if (m_pOwner) pValue->SetLogicalParent(m_pOwner);
  } else if (bFound) {
    for (int i = nSlot + 1; i < m_nUsed; ++i) m_pSlots[i - 1] = m_pSlots[i];
    --m_nUsed;
  }
  // When the stored object is set again, the slot keeps the reference just handed in and the
  // earlier one goes.
  if (pOld) {
    if (m_pOwner && pOld->GetLogicalParent() == m_pOwner && pOld != pValue)
      pOld->SetLogicalParent(nullptr);
    pOld->Release();
  }
}
