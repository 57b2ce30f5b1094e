// The per-object store of property values: one slot per registered property.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupProperties : public CXTPMarkupObject {
 public:
  // Sized to the properties registered now; pOwner null for stores that
  // belong to no object.
  explicit CXTPMarkupProperties(CXTPMarkupObject* pOwner);
  ~CXTPMarkupProperties() override;

  int GetCount() const { return m_nCount; }
  // Borrowed; null for an empty slot or an index the store does not cover.
  CXTPMarkupObject* Get(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    int nSlot = FindSlot(nIndex);
    return nSlot < m_nUsed && m_pSlots[nSlot].nIndex == nIndex ? m_pSlots[nSlot].pValue : nullptr;
  }
  // Takes the value; the owner becomes its logical parent. An index the
  // store does not cover releases the value and changes nothing.
  void Set(int nIndex, CXTPMarkupObject* pValue);

 private:
  // Only the slots that hold a value are kept, by index: an object has a
  // few of the many properties, and a store of one allocation instead of
  // a pointer for every property keeps building cheap.
  struct Slot {
    int nIndex;
    CXTPMarkupObject* pValue;
  };
  static const int kInlineSlots = 4;

  // The position of the slot of nIndex, or of where it would go.
  int FindSlot(int nIndex) const {
    int nLow = 0, nHigh = m_nUsed;
    while (nLow < nHigh) {
      int nMiddle = (nLow + nHigh) / 2;
      if (m_pSlots[nMiddle].nIndex < nIndex)
        nLow = nMiddle + 1;
      else
        nHigh = nMiddle;
    }
    return nLow;
  }

  Slot m_inlineSlots[kInlineSlots];
  Slot* m_pSlots = m_inlineSlots;
  int m_nUsed = 0;
  int m_nCapacity = kInlineSlots;
  int m_nCount = 0;
  CXTPMarkupObject* m_pOwner;
};
