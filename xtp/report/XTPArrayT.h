// A reference-counted array of pointers to command targets; TDispatch is the
// element type automation clients would see.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"

template <class TObject, class TArg, class TDispatch>
class CXTPArrayT : public CCmdTarget {
 public:
  CXTPArrayT() = default;

  int GetCount() const { return static_cast<int>(m_arrElements.GetSize()); }
  // Outside the array: the framework's invalid-argument exception.
  TObject GetAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount()) AfxThrowInvalidArgException();
    return m_arrElements.GetAt(nIndex);
  }
  // Takes over the caller's reference; the new index.
  int Add(TArg pElement) { return static_cast<int>(m_arrElements.Add(pElement)); }

 protected:
  CArray<TObject, TArg> m_arrElements;
};
