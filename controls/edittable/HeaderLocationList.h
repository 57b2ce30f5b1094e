// The sorted grid indexes of the header rows (or header columns); always
// holds 0.
#pragma once

#include "mfc/Core.h"

class CZELBuffer;
class CZELReader;

class CHeaderLocationList {
 public:
  CHeaderLocationList() { m_arr.Add(0); }
  virtual ~CHeaderLocationList() = default;

  // The index of the last entry not greater than nValue (0 when all are).
  int Find(int nValue) const;
  bool Contains(int nValue) const;
  int FindAtOrBefore(int nValue) const;
  // Inserts at the sorted place; false when already listed.
  bool Insert(int nValue);
  bool Remove(int nValue);
  // Out of range raises the framework's invalid-argument exception.
  int GetAt(int nIndex) const { return m_arr.GetAt(nIndex); }
  int GetSize() const { return static_cast<int>(m_arr.GetSize()); }

  bool Write(CZELBuffer& writer) const;
  void Read(CZELReader& reader);

  CArray<int, int> m_arr;
};
