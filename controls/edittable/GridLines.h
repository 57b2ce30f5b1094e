// The visible columns (or rows) as the layout pass leaves them: one entry per
// line in screen order with the position of its far edge.
#pragma once

#include "mfc/Core.h"

class CGridLine {
 public:
  CGridLine() = default;
  CGridLine(int nPosition, int nIndex) : m_nPosition(nPosition), m_nIndex(nIndex) {}
  virtual ~CGridLine() = default;

  int m_nPosition = 0;
  int m_nIndex = -1;
};

class CGridLines : public CArray<CGridLine, const CGridLine&> {
 public:
  CGridLines() = default;
  virtual ~CGridLines() = default;

  // The default entry (0, -1) when there is none.
  const CGridLine& GetLast() const { return GetSize() > 0 ? ElementAt(GetSize() - 1) : m_default; }
  const CGridLine& GetAt(INT_PTR n) const {
    return n >= 0 && n < GetSize() ? ElementAt(n) : m_default;
  }

  CGridLine m_default;
};
