// What a progress paint manager draws: a rectangle, a range and a
// position kept inside it.
#pragma once

#include <windows.h>

class CXTPProgressPaintManager;

class CXTPProgressBase {
 public:
  virtual ~CXTPProgressBase() = default;

  virtual RECT GetProgressRect() = 0;
  virtual void RedrawProgress() = 0;
  virtual CXTPProgressPaintManager* GetProgressPaintManager() = 0;

  // Redraws when either bound changed.
  void SetRange(int nMin, int nMax);
  // Clamped into the range (raised to the minimum, then lowered to the
  // maximum); redraws when it changed.
  void SetPos(int nPos);
  void GetRange(int& nMin, int& nMax) const {
    nMin = m_nMin;
    nMax = m_nMax;
  }
  int GetPos() const { return m_nPos; }

  int m_nMin = 0;
  int m_nMax = 100;
  int m_nPos = 0;
};
