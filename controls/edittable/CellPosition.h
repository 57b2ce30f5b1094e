// Grid and record positions of the EditTable.
#pragma once

#include "mfc/Core.h"

// A grid position: column and row from 0, header lines included; -1 none.
class CCellPosition : public CObject {
 public:
  CCellPosition(int nCol = -1, int nRow = -1)
      : m_nCol(nCol < -1 ? -1 : nCol), m_nRow(nRow < -1 ? -1 : nRow) {}
  CCellPosition(const CCellPosition& other)
      : CObject(), m_nCol(other.m_nCol), m_nRow(other.m_nRow) {}
  CCellPosition& operator=(const CCellPosition& other) {
    m_nCol = other.m_nCol;
    m_nRow = other.m_nRow;
    return *this;
  }
  bool operator==(const CCellPosition& other) const {
    return m_nCol == other.m_nCol && m_nRow == other.m_nRow;
  }
  bool operator!=(const CCellPosition& other) const { return !(*this == other); }
  bool IsValid() const { return m_nCol != -1 && m_nRow != -1; }

  int m_nCol;
  int m_nRow;
};

// A record position: field and record from 1; -1 none. The default leaves
// the members to the caller, as the parsers set them.
class CRecPosition : public CObject {
 public:
  CRecPosition() = default;
  CRecPosition(int nCol, int nRec) : m_nCol(nCol), m_nRec(nRec) {}
  CRecPosition(const CRecPosition& other) : CObject(), m_nCol(other.m_nCol), m_nRec(other.m_nRec) {}
  CRecPosition& operator=(const CRecPosition& other) {
    m_nCol = other.m_nCol;
    m_nRec = other.m_nRec;
    return *this;
  }
  bool operator==(const CRecPosition& other) const {
    return m_nCol == other.m_nCol && m_nRec == other.m_nRec;
  }

  int m_nCol = -1;
  int m_nRec = -1;
};
